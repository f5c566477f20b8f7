/*
 * Takes a button press to the scene in `_SceneName`: both ops go through Load, which asks for an
 * interstitial, records in GameManager whom to dress and then requests the scene.
 */
#include "game/frame/LoadScene.h"

#include "game/base/AdService.h"
#include "game/base/GameManager.h"
#include "engine/Engine.h"
#include "engine/content/SceneManager.h"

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
    Ads(GetEngine()).ShowInterstitial(std::string(placement));
    // Set before the scene is requested, so the dressing scene finds the right value.
    GameManager::Of(GetEngine())._isMomDressUp = momDressUp;
    GetEngine().GetSceneManager().LoadScene(_SceneName);
}

}  // namespace lullwick
