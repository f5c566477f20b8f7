/*
 * Alternates two pictures in an endless sequence started on each enable. The sequence waits before
 * its first change, so until then the object keeps the picture it already has.
 */
#include "game/effects/Toggle_Sprite.h"

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void Toggle_Sprite::Describe(TypeBuilder<Toggle_Sprite>& t) {
    t.Field("spritesToToggle", &Toggle_Sprite::spritesToToggle)
        .Names("art", &Toggle_Sprite::spritesToToggle)
        .Field("onOffAfterTime", &Toggle_Sprite::onOffAfterTime)
        .Field("onOffRandomly", &Toggle_Sprite::onOffRandomly)
        .Field("minRange", &Toggle_Sprite::minRange)
        .Field("maxRange", &Toggle_Sprite::maxRange);
}

void Toggle_Sprite::OnEnable() {
    // The draw overwrites onOffAfterTime, and both halves use it: 2.2 shows the second sprite at
    // 2.2 s and the first at 4.4 s.
    if (onOffRandomly) onOffAfterTime = Rand().Range(minRange, maxRange);
    StartSequence(Flip(), "Flip");
}

Sequence<> Toggle_Sprite::Flip() {
    while (true) {
        co_await Wait(onOffAfterTime);
        // at() throws if the list has fewer than two sprites.
        Show(spritesToToggle.at(1));
        co_await Wait(onOffAfterTime);
        Show(spritesToToggle.at(0));
        if (auto* sound = Object().GetComponent<AudioSource>()) sound->Play();
    }
}

void Toggle_Sprite::Show(const std::string& sprite) {
    // A SpriteRenderer is preferred; without one the object must have an Image.
    if (auto* sr = Object().GetComponent<SpriteRenderer>())
        sr->SetSprite(sprite);
    else
        Object().Require<Image>().sprite = sprite;
}

}  // namespace lullwick
