/*
 * Turns button presses into requests to the ad manager, the promotion tile's handler or the
 * engine's services. The ad manager is looked up again at each press and the request is skipped
 * when there is none, so no pointer to it is kept between presses. The score lives in the stored
 * settings, not in this object: AddReward changes it there and Refresh copies it to the label.
 */
#include "game/ads/TestAdCalls.h"

#include <filesystem>

#include "game/ads/AdsManager.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/SelfCrossPromotionHandler.h"
#include "game/base/StoredKeys.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void TestAdCalls::Describe(TypeBuilder<TestAdCalls>& t) {
    t.Field("RewardedText", &TestAdCalls::RewardedText)
        .Field("CrossPromotion", &TestAdCalls::CrossPromotion)
        .Op("ShowBanner", &TestAdCalls::ShowBanner)
        .Op("HideBanner", &TestAdCalls::HideBanner)
        .Op("ShowPromotion", &TestAdCalls::ShowPromotion)
        .Op("InterStitial", &TestAdCalls::InterStitial)
        .Op("GamePause", &TestAdCalls::GamePause)
        .Op("GameEnd", &TestAdCalls::GameEnd)
        .Op("Selection", &TestAdCalls::Selection)
        .Op("VideoAd", &TestAdCalls::VideoAd)
        .Op("VideoAdLovin", &TestAdCalls::VideoAdLovin)
        .Op("AddReward", &TestAdCalls::AddReward)
        .Op("TakeScreenShotAndShare", &TestAdCalls::TakeScreenShotAndShare);
}

void TestAdCalls::Start() {
    Refresh();
}

void TestAdCalls::Refresh() {
    // The label is optional: without one the score is still counted, just not shown.
    if (auto* label = RewardedText.Get())
        label->SetText("Score: " + std::to_string(GetEngine().Settings().GetInt(keys::Score)));
}

void TestAdCalls::ShowBanner() {
    Log::Info("Calling Banner");
    if (auto* ads = AdsManager::Current(GetEngine())) {
        ads->ShowBanner();
        // Says that the request was made, not that a banner appeared; without an ad manager there
        // is no toast either.
        GetEngine().GetServices().ShowToast("Calling banner ", true, GetEngine().GetClock().RealTime());
    }
}

void TestAdCalls::HideBanner() {
    Log::Info("Calling Banner");
    if (auto* ads = AdsManager::Current(GetEngine())) ads->HideBanner();
}

void TestAdCalls::ShowPromotion() {
    GameObject* window = CrossPromotion.Get();
    if (window == nullptr) {
        Log::Info("TestAdCalls: no cross-promotion window in this scene");
        return;
    }
    // The tile's handler shows it only with an app picked: never an empty frame.
    SelfCrossPromotionHandler* handler = nullptr;
    // The handler is found through the window it controls, since the panel holds only the window.
    // The first match is kept; the walk still visits the remaining objects.
    GetEngine().ForEachObject([&](GameObject& o) {
        if (auto* h = o.GetComponent<SelfCrossPromotionHandler>(); h && !handler && h->PromoWindow.Get() == window)
            handler = h;
    });
    // A window that no handler claims has no picked app to wait for, so it is simply switched on.
    if (handler != nullptr)
        handler->ShowPromotion();
    else
        window->SetActive(true);
}

namespace {
// Shared by the five full-screen buttons, VideoAd among them; they differ only in the placement
// text they pass on.
void Interstitial(Engine& e, const char* placement) {
    if (auto* ads = AdsManager::Current(e)) ads->ShowInterstitial(std::string(placement));
}
}  // namespace

void TestAdCalls::InterStitial() {
    Interstitial(GetEngine(), "Interstitial");
}
void TestAdCalls::GamePause() {
    Interstitial(GetEngine(), "Pause");
}
void TestAdCalls::GameEnd() {
    Interstitial(GetEngine(), "End");
}
void TestAdCalls::Selection() {
    Interstitial(GetEngine(), "Selection");
}
void TestAdCalls::VideoAd() {
    Interstitial(GetEngine(), "Video");
}

void TestAdCalls::AddReward() {
    StoredSettings& settings = GetEngine().Settings();
    // With 200 stored this writes 500, and the Refresh after it makes the label read "Score: 500".
    settings.SetInt(keys::Score, settings.GetInt(keys::Score) + 300);
    Refresh();
}

Sequence<> TestAdCalls::TakeScreenShotAndShare() {
    co_await NextFrame{};  // once the frame with the panel on it has been drawn
    Services& services = GetEngine().GetServices();
    std::filesystem::path folder = services.TemporaryFolder();
    if (folder.empty()) folder = std::filesystem::temp_directory_path() / "lullwick";
    std::error_code ec;
    // The error_code overload does not throw, and a folder that already exists is no error. The
    // capture's own result decides whether there is anything to share.
    std::filesystem::create_directories(folder, ec);
    std::string file = (folder / std::string(kShareName)).string();
    if (!services.CaptureScreen(file)) {
        Log::Warning("TestAdCalls: no screenshot, nothing to share");
        co_return;
    }
    services.ShareFile(file, "Subject goes here", "Check My Progress");
}

}  // namespace lullwick
