#include "core/GameTypes.h"

#include "ads/AdsManager.h"
#include "core/Drag.h"
#include "core/GameAppController.h"
#include "core/LoadScene.h"
#include "core/LoadingHandeler_CB.h"
#include "core/MainMenu.h"
#include "core/SceneSwitch.h"
#include "core/SelectionManager.h"
#include "core/SoundHalper.h"
#include "core/SoundManager.h"
#include "core/SplashAnimation.h"
#include "core/Toggle_Sprite.h"
#include "effects/DownArrowEffect.h"
#include "effects/FillUpFast.h"

namespace lullwick {

void RegisterGameBehaviours() {
    auto& r = TypeRegistry::Global();
    r.Register<AdsManager>();
    r.Register<Drag>();
    r.Register<GameAppController>();
    r.Register<LoadScene>();
    r.Register<LoadingHandeler_CB>();
    r.Register<MainMenu>();
    r.Register<SceneSwitch>();
    r.Register<SelectionManager>();
    r.Register<SoundHalper>();
    r.Register<SoundManager>();
    r.Register<BgSoundScript>();
    r.Register<SplashAnimation>();
    r.Register<Toggle_Sprite>();
    r.Register<DownArrowEffect>();
    r.Register<FillUpFast>();
}

}  // namespace lullwick
