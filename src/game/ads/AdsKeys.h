// The keys the ad and service layer keeps in the stored settings, beside the game's own
// (game/base/StoredKeys.h): no name may be in both.
#pragma once

#include <array>
#include <string_view>

#include "game/base/StoredKeys.h"

namespace lullwick::keys {

// These texts are what the stored values are filed under, so a changed text would leave what a
// player already has stored unread. The constant names can change freely, and some differ from
// their text, as RateUsSimple and "rateus" do.
inline constexpr std::string_view AdsSettings = "AdsSettings_Key";
inline constexpr std::string_view DevMode = "DevMode";
inline constexpr std::string_view ShowAppOpen = "ShowAppOpen";
inline constexpr std::string_view AppOpenAd = "AppOpenAd";
inline constexpr std::string_view AppRate = "AppRate";
inline constexpr std::string_view RatePopupCount = "ratePopupCount";
inline constexpr std::string_view StartDate = "StartDate";
inline constexpr std::string_view NotificationSent = "NotificationSent";
// Not the flag the first-launch panel writes: SplashPopup uses keys::PrivacyPolicy.
inline constexpr std::string_view Privacy = "privacy";
inline constexpr std::string_view RateUsSimple = "rateus";
inline constexpr std::string_view Score = "Score";
// One text holds the whole list of times, so a single key is enough however many videos were
// watched.
inline constexpr std::string_view CoinVideoTimes = "CoinVideoTimes";
inline constexpr std::string_view ShowAds = "showAds";

// Describes each key above once, so a new constant needs an entry here too; the array takes its
// length from the list. The third value is wording for a reader, as the entry for ShowAppOpen
// shows, and not a default to be parsed.
inline constexpr std::array kAds{
    KeyInfo{AdsSettings, KeyType::Text, "absent", "the remote ad settings record as JSON"},
    KeyInfo{DevMode, KeyType::Int, "0", "developer log switch of the ad service"},
    KeyInfo{ShowAppOpen, KeyType::Int, "absent: the first query writes 1 and answers no",
            "whether an app-open ad may show"},
    KeyInfo{AppOpenAd, KeyType::Int, "0", "the consent panel's app-open-ad choice"},
    KeyInfo{AppRate, KeyType::Int, "0", "the prompt layer's own rating flag"},
    KeyInfo{RatePopupCount, KeyType::Int, "read as 1", "the prompt layer's rate pop-up shows"},
    KeyInfo{StartDate, KeyType::Text, "absent", "a date text stored at the first run"},
    KeyInfo{NotificationSent, KeyType::Int, "0", "1 once reminders were scheduled"},
    KeyInfo{Privacy, KeyType::Int, "0", "consent flag of the simpler menu behaviour"},
    KeyInfo{RateUsSimple, KeyType::Int, "0", "rating flag of the simpler menu behaviour"},
    KeyInfo{Score, KeyType::Int, "0", "counter of the developer ad test panel"},
    KeyInfo{CoinVideoTimes, KeyType::Text, "absent: none watched",
            "calendar seconds of the coin videos shown in the last hour, comma-separated"},
    KeyInfo{ShowAds, KeyType::Text, "absent: off",
            "the remote boolean \"showAds\" of the last fetch, \"true\" or \"false\"; the promotion tile shows only when true"},
};

}  // namespace lullwick::keys
