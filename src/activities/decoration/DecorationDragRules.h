// The room decoration's rules for the generic drag. Stickers move only inside the board,
// toys (and the "CleanDrag" piece) only inside the floor, each between three corner objects
// of the scene; all three are placed, not used, so they stay where they are dropped and keep
// no pick-up position. While a sticker or a toy is carried its bin shows.
#pragma once

namespace lullwick {

class DragRuleTable;
class GameObject;

}  // namespace lullwick

namespace lullwick::decoration {

// The room decoration's manager: the bins shown while a sticker or a toy is carried, and what
// the child carries (picked up: the item; put down: null).
class DragBins {
  public:
    virtual ~DragBins() = default;
    virtual GameObject& StickerBin() = 0;
    virtual GameObject& ToyBin() = 0;
    virtual void Carrying(GameObject* item) { (void)item; }
};

void AddDecorationDragRules(DragRuleTable& table);

}  // namespace lullwick::decoration
