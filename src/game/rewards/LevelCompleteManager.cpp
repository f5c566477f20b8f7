/*
 * Start sets the whole panel going: it makes this the scene's current manager, picks the first
 * picture, starts the bounce and launches SecondPicture, which then runs on its own. The next
 * button's two handlers are reached through the operations registered in Describe.
 */
#include "game/rewards/LevelCompleteManager.h"

#include "game/base/GeneralScript.h"
#include "engine/Engine.h"
#include "game/base/SoundHalper.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick {

void LevelCompleteManager::Describe(TypeBuilder<LevelCompleteManager>& t) {
    t.Field("_PuppyObj", &LevelCompleteManager::_PuppyObj)
        .Field("_PuppySprt1", &LevelCompleteManager::_PuppySprt1)
        .Names("art", &LevelCompleteManager::_PuppySprt1)
        .Field("_PuppySprt2", &LevelCompleteManager::_PuppySprt2)
        .Names("art", &LevelCompleteManager::_PuppySprt2)
        .Field("_ActivePuppy", &LevelCompleteManager::_ActivePuppy)
        .Field("_DisAbleBtn", &LevelCompleteManager::_DisAbleBtn)
        .Field("_NextBtn", &LevelCompleteManager::_NextBtn)
        .Op("OnClickNextBtn", &LevelCompleteManager::OnClickNextBtn)
        .Op("ActiveNextBtn", &LevelCompleteManager::ActiveNextBtn);
}

namespace {
// An unset reference or an object without a SpriteButton is passed over, which is what lets
// _DisAbleBtn be optional.
void EnableButton(const ObjectRef& object, bool on) {
    if (GameObject* o = object.Get()) {
        if (auto* button = o->GetComponent<SpriteButton>()) button->SetEnabled(on);
    }
}
}  // namespace

void LevelCompleteManager::Start() {
    GeneralScript::CatchAll([&] {
        MakeCurrent(*this);
        // The upper bound is excluded: this draws 1 to 4, and a 4 reads index 3 below, the last of
        // the four pictures.
        _ActivePuppy = Rand().Range(1, 5);
        EnableButton(_DisAbleBtn, false);
        GetEngine().Tweens().Scale(Object(), {1.32f, 1.32f, 1}, 1).SetEase(Ease::OutBounce);
        Log::Info("Call");
        // at() throws on a list that is too short, and then neither the second picture nor the
        // sound is started.
        _PuppyObj->sprite = _PuppySprt1.at(size_t(_ActivePuppy - 1));
        StartSequence(SecondPicture(), "SecondPicture");
        PlaySoundIfPresent(GetEngine(), "particle" + std::to_string(Rand().Range(1, 13)));
    });
}

// Needs its own CatchAll: the picture changes after the wait, when the one in Start has already
// returned.
Sequence<> LevelCompleteManager::SecondPicture() {
    co_await Wait(1.4f);
    GeneralScript::CatchAll(
        [&] { _PuppyObj->sprite = _PuppySprt2.at(size_t(Rand().Range(0, 3))); });
}

// Shrinks the first child, not the panel object itself, which keeps the scale Start gave it.
void LevelCompleteManager::OnClickNextBtn() {
    EnableButton(_NextBtn, false);
    if (GameObject* first = Object().Child(0))
        GetEngine().Tweens().Scale(*first, {0, 0, 1}, 0.5f).SetEase(Ease::OutBounce);
}

void LevelCompleteManager::ActiveNextBtn() {
    GameObject* next = _NextBtn.Get();
    if (next == nullptr) return;
    EnableButton(_NextBtn, true);
    if (auto* sprite = next->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
}

}  // namespace lullwick
