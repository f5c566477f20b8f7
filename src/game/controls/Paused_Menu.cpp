#include "game/controls/Paused_Menu.h"

#include "game/base/AdService.h"
#include "game/base/GrownUpGate.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/base/SoundSwitches.h"
#include "game/base/StoredKeys.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/content/SceneManager.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Ui.h"

namespace lullwick {

namespace {
// Without an ad service there is no address to open.
void OpenLinkIfAny(Engine& engine, const std::string& address) {
    if (!address.empty()) OpenLinkOutside(engine, address);
}
}  // namespace

void Paused_Menu::Describe(TypeBuilder<Paused_Menu>& t) {
    t.Field("Buttons", &Paused_Menu::Buttons)
        .Field("soundOn", &Paused_Menu::soundOn)
        .Field("soundOff", &Paused_Menu::soundOff)
        .Field("pauseBtn", &Paused_Menu::pauseBtn)
        .Op("Paused_Fun", &Paused_Menu::Paused_Fun)
        .Op("PanelOff", &Paused_Menu::PanelOff)
        .Op("_delay", &Paused_Menu::_delay)
        .Op("enable_sounds", &Paused_Menu::enable_sounds)
        .Op("Disable_sounds", &Paused_Menu::Disable_sounds)
        .Op("Home_Fun", &Paused_Menu::Home_Fun)
        .Op("gotohome", &Paused_Menu::gotohome)
        .Op("Back_Fun", &Paused_Menu::Back_Fun)
        .Op("myBackBtn", &Paused_Menu::myBackBtn)
        .Op("Restart_Fun", &Paused_Menu::Restart_Fun)
        .Op("myrestartBtn", &Paused_Menu::myrestartBtn)
        .Op("GoingToStore", &Paused_Menu::GoingToStore)
        .Op("More_Page", &Paused_Menu::More_Page)
        .Op("gotomorepage", &Paused_Menu::gotomorepage)
        .Op("DisableAllButtons", &Paused_Menu::DisableAllButtons)
        .Op("EnableAllButons", &Paused_Menu::EnableAllButons);
}

void Paused_Menu::SetPauseButton(bool on) {
    if (GameObject* button = pauseBtn.Get()) {
        if (auto* tap = button->GetComponent<ClickedDetactorAds>()) tap->SetEnabled(on);
    }
}

void Paused_Menu::Paused_Fun() {
    Log::Info("Paused Fun Activate");
    Log::Info("move PausePopUp");
    // Looked up first: a scene without its pop-up must not lose its pause button as well.
    GameObject* caller = GetEngine().Find("RewardedVideoCaller");
    GameObject* popup = caller != nullptr ? caller->Child(2) : nullptr;
    if (popup == nullptr) {
        Log::Error("Paused_Menu: no pause pop-up (third child of RewardedVideoCaller) here");
        return;
    }
    SetPauseButton(false);
    popup->SetActive(true);
}

void Paused_Menu::PanelOff() {
    Log::Info("cross button + resume");
    Invoke(&Paused_Menu::_delay, 0.2f);
}

void Paused_Menu::_delay() {
    Object().SetActive(false);
    SetPauseButton(true);
    GetEngine().Settings().SetInt(keys::Pause, 0);
    GetEngine().GetClock().SetTimeScale(1);
}

void Paused_Menu::enable_sounds() {
    SoundSwitches::SetMainSound(GetEngine(), true);
    if (GameObject* o = soundOn.Get()) o->SetActive(false);
    if (GameObject* o = soundOff.Get()) o->SetActive(true);
}

void Paused_Menu::Disable_sounds() {
    SoundSwitches::SetMainSound(GetEngine(), false);
    if (GameObject* o = soundOn.Get()) o->SetActive(true);
    if (GameObject* o = soundOff.Get()) o->SetActive(false);
}

void Paused_Menu::Home_Fun() {
    Log::Info("Go to the Home Screen (MainMenu)");
    Invoke(&Paused_Menu::_delay, 0.2f);
    Invoke(&Paused_Menu::gotohome, 1);
}

void Paused_Menu::gotohome() {
    GetEngine().GetSceneManager().LoadScene("MainMenu");
}

void Paused_Menu::Back_Fun() {
    Log::Info("Go to the Previous Page ");
    Invoke(&Paused_Menu::_delay, 0.2f);
    Invoke(&Paused_Menu::myBackBtn, 1);
}

void Paused_Menu::myBackBtn() {
    Scene* scene = GetEngine().ActiveScene();
    if (scene == nullptr || scene->BuildIndex() <= 0) return;
    GetEngine().GetSceneManager().LoadScene(scene->BuildIndex() - 1);
}

void Paused_Menu::Restart_Fun() {
    Log::Info("Reload the Current Scene ");
    Invoke(&Paused_Menu::_delay, 0.2f);
    Invoke(&Paused_Menu::myrestartBtn, 1);
}

void Paused_Menu::myrestartBtn() {
    Scene* scene = GetEngine().ActiveScene();
    if (scene == nullptr) return;
    if (scene->BuildIndex() >= 0)
        GetEngine().GetSceneManager().LoadScene(scene->BuildIndex());
    else
        GetEngine().GetSceneManager().LoadScene(scene->Name());
}

void Paused_Menu::GoingToStore() {
    GetEngine().Settings().SetInt(keys::RateUs, 1);
    OpenLinkIfAny(GetEngine(), Ads(GetEngine()).RateUsLink());
}

void Paused_Menu::More_Page() {
    Invoke(&Paused_Menu::gotomorepage, 0.5f);
}

void Paused_Menu::gotomorepage() {
    OpenLinkIfAny(GetEngine(), Ads(GetEngine()).MoreGamesLink());
}

void Paused_Menu::SetButtons(bool on) {
    for (const ObjectRef& ref : Buttons) {
        GameObject* o = ref.Get();
        if (o == nullptr) continue;
        if (auto* c = o->GetComponent<BoxCollider2D>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<ClickedDetactorAds>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<Button>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<BoxCollider>()) c->SetEnabled(on);
    }
}

void Paused_Menu::DisableAllButtons() {
    Log::Error("Paused_Menu: every button of the pause menu switched off");
    SetButtons(false);
}

void Paused_Menu::EnableAllButons() {
    Log::Error("Paused_Menu: every button of the pause menu switched on");
    SetButtons(true);
}

}  // namespace lullwick
