// The end-of-scene hint: the "next" arrow bounces in from the right edge, then bobs, with two
// sparkles and the two "task" sounds.
//
//   MoveTo    moves an object found by name and reports back by a named operation
//   Indi1     a pointer that glides to (1.41, -2.06) over and over until the scene ends
//   NewClass  plays one of the scene's "random1" to "random14" voice lines when it starts
#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/time/Easing.h"

namespace lullwick {

class MoveTo : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MoveTo";

    // Moves the object named `gameobjectname` to (X, Y) in `time` seconds after `delaytime`,
    // then calls `oncompltefunction` on `obj`.
    void Moveto(std::string_view gameobjectname, float X, float Y, float time, float delaytime,
                Ease easingEffect, std::string oncompltefunction, ObjectRef obj);
};

class Indi1 : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Indi1";
    static void Describe(TypeBuilder<Indi1>& t);

    void Start() override;
    void endscene();
    void nexteffect();
    void next() {}
};

class NewClass : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "NewClass";
    static void Describe(TypeBuilder<NewClass>& t);

    ComponentRef<MoveTo> moveobj;

    void Start() override;
    void endscene();
    void nexteffect();
    void next() {}
};

// Where the "next" arrow lands, at the right edge.
inline constexpr Vec2 kNextLanding{8.91f, -1.14f};
// The shared end: "next" bounces in (1 s) and, when `whenDone` is set, calls it on `caller`;
// then the cheer.
void BounceInNext(Behaviour& caller, std::string whenDone);
// The sparkles "subpar1" and "subpar2" and the sounds "task5" and "task4".
void CheerSceneEnd(const Engine& engine);
// Adds the bob to "next" once it has landed.
void BobNext(const Engine& engine);

}  // namespace lullwick
