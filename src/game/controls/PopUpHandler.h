// The scene's reward pop-ups: the level-complete pop-up that every activity opens when it is
// finished (it rains coins to collect), the coin counter that follows once they are all
// collected (its next button goes back to the selection screen), and the coin-pack pop-up.
#pragma once

#include "engine/object/Behaviour.h"
#include "game/rewards/LevelCompleteHost.h"

namespace lullwick {

class CoinHandler;

class PopUpHandler : public Behaviour, public LevelCompleteHost, public SceneService<PopUpHandler> {
  public:
    static constexpr std::string_view kTypeName = "PopUpHandler";
    static void Describe(TypeBuilder<PopUpHandler>& t);

    // The scene's pop-ups, or null (LevelCompleteHost::Current finds them as the rain's host).
    using SceneService<PopUpHandler>::Current;

    ObjectRef _WatchVideoPopUp;                // the coin-pack pop-up, with its own canvas
    ObjectRef _DisableBtnObj;                  // a full-screen blocker under the pop-ups
    ObjectRef _LevelComplete_CoinPopUp;        // its third child goes when the counter opens
    ObjectRef LevelComplete_CoinCounterPopUp;  // grows in from nothing
    ObjectRef _NextBtn;                        // grows in when the count is over
    ObjectRef _CoverLayer;  // optional: a layer over the scene whose sprite goes for the rain

    void Awake() override;

    void Active_LevelComplete_CoinPopUp();
    void ActiveLevelComplete_CoinCounterPopUp() override;
    GameObject* CounterNextButton() const override { return _NextBtn.Get(); }
    void OpenWatchVideoPopUp();
    void CloseWatchVideoPopUp();
    void DisableWatchVideoPopUp();
    void LoadNextScene();

  private:
    Sequence<> Cheer();
    CoinHandler& Coins() const;  // the scene's, or a MissingReference
};

}  // namespace lullwick
