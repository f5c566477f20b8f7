// The hair styling's rules for the generic drag: the styling scene hears every lift of a
// finger once its work is done, and the scissors silence their cut when let go (anywhere).
#pragma once

namespace lullwick {

class DragRuleTable;

}  // namespace lullwick

namespace lullwick::hair {

// The hair styling's manager, told when a finger lifts after the styling work is done.
class DragHairStyle {
  public:
    virtual ~DragHairStyle() = default;
    virtual bool IsWorkingDone() const = 0;
    virtual void SetNowMouseUp() = 0;
};

void AddHairDragRules(DragRuleTable& table);

}  // namespace lullwick::hair
