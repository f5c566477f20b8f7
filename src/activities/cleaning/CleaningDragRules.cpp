/*
 * Fills the drag table with what the room's tools do when they are picked up and dropped. Rules
 * choose tools by tag, name or scene, and more than one can match the same tool: a toy tagged
 * "PicToy" and named "ToyPic4" fits two. The lambdas hold no state, so what a pick-up must
 * remember goes through LiftOf into engine state, and the drop reads it from there. Numbers in the
 * tool names choose which hint sprites to light.
 */
#include "activities/cleaning/CleaningDragRules.h"

#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"
#include "game/base/SoundHalper.h"

namespace lullwick::cleaning {

namespace {

using drag::kHandOn;
using drag::kHintOff;
using drag::kHintOn;
using drag::Numbered;
using drag::Tint;

// Numbered's 0 means that the name does not fit, which is why the numbered objects start at 1.
bool Named(const GameObject& tool, std::string_view prefix, int last, std::string_view suffix = {}) {
    return Numbered(tool.Name(), prefix, last, suffix) != 0;
}

// What the pick-up changed on a tool, for its drop to put back, kept per tool (its Drag) for the
// run: a "PicToy"'s drawing order and a "DryCoth"'s z rotation. The clips and the toys put back
// the angle last taken from their tool, 0 until it was a "DryCoth".
struct Lifted {
    int sortingOrder = 0;
    float angle = 0;
};
struct LiftedTools {
    std::unordered_map<uint64_t, Lifted> byDrag;
};
Lifted& LiftOf(const Drag& d) {
    // The first use creates the entry with order 0 and angle 0. References stay good while the map
    // grows, as an unordered_map does not move its elements.
    return d.GetEngine().State<LiftedTools>().byDrag[d.Id().Key()];
}

// A lifted "PicToy" draws above everything else in the room.
constexpr int kLiftedOrder = 550;

GameObject& Indicator(Drag& d, int i) {
    return drag::Manager<DragCleaningIndicators>(d.GetEngine(), "cleaning indicators").Indicator(i);
}

}  // namespace

void AddCleaningDragRules(DragRuleTable& rules) {
    DragRuleTable::Activity table = rules.From("cleaning");
    table.Add({
        .name = "PicToy",
        .order = 2,
        .matches = [](const GameObject& tool, const Engine&) { return tool.CompareTag("PicToy"); },
        .pickUp =
            [](Drag& d) {
                auto& sr = d.Object().Require<SpriteRenderer>();
                // Saved before it is overwritten. Each pick-up needs its drop before the next one:
                // after two in a row, 550 would be saved as the toy's own order.
                LiftOf(d).sortingOrder = sr.sortingOrder;
                sr.sortingOrder = kLiftedOrder;
            },
        .drop =
            [](Drag& d) { d.Object().Require<SpriteRenderer>().sortingOrder = LiftOf(d).sortingOrder; },
    });
    // Every "DryCoth" keeps its angle; only the numbered laundry hangs straight and lights up.
    table.Add({
        .name = "laundry",
        .order = 3,
        .matches = [](const GameObject& tool, const Engine&) { return tool.CompareTag("DryCoth"); },
        .pickUp =
            [](Drag& d) {
                // Must come before the turn to 0 below, or the drop would have nothing but 0 to
                // restore.
                LiftOf(d).angle = d.Object().EulerAngles().z;
                if (int i = Numbered(d.Object().Name(), "B_Dress", 6)) {
                    d.SetRotationZ(0);
                    Tint(d.GetEngine(), "Dress" + std::to_string(i), kHintOn);
                    Tint(d.GetEngine(), "tapping-hand-" + std::to_string(i), kHandOn);
                }
            },
        .drop =
            [](Drag& d) {
                d.SetRotationZ(LiftOf(d).angle);
                if (int i = Numbered(d.Object().Name(), "B_Dress", 6)) {
                    Tint(d.GetEngine(), "Dress" + std::to_string(i), kHintOff);
                    Tint(d.GetEngine(), "tapping-hand-" + std::to_string(i), kHintOff);
                }
            },
    });
    // Whatever their tag.
    table.Add({
        .name = "clip",
        .order = 4,
        .matches = [](const GameObject& tool, const Engine&) { return Named(tool, "clip (", 6, ")"); },
        .pickUp =
            [](Drag& d) {
                // No test for 0 is needed here, since `matches` lets only "clip (1)" to "clip (6)"
                // through.
                int i = Numbered(d.Object().Name(), "clip (", 6, ")");
                d.SetRotationZ(0);
                Tint(d.GetEngine(), "clip_C" + std::to_string(i), kHintOn);
                // The " (1)" keeps the clips' hands apart from the laundry's: "clip (3)" lights
                // "tapping-hand-3 (1)", while "B_Dress3" lights "tapping-hand-3".
                Tint(d.GetEngine(), "tapping-hand-" + std::to_string(i) + " (1)", kHandOn);
            },
        .drop =
            [](Drag& d) {
                int i = Numbered(d.Object().Name(), "clip (", 6, ")");
                d.SetRotationZ(LiftOf(d).angle);
                Tint(d.GetEngine(), "clip_C" + std::to_string(i), kHintOff);
                Tint(d.GetEngine(), "tapping-hand-" + std::to_string(i) + " (1)", kHintOff);
            },
    });
    table.Add({
        .name = "cleaning tools",
        .order = 9,
        .matches =
            [](const GameObject& tool, const Engine& engine) {
                const std::string& n = tool.Name();
                return drag::InScene(engine, "RoomCleaning") &&
                       (n == "vacumeCleaner" || n == "Dustingcloth" || n == "SpiderRemover");
            },
        .lifted =
            [](Drag& d) {
                const std::string& n = d.Object().Name();
                if (n == "vacumeCleaner") {
                    // RoomCleaningManager's Indicator throws when that picture is missing, and
                    // then the vacuum's loop does not start either.
                    Indicator(d, 1).SetActive(false);
                    PlayNamedSound(d.GetEngine(), "vacuum_loop");
                } else if (n == "Dustingcloth") {
                    Indicator(d, 2).SetActive(false);
                } else {
                    // Only "SpiderRemover" is left here, since `matches` admits just the three
                    // names.
                    Indicator(d, 3).SetActive(false);
                }
            },
        .drop =
            [](Drag& d) {
                // Covers a drop by hand. When the vacuum's work is done its Drag is removed, and
                // RoomCleaningManager stops the loop itself as the step ends.
                if (d.Object().Name() == "vacumeCleaner")
                    SoundHalper::In(d.GetEngine()).StopSound("vacuum_loop");
            },
    });
    table.Add({
        .name = "ToyPic",
        .order = 10,
        .matches = [](const GameObject& tool, const Engine&) { return Named(tool, "ToyPic", 9); },
        .lifted =
            [](Drag& d) {
                d.SetRotationZ(0);
                Tint(d.GetEngine(), "toy_Arr" + std::to_string(Numbered(d.Object().Name(), "ToyPic", 9)),
                     kHintOn);
            },
        .drop =
            [](Drag& d) {
                d.SetRotationZ(LiftOf(d).angle);
                Tint(d.GetEngine(), "toy_Arr" + std::to_string(Numbered(d.Object().Name(), "ToyPic", 9)),
                     kHintOff);
            },
    });
}

}  // namespace lullwick::cleaning
