#include <gtest/gtest.h>

#include "engine/time/Clock.h"

namespace lullwick {
namespace {

TEST(Clock, ScaledUnscaledAndRealTime) {
    Clock c;
    c.Tick(0.5);  // a stall: game time moves by the capped step only
    EXPECT_DOUBLE_EQ(c.RealTime(), 0.5);
    EXPECT_DOUBLE_EQ(c.Time(), Clock::kMaxStep);
    EXPECT_FLOAT_EQ(c.Delta(), static_cast<float>(Clock::kMaxStep));
    c.SetTimeScale(0.5f);
    c.Tick(0.02);
    EXPECT_NEAR(c.Delta(), 0.01, 1e-7);
    EXPECT_NEAR(c.UnscaledDelta(), 0.02, 1e-7);
    EXPECT_NEAR(c.Time(), Clock::kMaxStep + 0.01, 1e-9);
    EXPECT_NEAR(c.UnscaledTime(), Clock::kMaxStep + 0.02, 1e-9);
    c.SetTimeScale(-3);
    EXPECT_EQ(c.TimeScale(), 0);
    c.Tick(-1);  // a clock that went backwards is a zero step
    EXPECT_EQ(c.FrameCount(), 3u);
    EXPECT_NEAR(c.RealTime(), 0.52, 1e-9);
}

TEST(Clock, SmoothedDeltaFollowsTheFrameDeltaExponentially) {
    Clock c;
    c.Tick(0.016);
    EXPECT_FLOAT_EQ(c.SmoothDelta(), 0.016f);  // the first frame seeds it
    c.Tick(0.036);
    EXPECT_NEAR(c.SmoothDelta(), 0.016 + (0.036 - 0.016) * Clock::kSmoothing, 1e-6);
    for (int i = 0; i < 100; ++i) c.Tick(0.02);
    EXPECT_NEAR(c.SmoothDelta(), 0.02, 1e-5);
}

}  // namespace
}  // namespace lullwick
