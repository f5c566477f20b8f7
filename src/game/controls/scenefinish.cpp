#include "game/controls/scenefinish.h"

#include "game/effects/SceneEndHints.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/time/Tween.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick {

void scenefinish::Describe(TypeBuilder<scenefinish>& t) {
    t.Op("endscene", &scenefinish::endscene);
}

void scenefinish::endscene() {
    if (GameObject* next = GetEngine().Find("next")) {
        TweenParams p = TweenParams::To2D(kNextLanding, 1);
        GetEngine().Tweens().MoveTo(*next, p.WithEase(Ease::OutBounce));
    }
    PlaySoundIfPresent(GetEngine(), "task5");
    PlaySoundIfPresent(GetEngine(), "task4");
}

}  // namespace lullwick
