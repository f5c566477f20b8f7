#include "activities/decoration/DecorationDragRules.h"

#include "engine/object/GameObject.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"

namespace lullwick {

namespace {
GameObject& Bin(Drag& d, bool sticker) {
    auto& bins = drag::Manager<DragBins>(d.GetEngine(), sticker ? "sticker bin" : "toy bin");
    return sticker ? bins.StickerBin() : bins.ToyBin();
}
}  // namespace

void AddDecorationDragRules(DragRuleTable& table) {
    table.Add({
        .name = "sticker",
        .order = 5,
        .matches = [](const GameObject& tool, const Engine&) { return tool.CompareTag("Sticker"); },
        .pickUp = [](Drag& d) { Bin(d, true).SetActive(true); },
        .drop = [](Drag& d) { Bin(d, true).SetActive(false); },
        .allows =
            [](const Drag& d, Vec3 p) {
                return drag::InsideBounds(d.GetEngine(), p, "BoardPos1", "BoardPos2", "BoardPos3");
            },
        .keepsPickUpPosition = false,
        .staysWhereDropped = true,
    });
    table.Add({
        .name = "toy",
        .order = 5,
        .matches = [](const GameObject& tool, const Engine&) { return tool.CompareTag("Toy"); },
        .pickUp = [](Drag& d) { Bin(d, false).SetActive(true); },
        .drop = [](Drag& d) { Bin(d, false).SetActive(false); },
        .allows =
            [](const Drag& d, Vec3 p) {
                return drag::InsideBounds(d.GetEngine(), p, "Clean_Pos1", "Clean_Pos2", "Clean_Pos3");
            },
        .keepsPickUpPosition = false,
        .staysWhereDropped = true,
    });
    table.Add({
        .name = "CleanDrag",
        .order = 5,
        .matches = [](const GameObject& tool, const Engine&) { return tool.Name() == "CleanDrag"; },
        .allows =
            [](const Drag& d, Vec3 p) {
                return drag::InsideBounds(d.GetEngine(), p, "Clean_Pos1", "Clean_Pos2", "Clean_Pos3");
            },
        .keepsPickUpPosition = false,
        .staysWhereDropped = true,
    });
}

}  // namespace lullwick
