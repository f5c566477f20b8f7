// A small ad network of our own, standing in for the SDKs that cannot exist on a desktop. It
// behaves as they do where the game can tell: initialising and loading take time and can come
// back empty or failed, and every answer arrives on the network's own worker thread, so the
// adapters must hand it to the main thread (ThreadDispatcher) as on a phone.
//
// Its clock is the engine's real time, which the adapter passes in once a frame (Pump); Pump
// returns once the worker has answered everything due by then, so a run is the same every
// time for a given seed. How it behaves is set per network by game settings (--setting):
//     NAME.Fill=0.8       share of loads that fill (1: always, 0: an empty network)
//     NAME.Latency=0.5    seconds a load or the start takes
//     NAME.Error=1        every load fails with an error instead
//     NAME.Reward=never   a rewarded ad never reports the reward (default: when watched to the end)
//     NAME.CloseAfter=3   seconds before an interstitial can be closed (at most 5)
//     NAME.VideoSeconds=5 length of a rewarded video
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace lullwick {

class Services;

enum class AdKind { Banner, MREC, Interstitial, Rewarded, AppOpen };
std::string_view AdKindName(AdKind kind);

struct LocalAdConfig {
    double fill = 1;
    double latency = 0.5;
    bool error = false;
    bool rewardOnEnd = true;
    double closeAfter = 3;
    double videoSeconds = 5;
    uint64_t seed = 1;

    // The network's settings from the game settings "NAME.Fill" and so on.
    static LocalAdConfig From(const Services& services, const std::string& name,
                              LocalAdConfig defaults);
};

class LocalAdNetwork {
  public:
    LocalAdNetwork(std::string name, LocalAdConfig config, double now);
    ~LocalAdNetwork();
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    const std::string& Name() const { return name_; }
    const LocalAdConfig& Config() const { return config_; }

    // Requests, from the main thread. Each `done` runs later on the worker thread.
    void Initialize(std::function<void(bool ok)> done);
    void Load(AdKind kind, std::function<void(bool ok, std::string error)> done);
    // The player closed a shown ad; for a rewarded one, whether it ran to its end.
    void Closed(AdKind kind, bool watchedToEnd, std::function<void(bool rewarded)> done);

    // Main thread, once a frame.
    void Pump(double now);

  private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    void Schedule(double delay, std::function<void()> run);
    void Work();

    std::string name_;
    LocalAdConfig config_;
    std::mt19937_64 random_;  // only the worker draws from it

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<Job> jobs_;
    double clock_ = 0;
    uint64_t order_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace lullwick
