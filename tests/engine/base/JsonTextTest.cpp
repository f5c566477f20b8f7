#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"

namespace lullwick::test {
namespace {

using ::testing::HasSubstr;

std::string Arrays(int depth, std::string inner = "") {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

// A value nested past the limit is refused before anything recursive walks it; brackets
// inside texts are not nesting.
TEST(JsonText, NestingPastTheLimitIsRefusedWhileReading) {
    struct Case {
        std::string text;
        bool taken;
    } cases[] = {
        {Arrays(kMaxJsonDepth), true},
        {Arrays(kMaxJsonDepth + 1), false},
        {Arrays(120000), false},  // 240 KB: under the download limit, once a crash at each start
        {R"({"a": {"b": )" + Arrays(kMaxJsonDepth) + "}}", false},
        {"[\"" + std::string(5000, '[') + "\\\"[[[\"]", true},
        {Arrays(kMaxJsonDepth - 1, R"("]]]]{{{{")"), true},
        {std::string(200000, '['), false},  // cut short as well
    };
    for (const Case& c : cases) {
        std::string error;
        auto value = ParseJson(c.text, &error);
        EXPECT_EQ(value.has_value(), c.taken) << c.text.substr(0, 40);
        if (!c.taken) {
            EXPECT_THAT(error, HasSubstr("nested deeper than 512 levels"));
        }
    }
    std::string error;
    EXPECT_FALSE(ParseJson("[1, 2", &error));
    EXPECT_THAT(error, HasSubstr("parse error"));
    EXPECT_FALSE(ParseJson("[1e999]", &error));
    EXPECT_THAT(error, HasSubstr("number overflow"));
}

// A message quotes the first bytes of a value, however large or deep it is.
TEST(JsonText, AQuoteIsTheStartOfTheValueOnly) {
    EXPECT_EQ(QuoteJson(nlohmann::json::parse(R"({"a": [1, "x"]})")), R"({"a":[1,"x"]})");
    auto big = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) big.push_back(std::string(100, 'x'));
    std::string quoted = QuoteJson(big, 50);
    EXPECT_EQ(quoted.size(), 53u);
    EXPECT_EQ(quoted.substr(0, 4), "[\"xx");
    auto deep = *ParseJson(Arrays(kMaxJsonDepth, "7"), nullptr);
    EXPECT_EQ(QuoteJson(deep, 10), "[[[[[[[[[[...");
    EXPECT_EQ(QuoteText("short"), "short");
    EXPECT_EQ(QuoteText(std::string(1000, 'y'), 3), "yyy... (1000 bytes)");
}

}  // namespace
}  // namespace lullwick::test
