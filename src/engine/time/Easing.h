// The standard easing curves, as pure functions of progress t in [0, 1]. Scene data names them
// the way tween libraries do ("linear", "spring", "easeOutQuad", "easeInOutBounce" ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lullwick {

enum class Ease : uint8_t {
    Linear,
    Spring,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress. 0 maps to 0 and 1 to 1 for every curve; back, elastic and spring overshoot
// in between.
float Evaluate(Ease ease, float t);

// "easeOutQuad", "EaseOutQuad", "OutQuad", "ease-out-quad", "linear", "spring" ... (case and
// separators do not matter). Unknown names give nothing, so content can report them.
std::optional<Ease> ParseEase(std::string_view name);
// The canonical name, "easeOutQuad" style.
std::string_view EaseName(Ease ease);

}  // namespace lullwick
