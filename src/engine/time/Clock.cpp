/*
 * Splits one frame length three ways: real time takes it whole, unscaled time takes it capped, and
 * game time takes the capped step multiplied by the scale.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace lullwick {

void Clock::Tick(double realSeconds) {
    if (!(realSeconds > 0)) realSeconds = 0;  // also catches NaN
    realTime_ += realSeconds;
    double step = std::min(realSeconds, kMaxStep);
    unscaledDelta_ = step;
    unscaledTime_ += step;
    delta_ = step * timeScale_;
    time_ += delta_;
    float d = Delta();
    smoothDelta_ = frameCount_ == 0 ? d : smoothDelta_ + (d - smoothDelta_) * kSmoothing;
    ++frameCount_;
}

}  // namespace lullwick
