/*
 * Holds settings in a map, checks the network interfaces and opens links. OpenUrl puts a link
 * through LinkAllowed, records it and only then hands it to the opener, if one is set.
 */
#include "platform/Services.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Log.h"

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
        // An interface can be switched on yet have no working link, so both flags are required;
        // entries without an address do not count.
        up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

bool Services::LinkAllowed(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://", "market://"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
            // No control characters or spaces: the link goes to another program as one word.
            for (unsigned char c : url) {
                // With unsigned char, UTF-8 bytes from 0x80 up pass; as negative signed values
                // they would count as control characters.
                if (c <= ' ' || c == 0x7f) return false;
            }
            return true;
        }
    }
    return false;
}

bool Services::OpenUrl(std::string_view url) {
    if (!LinkAllowed(url)) {
        Log::Warning("link not opened (only http, https and market links are): '{}'", url);
        return false;
    }
    // Recorded before the opener runs, so the list also keeps links the system failed to open.
    opened_.emplace_back(url);
    if (!opener_) {
        Log::Info("open link: {}", url);
        return true;
    }
    bool ok = opener_(std::string(url));
    if (!ok) Log::Warning("the system could not open the link {}", url);
    return ok;
}

}  // namespace lullwick
