/*
 * Runs the splash: `Start` stores the main sound switch as on, shows the MREC and starts the wait
 * that ends in the main menu, and `OnDisable` hides the MREC.
 */
#include "core/SceneSwitch.h"

#include "ads/AdsManager.h"
#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/StoredSettings.h"

namespace lullwick {

void SceneSwitch::Describe(TypeBuilder<SceneSwitch>& t) {
    t.Field("time", &SceneSwitch::time).Field("scene", &SceneSwitch::scene);
}

void SceneSwitch::Start() {
    // Stores the switch only; the listener volume is not touched here.
    GetEngine().Settings().SetInt(keys::Sounds, 1);
    if (auto* ads = Ads(GetEngine())) ads->ShowMREC();
    StartSequence(OpenMainMenu(), "OpenMainMenu");
}

void SceneSwitch::OnDisable() {
    if (auto* ads = Ads(GetEngine())) ads->HideMREC();
}

Sequence<> SceneSwitch::OpenMainMenu() {
    co_await Wait(float(time));
    GetEngine().GetSceneManager().LoadScene(1);
}

}  // namespace lullwick
