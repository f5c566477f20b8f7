// The loading screen: an overlay that pre-loads the chosen activity in the background, fills its
// bar and percentage label, then offers "tap to continue" and switches by itself ten seconds
// later. All its waits are in real time, so a paused game (time scale 0) still loads.
//
// The bar moves by the load's progress / 90 per step of 22 ms: a load held at 0.9 fills it in
// about a hundred steps, and a load that never starts (a scene that does not exist) leaves it
// empty and the overlay never becomes tappable.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class AsyncLoad;
class Button;
class Image;
class Text;

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

class LoadingHandeler_CB : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LoadingHandeler_CB";
    static void Describe(TypeBuilder<LoadingHandeler_CB>& t);

    static constexpr float kStepSeconds = 0.022f;
    static constexpr float kReadySeconds = 3;
    static constexpr float kAutoContinueSeconds = 10;

    // Only shows the MREC instead of the banner, and loads nothing.
    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;  // the selection screen writes it just before showing the overlay
    ComponentRef<Image> slider;
    ComponentRef<Text> sliderText;
    ComponentRef<Text> tapToContinue;  // kept for the scene files
    ObjectRef loadingGameObject;
    ObjectRef TapToContinueGameObject;
    ComponentRef<Button> loadingButton;  // the overlay's own full-screen button
    std::shared_ptr<AsyncLoad> sceneToLoad;
    float progress = 0;

    void Start() override;
    void OnDisable() override;

    // The tap on the continue button.
    void LoadNextScene();
    // The same, when nobody tapped in time.
    void CallToNextScene();

  private:
    Sequence<> PreLoad();
    Sequence<> SwitchScene();
};

}  // namespace lullwick
