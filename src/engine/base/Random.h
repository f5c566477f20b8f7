// The seedable random source. The same seed gives the same game on every run and machine:
// the generator and the range mapping are ours, not the standard library's.
#pragma once

#include <cstdint>

namespace lullwick {

class Random {
  public:
    explicit Random(uint64_t seed = 0x5eedULL) { Seed(seed); }
    void Seed(uint64_t seed);

    // Integer ranges exclude their upper bound: Range(1, 21) gives 1 to 20. An empty range
    // (max <= min) gives min.
    int Range(int min, int maxExclusive);
    // Real ranges include both bounds. min > max is allowed and mirrors the range.
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();
    uint32_t NextU32();

  private:
    uint64_t state_[2];
};

}  // namespace lullwick
