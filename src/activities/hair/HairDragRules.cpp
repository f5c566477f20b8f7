/*
 * Adds two rules to the drag table under "hair", both acting when a dragged object is dropped. One
 * goes by the scene and reaches the manager through the DragHairStyle interface; the other goes by
 * the tool's name alone.
 */
#include "activities/hair/HairDragRules.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"

namespace lullwick::hair {

void AddHairDragRules(DragRuleTable& rules) {
    DragRuleTable::Activity table = rules.From("hair");
    table.Add({
        .name = "hair styling",
        .order = 12,
        .matches = [](const GameObject&, const Engine& engine) { return drag::InScene(engine, "HairStyle"); },
        .dropped =
            [](Drag& d) {
                Log::Info("Mouse Up");
                auto& hair = drag::Manager<DragHairStyle>(d.GetEngine(), "hair-styling manager");
                // IsWorkingDone stays true after the first finished styling, so later drops are
                // reported even in the middle of another.
                if (hair.IsWorkingDone()) hair.SetNowMouseUp();
            },
    });
    table.Add({
        .name = "scissors",
        .order = 13,
        .matches = [](const GameObject& tool, const Engine&) { return tool.Name() == "ScissorHandler"; },
        .dropped =
            [](Drag& d) { drag::Named(d.GetEngine(), "scissor-cut").Require<AudioSource>().Stop(); },
    });
}

}  // namespace lullwick::hair
