// Where the coin rain hands over once its last coin is collected: the scene's pop-ups, which
// open the earned-coin counter. The pop-up handler of the in-scene controls is one; it makes
// itself the scene's host when it wakes (MakeCurrent), and LevelCompleteHost::Current finds it.
#pragma once

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {

class GameObject;

class LevelCompleteHost : public SceneService<LevelCompleteHost> {
  public:
    virtual ~LevelCompleteHost() = default;
    virtual void ActiveLevelComplete_CoinCounterPopUp() = 0;
    // The counter's next button, which grows in when the count is over; null if it has none.
    virtual GameObject* CounterNextButton() const = 0;
};

}  // namespace lullwick
