#include "game/rewards/JellyEffect.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/time/Tween.h"

namespace lullwick {

namespace {
// A new scale tween with other arguments replaces the running one when it starts; each leg's
// end asks for the next shape again, which the same arguments leave running.
template <class Effect>
void Wobble(Effect& b, Vec2 to, float time, float delay) {
    TweenParams p;
    p.x = to.x, p.y = to.y, p.time = time, p.delay = delay;
    p.WithEase(Ease::OutElastic).WithLoop(LoopType::PingPong).WithCompletion(&Effect::scaleeffect);
    b.GetEngine().Tweens().ScaleTo(b.Object(), p);
}
}  // namespace

void jellyeffect::Describe(TypeBuilder<jellyeffect>& t) {
    t.Op("scaleeffect", &jellyeffect::scaleeffect);
}

void jellyeffect::Start() {
    Wobble(*this, {0.9f, 1}, 0.3f, 0);
}

void jellyeffect::scaleeffect() {
    Wobble(*this, {1, 0.9f}, 0.8f, 0);
}

void ShopItemEffect::Describe(TypeBuilder<ShopItemEffect>& t) {
    t.Op("scaleeffect", &ShopItemEffect::scaleeffect);
}

void ShopItemEffect::Start() {
    Wobble(*this, {0.9f, 1}, 0.3f, Rand().Range(0.2f, 1.0f));
}

void ShopItemEffect::scaleeffect() {
    Wobble(*this, {1, 0.9f}, 1.0f, Rand().Range(0.2f, 1.0f));
}

}  // namespace lullwick
