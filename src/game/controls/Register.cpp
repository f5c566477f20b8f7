#include "game/controls/Register.h"

#include "engine/content/Operations.h"
#include "game/controls/BackKeyPause.h"
#include "game/controls/HomeButtonHandler.h"
#include "game/controls/Paused_Menu.h"
#include "game/controls/PopUpHandler.h"
#include "game/controls/TaskBarHandler.h"
#include "game/controls/scenefinish.h"

namespace lullwick {

void RegisterControlsTypes(TypeRegistry& r) {
    r.Register<BackKeyPause>();
    r.Register<HomeButtonHandler>();
    r.Register<Paused_Menu>();
    r.Register<PopUpHandler>();
    r.Register<TaskBarHandler>();
    r.Register<scenefinish>();
}

}  // namespace lullwick
