/*
 * Keeps one record of ad limits in step between memory, the stored settings and JSON text from
 * outside. Both ways in, Load for the stored text and Save for a new one, go through Overwrite,
 * which checks a text in full before it changes anything. Save writes the store first and then
 * calls Load, so the record in force comes from what was stored.
 */
#include "game/ads/AdsRemoteSettings.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include "game/ads/AdsKeys.h"
#include "game/base/StoredKeys.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

namespace {
// The whole record is a few dozen bytes; anything longer is shown by its start only.
constexpr size_t kShownBytes = 400;
}  // namespace

AdsRemoteSettings& AdsRemoteSettings::Of(const Engine& engine) {
    return engine.State<AdsRemoteSettings>();
}

std::string AdsRemoteSettings::ToJson() const {
    nlohmann::json j{{"ShowInternetPopup", ShowInternetPopup},
                     {"ShowMediationOn2GB", ShowMediationOn2GB},
                     {"AppOpenAfterXInterstitials", AppOpenAfterXInterstitials},
                     {"AppOpenAfterXRewarded", AppOpenAfterXRewarded},
                     {"NextInterstitialDelay", NextInterstitialDelay},
                     {"RewardedVideosPerHour", RewardedVideosPerHour}};
    return j.dump();
}

bool AdsRemoteSettings::Overwrite(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::string why;
    std::optional<nlohmann::json> parsed = ParseJson(text, &why);
    // Only a reason that begins with "nested" is passed on as it stands; every other parse failure
    // is reported as "not JSON".
    if (!parsed) return fail(why.starts_with("nested") ? why : "not JSON");
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return fail("not a JSON object");
    // All changes go to this copy, so a bad last field cannot leave the record half changed.
    AdsRemoteSettings next = *this;
    auto flag = [&](const char* name, bool& field) {
        if (!j.contains(name)) return true;
        if (!j[name].is_boolean()) return false;
        field = j[name].get<bool>();
        return true;
    };
    auto count = [&](const char* name, int& field) {
        if (!j.contains(name)) return true;
        const auto& v = j[name];
        // The type is tested first because get would throw on a string. 10 passes; 10.0, -1 and
        // 1000001 are refused, and the upper bound also keeps the later conversion to int from
        // overflowing.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000)
            return false;
        field = v.get<int>();
        return true;
    };
    for (auto [name, field] : {std::pair{"ShowInternetPopup", &next.ShowInternetPopup},
                               std::pair{"ShowMediationOn2GB", &next.ShowMediationOn2GB}}) {
        if (!flag(name, *field)) return fail(std::string(name) + " is not true or false");
    }
    for (auto [name, field] :
         {std::pair{"AppOpenAfterXInterstitials", &next.AppOpenAfterXInterstitials},
          std::pair{"AppOpenAfterXRewarded", &next.AppOpenAfterXRewarded},
          std::pair{"NextInterstitialDelay", &next.NextInterstitialDelay},
          std::pair{"RewardedVideosPerHour", &next.RewardedVideosPerHour}}) {
        if (!count(name, *field)) return fail(std::string(name) + " is not a whole number of 0 or more");
    }
    *this = next;
    return true;
}

void AdsRemoteSettings::Load(StoredSettings& settings) {
    std::string error;
    if (settings.HasKey(keys::AdsSettings)) {
        std::string stored = settings.GetString(keys::AdsSettings);
        if (Overwrite(stored, &error)) {
            Log::Info("Loaded RemoteSettings: \n\n{}", QuoteText(stored, kShownBytes));
            return;
        }
        Log::Warning("the stored ad settings are refused ({}); the defaults are stored again", error);
    }
    // Reached with no stored text or a refused one. Overwrite left this record untouched, so its
    // present values replace the bad text and the next Load finds a usable one.
    std::string json = ToJson();
    settings.SetString(keys::AdsSettings, json);
    Log::Info("Loaded RemoteSettings: \n\n{}", QuoteText(json, kShownBytes));
}

bool AdsRemoteSettings::Save(StoredSettings& settings, std::string_view json) {
    // The trial runs on a copy, so a refused text reaches neither the store nor the record in
    // force.
    AdsRemoteSettings probe = *this;
    std::string error;
    if (!probe.Overwrite(json, &error)) {
        Log::Warning("remote ad settings refused ({}); the last good ones stay: {}", error, QuoteText(json));
        return false;
    }
    Log::Info("Saved RemoteSettings: \n\n{}", QuoteText(json, kShownBytes));
    // This must come before Load, which reads the same key back.
    settings.SetString(keys::AdsSettings, std::string(json));
    Load(settings);
    return true;
}

}  // namespace lullwick
