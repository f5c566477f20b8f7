// Small platform services the game asks for by name: game settings given from outside (the
// runner's --setting NAME=VALUE: an ad network's fill, a download address) and internet
// reachability (a non-loopback interface is up, unless the runner forces it).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lullwick {

class Services {
  public:
    void SetGameSetting(std::string name, std::string value);
    std::optional<std::string> GameSetting(std::string_view name) const;
    std::string GameSetting(std::string_view name, std::string_view fallback) const;

    // nullopt asks the system again on every call.
    void ForceReachability(std::optional<bool> reachable) { forced_ = reachable; }
    bool InternetReachable() const;

  private:
    std::map<std::string, std::string, std::less<>> settings_;
    std::optional<bool> forced_;
};

}  // namespace lullwick
