/*
 * Turns each request into a job with a due time and lets one worker thread run the due jobs,
 * earliest first. The main thread moves the clock in Pump and blocks there until the worker has
 * nothing due left. The mutex guards the queue, the clock and the flags, while the jobs themselves
 * run with it released.
 */
#include "game/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/object/Services.h"

namespace lullwick {

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "Banner";
        case AdKind::MREC: return "MREC";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::AppOpen: return "AppOpen";
    }
    return "?";
}

LocalAdConfig LocalAdConfig::From(const Services& services, const std::string& name,
                                  LocalAdConfig c) {
    auto number = [&](const char* key, double& field, double lo, double hi) {
        auto v = services.GameSetting(name + "." + key);
        if (!v) return;
        char* end = nullptr;
        double d = std::strtod(v->c_str(), &end);
        // No digits at all leave end at the start, and trailing text as in "0.8x" leaves it before
        // the terminator. The range is a negated test so that NaN, which fails both comparisons,
        // is refused too.
        if (end == v->c_str() || *end != '\0' || !(d >= lo && d <= hi)) {
            Log::Warning("{}.{}={} is not a number from {} to {}; {} is used", name, key, *v, lo,
                         hi, field);
            return;
        }
        field = d;
    };
    number("Fill", c.fill, 0, 1);
    number("Latency", c.latency, 0, 60);
    number("CloseAfter", c.closeAfter, 0, 5);  // a child can always close it within 5 s
    number("VideoSeconds", c.videoSeconds, 1, 60);
    // A value that is present but neither "1" nor "true" switches the error off, even if the
    // default had it on.
    if (auto v = services.GameSetting(name + ".Error")) c.error = *v == "1" || *v == "true";
    if (auto v = services.GameSetting(name + ".Reward")) c.rewardOnEnd = *v != "never";
    if (auto v = services.GameSetting("AdSeed")) c.seed = std::strtoull(v->c_str(), nullptr, 10);
    return c;
}

LocalAdNetwork::LocalAdNetwork(std::string name, LocalAdConfig config, double now)
    : name_(std::move(name)), config_(config), random_(config.seed), clock_(now) {
    // Started in the body, when the mutex, queue and clock are built, because Work() uses them at
    // once.
    worker_ = std::thread([this] { Work(); });
}

LocalAdNetwork::~LocalAdNetwork() {
    {
        // Set under the mutex, so the worker cannot miss it between testing stop_ and starting to
        // wait.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LocalAdNetwork::Schedule(double delay, std::function<void()> run) {
    std::lock_guard lock(mutex_);
    // Counted from the last pumped clock: at 10 with a delay of 0.5 the job is due at 10.5 and
    // runs in the first Pump at or past that. Nothing is woken here, as Pump does that.
    jobs_.push_back({clock_ + delay, order_++, std::move(run)});
}

void LocalAdNetwork::Initialize(std::function<void(bool)> done) {
    Schedule(config_.latency, [done = std::move(done)] { done(true); });
}

void LocalAdNetwork::Load(AdKind kind, std::function<void(bool, std::string)> done) {
    Schedule(config_.latency, [this, kind, done = std::move(done)] {
        if (config_.error) return done(false, "network error");
        std::uniform_real_distribution<double> draw(0, 1);
        double roll = draw(random_);
        // The roll is at least 0 and below 1, so a fill of 1 always succeeds and a fill of 0 never
        // does.
        if (roll < config_.fill) return done(true, "");
        done(false, "no fill for " + std::string(AdKindName(kind)));
    });
}

void LocalAdNetwork::Closed(AdKind kind, bool watchedToEnd, std::function<void(bool)> done) {
    bool rewarded = kind == AdKind::Rewarded && watchedToEnd && config_.rewardOnEnd;
    Schedule(0, [done = std::move(done), rewarded] { done(rewarded); });
}

void LocalAdNetwork::Pump(double now) {
    std::unique_lock lock(mutex_);
    clock_ = now;
    wake_.notify_all();
    auto settled = [&] {
        // A running job has already left the queue, so busy_ must be tested as well. A callback
        // must not wait for the main thread, which may be blocked here.
        return !busy_ && std::none_of(jobs_.begin(), jobs_.end(),
                                      [&](const Job& j) { return j.due <= clock_; });
    };
    idle_.wait(lock, settled);
}

void LocalAdNetwork::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto next = jobs_.end();
        for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
            if (it->due > clock_) continue;
            if (next == jobs_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == jobs_.end()) {
            idle_.notify_all();
            // Tested when nothing is due: due jobs still run before the destructor's join returns,
            // later ones are dropped.
            if (stop_) return;
            wake_.wait(lock);
            continue;
        }
        // Taken out before the lock is released, because a Schedule call during the run may move
        // the elements of jobs_.
        Job job = std::move(*next);
        jobs_.erase(next);
        busy_ = true;
        // With the lock held, a callback that makes a new request would deadlock in Schedule.
        lock.unlock();
        job.run();  // on this thread, as an SDK calls back
        lock.lock();
        busy_ = false;
    }
}

}  // namespace lullwick
