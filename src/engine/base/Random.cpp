/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit numbers and maps it onto integer and real
 * ranges. All draws share one state, so the order of calls decides the results.
 */
#include "engine/base/Random.h"

namespace lullwick {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances the local seed between the calls, so the two words differ and the state is
    // not all zero, which xorshift could never leave.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

// xorshift128+: small, fast, and identical everywhere.
uint32_t Random::NextU32() {
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits so that the full int range cannot overflow. For a span of 20 the limit is
    // 4294967280, and the 16 values from there up are drawn again.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

}  // namespace lullwick
