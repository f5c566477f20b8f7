/*
 * Checks the easing curves of the engine from three sides: their values between the ends, their
 * exact end values and their names. One table of points drives the first check. The other two
 * count through the enumerators from 0 to kEaseCount, which works because each index in that range
 * casts to a curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Easing.h"

namespace lullwick {
namespace {

constexpr double kPiDouble = 3.14159265358979323846;

// Reference values written out from the curves' textbook formulas, in double precision.
struct Point {
    Ease ease;
    // Kept in double so that the expected value isn't rounded early; it narrows to float only in
    // the call to Evaluate.
    double t;
    double expected;
};

// Four parabolas of one steepness, each shifted and raised. For t = 0.5 the second applies: 0.5 -
// 1.5 / 2.75 is about -0.04545, its square times 7.5625 is 0.015625, and adding 0.75 gives
// 0.765625. The table samples 0.2, 0.5, 0.8 and 0.95, one in each branch.
double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// In-out curves are two half-size curves, so InOutBounce at 0.25 is half of InBounce at 0.5.
const Point kPoints[] = {
    {Ease::Linear, 0.3, 0.3},
    {Ease::InQuad, 0.3, 0.09},
    {Ease::OutQuad, 0.3, 0.51},
    {Ease::InOutQuad, 0.25, 0.125},
    {Ease::InOutQuad, 0.75, 0.875},
    {Ease::InCubic, 0.5, 0.125},
    {Ease::OutCubic, 0.5, 0.875},
    {Ease::InOutCubic, 0.25, 0.0625},
    {Ease::InQuart, 0.5, 0.0625},
    {Ease::OutQuart, 0.5, 0.9375},
    {Ease::InOutQuart, 0.75, 0.96875},
    {Ease::InQuint, 0.5, 0.03125},
    {Ease::OutQuint, 0.5, 0.96875},
    {Ease::InOutQuint, 0.25, 0.015625},
    {Ease::InSine, 0.5, 1 - std::cos(kPiDouble / 4)},
    {Ease::OutSine, 0.5, std::sin(kPiDouble / 4)},
    {Ease::InOutSine, 0.25, (1 - std::cos(kPiDouble / 4)) / 2},
    {Ease::InExpo, 0.5, std::pow(2, -5)},
    {Ease::OutExpo, 0.5, 1 - std::pow(2, -5)},
    {Ease::InOutExpo, 0.25, std::pow(2, -5) / 2},
    {Ease::InCirc, 0.6, 1 - std::sqrt(1 - 0.36)},
    {Ease::OutCirc, 0.4, std::sqrt(1 - 0.36)},
    {Ease::InOutCirc, 0.25, (1 - std::sqrt(0.75)) / 2},
    {Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
    {Ease::OutBack, 0.5, 1 + 2.70158 * -0.125 + 1.70158 * 0.25},
    {Ease::InOutBack, 0.25, (0.25 * (3.5949095 * 0.5 - 2.5949095)) / 2},
    {Ease::InElastic, 0.5, -std::pow(2, -5) * std::sin((5 - 10.75) * 2 * kPiDouble / 3)},
    {Ease::OutElastic, 0.5, std::pow(2, -5) * std::sin((5 - 0.75) * 2 * kPiDouble / 3) + 1},
    {Ease::InOutElastic, 0.25, -(std::pow(2, -5) * std::sin((5 - 11.125) * 2 * kPiDouble / 4.5)) / 2},
    {Ease::OutBounce, 0.2, OutBounce(0.2)},
    {Ease::OutBounce, 0.5, 0.765625},
    {Ease::OutBounce, 0.8, OutBounce(0.8)},
    {Ease::OutBounce, 0.95, OutBounce(0.95)},
    {Ease::InBounce, 0.5, 1 - 0.765625},
    {Ease::InOutBounce, 0.25, (1 - 0.765625) / 2},
    {Ease::InOutBounce, 0.75, (1 + 0.765625) / 2},
    {Ease::Spring, 0.5,
     (std::sin(0.5 * kPiDouble * (0.2 + 2.5 * 0.125)) * std::pow(0.5, 2.2) + 0.5) * (1 + 1.2 * 0.5)},
};

TEST(Easing, ValuesAtChosenPointsMatchTheirFormulas) {
    for (const Point& p : kPoints) {
        EXPECT_NEAR(Evaluate(p.ease, static_cast<float>(p.t)), p.expected, 2e-6)
            << EaseName(p.ease) << " at " << p.t;
    }
}

// Compares exactly, without a tolerance. The bare formula of InExpo gives 2^-10, about 0.001, at
// 0, so a curve like it needs its ends handled apart.
TEST(Easing, EveryCurveStartsAtZeroAndEndsOnOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << EaseName(ease);  // past the end holds the end
    }
}

TEST(Easing, NamesParseInTheSpellingsContentUses) {
    EXPECT_EQ(ParseEase("easeOutQuad"), Ease::OutQuad);
    EXPECT_EQ(ParseEase("EaseInOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(ParseEase("ease-out-elastic"), Ease::OutElastic);
    EXPECT_EQ(ParseEase("OutSine"), Ease::OutSine);
    EXPECT_EQ(ParseEase("linear"), Ease::Linear);
    EXPECT_EQ(ParseEase("spring"), Ease::Spring);
    // One letter too many must fail, so matching a known beginning isn't enough.
    EXPECT_EQ(ParseEase("easeOutQuadd"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
    for (int i = 0; i < kEaseCount; ++i) {
        EXPECT_EQ(ParseEase(EaseName(static_cast<Ease>(i))), static_cast<Ease>(i));
    }
}

}  // namespace
}  // namespace lullwick
