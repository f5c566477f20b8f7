#include "engine/content/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Ui.h"

namespace lullwick {

namespace {

constexpr Vec2 kReference{1280, 720};

struct Box {
    Vec2 min, max;
};

bool TakesPress(const GameObject& o, const KeepOutCheck& check) {
    if (auto* b = o.GetComponent<Button>(); b != nullptr && b->Enabled() && b->interactable) return true;
    if (auto* b = o.GetComponent<SpriteButton>(); b != nullptr && b->Enabled()) return true;
    if (auto* t = o.GetComponent<EventTrigger>(); t != nullptr && t->Enabled()) {
        if (!t->onPointerDown.empty() || !t->onPointerUp.empty() || !t->onPointerClick.empty() ||
            !t->onDrag.empty())
            return true;
    }
    for (Behaviour* b : o.GetComponents<Behaviour>()) {
        if (!b->Enabled()) continue;
        if (std::find(check.pressTypes.begin(), check.pressTypes.end(), b->TypeName()) != check.pressTypes.end())
            return true;
    }
    return false;
}

// Where a press on the object lands, in reference pixels: a UI rectangle on a screen canvas,
// else the bounds of its collider seen through the main camera.
std::optional<Box> PressBox(const Engine& engine, const GameObject& o) {
    const float scale = Canvas::ScaleFactor(engine);
    if (auto* rt = o.GetComponent<RectTransform>()) {
        Canvas* canvas = rt->GetCanvas();
        if (canvas != nullptr && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            ScreenRect r = rt->Rect();
            return Box{r.min * (1 / scale), r.max * (1 / scale)};
        }
    }
    Vec2 lo, hi;
    if (auto* c = o.GetComponent<Collider2D>(); c != nullptr && c->Enabled()) {
        auto shape = c->WorldShape();
        lo = shape.min, hi = shape.max;
    } else if (auto* rt = o.GetComponent<RectTransform>()) {
        // A world canvas's rectangle: its corners through the camera, as a sprite's.
        ScreenRect r = rt->Rect();
        return Box{r.min * (1 / scale), r.max * (1 / scale)};
    } else {
        return std::nullopt;
    }
    Vec3 a = Camera::WorldToScreen(engine, {lo.x, lo.y, 0});
    Vec3 b = Camera::WorldToScreen(engine, {hi.x, hi.y, 0});
    return Box{Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} * (1 / scale),
               Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} * (1 / scale)};
}

bool Overlaps(const Box& a, const KeepOutRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
           a.max.x > a.min.x && a.max.y > a.min.y;
}

}  // namespace

std::vector<std::string> CheckKeepOut(const Engine& engine, const std::string& file,
                                      const KeepOutCheck& check) {
    std::vector<std::string> errors;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy() || !TakesPress(o, check)) return;
        std::optional<Box> box = PressBox(engine, o);
        if (!box) return;
        for (const KeepOutRect& r : check.rects) {
            if (!Overlaps(*box, r)) continue;
            errors.push_back(fmt::format(
                "{}: object '{}' at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies under {} at ({:.0f}, "
                "{:.0f})-({:.0f}, {:.0f})",
                file, o.Path(), box->min.x, box->min.y, box->max.x, box->max.y, r.what, r.min.x,
                r.min.y, r.max.x, r.max.y));
        }
    });
    return errors;
}

std::vector<std::string> CheckKeepOut(Content& content, const KeepOutCheck& check) {
    std::vector<std::string> errors;
    for (const std::string& name : content.BuildList()) {
        Engine scratch;
        scratch.SetScreenSize(kReference);
        scratch.BeginAwakeBatch();
        const std::string file = "scenes/" + name + ".json";
        try {
            content.BuildScene(scratch, name, scratch.CreateScene(name));
        } catch (const ContentError&) {
            continue;  // CheckAll reports it
        }
        auto found = CheckKeepOut(scratch, file, check);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}

}  // namespace lullwick
