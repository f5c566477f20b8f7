#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/base/InlineFunction.h"

namespace lullwick {
namespace {

// Small callables live in the buffer, large ones on the heap; either way copies, moves and
// resets keep every capture alive exactly as long as some function holds it.
TEST(InlineFunction, KeepsSmallAndLargeCallablesAndLetsTheirCapturesGo) {
    auto token = std::make_shared<int>(7);
    {
        InlineFunction<int(int)> small = [token](int add) { return *token + add; };
        std::array<int, 40> big{};
        big[39] = 5;
        InlineFunction<int(int)> large = [token, big](int add) { return *token + big[39] + add; };
        EXPECT_EQ(small(1), 8);
        EXPECT_EQ(large(1), 13);
        InlineFunction<int(int)> moved = std::move(large);
        EXPECT_FALSE(large);
        EXPECT_EQ(moved(0), 12);
        InlineFunction<int(int)> copy = small;
        InlineFunction<int(int)> bigCopy = moved;
        EXPECT_EQ(copy(0), 7);
        EXPECT_EQ(bigCopy(0), 12);
        EXPECT_EQ(token.use_count(), 5);
        small = nullptr;
        copy = std::move(bigCopy);
        EXPECT_EQ(copy(0), 12);
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
    InlineFunction<void()> empty = std::function<void()>{};
    EXPECT_FALSE(empty);
    std::function<int()> wrapped = [] { return 3; };
    InlineFunction<int()> fromStd = wrapped;
    EXPECT_EQ(fromStd(), 3);
}

}  // namespace
}  // namespace lullwick
