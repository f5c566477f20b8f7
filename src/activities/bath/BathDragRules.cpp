#include "activities/bath/BathDragRules.h"

#include "engine/object/GameObject.h"
#include "engine/render/Particles.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"

namespace lullwick::bath {

void AddBathDragRules(DragRuleTable& rules) {
    DragRuleTable::Activity table = rules.From("bath");
    table.Add({
        .name = "shampoo",
        .order = 11,
        .matches = [](const GameObject& tool, const Engine&) { return tool.Name() == "shampoo"; },
        .lifted =
            [](Drag& d) {
                d.SetRotationZ(56);
                if (auto* stream = d.Object().GetComponentInChildren<ParticleSystem>()) stream->Play();
            },
        .drop =
            [](Drag& d) {
                d.SetRotationZ(0);
                if (auto* stream = d.Object().GetComponentInChildren<ParticleSystem>()) stream->Stop();
            },
        .staysWhereDropped = true,
    });
    // The child has the tool: the hand that pointed at it has done its job.
    table.Add({
        .name = "bath tool hint",
        .order = 12,
        .matches =
            [](const GameObject& tool, const Engine&) {
                return tool.Name() == "shampoo" || tool.Name() == "SoapHandler" || tool.Name() == "SpongeHandler";
            },
        .lifted =
            [](Drag& d) { drag::Manager<DragShampooIndicator>(d.GetEngine(), "bath hints").ToolTaken(d.Object()); },
    });
}

}  // namespace lullwick::bath
