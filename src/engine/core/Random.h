#pragma once
#include <cstdint>

namespace fb::engine {

// The one random source of the game. Seeded once (--seed N); the same seed gives the same draws
// on every platform, because the generator and the mappings to ranges are our own.
class Random {
public:
    static void seed(std::uint64_t seed);
    static std::uint64_t currentSeed();

    static std::uint32_t nextU32();
    // Uniform float in [0, 1], both ends included.
    static float value();
    // Uniform float in [min, max], both ends included.
    static float range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int range(int min, int maxExclusive);
};

} // namespace fb::engine
