#include "platform/Services.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace lullwick {

void Services::SetGameSetting(std::string name, std::string value) {
    settings_[std::move(name)] = std::move(value);
}

std::optional<std::string> Services::GameSetting(std::string_view name) const {
    auto it = settings_.find(name);
    if (it == settings_.end()) return std::nullopt;
    return it->second;
}

std::string Services::GameSetting(std::string_view name, std::string_view fallback) const {
    auto v = GameSetting(name);
    return v ? *v : std::string(fallback);
}

bool Services::InternetReachable() const {
    if (forced_) return *forced_;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace lullwick
