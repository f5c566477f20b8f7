/*
 * Registers the behaviours of the menu, loading, selection and splash screens with the registry it
 * is given. The types have their own Describe for fields or ops; a new behaviour for these screens
 * needs its line here.
 */
#include "game/frame/Register.h"

#include "engine/content/Operations.h"
#include "game/frame/LoadScene.h"
#include "game/frame/LoadingHandeler_CB.h"
#include "game/frame/MainMenu.h"
#include "game/frame/SceneSwitch.h"
#include "game/frame/SelectionManager.h"
#include "game/frame/SplashAnimation.h"

namespace lullwick {

void RegisterFrameTypes(TypeRegistry& r) {
    r.Register<LoadScene>();
    r.Register<LoadingHandeler_CB>();
    r.Register<MainMenu>();
    r.Register<SceneSwitch>();
    r.Register<SelectionManager>();
    r.Register<SplashAnimation>();
    r.Register<MainMenuButton>();
    r.Register<RateUs>();
    r.Register<CheakPrivacyPolicy>();
}

}  // namespace lullwick
