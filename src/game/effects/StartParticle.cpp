/*
 * Replays one short fade on a timer. Start moves the anchor to the glint's own place and books the
 * first play for 2 s later; each play then resets the glint fully before fading it, because the
 * previous one left it transparent.
 */
#include "game/effects/StartParticle.h"

#include <exception>

#include "game/base/GeneralScript.h"
#include "engine/Engine.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void StartParticle::Describe(TypeBuilder<StartParticle>& t) {
    t.Field("PatPos", &StartParticle::PatPos).Op("PlayParticle", &StartParticle::PlayParticle);
}

void StartParticle::Start() {
    MakeCurrent(*this);
    if (GameObject* anchor = PatPos.Get()) anchor->SetPosition(Object().Position());
    InvokeRepeating(&StartParticle::PlayParticle, 2, 2);
}

void StartParticle::PlayParticle() {
    // An exception thrown while setting up the play is reported and goes no further, so it does
    // not reach the timer that made the call.
    try {
        GameObject& glint = Object();
        glint.SetPosition(PatPos->Position());
        glint.SetLocalScale({1, 1, 1});
        ComponentRef<Image> image = glint.Require<Image>().RefAs<Image>();
        image->color = Color::White();
        TweenParams fade;
        fade.x = 0;
        fade.time = 0.5f;
        // The callbacks run after this method has returned, so they hold the component reference
        // by value and check it each time in case the image is gone.
        GetEngine().Tweens().ValueTo(
            glint, TweenKind::Fade, [image] { return image ? image->color.a : 0.0f; },
            [image](float a) {
                if (image) image->color.a = a;
            },
            fade.WithEase(Ease::OutBack));
    } catch (const std::exception& e) {
        GeneralScript::SendExceptionEmail(e.what(), GeneralScript::kNoFunction);
    }
}

}  // namespace lullwick
