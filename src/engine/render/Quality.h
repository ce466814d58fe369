#pragma once
#include <cstdint>

namespace fb::engine {
namespace render {

// Device class: cheaper devices leave out costly details. The game maps its phone type to it.
enum class Quality { Low, Middle, High };

} // namespace render

// What an object is, as far as the quality trims care. Everything else is Always.
enum class Detail : std::uint8_t { Always, ShirtNumber, Shadow, Crowd, CentreLogo, Aura, BallEffect, Flash };

// Low: no shirt numbers, shadows, crowd, centre logo, auras or effects. Middle: adds numbers and the
// centre logo. High: everything.
constexpr bool detailVisible(Detail d, render::Quality q) {
    switch (d) {
    case Detail::Always:
        return true;
    case Detail::ShirtNumber:
    case Detail::CentreLogo:
        return q != render::Quality::Low;
    case Detail::Shadow:
    case Detail::Crowd:
    case Detail::Aura:
    case Detail::BallEffect:
    case Detail::Flash:
        return q == render::Quality::High;
    }
    return true;
}

} // namespace fb::engine
