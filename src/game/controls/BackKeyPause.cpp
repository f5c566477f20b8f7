#include "game/controls/BackKeyPause.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/base/GeneralScript.h"
#include "game/controls/Paused_Menu.h"

namespace lullwick {

void BackKeyPause::Describe(TypeBuilder<BackKeyPause>& t) {
    t.Field("_PausePopUp", &BackKeyPause::_PausePopUp).Field("_Blocker", &BackKeyPause::_Blocker);
}

// On the key's release, as the menu's back key: a press held across a scene switch acts once.
void BackKeyPause::Update() {
    if (!GetEngine().GetInput().GetKeyUp(Key::Back)) return;
    GeneralScript::CatchAll([&] {
        if (GameObject* blocker = _Blocker.Get(); blocker != nullptr && blocker->ActiveInHierarchy()) return;
        GameObject& popUp = *_PausePopUp;
        Paused_Menu& pause = popUp.Require<Paused_Menu>();
        if (popUp.ActiveSelf())
            pause.PanelOff();
        else
            pause.Paused_Fun();
    });
}

}  // namespace lullwick
