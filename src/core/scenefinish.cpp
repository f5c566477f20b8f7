/*
 * Closes a scene by sending the "next" object to its landing place and playing two sounds, all
 * from the single call to endscene.
 */
#include "core/scenefinish.h"

#include "effects/SceneEndHints.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "rewards/CoinHandler.h"

namespace lullwick {

void scenefinish::Describe(TypeBuilder<scenefinish>& t) {
    t.Op("endscene", &scenefinish::endscene);
}

void scenefinish::endscene() {
    // A scene without a "next" object skips the move but still reaches the sounds.
    if (GameObject* next = GetEngine().Find("next")) {
        TweenParams p = TweenParams::To2D(kNextLanding, 1);
        GetEngine().Tweens().MoveTo(*next, p.WithEase(Ease::OutBounce));
    }
    PlaySoundIfPresent(GetEngine(), "task5");
    PlaySoundIfPresent(GetEngine(), "task4");
}

}  // namespace lullwick
