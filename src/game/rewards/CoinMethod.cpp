/*
 * Gives a coin a random idle motion and later breaks it, once. The break has two stages: the image
 * goes and the burst plays at once, then after 0.1 s the scene's CoinHandler is asked to send the
 * coin and star flights from here, and the object is due for destruction a second later.
 */
#include "game/rewards/CoinMethod.h"

#include "game/effects/LoopingMotions.h"
#include "engine/Engine.h"
#include "engine/render/Particles.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinHandler.h"
#include "game/rewards/JellyEffect.h"

namespace lullwick {

void CoinMethod::Describe(TypeBuilder<CoinMethod>& t) {
    t.Op("AssignEffect", &CoinMethod::AssignEffect).Op("DestroyCoin", &CoinMethod::DestroyCoin);
}

void CoinMethod::AssignEffect() {
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& coin = Object();
    // The upper bound is exclusive, so the draw is 1 to 5 and the default branch stands for 5.
    switch (Rand().Range(1, 6)) {
        case 1: {
            float s = coin.LocalScale().x * 0.8f;
            tweens.ScaleTo(coin,
                           TweenParams::Scale(s, 0.5f, Ease::Linear).WithLoop(LoopType::PingPong));
            break;
        }
        case 2: {
            tweens.RotateTo(coin,
                            TweenParams::RotZ(180, 2, Ease::Linear).WithLoop(LoopType::PingPong));
            break;
        }
        case 3: {
            tweens.MoveTo(coin, TweenParams::Y(coin.Position().y + 0.2f, 0.7f, Ease::Linear)
                                    .WithLoop(LoopType::PingPong));
            break;
        }
        case 4:
            coin.AddComponent<niddle>();
            break;
        default:
            coin.AddComponent<jellyeffect>();
            break;
    }
}

void CoinMethod::DestroyCoin() {
    // The image goes at once, so the button under a finger that taps again finds nothing.
    if (broken_) return;
    // Stays set, so a coin pays once and counts once towards the rain's total.
    broken_ = true;
    if (auto* image = Object().GetComponent<Image>()) image->SetEnabled(false);
    if (GameObject* burst = Object().Child(0)) {
        if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
    }
    StartSequence(Break(), "Break");
}

Sequence<> CoinMethod::Break() {
    co_await Wait(0.1f);
    if (auto* coins = CoinHandler::Current(GetEngine())) coins->GenerateCoin(Object().Ref());
    GameObject& outer = Object().Parent() != nullptr ? *Object().Parent() : Object();
    // The delay keeps the coin in place as the start point of both flights and gives the burst
    // time to play.
    GetEngine().Destroy(outer, 1.0f);
}

}  // namespace lullwick
