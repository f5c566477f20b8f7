#include "game/frame/SelectionManager.h"

#include "game/base/AdService.h"
#include "game/base/GameManager.h"
#include "game/frame/LoadingHandeler_CB.h"
#include "game/base/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

void SelectionManager::Describe(TypeBuilder<SelectionManager>& t) {
    t.Field("LoadingObj", &SelectionManager::LoadingObj)
        .Field("loadingsms", &SelectionManager::loadingsms)
        .Field("ad_Caller", &SelectionManager::ad_Caller)
        .Op("OpenScene", &SelectionManager::OpenScene)
        .ArgNames("scenes")
        .Op("OpenSceneWithMum", &SelectionManager::OpenSceneWithMum)
        .ArgNames("scenes")
        .Op("OpenSceneWithBaby", &SelectionManager::OpenSceneWithBaby)
        .ArgNames("scenes");
}

void SelectionManager::Start() {
    auto& settings = GetEngine().Settings();
    Ads(GetEngine()).ShowBanner();
    if (ad_Caller) ad_Caller->SetActive(settings.GetInt(keys::AdCaller) == 1);
    settings.SetInt(keys::AdCaller, 1);
}

void SelectionManager::OpenScene(std::string _SceneName) {
    loadingsms->sceneName = std::move(_SceneName);
    LoadingObj->SetActive(true);
}

void SelectionManager::OpenSceneWithMum(std::string _SceneName) {
    GameManager::Of(GetEngine())._isMomDressUp = true;
    OpenScene(std::move(_SceneName));
}

void SelectionManager::OpenSceneWithBaby(std::string _SceneName) {
    GameManager::Of(GetEngine())._isMomDressUp = false;
    OpenScene(std::move(_SceneName));
}

}  // namespace lullwick
