#include "activities/decoration/DecorationDragRules.h"

#include "engine/object/GameObject.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"

namespace lullwick::decoration {

namespace {

DragBins& Bins(Drag& d, bool sticker) {
    return drag::Manager<DragBins>(d.GetEngine(), sticker ? "sticker bin" : "toy bin");
}

GameObject& Bin(Drag& d, bool sticker) {
    DragBins& bins = Bins(d, sticker);
    return sticker ? bins.StickerBin() : bins.ToyBin();
}

// Something placed rather than used: it keeps no pick-up position, stays where it is dropped,
// and moves only strictly inside the box of three corner objects.
DragRule Placed(std::string name, const char* left, const char* rightTop, const char* bottom) {
    DragRule rule;
    rule.name = std::move(name);
    rule.order = 5;
    rule.allows = [=](const Drag& d, Vec3 p) {
        return drag::InsideBounds(d.GetEngine(), p, left, rightTop, bottom);
    };
    rule.keepsPickUpPosition = false;
    rule.staysWhereDropped = true;
    return rule;
}

// A placed thing with a tag, whose bin shows while it is carried.
DragRule Tagged(const char* tag, bool sticker, const char* left, const char* rightTop,
                const char* bottom) {
    DragRule rule = Placed(tag, left, rightTop, bottom);
    rule.matches = [tag](const GameObject& tool, const Engine&) { return tool.CompareTag(tag); };
    rule.pickUp = [sticker](Drag& d) {
        Bin(d, sticker).SetActive(true);
        Bins(d, sticker).Carrying(&d.Object());
    };
    rule.drop = [sticker](Drag& d) {
        Bin(d, sticker).SetActive(false);
        Bins(d, sticker).Carrying(nullptr);
    };
    return rule;
}

}  // namespace

void AddDecorationDragRules(DragRuleTable& rules) {
    DragRuleTable::Activity table = rules.From("decoration");
    // In this order: a "Sticker" named "CleanDrag" keeps to the board.
    table.Add(Tagged("Sticker", true, "BoardPos1", "BoardPos2", "BoardPos3"));
    table.Add(Tagged("Toy", false, "Clean_Pos1", "Clean_Pos2", "Clean_Pos3"));
    DragRule cleanDrag = Placed("CleanDrag", "Clean_Pos1", "Clean_Pos2", "Clean_Pos3");
    cleanDrag.matches = [](const GameObject& tool, const Engine&) { return tool.Name() == "CleanDrag"; };
    table.Add(std::move(cleanDrag));
}

}  // namespace lullwick::decoration
