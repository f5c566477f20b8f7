/*
 * Turns linear progress into eased progress and converts between curves and their names. Evaluate
 * clamps the ends first and then picks one closed formula per curve, with the bounce curves
 * sharing a helper. Parsing and naming both use one table in enum order, and parsing folds both
 * sides to the same bare form before comparing. Nothing here keeps state between calls.
 */
#include "engine/time/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/base/Math.h"

namespace lullwick {
namespace {

// Four parabolas of equal steepness, each shifted to its own low point. The offsets make
// neighbours meet at 1: at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75, also 1.
// Changing one constant alone opens a jump at a join.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Sets how far the back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Radians per unit of t * 10, so one elastic wobble lasts 0.3 of the progress. The in-out version
// works on t * 20, where a wobble lasts 0.225.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Indexed by the enum's value, so the order must match Ease exactly. A name left out would still
// compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "linear",         "spring",          "easeInQuad",     "easeOutQuad",      "easeInOutQuad",
    "easeInCubic",    "easeOutCubic",    "easeInOutCubic", "easeInQuart",      "easeOutQuart",
    "easeInOutQuart", "easeInQuint",     "easeOutQuint",   "easeInOutQuint",   "easeInSine",
    "easeOutSine",    "easeInOutSine",   "easeInExpo",     "easeOutExpo",      "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",     "easeInOutCirc",  "easeInBack",       "easeOutBack",
    "easeInOutBack",  "easeInElastic",   "easeOutElastic", "easeInOutElastic", "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",
};

std::string Fold(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '-' || c == '_' || c == ' ') continue;
        // The cast matters because tolower is undefined for negative char values.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "ease-out-quad" and "OutQuad" both end as "outquad". A bare "ease" is kept, so it does not
    // turn into an empty string.
    if (out.rfind("ease", 0) == 0 && out.size() > 4) out.erase(0, 4);
    return out;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    using std::cos, std::pow, std::sin, std::sqrt;
    // Exact ends, which some formulas miss: InExpo at 0 would give 2^-10, about 0.001. It also
    // keeps the circular curves from taking the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        // The classic tween-library spring: a damped wobble that settles on 1.
        case Ease::Spring:
            // The power term fades the wobble out as t nears 1, while the last factor lifts the
            // early part: at t = 0.5 the result is already about 1.05.
            return (sin(t * kPi * (0.2f + 2.5f * t * t * t)) * pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The in-out curves squeeze the in curve into the first half and its mirror image into
            // the second: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InSine:
            return 1 - cos(t * kPi / 2);
        case Ease::OutSine:
            return sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - sqrt(1 - t * t);
        case Ease::OutCirc:
            return sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - sqrt(1 - pow(2 * t, 2.0f))) / 2
                            : (sqrt(1 - pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * pow(t - 1, 3.0f) + kBack * pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) +
                          2) /
                             2;
        case Ease::InElastic:
            return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            // The shift of 0.75 makes the sine start at -1, which cancels the added 1 at t = 0.
            // The curve first reaches 1 at t = 0.075 and stands near 1.35 at t = 0.15.
            return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            // At t = 0.5 the sine is -1, so both branches give 0.5 and the halves join.
            return t < 0.5f
                       ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2
                       : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * kElasticInOut)) / 2 +
                             1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enum, which then behaves as linear.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    std::string folded = Fold(name);
    for (int i = 0; i < kEaseCount; ++i) {
        // The table position is the enum value, hence the cast.
        if (Fold(kNames[i]) == folded) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

// The ease must be one of the declared curves, since its value is used directly as the table
// index.
std::string_view EaseName(Ease ease) {
    return kNames[static_cast<int>(ease)];
}

}  // namespace lullwick
