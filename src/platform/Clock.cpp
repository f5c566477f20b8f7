/*
 * Advances the clocks by one frame; real time takes the full interval, the other times at most
 * kMaxStep, so a long stall cannot cause one huge step.
 */
#include "platform/Clock.h"

#include <algorithm>

namespace lullwick {

void Clock::Tick(double realSeconds) {
    if (!(realSeconds > 0)) realSeconds = 0;  // also catches NaN
    realTime_ += realSeconds;
    double step = std::min(realSeconds, kMaxStep);
    unscaledDelta_ = static_cast<float>(step);
    unscaledTime_ += step;
    double scaled = step * timeScale_;
    delta_ = static_cast<float>(scaled);
    time_ += scaled;
    // The first frame seeds the average, which would otherwise have to climb from its starting
    // value.
    smoothDelta_ = frameCount_ == 0 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * kSmoothing;
    ++frameCount_;
}

}  // namespace lullwick
