/*
 * Answers touch questions by reading the engine's input and turning screen points into world
 * points through the camera. Positions, phases and taps are written to a per-engine state and
 * returned from there, which is how a position outlasts the touch that gave it.
 */
#include "game/base/TouchHelpers.h"

#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace lullwick {

namespace {
Vec2 ToWorld(const Engine& engine, Vec2 screen) {
    Vec3 w = Camera::ScreenToWorld(engine, {screen.x, screen.y, 0});
    return {w.x, w.y};
}
}  // namespace

template <class Owner>
SingleTouchState& SingleTouch<Owner>::State(const Engine& engine) {
    // One per helper: the painting view's memory is not the dressing drag's.
    struct Kept : SingleTouchState {};
    // Kept is local to a template member, so each Owner has its own Kept type and with it its own
    // state.
    return engine.State<Kept>();
}

template <class Owner>
Vec2 SingleTouch<Owner>::getPositionVector2(Engine& engine) {
    auto& input = engine.GetInput();
    SingleTouchState& s = State(engine);
    if (input.TouchCount() == 1) s.vector2D_getPositonVector2 = ToWorld(engine, input.GetTouch(0).position);
    return s.vector2D_getPositonVector2;
}

template <class Owner>
TouchPhase SingleTouch<Owner>::getTouched_Phase2D(Engine& engine, int touchedIndex) {
    SingleTouchState& s = State(engine);
    s.touchPhase = engine.GetInput().GetTouch(touchedIndex).phase;
    return s.touchPhase;
}

// The template bodies are in this file, so a new Owner needs a line here or its calls fail to
// link.
template class SingleTouch<GameUtility>;
template class SingleTouch<Utility>;

bool GameUtility::isTouched(Engine& engine) {
    return engine.GetInput().TouchCount() == 1;
}

bool Utility::isClicked_2D(const Collider2D& collider) {
    Engine& engine = collider.GetEngine();
    bool& status = State(engine).status;
    // Cleared first, so that a held finger does not repeat the last tap's true.
    status = false;
    auto& input = engine.GetInput();
    if (input.TouchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Began) {
        Vec2 world = ToWorld(engine, input.PointerPosition());
        status = engine.Physics().OverlapPoint(world) == &collider;
    }
    return status;
}

}  // namespace lullwick
