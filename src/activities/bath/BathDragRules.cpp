#include "activities/bath/BathDragRules.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"
#include "game/ads/AdOverlay.h"

namespace lullwick::bath {

// Where a tool let go comes to rest: inside what the camera shows and above the banner's strip,
// far enough in from the edges that the child can still see and take it.
Vec3 InsidePlayArea(const Engine& engine, Vec3 p) {
    const Vec2 px = engine.ScreenSize();
    const float margin = px.y * kToolMargin;
    const float banner = px.y * AdOverlay::kBannerSize.y / kReferenceHeight;
    const Vec3 low = Camera::ScreenToWorld(engine, {margin, banner + margin, 0});
    const Vec3 high = Camera::ScreenToWorld(engine, {px.x - margin, px.y - margin, 0});
    return {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y), p.z};
}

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
                d.Object().SetPosition(InsidePlayArea(d.GetEngine(), d.Object().Position()));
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
