/*
 * Connects the activity tiles to the loading overlay and restores the page the child left. A
 * tile's op may set the picture and whom to dress, then OpenScene passes the name on and activates
 * the overlay, whose own Start does the loading. The page number and the dressing flag live in
 * GameManager, while the ad object's turn is kept in the stored settings.
 */
#include "game/frame/SelectionManager.h"

#include "game/base/AdService.h"
#include "game/base/GameManager.h"
#include "game/frame/LoadingHandeler_CB.h"
#include "game/frame/LoadScene.h"
#include "game/base/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/ui/Ui.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

void SelectionManager::Describe(TypeBuilder<SelectionManager>& t) {
    t.Field("LoadingObj", &SelectionManager::LoadingObj)
        .Field("loadingsms", &SelectionManager::loadingsms)
        .Field("ad_Caller", &SelectionManager::ad_Caller)
        .Op("RememberPage", &SelectionManager::RememberPage)
        .Op("ShowPicture", &SelectionManager::ShowPicture)
        .ArgNames("art")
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
    // Read before the next line writes 1: after the menu's reset to 0 the first visit hides the
    // object, and the following one shows it.
    if (ad_Caller) ad_Caller->SetActive(settings.GetInt(keys::AdCaller) == 1);
    settings.SetInt(keys::AdCaller, 1);
    // Page by page, as the child went: each next arrow hides its page and shows the next.
    const int page = GameManager::Of(GetEngine()).selectionPage;
    // A stored page of 2 presses Next1 and then Next2; 0 presses nothing. `page` is a copy, so an
    // arrow that calls RememberPage during the replay cannot move the loop's end.
    for (int p = 1; p <= page; ++p) {
        GameObject* next = GetEngine().Find("Canvas/Activities/Next" + std::to_string(p));
        Button* arrow = next != nullptr ? next->GetComponent<Button>() : nullptr;
        if (arrow == nullptr) break;  // fewer pages than before: the last one reached
        arrow->Press();
    }
}

void SelectionManager::RememberPage(int page) { GameManager::Of(GetEngine()).selectionPage = page; }

void SelectionManager::Update() {
    // On the key's release, as the menu's back key: a press held across a scene switch acts once.
    if (!GetEngine().GetInput().GetKeyUp(Key::Back)) return;
    if (LoadingObj && LoadingObj->ActiveInHierarchy()) return;
    // Goes through the home button's component, so the key also asks for the interstitial and
    // resets the dressing flag. Without that component the key does nothing.
    if (auto* home = Object().GetComponent<LoadScene>()) home->LoadNextScene();
}

void SelectionManager::ShowPicture(std::string sprite) {
    GameObject* picture = LoadingObj ? LoadingObj->FindChild("Picture") : nullptr;
    Image* image = picture != nullptr ? picture->GetComponent<Image>() : nullptr;
    if (image == nullptr) {
        Log::Warning("the loading screen has no Picture to show {} on", sprite);
        return;
    }
    // Logged before the move below, which leaves `sprite` without a dependable value.
    Log::Info("the loading screen shows {}", sprite);
    image->sprite = std::move(sprite);
}

void SelectionManager::OpenScene(std::string _SceneName) {
    // The name must be in place before the overlay is activated, because its Start launches
    // PreLoad, which reads it. The loader has to be set to FromSceneString, or it would use its
    // index instead.
    loadingsms->sceneName = std::move(_SceneName);
    LoadingObj->SetActive(true);
}

void SelectionManager::OpenSceneWithMum(std::string _SceneName) {
    GameManager::Of(GetEngine())._isMomDressUp = true;
    OpenScene(std::move(_SceneName));
}

// Clears the flag explicitly, since plain OpenScene leaves whatever the last dressing tile set.
void SelectionManager::OpenSceneWithBaby(std::string _SceneName) {
    GameManager::Of(GetEngine())._isMomDressUp = false;
    OpenScene(std::move(_SceneName));
}

}  // namespace lullwick
