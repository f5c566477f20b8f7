// The pause pop-up: resume, home, back, restart, the main sound switch, rate and more games.
// It lives as the third child of the scene's "RewardedVideoCaller"; the pause button's tap
// detector opens it. Pausing does not stop the game's time; resuming sets the time scale to 1
// whatever it was.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick {

class Paused_Menu : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Paused_Menu";
    static void Describe(TypeBuilder<Paused_Menu>& t);

    std::vector<ObjectRef> Buttons;  // switched off and on together
    ObjectRef soundOn;
    ObjectRef soundOff;
    ObjectRef pauseBtn;  // the pause button, with a tap detector

    void Paused_Fun();
    void PanelOff();
    void _delay();
    void enable_sounds();
    void Disable_sounds();
    void Home_Fun();
    void gotohome();
    void Back_Fun();
    void myBackBtn();
    void Restart_Fun();
    void myrestartBtn();
    void GoingToStore();
    void More_Page();
    void gotomorepage();
    void DisableAllButtons();
    void EnableAllButons();

  private:
    void SetPauseButton(bool on);
    void SetButtons(bool on);
};

}  // namespace lullwick
