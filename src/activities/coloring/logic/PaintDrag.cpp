#include "activities/coloring/logic/PaintDrag.h"

#include <exception>

#include "activities/coloring/logic/ColoringState.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace lullwick::coloring::logic {

namespace {

// A fault in one handler leaves the sticker where it is rather than ending the page.
template <typename F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Warning("sticker {}: {}", what, e.what());
    }
}

}  // namespace

void PaintDrag::Describe(TypeBuilder<PaintDrag>&) {}

void PaintDrag::OnPointerDown(const PointerEvent& e) {
    Guarded("press", [&] {
        Log::Info("My Name: {}", Object().Name());
        Coloring(GetEngine())._StickerName = Object().Name();
        // The finger's place goes through the camera that shows the sticker, so a held
        // sticker follows it on a zoomed page too.
        screenPoint = {e.position.x, e.position.y, e.world.z};
        Vec3 p = Object().Position();
        offset = {p.x - e.world.x, p.y - e.world.y, 0};
        if (ActionDownEvent) ActionDownEvent();
    });
}

void PaintDrag::OnPointerDrag(const PointerEvent& e) {
    Guarded("drag", [&] {
        Vec3 p = Object().Position();
        Vec3 candidate{e.world.x + offset.x, e.world.y + offset.y, p.z};
        if (Inside(candidate)) Object().SetPosition(candidate);
        if (ActionMoveEvent) ActionMoveEvent();
    });
}

void PaintDrag::OnPointerUp(const PointerEvent&) {
    Guarded("release", [&] {
        if (ActionUpEvent) ActionUpEvent();
        Coloring(GetEngine())._StickerName.clear();
    });
}

}  // namespace lullwick::coloring::logic
