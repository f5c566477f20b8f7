// How many coin videos a child may watch: `RewardedVideosPerHour` of the remote ad settings
// (3 as shipped) in any hour of the calendar clock. Each one shown is written at once to the
// stored settings ("CoinVideoTimes"), so neither a scene change nor a restart gives more. A
// clock set back counts its videos from the new time, so turning the clock back frees none.
// Videos that open a lock are not coin videos and are not counted.
#pragma once

namespace lullwick {

class Engine;

namespace video_budget {

inline constexpr double kHour = 3600;

// Coin videos that may still show in this hour; 0 when they rest.
int Left(Engine& engine);
// Seconds until the next one may show (0 when one may now).
double SecondsUntilNext(Engine& engine);
// One coin video shown now.
void Count(Engine& engine);

}  // namespace video_budget
}  // namespace lullwick
