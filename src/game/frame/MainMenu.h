// The main menu: an app-open ad when it starts, the play button (the selection screen a second
// later), the main sound switch, the links (privacy policy, rating, more games), the first
// run's privacy panel, and the back key that opens the rating or the exit panel and closes it
// again. `RateUs` is the small rate pop-up that shows now and then until a rate button was
// pressed.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class MainMenu : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MainMenu";
    static void Describe(TypeBuilder<MainMenu>& t);

    void Start() override;
    void OnClickNextPlay();
};

class MainMenuButton : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MainMenuButton";
    static void Describe(TypeBuilder<MainMenuButton>& t);

    ObjectRef ExistPanel;  // asks whether to leave the game
    ObjectRef RateUs;      // the rating panel
    ObjectRef soundBtn;    // a sprite with a tap detector
    std::vector<ObjectRef> Buttons;  // hidden until the policy is accepted, off while a panel is open
    std::string soundOn, soundOff;
    bool DialgouOpen = false;

    void Awake() override;
    void Update() override;

    void playgame();
    void Disable_Sound();
    void Enable_Sound();
    void Accetp();
    void PrivacyPolicy();
    void ShowPrivacyPolicy() { PrivacyPolicy(); }
    void GoingToStore();
    void MoreGames();
    void RateUsShow();
    void ExitPanelShow();
    void HideAllPanel();
    void ExitApplication();
    void LoadSelection();

  private:
    void ShowSoundSwitch(bool on);
    void SwitchButtons(bool on);
};

class RateUs : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "RateUs";
    static void Describe(TypeBuilder<RateUs>& t);

    // Menu starts counted in this run (it begins at 1).
    static int& Counter(const Engine& engine);
    ObjectRef oth;                  // the rate pop-up

    void Start() override;
    void HideAllPanel();
    void GoingToStore();
};

class CheakPrivacyPolicy : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "CheakPrivacyPolicy";
    static void Describe(TypeBuilder<CheakPrivacyPolicy>& t);

    ObjectRef PrivacyPanle;

    void Start() override;
};

}  // namespace lullwick
