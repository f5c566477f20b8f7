/*
 * Runs the loading overlay from its first frame to the scene change. Start swaps the banner for
 * the MREC and starts PreLoad, which holds the loaded scene back while the bar fills and then
 * enables the button. A tap or the timeout reaches LoadNextScene, and SwitchScene releases the
 * held load. `sceneToLoad` links the two sequences: PreLoad sets it, and SwitchScene gives up when
 * it is null.
 */
#include "game/frame/LoadingHandeler_CB.h"

#include <algorithm>

#include "game/base/AdService.h"
#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void LoadingHandeler_CB::Describe(TypeBuilder<LoadingHandeler_CB>& t) {
    t.Field("IsForCrossPromotion", &LoadingHandeler_CB::IsForCrossPromotion)
        .Field("sceneUnloking", &LoadingHandeler_CB::sceneUnloking,
               {{"FromSceneString", SceneUnlocking::FromSceneString},
                {"FromSceneIndex", SceneUnlocking::FromSceneIndex}})
        .Field("sceneIndex", &LoadingHandeler_CB::sceneIndex)
        .Field("sceneName", &LoadingHandeler_CB::sceneName)
        .Names("scenes", &LoadingHandeler_CB::sceneName)
        .Field("slider", &LoadingHandeler_CB::slider)
        .Field("sliderText", &LoadingHandeler_CB::sliderText)
        .Field("tapToContinue", &LoadingHandeler_CB::tapToContinue)
        .Field("loadingGameObject", &LoadingHandeler_CB::loadingGameObject)
        .Field("TapToContinueGameObject", &LoadingHandeler_CB::TapToContinueGameObject)
        .Op("LoadNextScene", &LoadingHandeler_CB::LoadNextScene)
        .Op("CallToNextScene", &LoadingHandeler_CB::CallToNextScene);
}

void LoadingHandeler_CB::Start() {
    Ads(GetEngine()).HideBanner();
    if (!IsForCrossPromotion) {
        slider->fillAmount = 0;
        progress = 0;
        loadingButton = Object().Require<Button>().RefAs<Button>();
        // Taps stay off until PreLoad has filled the bar and waited kReadySeconds.
        loadingButton->interactable = false;
    }
    Ads(GetEngine()).ShowMREC();
    StartSequence(PreLoad(), "PreLoad");
}

void LoadingHandeler_CB::OnDisable() {
    Ads(GetEngine()).HideMREC();
}

Sequence<> LoadingHandeler_CB::PreLoad() {
    if (IsForCrossPromotion) co_return;
    auto& scenes = GetEngine().GetSceneManager();
    sceneToLoad = sceneUnloking == SceneUnlocking::FromSceneIndex
                      ? scenes.LoadSceneAsync(sceneIndex)
                      : scenes.LoadSceneAsync(sceneName);
    // Holds the finished scene back; otherwise it could replace this overlay before the player
    // continues. SwitchScene lifts the hold.
    sceneToLoad->allowSceneActivation = false;
    while (slider->fillAmount < 1) {
        // The share is added on each step, not assigned: at a progress of 0.9 a step adds 0.01, so
        // an empty bar needs about 100 steps, some 2.2 seconds.
        progress = sceneToLoad->Progress() / 90;
        slider->fillAmount = std::clamp(slider->fillAmount + progress, 0.0f, 1.0f);
        sliderText->SetText(std::to_string(int(slider->fillAmount * 100)) + "%");
        co_await WaitRealtime(kStepSeconds);
    }
    co_await WaitRealtime(kReadySeconds);
    loadingButton->interactable = true;
    loadingGameObject->SetActive(false);
    TapToContinueGameObject->SetActive(true);
    co_await WaitRealtime(kAutoContinueSeconds);
    CallToNextScene();
}

void LoadingHandeler_CB::LoadNextScene() {
    // Brings back the banner that Start hid; the MREC goes in OnDisable.
    Ads(GetEngine()).ShowBanner();
    StartSequence(SwitchScene(), "SwitchScene");
}

void LoadingHandeler_CB::CallToNextScene() {
    LoadNextScene();
}

Sequence<> LoadingHandeler_CB::SwitchScene() {
    auto& scenes = GetEngine().GetSceneManager();
    // A copy of the activity that is somehow loaded already goes first, so the switch never
    // leaves two of it.
    if (sceneUnloking == SceneUnlocking::FromSceneIndex)
        scenes.UnloadScene(sceneIndex);
    else
        scenes.UnloadScene(sceneName);
    if (!sceneToLoad) co_return;
    sceneToLoad->allowSceneActivation = true;
    // The activation replaces the scene this overlay is in, which ends this sequence with it.
    auto over = [load = sceneToLoad] { return load->IsDone() || load->Failed(); };
    // A failed load ends the wait too. The lambda owns a copy of the shared pointer, so the load
    // outlives this component's own reference.
    co_await WaitUntil(over);
}

}  // namespace lullwick
