/*
 * Starts one endless tween whose target is fixed from the position at start: an object at y = 3
 * swings between 3 and 2.8.
 */
#include "effects/DownArrowEffect.h"

#include "platform/Engine.h"

namespace lullwick {

void DownArrowEffect::Start() {
    Vec3 at = Object().Position();
    GetEngine().Tweens().MoveTo(Object(), TweenParams::To({at.x, at.y - 0.2f, -1}, 0.5f)
                                              .WithEase(Ease::OutSine)
                                              .WithLoop(LoopType::PingPong));
}

}  // namespace lullwick
