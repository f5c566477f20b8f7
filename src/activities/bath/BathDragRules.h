// The bath's rules for the generic drag: the shampoo bottle tilts and pours while it is held,
// and stays where it is dropped, pulled in to inside the play area; taking the soap, the sponge or the shampoo hides the step's
// pointing hand.
#pragma once

#include "engine/base/Math.h"

namespace lullwick {
class DragRuleTable;
class Engine;
class GameObject;
}  // namespace lullwick

namespace lullwick::bath {

// The bath's manager: the indicator that points at the shampoo, and the step's hint.
class DragShampooIndicator {
  public:
    virtual ~DragShampooIndicator() = default;
    virtual GameObject& ShampooIndicator() = 0;
    // The child took this tool: the hand pointing at it goes.
    virtual void ToolTaken(const GameObject& tool) = 0;
};

// A tool's resting place: kept kToolMargin of the screen's height in from the window's edges
// and above the banner's strip (its height against the 720-pixel reference screen).
inline constexpr float kToolMargin = 0.09f;
inline constexpr float kReferenceHeight = 720;
Vec3 InsidePlayArea(const Engine& engine, Vec3 world);

void AddBathDragRules(DragRuleTable& table);

}  // namespace lullwick::bath
