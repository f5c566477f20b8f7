// The one clock of a run. The windowed app feeds it wall time, headless runs and tests feed
// fixed steps; nothing in the engine or the game reads the OS clock for timing (the calendar
// date, for what counts across launches, is Services::WallClock).
#pragma once

#include <cstdint>

namespace lullwick {

class Clock {
  public:
    // A frame never advances game time by more than this, so a stall (a page fault, the window
    // being dragged) does not teleport tweened or falling objects. Real time is not capped.
    static constexpr double kMaxStep = 1.0 / 10.0;
    // How much of each new frame's delta the smoothed delta takes in (an exponential average).
    static constexpr float kSmoothing = 0.2f;
    // Times closer than this count as equal: 60 steps of 1/60 s end a 1 s wait on the 60th
    // frame even though the sum of the steps rounds to just under 1.
    static constexpr double kEpsilon = 1e-7;

    // Starts a new frame that took `realSeconds` of real time.
    void Tick(double realSeconds);

    // Game time: scaled and capped.
    double Time() const { return time_; }
    float Delta() const { return static_cast<float>(delta_); }
    // The same in double precision, for accumulating: 60 float steps of 1/60 miss 1 s.
    double DeltaPrecise() const { return delta_; }
    // Unscaled but capped.
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    double UnscaledDeltaPrecise() const { return unscaledDelta_; }
    // Real seconds since the app started, neither scaled nor capped.
    double RealTime() const { return realTime_; }
    // Exponential average of the (scaled) frame delta; the first frame's delta seeds it.
    float SmoothDelta() const { return smoothDelta_; }
    uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative scales are treated as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  private:
    double time_ = 0, unscaledTime_ = 0, realTime_ = 0;
    double delta_ = 0, unscaledDelta_ = 0;
    float smoothDelta_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
};

}  // namespace lullwick
