// The bath's rule for the generic drag: the shampoo bottle tilts and pours while it is held,
// and stays where it is dropped.
#pragma once

namespace lullwick {

class DragRuleTable;
class GameObject;

// The bath's manager: the indicator that points at the shampoo.
class DragShampooIndicator {
  public:
    virtual ~DragShampooIndicator() = default;
    virtual GameObject& ShampooIndicator() = 0;
};

void AddBathDragRules(DragRuleTable& table);

}  // namespace lullwick
