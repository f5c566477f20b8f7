// The room cleaning's rules for the generic drag.
//
//   a "PicToy" draws above everything while it is lifted
//   laundry ("B_Dress1".."B_Dress6", tag "DryCoth"), clips ("clip (1)".."clip (6)") and toys
//   ("ToyPic1".."ToyPic9") hang straight and light their own hint sprites while carried
//   in "RoomCleaning", the vacuum hums while held; each tool hides its indicator when lifted
#pragma once

namespace lullwick {

class DragRuleTable;
class GameObject;

}  // namespace lullwick

namespace lullwick::cleaning {

// The room cleaning's manager: its tool indicators (1 vacuum, 2 duster, 3 web remover).
class DragCleaningIndicators {
  public:
    virtual ~DragCleaningIndicators() = default;
    virtual GameObject& Indicator(int index) = 0;
};

void AddCleaningDragRules(DragRuleTable& table);

}  // namespace lullwick::cleaning
