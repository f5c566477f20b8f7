// The activity selection screen: each activity button hands its scene name to the loading
// screen and shows it (the dressing room's tiles also say whom to dress). The ad-caller object shows only when the child comes back from an
// activity, never on the first visit after the main menu.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace lullwick {

class LoadingHandeler_CB;

class SelectionManager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SelectionManager";
    static void Describe(TypeBuilder<SelectionManager>& t);

    ObjectRef LoadingObj;                     // the loading-screen overlay, hidden at start
    ComponentRef<LoadingHandeler_CB> loadingsms;  // its loader, set up to load by name
    ObjectRef ad_Caller;                      // an ad prompt; a screen may have none

    void Start() override;
    // The back key goes to the menu, as the home button does (not while the loading screen is
    // up: the activity is on its way).
    void Update() override;
    // The page arrows say which page they show; coming back from an activity, the screen opens
    // on that page again (for the run, not stored).
    void RememberPage(int page);
    // The tile's own picture on the loading screen, before it opens.
    void ShowPicture(std::string sprite);
    void OpenScene(std::string _SceneName);
    // OpenScene, for a scene that dresses the mother or the baby (GameManager._isMomDressUp).
    void OpenSceneWithMum(std::string _SceneName);
    void OpenSceneWithBaby(std::string _SceneName);
};

}  // namespace lullwick
