/*
 * Switches the baby's arm and mouth sprites between a joyful and a calm pose. Cheer shows the joy,
 * swells her a little and books Calm, and Tapped adds a laugh to a cheer. Calm leaves the size
 * alone, because the second tween of Cheer already brings it back.
 */
#include "activities/decoration/RoomBaby.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundHalper.h"

namespace lullwick::decoration {

void RoomBaby::Describe(TypeBuilder<RoomBaby>& t) {
    using B = RoomBaby;
    t.Field("_Arms", &B::_Arms)
        .Field("_Mouth", &B::_Mouth)
        .Field("_ArmsDown", &B::_ArmsDown)
        .Names("art", &B::_ArmsDown)
        .Field("_ArmsUp", &B::_ArmsUp)
        .Names("art", &B::_ArmsUp)
        .Field("_MouthSmile", &B::_MouthSmile)
        .Names("art", &B::_MouthSmile)
        .Field("_MouthOpen", &B::_MouthOpen)
        .Names("art", &B::_MouthOpen)
        .Field("_CheerTime", &B::_CheerTime)
        .Op("Cheer", &B::Cheer)
        .Op("Calm", &B::Calm)
        .Op("Tapped", &B::Tapped);
}

void RoomBaby::Awake() { restScale_ = Object().LocalScale().x; }

void RoomBaby::Show(bool joy) {
    // Set before the sprites, so Cheering() tells the mood even when the swap fails inside
    // CatchAll.
    cheering_ = joy;
    GeneralScript::CatchAll([&] {
        _Arms->Require<SpriteRenderer>().SetSprite(joy ? _ArmsUp : _ArmsDown);
        _Mouth->Require<SpriteRenderer>().SetSprite(joy ? _MouthOpen : _MouthSmile);
    });
}

void RoomBaby::Cheer() {
    Show(true);
    // A little swell of joy from her own size (kept from the start, so quick cheers never
    // leave her grown), and calm again a moment after the last cheer.
    TweenEngine& tweens = GetEngine().Tweens();
    tweens.ScaleTo(Object(), TweenParams::Scale(restScale_ * 1.08f, 0.15f));
    tweens.ScaleTo(Object(), TweenParams::Scale(restScale_, 0.25f, Ease::OutBack).WithDelay(0.15f));
    // Without this the Calm of an earlier cheer would cut the new one short: with a _CheerTime of
    // 1, cheers at 0 s and 0.8 s now end at 1.8 s.
    CancelInvoke("Calm");
    Invoke("Calm", _CheerTime);
}

void RoomBaby::Calm() { Show(false); }

void RoomBaby::Tapped() {
    Cheer();
    if (auto* sounds = GetEngine().FindObjectOfType<SoundHalper>()) sounds->PlayBabyLaugh();
}

}  // namespace lullwick::decoration
