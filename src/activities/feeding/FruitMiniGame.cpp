/*
 * Shuffles a group of fruits at the start and again on request, and in one variant also nudges a
 * row of cups in turn. Start sizes the arrays of spots and order, which the shuffle steps then
 * share. The shuffling_ flag goes along with the jumps and turns away requests while it is set.
 */
#include "activities/feeding/FruitMiniGame.h"

#include "activities/feeding/FruitShuffle.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"

namespace lullwick::feeding {

void FruitMiniGame::Describe(TypeBuilder<FruitMiniGame>& t) {
    using F = FruitMiniGame;
    t.Field("_Fruits", &F::_Fruits)
        .Field("_MiniGame2", &F::_MiniGame2)
        .Field("_IsMiniGame2", &F::_IsMiniGame2)
        .Op("OnClickFruit", &F::OnClickFruit)
        .Op("CreateFruitPos", &F::CreateFruitPos)
        .Op("ShuffleFruit", &F::ShuffleFruit)
        .Op("StartEffect", &F::StartEffect);
}

void FruitMiniGame::Start() {
    _Fruits_pos.assign(_Fruits.size(), Vec3{});
    _Array_index.assign(_Fruits.size(), 0);
    OnClickFruit();
    if (_IsMiniGame2) StartEffect();
}

void FruitMiniGame::OnClickFruit() {
    if (shuffling_) return;
    GeneralScript::CatchAll([&] {
        // Spots first, then the mixed order, then the jumps, which need both.
        CreateFruitPos();
        FruitShuffle::ShuffleArray(_Array_index, Rand());
        ShuffleFruit();
    });
}

void FruitMiniGame::CreateFruitPos() {
    GeneralScript::CatchAll(
        [&] { FruitShuffle::CreateFruitPos(_Fruits, _Fruits_pos, _Array_index); });
}

void FruitMiniGame::ShuffleFruit() {
    StartSequence(FruitShuffle::ShuffleFruit(_Fruits, _Fruits_pos, _Array_index, shuffling_),
                  "ShuffleFruit");
}

void FruitMiniGame::StartEffect() {
    TweenEngine& tweens = GetEngine().Tweens();
    for (size_t i = 0; i < _MiniGame2.size(); ++i) {
        // An empty entry is skipped but keeps its second: with entry 1 empty, cups 0 and 2 start
        // at 0 s and 2 s.
        if (!_MiniGame2[i]) continue;
        GameObject& cup = *_MiniGame2[i];
        // The world x is used as a local one: the row's root sits at the world origin.
        const float x = cup.Position().x;
        const auto delay = static_cast<float>(i);
        tweens.MoveTo(
            cup,
            TweenParams::X(x + kNudge, kNudgeTime, Ease::Linear).InLocalSpace().WithDelay(delay));
        // The way back starts just as the way out ends, and x was read before either move, so the
        // cup returns to its resting place.
        tweens.MoveTo(cup, TweenParams::X(x, kNudgeTime, Ease::Linear)
                               .InLocalSpace()
                               .WithDelay(delay + kNudgeTime));
    }
}

}  // namespace lullwick::feeding
