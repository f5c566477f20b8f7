/*
 * Keeps the budget as a comma-separated list of whole seconds in the stored settings and derives
 * everything from it on each call, with no state in memory. Left and SecondsUntilNext only read
 * the list; Count appends to it and does not check the limit itself, so a caller asks Left first.
 */
#include "game/ads/VideoBudget.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/AdsRemoteSettings.h"

namespace lullwick::video_budget {

namespace {

// The stored times still inside the hour before `now`, oldest first. A time after `now` (the
// clock was set back) counts as `now`. Anything unreadable is dropped with a log line.
std::vector<double> Recent(Engine& engine, double now) {
    std::vector<double> times;
    const std::string stored = engine.Settings().GetString(keys::CoinVideoTimes);
    size_t start = 0;
    while (start < stored.size()) {
        size_t end = stored.find(',', start);
        if (end == std::string::npos) end = stored.size();
        std::string_view item(stored.data() + start, end - start);
        long long value = 0;
        auto [at, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole item must be a non-negative integer: "12x", "-5" and the empty item in "5,,6"
        // are dropped.
        if (error != std::errc() || at != item.data() + item.size() || value < 0) {
            Log::Warning("CoinVideoTimes: '{}' is not a time; it is dropped", item);
        } else {
            double t = std::min(double(value), now);
            // With now = 10000, "6400,6401,12000" gives 6401 and 10000: a video exactly an hour
            // old no longer counts.
            if (now - t < kHour) times.push_back(t);
        }
        start = end + 1;
    }
    std::sort(times.begin(), times.end());
    return times;
}

int PerHour(Engine& engine) {
    return AdsRemoteSettings::Of(engine).RewardedVideosPerHour;
}

}  // namespace

int Left(Engine& engine) {
    double now = engine.GetServices().WallClock();
    // The limit can be lower than what was already watched: 3 videos under a limit of 2 would give
    // -1, hence the floor at 0.
    return std::max(0, PerHour(engine) - int(Recent(engine, now).size()));
}

double SecondsUntilNext(Engine& engine) {
    double now = engine.GetServices().WallClock();
    std::vector<double> times = Recent(engine, now);
    int perHour = PerHour(engine);
    if (int(times.size()) < perHour) return 0;
    // A limit of zero or less never frees a place, so a full hour is reported; this also keeps the
    // index below inside the list.
    if (perHour <= 0 || times.empty()) return kHour;
    // The oldest that must leave the hour before one more fits.
    double oldest = times[times.size() - size_t(perHour)];
    return std::max(0.0, oldest + kHour - now);
}

void Count(Engine& engine) {
    double now = engine.GetServices().WallClock();
    std::vector<double> times = Recent(engine, now);
    times.push_back(now);
    std::string text;
    for (double t : times) {
        if (!text.empty()) text += ',';
        // Written without a fraction, because Recent accepts whole numbers only. Expired and
        // unreadable entries are not written back, so the list stays short.
        text += std::to_string((long long)t);
    }
    StoredSettings& settings = engine.Settings();
    settings.SetString(keys::CoinVideoTimes, text);
    settings.Save();
    Log::Info("coin video {} of {} this hour", times.size(), PerHour(engine));
}

}  // namespace lullwick::video_budget
