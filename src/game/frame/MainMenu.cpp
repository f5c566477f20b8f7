/*
 * Drives the main menu, its panels and the two start-up checks for rating and privacy. Stored
 * settings carry the state between the classes: the privacy mark decides whether the menu's
 * buttons and the policy panel show, and the rating mark silences the pop-up and turns the back
 * key to the exit panel. Within MainMenuButton, opening a panel sets `DialgouOpen` and switches
 * the buttons off, and HideAllPanel undoes both. Links go through OpenLink, which takes the
 * address from the ad service.
 */
#include "game/frame/MainMenu.h"

#include "game/base/AdService.h"
#include "game/base/GrownUpGate.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/base/SoundSwitches.h"
#include "game/base/StoredKeys.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/content/SceneManager.h"
#include "engine/object/Services.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Ui.h"

namespace lullwick {

void MainMenu::Describe(TypeBuilder<MainMenu>& t) {
    t.Op("OnClickNextPlay", &MainMenu::OnClickNextPlay);
}

void MainMenu::Start() {
    Ads(GetEngine()).ShowAppOpen();
}

void MainMenu::OnClickNextPlay() {
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

// --- MainMenuButton --------------------------------------------------------------------------

void MainMenuButton::Describe(TypeBuilder<MainMenuButton>& t) {
    t.Field("ExistPanel", &MainMenuButton::ExistPanel)
        .Field("RateUs", &MainMenuButton::RateUs)
        .Field("soundBtn", &MainMenuButton::soundBtn)
        .Field("Buttons", &MainMenuButton::Buttons)
        .Field("soundOn", &MainMenuButton::soundOn)
        .Names("art", &MainMenuButton::soundOn)
        .Field("soundOff", &MainMenuButton::soundOff)
        .Names("art", &MainMenuButton::soundOff)
        .Field("DialgouOpen", &MainMenuButton::DialgouOpen)
        .Op("playgame", &MainMenuButton::playgame)
        .Op("Disable_Sound", &MainMenuButton::Disable_Sound)
        .Op("Enable_Sound", &MainMenuButton::Enable_Sound)
        .Op("Accetp", &MainMenuButton::Accetp)
        .Op("PrivacyPolicy", &MainMenuButton::PrivacyPolicy)
        .Op("ShowPrivacyPolicy", &MainMenuButton::ShowPrivacyPolicy)
        .Op("GoingToStore", &MainMenuButton::GoingToStore)
        .Op("MoreGames", &MainMenuButton::MoreGames)
        .Op("RateUsShow", &MainMenuButton::RateUsShow)
        .Op("ExitPanelShow", &MainMenuButton::ExitPanelShow)
        .Op("HideAllPanel", &MainMenuButton::HideAllPanel)
        .Op("ExitApplication", &MainMenuButton::ExitApplication)
        .Op("LoadSelection", &MainMenuButton::LoadSelection);
}

namespace {
// Takes the AdService getter as a member pointer, so the callers share one check for a missing
// address. With no address it only logs, and nothing is opened.
void OpenLink(Engine& engine, std::string (AdService::*link)() const) {
    std::string address = (Ads(engine).*link)();
    if (address.empty()) {
        Log::Info("no ad service here to name the link");
        return;
    }
    OpenLinkOutside(engine, address);
}

void OpenRating(Engine& engine) {
    // Stored before the link is tried, so the mark stays even when there is no address to open.
    // From then on RateUs::Start returns early and the back key offers the exit panel.
    engine.Settings().SetInt(keys::RateUs, 1);
    OpenLink(engine, &AdService::RateUsLink);
}
}  // namespace

void MainMenuButton::Awake() {
    Engine& engine = GetEngine();
    StoredSettings& settings = engine.Settings();
    // SelectionManager::Start shows its ad object only when it reads 1 here, so this reset keeps
    // the object hidden on the first visit after the menu.
    settings.SetInt(keys::AdCaller, 0);
    int sounds = settings.GetInt(keys::Sounds);
    // A stored value other than 0 or 1 leaves both the switch and the volume as they were.
    if (sounds == 0) {
        ShowSoundSwitch(false);
        engine.GetAudio().SetListenerVolume(0);
    } else if (sounds == 1) {
        ShowSoundSwitch(true);
        engine.GetAudio().SetListenerVolume(1);
    }
    // Until Accetp stores 1, the whole button objects are hidden, not just disabled as
    // SwitchButtons does. Empty references in the list are skipped.
    if (settings.GetInt(keys::PrivacyPolicy) == 0) {
        for (const ObjectRef& b : Buttons) {
            if (GameObject* o = b.Get()) o->SetActive(false);
        }
    }
    Ads(engine).ShowBanner();
}

// The switch shows what the sound is and its tap sends the opposite.
void MainMenuButton::ShowSoundSwitch(bool on) {
    GameObject* button = soundBtn.Get();
    if (button == nullptr) return;
    // With `on` true the button shows soundOn and its next tap sends Disable_Sound, which comes
    // back here with false. Both strings are op names registered in Describe, so rename them
    // together.
    if (auto* sr = button->GetComponent<SpriteRenderer>()) sr->SetSprite(on ? soundOn : soundOff);
    if (auto* tap = button->GetComponent<ClickedDetactorAds>())
        tap->SendMessageToTraget = on ? "Disable_Sound" : "Enable_Sound";
}

void MainMenuButton::Disable_Sound() {
    SoundSwitches::SetMainSound(GetEngine(), false);
    ShowSoundSwitch(false);
}

void MainMenuButton::Enable_Sound() {
    SoundSwitches::SetMainSound(GetEngine(), true);
    ShowSoundSwitch(true);
}

// Turns off the input components and leaves the objects active, so the buttons stay visible behind
// a panel but do not react. A button may carry any mix of these components; the ones it lacks are
// skipped.
void MainMenuButton::SwitchButtons(bool on) {
    for (const ObjectRef& b : Buttons) {
        GameObject* o = b.Get();
        if (o == nullptr) continue;
        if (auto* c = o->GetComponent<BoxCollider2D>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<ClickedDetactorAds>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<Button>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<SpriteButton>()) c->SetEnabled(on);
        if (auto* c = o->GetComponent<BoxCollider>()) c->SetEnabled(on);
    }
    if (on) Log::Error("developer note: the main menu's buttons are on again");
}

void MainMenuButton::playgame() {
    Log::Info("play game");
    // The buttons go dead for the second before the scene loads, so a second tap on them cannot
    // schedule LoadSelection again.
    SwitchButtons(false);
    Invoke(&MainMenuButton::LoadSelection, 1);
}

void MainMenuButton::LoadSelection() {
    // Loads by build index, so reordering the scenes in the build changes where this goes.
    GetEngine().GetSceneManager().LoadScene(2);
}

void MainMenuButton::Accetp() {
    // The stored mark makes later runs of Awake leave the buttons visible and lets
    // CheakPrivacyPolicy hide its panel at start.
    GetEngine().Settings().SetInt(keys::PrivacyPolicy, 1);
    for (const ObjectRef& b : Buttons) {
        if (GameObject* o = b.Get()) o->SetActive(true);
    }
}

void MainMenuButton::PrivacyPolicy() {
    OpenLink(GetEngine(), &AdService::PrivacyPolicyLink);
}

void MainMenuButton::GoingToStore() {
    OpenRating(GetEngine());
}

void MainMenuButton::MoreGames() {
    OpenLink(GetEngine(), &AdService::MoreGamesLink);
}

void MainMenuButton::RateUsShow() {
    // Makes the next back key close the panel instead of opening one. The two panels exclude each
    // other, so the exit panel is hidden here as ExitPanelShow hides this one.
    DialgouOpen = true;
    SwitchButtons(false);
    if (GameObject* p = ExistPanel.Get()) p->SetActive(false);
    if (GameObject* p = RateUs.Get()) p->SetActive(true);
}

void MainMenuButton::ExitPanelShow() {
    DialgouOpen = true;
    SwitchButtons(false);
    if (GameObject* p = ExistPanel.Get()) p->SetActive(true);
    if (GameObject* p = RateUs.Get()) p->SetActive(false);
}

void MainMenuButton::HideAllPanel() {
    // Serves both panels without asking which one is open; hiding a panel that is already hidden
    // does no harm.
    DialgouOpen = false;
    SwitchButtons(true);
    if (GameObject* p = ExistPanel.Get()) p->SetActive(false);
    if (GameObject* p = RateUs.Get()) p->SetActive(false);
}

void MainMenuButton::ExitApplication() {
    GetEngine().GetServices().Quit();
}

// The back key alternates between opening a panel and closing it.
void MainMenuButton::Update() {
    Engine& engine = GetEngine();
    if (!engine.GetInput().GetKeyUp(Key::Back)) return;
    StoredSettings& settings = engine.Settings();
    Scene* scene = engine.ActiveScene();
    bool onMenu = scene != nullptr && scene->BuildIndex() == 1;
    // With no panel open the key counts only in the scene with build index 1, while an open panel
    // can be closed in whichever scene is active.
    if (!DialgouOpen && !onMenu) return;
    // From a closed menu with EscBtn at 0, the first press stores 1 and opens a panel. The second
    // finds `DialgouOpen` true, skips this branch, stores 0 and closes it.
    if (!DialgouOpen && settings.GetInt(keys::EscBtn) == 0) {
        settings.SetInt(keys::EscBtn, 1);
        // Once a rating button has been pressed, asking again is pointless, so the key goes to the
        // exit panel.
        settings.GetInt(keys::RateUs) != 0 ? ExitPanelShow() : RateUsShow();
        return;
    }
    settings.SetInt(keys::EscBtn, 0);
    HideAllPanel();
}

// --- RateUs, CheakPrivacyPolicy --------------------------------------------------------------

void RateUs::Describe(TypeBuilder<RateUs>& t) {
    t.Field("oth", &RateUs::oth)
        .Op("HideAllPanel", &RateUs::HideAllPanel)
        .Op("GoingToStore", &RateUs::GoingToStore);
}

// The local struct gives the count its own slot in the engine's state. The reference lets Start
// change it in place, and it outlasts the single RateUs object.
int& RateUs::Counter(const Engine& engine) {
    struct Starts {
        int value = 1;
    };
    return engine.State<Starts>().value;
}

void RateUs::Start() {
    if (GetEngine().Settings().GetInt(keys::RateUs) == 1) return;
    int& counter = Counter(GetEngine());
    ++counter;
    Log::Info("rate counter: {}", counter);
    // The count begins at 1, so three starts take it to 2, 3 and 4, and the third shows the
    // pop-up. The reset to 2 shortens the next round: 3, then 4, so it returns on every second
    // start.
    if (counter % 4 == 0) {
        counter = 2;
        if (GameObject* popUp = oth.Get()) popUp->SetActive(true);
    }
}

// Leaves the rating mark alone, so a dismissed pop-up comes back in a later round.
void RateUs::HideAllPanel() {
    if (GameObject* popUp = oth.Get()) popUp->SetActive(false);
}

void RateUs::GoingToStore() {
    OpenRating(GetEngine());
}

void CheakPrivacyPolicy::Describe(TypeBuilder<CheakPrivacyPolicy>& t) {
    t.Field("PrivacyPanle", &CheakPrivacyPolicy::PrivacyPanle);
}

// Only hides the panel; without the stored consent it stays as the scene set it up.
void CheakPrivacyPolicy::Start() {
    if (GetEngine().Settings().GetInt(keys::PrivacyPolicy) == 1) {
        if (GameObject* panel = PrivacyPanle.Get()) panel->SetActive(false);
    }
}

}  // namespace lullwick
