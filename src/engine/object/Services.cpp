/*
 * Answers the game's questions about its host and carries out its requests to it. Settings held in
 * a map are looked up first by the clock, memory and language queries, which turn to the operating
 * system when no usable value is there. Requests such as opening a link or sharing a file go
 * through callbacks set from outside; without one, a link or share is just logged and recorded and
 * still counts as done, while network settings and screen capture report false.
 */
#include "engine/object/Services.h"

#include <ifaddrs.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <net/if.h>

#include "engine/base/Log.h"

namespace lullwick {

void Services::SetGameSetting(std::string name, std::string value) {
    settings_[std::move(name)] = std::move(value);
}

std::optional<std::string> Services::GameSetting(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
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
    // Stops through the condition rather than a return, so the list is still freed below. An
    // interface may come without an address, hence the null test.
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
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
    // Recorded before the opener runs, so the list also holds links the system then failed to
    // open.
    opened_.emplace_back(url);
    if (!opener_) {
        Log::Info("open link: {}", url);
        return true;
    }
    bool ok = opener_(std::string(url));
    if (!ok) Log::Warning("the system could not open the link {}", url);
    return ok;
}

void Services::ShowToast(std::string text, bool longToast, double now) {
    Log::Info("toast: {}", text);
    toasts_.push_back(text);
    // Replaces a toast still showing. A long one shown at 10.0 lasts until 13.5, and at exactly
    // 13.5 it is already gone. The text is moved only here, after the log and the history have
    // used it.
    toast_ = {std::move(text), now + (longToast ? 3.5 : 2.0)};
}

const Services::Toast* Services::CurrentToast(double now) const {
    return !toast_.text.empty() && now < toast_.until ? &toast_ : nullptr;
}

bool Services::ShareFile(const std::string& path, const std::string& subject,
                         const std::string& text) {
    Log::Info("share '{}' ({}: {})", path, subject, text);
    shared_.push_back(path);
    if (!sharer_) return true;
    bool ok = sharer_(path);
    if (!ok) Log::Warning("the system could not share {}", path);
    return ok;
}

bool Services::OpenNetworkSettings() {
    if (!networkOpener_) {
        Log::Info("no network settings to open here");
        return false;
    }
    return networkOpener_();
}

void Services::KeepScreenAwake(bool awake) {
    awake_ = awake;
    if (awakeHook_) awakeHook_(awake);
}

double Services::WallClock() const {
    if (auto v = GameSetting("WallClock")) {
        char* end = nullptr;
        double seconds = std::strtod(v->c_str(), &end);
        // When nothing could be parsed, strtod returns 0 and leaves end at the start; comparing
        // the two tells "abc" from a real "0", which is accepted.
        if (end != v->c_str() && seconds >= 0) return seconds;
        Log::Warning("WallClock '{}' is not a number of seconds; the system clock is used", *v);
    }
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Services::SystemMemoryMB() const {
    if (auto v = GameSetting("SystemMemoryMB")) {
        char* end = nullptr;
        double mb = std::strtod(v->c_str(), &end);
        if (end != v->c_str() && mb > 0) return mb;
        Log::Warning("SystemMemoryMB '{}' is not a number of megabytes; the real size is used", *v);
    }
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Multiplied as doubles, so the byte count cannot overflow a long.
    return double(pages) * double(size) / (1024.0 * 1024.0);
}

std::string Services::SystemLanguage() const {
    // "C" and "POSIX" are the untranslated system: English.
    std::string lang = GameSetting("Language", "");
    if (lang.empty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(name);
            if (v != nullptr && *v != '\0') {
                lang = v;
                break;
            }
        }
    }
    // Without this test "POSIX" would come out below as the language "po".
    if (lang == "C" || lang.rfind("POSIX", 0) == 0) return "en";
    std::string code;
    for (char c : lang) {
        // Stops at the first non-letter or after two letters: "pt_BR.UTF-8" gives "pt", while
        // "C.UTF-8" yields one letter and falls back to "en".
        if (!std::isalpha(static_cast<unsigned char>(c)) || code.size() == 2) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.size() == 2 ? code : "en";
}

bool Services::CaptureScreen(const std::string& path) {
    if (!capturer_) {
        Log::Warning("no screen to capture here");
        return false;
    }
    return capturer_(path);
}

void Services::Quit() {
    if (!quit_) Log::Info("the app was asked to quit");
    quit_ = true;
}

}  // namespace lullwick
