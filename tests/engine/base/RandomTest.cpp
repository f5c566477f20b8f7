/*
 * Checks the seeded generator's range bounds and its repeatability by drawing many values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

namespace lullwick {
namespace {

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Random r(7);
    std::set<int> seen;
    // About 100 draws per value, so missing one of the twenty would point to the mapping, not to
    // chance.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(1, 21));  // the twenty laughs
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 20);
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(Random, RealRangesIncludeBothBounds) {
    Random r(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.2f, 1.0f);
        ASSERT_GE(v, 0.2f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    // Some 25 of the 200000 draws should fall within 0.0001 of each end: 0.0001 / 0.8 x 200000.
    EXPECT_LT(lo, 0.2001f);
    EXPECT_GT(hi, 0.9999f);
}

TEST(Random, TheSameSeedGivesTheSameGame) {
    Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Pinned: a change of generator or range mapping would silently change every script
    // recorded with --seed.
    Random pinned(42);
    for (int expected : {684, 369, 561, 586}) EXPECT_EQ(pinned.Range(0, 1000), expected);
}

}  // namespace
}  // namespace lullwick
