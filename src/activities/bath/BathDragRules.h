// The bath's rules for the generic drag: the shampoo bottle tilts and pours while it is held,
// and stays where it is dropped; taking the soap, the sponge or the shampoo hides the step's
// pointing hand.
#pragma once

namespace lullwick {
class DragRuleTable;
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

void AddBathDragRules(DragRuleTable& table);

}  // namespace lullwick::bath
