/*
 * Both operations meet in Load, which requests the ad if there is an ad service, sets the shared
 * flag and then loads the scene.
 */
#include "core/LoadScene.h"

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace lullwick {

void LoadScene::Describe(TypeBuilder<LoadScene>& t) {
    t.Field("_SceneName", &LoadScene::_SceneName)
        .Names("scenes", &LoadScene::_SceneName)
        .Op("LoadNextScene", &LoadScene::LoadNextScene)
        .Op("LoadMomDress", &LoadScene::LoadMomDress);
}

void LoadScene::LoadNextScene() {
    Load("NextClick", false);
}

void LoadScene::LoadMomDress() {
    Load("LoadDress", true);
}

void LoadScene::Load(std::string_view placement, bool momDressUp) {
    if (auto* ads = Ads(GetEngine())) ads->ShowInterstitial(std::string(placement));
    // Written on every load, before the scene is requested, so a true left by LoadMomDress cannot
    // carry over into LoadNextScene.
    GameManager::Instance()._isMomDressUp = momDressUp;
    GetEngine().GetSceneManager().LoadScene(_SceneName);
}

}  // namespace lullwick
