/*
 * Runs a scene's fold-out settings menu: a gear that slides a home and a volume button out and
 * back, a mute toggle, and the ways to other scenes. The gear's own rotation is the only record of
 * whether the menu is open. The mute lives in the stored settings: Start applies it to the scene,
 * and the volume button reads it, applies the opposite and writes that back.
 */
#include "game/controls/HomeButtonHandler.h"

#include "game/base/AdService.h"
#include "game/base/GeneralScript.h"
#include "game/base/SoundSwitches.h"
#include "game/base/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/StoredSettings.h"
#include "engine/time/Tween.h"

namespace lullwick {

void HomeButtonHandler::Describe(TypeBuilder<HomeButtonHandler>& t) {
    t.Field("_ParentBtn", &HomeButtonHandler::_ParentBtn)
        .Field("_HomeBtn", &HomeButtonHandler::_HomeBtn)
        .Field("VolumeBtn", &HomeButtonHandler::VolumeBtn)
        .Field("SettingBtn", &HomeButtonHandler::SettingBtn)
        .Field("_DrawCanvas", &HomeButtonHandler::_DrawCanvas)
        .Field("_MuteVolume", &HomeButtonHandler::_MuteVolume)
        .Names("art", &HomeButtonHandler::_MuteVolume)
        .Field("_UnMuteVolume", &HomeButtonHandler::_UnMuteVolume)
        .Names("art", &HomeButtonHandler::_UnMuteVolume)
        .Op("OnClickSettingBtn", &HomeButtonHandler::OnClickSettingBtn)
        .Op("OnClickHomeBtn", &HomeButtonHandler::OnClickHomeBtn)
        .Op("OnClickVolumeBtn", &HomeButtonHandler::OnClickVolumeBtn)
        .Op("MuteAllVolume", &HomeButtonHandler::MuteAllVolume)
        .Op("UnMuteAllVolume", &HomeButtonHandler::UnMuteAllVolume)
        .Op("LoadMainMenu", &HomeButtonHandler::LoadMainMenu)
        .Op("SpecialGoBack", &HomeButtonHandler::SpecialGoBack);
}

namespace {
// Does nothing when the object or its button component is missing, so a scene may go without a
// home or volume button.
void EnableButton(const ObjectRef& object, bool on) {
    if (GameObject* o = object.Get()) {
        if (auto* button = o->GetComponent<SpriteButton>()) button->SetEnabled(on);
    }
}

void MoveLocalY(TweenEngine& tweens, const ObjectRef& object, float y) {
    if (GameObject* o = object.Get()) {
        // The half second matches the gear's turn and the wait in OnClickSettingBtn that enables
        // the buttons; change the three together.
        tweens.MoveTo(*o, TweenParams::Y(y, 0.5f, Ease::Linear).InLocalSpace());
    }
}
}  // namespace

void HomeButtonHandler::Start() {
    // Muting is set on each audio source, so the sources of a newly loaded scene need the stored
    // choice applied again. A value other than 0 or 1 leaves the sources and the button's picture
    // as the scene has them.
    int mute = GetEngine().Settings().GetInt(keys::VolumeMute);
    if (mute == 0)
        UnMuteAllVolume();
    else if (mute == 1)
        MuteAllVolume();
}

Sequence<> HomeButtonHandler::OnClickSettingBtn() {
    TweenEngine& tweens = GetEngine().Tweens();
    GameObject& gear = *SettingBtn;
    TweenParams turn;
    turn.time = 0.5f;
    turn.WithEase(Ease::Linear).InLocalSpace();
    // Folded exactly when the gear is not turned about z at all.
    if (gear.LocalRotation().z == 0) {
        turn.z = 90;
        tweens.RotateTo(gear, turn);
        MoveLocalY(tweens, _HomeBtn, -0.9f);
        MoveLocalY(tweens, VolumeBtn, -1.7f);
        // The gear is off while it turns: a press halfway would find z no longer 0 and start
        // folding, and the lines after the wait would then enable buttons that are on their way
        // back.
        EnableButton(SettingBtn, false);
        co_await Wait(0.5f);
        EnableButton(SettingBtn, true);
        EnableButton(_HomeBtn, true);
        EnableButton(VolumeBtn, true);
        co_await Wait(1.0f);
    } else {
        turn.z = 0;
        tweens.RotateTo(gear, turn);
        MoveLocalY(tweens, VolumeBtn, 0);
        MoveLocalY(tweens, _HomeBtn, 0);
        // When folding, the two buttons go off at once instead of after the slide, so they take no
        // press on the way back.
        EnableButton(_HomeBtn, false);
        EnableButton(VolumeBtn, false);
        co_await Wait(1.0f);
    }
}

void HomeButtonHandler::OnClickHomeBtn() {
    // Leads to the selection screen, not to the main menu; LoadMainMenu does that.
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

void HomeButtonHandler::OnClickVolumeBtn() {
    GeneralScript::CatchAll([&] {
        StoredSettings& settings = GetEngine().Settings();
        int mute = settings.GetInt(keys::VolumeMute);
        if (mute == 0) {
            // Applied first and stored after, so a throw while muting leaves the stored value as
            // it was. A stored 0 mutes and becomes 1; the next press reads 1, unmutes and stores
            // 0.
            MuteAllVolume();
            settings.SetInt(keys::VolumeMute, 1);
        } else if (mute == 1) {
            UnMuteAllVolume();
            settings.SetInt(keys::VolumeMute, 0);
        }
    });
}

void HomeButtonHandler::ShowVolumeSprite(const std::string& sprite) {
    if (GameObject* button = VolumeBtn.Get()) {
        if (auto* renderer = button->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    }
}

// Changes the sources and the picture but not the stored value, so called on its own it lasts only
// until the next Start goes by the settings.
void HomeButtonHandler::MuteAllVolume() {
    SoundSwitches::MuteScene(GetEngine(), true);
    ShowVolumeSprite(_MuteVolume);
}

void HomeButtonHandler::UnMuteAllVolume() {
    SoundSwitches::MuteScene(GetEngine(), false);
    ShowVolumeSprite(_UnMuteVolume);
}

void HomeButtonHandler::LoadMainMenu() {
    GetEngine().GetSceneManager().LoadScene("MainMenu");
}

void HomeButtonHandler::SpecialGoBack() {
    GeneralScript::CatchAll([&] {
        // Only a scene that draws on a canvas sets one; elsewhere this does nothing.
        if (_DrawCanvas.Empty()) return;
        // A canvas kept across scenes removes the copy a later visit brings, so the scene's
        // own may be gone: the way back must not depend on it (the kept one hides itself).
        if (GameObject* canvas = _DrawCanvas.Get()) {
            // Only the canvas's first child is switched off; the canvas object itself stays
            // active.
            if (GameObject* first = canvas->Child(0)) first->SetActive(false);
        }
        Ads(GetEngine()).ShowBanner();
        GetEngine().GetSceneManager().LoadScene("SelectionScene");
        Log::Info("================Banner Call=================");
    });
}

}  // namespace lullwick
