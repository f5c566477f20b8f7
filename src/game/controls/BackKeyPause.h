// The phone's back key in an activity: it opens the pause pop-up, and a second press closes it
// again, as back keys do. While the level completion holds the screen (its blocker is up) the
// key does nothing, so it cannot pause the coin rain.
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

class BackKeyPause : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "BackKeyPause";
    static void Describe(TypeBuilder<BackKeyPause>& t);

    ObjectRef _PausePopUp;  // with its Paused_Menu
    ObjectRef _Blocker;     // optional: the level completion's touch blocker

    void Update() override;
};

}  // namespace lullwick
