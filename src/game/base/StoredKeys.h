// Every key the game keeps in the stored settings, with its type, what an absent key reads as,
// and who owns it (the ad layer keeps its own in game/ads/AdsKeys.h). Code names keys through the constants here, so that no key is reused and a
// typo is a compile error, not a lost wallet.
//
// Besides these fixed keys, a lockable object's lock state is stored under the object's own
// name (0 locked, 1 unlocked), its rewarded videos still to watch under VideoCountKey(name), and
// a gift's state under the gift object's name (0 not yet affordable, 2 ready, 1 opened): two
// objects of one name share a state, and renaming one in a scene loses it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lullwick::keys {

enum class KeyType { Int, Float, Text };

struct KeyInfo {
    std::string_view name;
    KeyType type;
    std::string_view absent;  // what a read of an absent key gives, or who first writes it
    std::string_view meaning;
};

// Progress and switches.
inline constexpr std::string_view TotalCoin = "TotalCoin";
inline constexpr std::string_view SkillBarValue = "SkillBarValue";
inline constexpr std::string_view SkillStarCount = "SkillStarCount";
inline constexpr std::string_view Sounds = "sounds";
inline constexpr std::string_view VolumeMute = "VolumeMute";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view RateUs = "RateUs";
inline constexpr std::string_view EscBtn = "escbtn";
inline constexpr std::string_view AdCaller = "ad_Caller";
inline constexpr std::string_view Pause = "pause";
inline constexpr std::string_view BagVal = "bagVal";

// The coins a wallet starts with: written by the first scene with a coin bar.
inline constexpr int kStartCoins = 100;
// The rewarded videos a video lock asks for unless its scene sets another count.
inline constexpr int kDefaultVideoCount = 3;

inline constexpr std::array kAll{
    KeyInfo{TotalCoin, KeyType::Int, "100, written by the first scene with a coin bar",
            "the coin wallet"},
    KeyInfo{SkillBarValue, KeyType::Float, "0.0", "fill of the skill bar, 0 to 1"},
    KeyInfo{SkillStarCount, KeyType::Int, "0", "skill stars owned"},
    KeyInfo{Sounds, KeyType::Int, "0, and the splash writes 1 at every launch",
            "main sound switch: listener volume 1 or 0"},
    KeyInfo{VolumeMute, KeyType::Int, "0", "activity-scene mute of every audio source"},
    KeyInfo{PrivacyPolicy, KeyType::Int, "0", "1 once the privacy policy was accepted"},
    KeyInfo{RateUs, KeyType::Int, "0", "1 once a rate button was pressed"},
    KeyInfo{EscBtn, KeyType::Int, "0", "main menu back key: 1 after it opened a panel"},
    KeyInfo{AdCaller, KeyType::Int, "0", "1 once the selection screen was shown after the menu"},
    KeyInfo{Pause, KeyType::Int, "0", "written 0 when the pause menu resumes; never read"},
    KeyInfo{BagVal, KeyType::Int, "0", "read by the drag item; never written"},
};

// Where a video lock keeps the rewarded videos still to watch before it opens.
inline std::string VideoCountKey(std::string_view itemName) {
    return std::string(itemName) + "totalVideo";
}

}  // namespace lullwick::keys
