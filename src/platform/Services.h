// Small platform services the game asks for by name: game settings given from outside (the
// runner's --setting NAME=VALUE: an ad network's fill, a download address) and internet
// reachability (a non-loopback interface is up, unless the runner forces it), and opening a
// link in the system's browser or store.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lullwick {

class Services {
  public:
    void SetGameSetting(std::string name, std::string value);
    std::optional<std::string> GameSetting(std::string_view name) const;
    std::string GameSetting(std::string_view name, std::string_view fallback) const;

    // nullopt asks the system again on every call.
    void ForceReachability(std::optional<bool> reachable) { forced_ = reachable; }
    bool InternetReachable() const;

    // Opens an http, https or store ("market:") link through the opener the backend set; any
    // other link (a file, a command) is refused and logged. False when nothing was opened.
    bool OpenUrl(std::string_view url);
    static bool LinkAllowed(std::string_view url);
    // The desktop backend opens links without a shell; a headless run only logs them.
    void SetLinkOpener(std::function<bool(const std::string&)> opener) {
        opener_ = std::move(opener);
    }
    const std::vector<std::string>& OpenedLinks() const { return opened_; }

  private:
    std::function<bool(const std::string&)> opener_;
    std::vector<std::string> opened_;
    std::map<std::string, std::string, std::less<>> settings_;
    std::optional<bool> forced_;
};

}  // namespace lullwick
