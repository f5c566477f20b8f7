/*
 * Shows the banner and the ad prompt on arrival, then passes a chosen scene name to the loading
 * overlay.
 */
#include "core/SelectionManager.h"

#include "ads/AdsManager.h"
#include "core/LoadingHandeler_CB.h"
#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/StoredSettings.h"

namespace lullwick {

void SelectionManager::Describe(TypeBuilder<SelectionManager>& t) {
    t.Field("LoadingObj", &SelectionManager::LoadingObj)
        .Field("loadingsms", &SelectionManager::loadingsms)
        .Field("ad_Caller", &SelectionManager::ad_Caller)
        .Op("OpenScene", &SelectionManager::OpenScene)
        .ArgNames("scenes");
}

void SelectionManager::Start() {
    auto& settings = GetEngine().Settings();
    if (auto* ads = Ads(GetEngine())) ads->ShowBanner();
    // Read before this visit stores 1, so the prompt shows only if the flag was already 1 on
    // arrival; swapped, it would show every time.
    if (ad_Caller) ad_Caller->SetActive(settings.GetInt(keys::AdCaller) == 1);
    settings.SetInt(keys::AdCaller, 1);
}

void SelectionManager::OpenScene(std::string _SceneName) {
    // The name goes in before the overlay is activated, so the loader has it from the start.
    loadingsms->sceneName = std::move(_SceneName);
    LoadingObj->SetActive(true);
}

}  // namespace lullwick
