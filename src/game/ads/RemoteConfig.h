// The remote configuration service, as far as the game needs one: a fetch of key-value pairs
// from the source the runner was given (--remote-config FILE|URL, kept as the game setting
// "RemoteConfig"), reported to every listener when it completes. It completes with the remote
// origin only when the source gave a usable answer (a JSON object); otherwise, and without a
// source, it completes with the default origin and no values.
//
// The answer is a JSON object; a value that is itself an object is kept as its JSON text:
//     {"AdsSettings": {"NextInterstitialDelay": 20}}   or   {"AdsSettings": "{...}"}
// A download may take kTimeoutSeconds (the game setting "RemoteConfig.Timeout" changes it) and
// bring kMaxBytes at most; a longer or larger one fails.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lullwick {

class Engine;

enum class ConfigOrigin { Default, Remote };

class RemoteConfig {
  public:
    static constexpr size_t kMaxBytes = 256 * 1024;
    static constexpr double kTimeoutSeconds = 10;

    // The remote configuration of this run.
    static RemoteConfig& Of(const Engine& engine);

    using Listener = std::function<void(ConfigOrigin)>;
    uint64_t Subscribe(Listener listener);
    void Unsubscribe(uint64_t token);

    // Starts a fetch; its completion reaches the listeners on the main thread.
    void Fetch(Engine& engine);
    std::string GetValue(const std::string& key, const std::string& fallback) const;

    // Parses an answer; false when it is not a JSON object.
    bool Accept(const std::string& body, std::string* error);
    void Complete(ConfigOrigin origin);
    // Back to no values and no listeners (a test's fresh start).
    void Reset();

  private:
    std::map<std::string, std::string> values_;
    std::map<uint64_t, Listener> listeners_;
    uint64_t next_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace lullwick
