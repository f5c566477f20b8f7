// Small platform services the game asks for by name: game settings given from outside (the
// runner's --setting NAME=VALUE: an ad network's fill, a download address), internet
// reachability (a non-loopback interface is up, unless the runner forces it), opening a link
// in the system's browser or store, toasts, sharing a file, the system's network settings,
// memory size and language, the data folders and a screen capture. On a phone each is an
// Android service; here the desktop backend (or the runner) plugs in what the desktop has, and
// a headless run records what was asked.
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

    // A short message over the game, as Android shows it: 2 s, or 3.5 s when long. `now` is
    // the engine's real time; the window draws the toast shown at that moment.
    struct Toast {
        std::string text;
        double until = 0;
    };
    void ShowToast(std::string text, bool longToast, double now);
    const Toast* CurrentToast(double now) const;
    const std::vector<std::string>& ToastsShown() const { return toasts_; }

    // Asks the app to end: the runner stops after the frame (a phone's activity would finish).
    void Quit();
    bool QuitRequested() const { return quit_; }

    // Hands a file to the system's share sheet (the desktop opens it with its own handler).
    bool ShareFile(const std::string& path, const std::string& subject, const std::string& text);
    void SetFileSharer(std::function<bool(const std::string&)> sharer) { sharer_ = std::move(sharer); }
    const std::vector<std::string>& SharedFiles() const { return shared_; }
    // Opens the system's Wi-Fi network picker; false when there is none.
    bool OpenNetworkSettings();
    void SetNetworkSettingsOpener(std::function<bool()> opener) { networkOpener_ = std::move(opener); }

    // Keeps the screen from dimming and locking while the game runs (the backend's hook).
    void KeepScreenAwake(bool awake);
    void SetScreenAwakeHook(std::function<void(bool)> hook) { awakeHook_ = std::move(hook); }
    bool ScreenKeptAwake() const { return awake_; }

    // The calendar clock in seconds since 1970, for what must be counted across launches (the
    // hourly video budget); the game setting "WallClock" (seconds) overrides it.
    double WallClock() const;

    // Installed memory in megabytes; the game setting "SystemMemoryMB" overrides it.
    double SystemMemoryMB() const;
    // The system language as a two-letter code ("en") from LC_ALL / LANG; the game setting
    // "Language" overrides it.
    std::string SystemLanguage() const;

    // The persistent folder (stored settings, analytics) and the temporary one (a shared
    // picture); empty until the runner sets them.
    void SetFolders(std::string persistent, std::string temporary) {
        persistentFolder_ = std::move(persistent), temporaryFolder_ = std::move(temporary);
    }
    const std::string& PersistentFolder() const { return persistentFolder_; }
    const std::string& TemporaryFolder() const { return temporaryFolder_; }

    // Saves what the screen shows as a PNG (set by the runner: the window, or a software render).
    bool CaptureScreen(const std::string& path);
    void SetScreenCapturer(std::function<bool(const std::string&)> capturer) {
        capturer_ = std::move(capturer);
    }

  private:
    std::function<bool(const std::string&)> sharer_;
    std::function<bool()> networkOpener_;
    std::function<bool(const std::string&)> capturer_;
    std::function<void(bool)> awakeHook_;
    bool awake_ = false;
    std::vector<std::string> shared_;
    std::vector<std::string> toasts_;
    Toast toast_;
    std::string persistentFolder_, temporaryFolder_;
    std::function<bool(const std::string&)> opener_;
    std::vector<std::string> opened_;
    std::map<std::string, std::string, std::less<>> settings_;
    std::optional<bool> forced_;
    bool quit_ = false;
};

}  // namespace lullwick
