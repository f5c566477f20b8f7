/*
 * Shows the MREC and opens the main menu when a timer sequence ends, hiding the MREC in OnDisable.
 */
#include "game/frame/SceneSwitch.h"

#include "game/base/AdService.h"
#include "game/base/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {

void SceneSwitch::Describe(TypeBuilder<SceneSwitch>& t) {
    t.Field("time", &SceneSwitch::time).Field("scene", &SceneSwitch::scene);
}

void SceneSwitch::Start() {
    // Overwrites a mute stored in an earlier run, so MainMenuButton::Awake then finds 1 and sets
    // full volume.
    GetEngine().Settings().SetInt(keys::Sounds, 1);
    Ads(GetEngine()).ShowMREC();
    StartSequence(OpenMainMenu(), "OpenMainMenu");
}

void SceneSwitch::OnDisable() {
    Ads(GetEngine()).HideMREC();
}

Sequence<> SceneSwitch::OpenMainMenu() {
    co_await Wait(float(time));
    GetEngine().GetSceneManager().LoadScene(1);
}

}  // namespace lullwick
