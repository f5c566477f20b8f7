// Single-touch questions that touch-driven behaviours ask every frame: is exactly one finger
// down, where is it in the world, in which phase, and did a new touch just land on a given
// collider. Every helper that looks at positions or taps does nothing unless exactly one touch
// is on the screen. GameUtility serves the painting view, Utility the dressing drag and the ad
// tap detector; they answer the same way but each keeps its own last answers, per engine.
#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/base/Math.h"
#include "engine/Engine.h"

namespace lullwick {

class Collider2D;
class Engine;

// What a helper remembers between frames of one run.
struct SingleTouchState {
    bool status = false;
    TouchPhase touchPhase = TouchPhase::Began;
    Vec2 previousPositionVector2;
    int64_t previousTimeInMilliSeconds = 0;
    Vec2 vector2D_getPositonVector2;  // the single touch's last world position
    Vec2 vector2D_getDeltaPositonVector2;
};

template <class Owner>
class SingleTouch {
  public:
    // This helper's memory in that run.
    static SingleTouchState& State(const Engine& engine);

    // The single touch's world position through the main camera; without exactly one touch,
    // the last one known ((0, 0) before the first).
    static Vec2 getPositionVector2(Engine& engine);
    // The phase of that touch; the index must be below the touch count.
    static TouchPhase getTouched_Phase2D(Engine& engine, int touchedIndex);
};

class GameUtility : public SingleTouch<GameUtility> {
  public:
    static bool isTouched(Engine& engine);
};

class Utility : public SingleTouch<Utility> {
  public:
    // True in the frame a lone finger lands on `collider` as the topmost collider there; a
    // finger that moved or is held, or lands on something in front of it, is no tap.
    static bool isClicked_2D(const Collider2D& collider);
};

extern template class SingleTouch<GameUtility>;
extern template class SingleTouch<Utility>;

}  // namespace lullwick
