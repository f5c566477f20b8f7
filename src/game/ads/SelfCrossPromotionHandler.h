// The promotion tile for the studio's other apps: an icon and two buttons that open the app's
// store page, after the grown-up gate. What apps there are comes from a small JSON descriptor
// at the address in the game setting "CrossPromoUrl" (or the scene's `configFileUrl`; empty
// means off), downloaded once a run and kept in the data folder with one icon per app:
//
//   SelfCrossPromo.json      the descriptor as downloaded, byte for byte
//   SelfCrossPromo_0.png ... the icon of Items[0], Items[1] ...
//
//   {"Version": 3, "AppsList-Android": [{"AppTitle": "Pelm Farm", "IconUrl": "https://...",
//                                        "Id": "org.pelm.farm"}, ...]}
//
// A newer version replaces the cache; the same or a lower one changes nothing. Everything that
// comes from the server is untrusted and bounded: the descriptor (64 KiB, 8 levels deep, at most
// 32 entries, each checked field by field), the icons (512 KiB, a PNG of at most 1024 x 1024,
// decoded whole before it is written). Any failure is logged and leaves the previous cache and
// the tile as they were. Nothing is fetched before the privacy policy was accepted, or while the
// remote setting "showAds" (kept by FetchAdsRemoteSettings) is not "true".
//
// The tile (`PromoWindow`) stays hidden until an app whose icon is stored was picked, so it never
// shows an empty frame or a button that leads nowhere. In the splash (`SplashLoadCrossPromotion`)
// the handler only keeps the cache up to date and shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"

namespace lullwick {

class Button;
class FolderFiles;
class Image;
struct Sprite;

struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;  // a store identifier; only ever the end of a store link
};

struct CrossPromoDescriptor {
    int Version = 0;
    int AppsCount = 0;  // entries in the downloaded list, our own app included
    std::vector<AppItem> Items;  // the apps to promote: checked entries, never our own
};

// The run's memory: whether this run has asked the server already (every scene's handler
// shares it; a new engine starts afresh).
struct CrossPromoRun {
    bool _updatesChecked = false;
};

class SelfCrossPromotionHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SelfCrossPromotionHandler";
    static void Describe(TypeBuilder<SelfCrossPromotionHandler>& t);

    static constexpr std::string_view kDescriptorFile = "SelfCrossPromo.json";
    static constexpr std::string_view kListKey = "AppsList";
    static constexpr std::string_view kPlatform = "-Android";
    static constexpr size_t kMaxDescriptorBytes = 64 * 1024;
    static constexpr int kMaxDepth = 8;
    static constexpr size_t kMaxApps = 32;
    static constexpr size_t kMaxIdLength = 150;
    static constexpr size_t kMaxTitleLength = 60;   // characters
    static constexpr size_t kMaxUrlLength = 2048;
    static constexpr size_t kMaxIconBytes = 512 * 1024;
    static constexpr uint32_t kMaxIconSide = 1024;
    static constexpr double kTimeoutSeconds = 10;
    static std::string IconFile(size_t index);

    // Scene set-up.
    bool SplashLoadCrossPromotion = false;
    bool logOn = false;
    std::string configFileUrl;
    ComponentRef<Image> PromoImage;
    ComponentRef<Button> PlayBtn;
    ComponentRef<Button> OkBtn;
    ObjectRef PromoWindow;

    // What is in use.
    std::optional<CrossPromoDescriptor> _currentDesc;
    int randomNumberofApps = -1;
    std::string id;

    void Start() override;
    void OnDestroy() override;

    void checkForUpdates();
    bool loadConfig();
    Sequence<> DownloadJsonDescriptor();
    void updateMoreAppsPage(const std::string& responseJson);
    Sequence<> updateUI(bool forceReplace);
    Sequence<bool> downloadImage(int index);
    // The descriptor in `json`, or nothing with `error` set (the whole text refused). Entries
    // that fail a check are left out, each with its reason in `dropped`; so is our own app.
    static std::optional<CrossPromoDescriptor> parseResponse(std::string_view json,
                                                             std::string_view ownId,
                                                             std::string* error,
                                                             std::vector<std::string>* dropped = nullptr);
    static std::optional<AppItem> parseItem(const nlohmann::json& node, std::string* why);
    static bool IdAllowed(std::string_view id);
    std::function<void()> getBtnAction(const std::string& appId);

    // Buttons.
    void OpenPromotedApp();   // the icon's play button and "Get it"
    void ClosePromotion();    // hides the tile until the next visit
    void ShowPromotion();     // shows it again when an app was picked (the ad test panel)
    bool Showing() const;

  private:
    FolderFiles Files() const;
    bool IconStored(size_t index) const;
    std::shared_ptr<Sprite> LoadIcon(size_t index, std::string* why) const;
    bool RemoveIcons();
    void Pick();
    void HideWindow();
    std::string DataPath() const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // owner of the downloads
    std::string url_, ownId_, storeBase_;
    std::function<void()> action_;
    bool checking_ = false;
    bool picked_ = false;
    uint64_t generation_ = 0;  // grows with every descriptor taken
};

}  // namespace lullwick
