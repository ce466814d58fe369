/*
 * Gives pi and its double as compile-time floats.
 */
#pragma once

namespace fb::engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2 * kPi;

} // namespace fb::engine
