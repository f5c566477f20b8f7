// The numbers that cap how often full-screen ads and coin videos show, which the remote configuration
// may change. The record lives in the stored settings as JSON under "AdsSettings_Key"; a text
// that is not a JSON object, or gives a field a value of the wrong type, is refused as a whole
// and the last good record stays in force. Fields a text leaves out keep their values.
#pragma once

#include <string>
#include <string_view>

namespace lullwick {

class Engine;

class StoredSettings;

struct AdsRemoteSettings {
    // Off as shipped: the game plays offline, and only the remote settings may ask for the
    // no-internet pop-up.
    bool ShowInternetPopup = false;
    bool ShowMediationOn2GB = false;
    int AppOpenAfterXInterstitials = 3;
    int AppOpenAfterXRewarded = 3;
    int NextInterstitialDelay = 10;
    // Coin videos (the selection's free coins, the coin packs, doubling a level's coins) a child
    // may watch in any hour, counted across scenes and launches; then their buttons rest.
    int RewardedVideosPerHour = 3;

    // The record in force in this run.
    static AdsRemoteSettings& Of(const Engine& engine);

    std::string ToJson() const;
    // Overwrites the fields the text names; false (and `error`) when the text is refused.
    bool Overwrite(std::string_view json, std::string* error);

    // The stored record onto this one, or, without a usable stored record, this one stored.
    void Load(StoredSettings& settings);
    // A new record from the remote configuration: stored and loaded when it is usable.
    bool Save(StoredSettings& settings, std::string_view json);
};

}  // namespace lullwick
