/*
 * Draws pseudo-random numbers with the xoshiro128** generator from one shared state. seed
 * stretches a 64-bit value over the four state words with splitmix64; the float and integer draws
 * are all built on nextU32. Each draw moves the state on, so repeating a run takes the same calls
 * in the same order as well as the same seed.
 */
#include "engine/core/Random.h"

namespace fb::engine {
namespace {
struct Xoshiro128 {
    std::uint32_t s[4] = {1, 2, 3, 4};
    std::uint64_t seed = 0;
};
Xoshiro128& gen() {
    static Xoshiro128 g;
    return g;
}
std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// Seeds during static initialisation, so a run that never calls seed still repeats its draws.
struct Seeder {
    Seeder() { Random::seed(20261223); }
} seeder;
} // namespace

void Random::seed(std::uint64_t value) {
    Xoshiro128& g = gen();
    g.seed = value;
    std::uint64_t x = value;
    const std::uint64_t a = splitmix(x);
    const std::uint64_t b = splitmix(x);
    g.s[0] = static_cast<std::uint32_t>(a);
    g.s[1] = static_cast<std::uint32_t>(a >> 32);
    g.s[2] = static_cast<std::uint32_t>(b);
    g.s[3] = static_cast<std::uint32_t>(b >> 32);
    // From four zero words the generator would give zero forever.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) {
        g.s[0] = 1;
    }
}

std::uint64_t Random::currentSeed() {
    return gen().seed;
}

std::uint32_t Random::nextU32() {
    std::uint32_t* s = gen().s;
    const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    // Must be taken before s[1] changes. The xors below also depend on their order, as later ones
    // read words already updated.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive - min);
    // Rejection keeps the draw unbiased.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With span 6 the limit is 4294967292: the four values from there up are drawn again, and each
    // remainder 0 to 5 is left with 715827882 values.
    std::uint32_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    return min + static_cast<int>(r % span);
}

} // namespace fb::engine
