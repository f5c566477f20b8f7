#include "activities/bath/BathDragRules.h"

#include "engine/object/GameObject.h"
#include "engine/render/Particles.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"

namespace lullwick {

void AddBathDragRules(DragRuleTable& table) {
    table.Add({
        .name = "shampoo",
        .order = 11,
        .matches = [](const GameObject& tool, const Engine&) { return tool.Name() == "shampoo"; },
        .lifted =
            [](Drag& d) {
                d.SetRotationZ(56);
                if (auto* stream = d.Object().GetComponentInChildren<ParticleSystem>()) stream->Play();
                drag::Manager<DragShampooIndicator>(d.GetEngine(), "shampoo indicator")
                    .ShampooIndicator()
                    .SetActive(false);
            },
        .drop =
            [](Drag& d) {
                d.SetRotationZ(0);
                if (auto* stream = d.Object().GetComponentInChildren<ParticleSystem>()) stream->Stop();
            },
        .staysWhereDropped = true,
    });
}

}  // namespace lullwick
