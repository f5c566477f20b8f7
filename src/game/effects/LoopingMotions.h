// Decorative motions that start by themselves when their object starts and run for as long
// as it lives: spins, swings, pulses and bobbing arrows. Most first give the object a small
// turn about z and then start one looping tween; the arrows bob from wherever they start.
//
//   LoopRotate      spins to z = -1080 at 45 degrees a second, over and over
//   FlowerRotate    turns 5 degrees, then spins to z = -1600 (or +1600) every 5 s
//   Rotation        turns 5 degrees, then slowly (20 degrees a second) to z = -15000, once
//   rotateMyOBj     rocks to z = -4 and back, 0.7 s a way
//   niddle          a needle's swing: -5 degrees, then to +5 and back, 0.7 s a way
//   niddleNew       the same between -3 and +3
//   CranEffect      a crane's sway between -3 and +3, 1 s a way
//   hearteffect     a heartbeat: to 0.8 of its size and back, 0.5 s a way, elastic
//   rightarrow      bobs 0.2 to the left and back, 0.5 s a way
//   arrowneweffect  bobs 0.2 down and to the left and back
//   LeftArrowEffect bobs 0.2 to the right and back
//   DownArrowEffect bobs 0.2 down and back (added at run time to whatever a hint points at)
//   ButtonEffect    turns 5 degrees, then rocks to -5 and back at 45 degrees a second
//   ArrowEffect     breathes to 0.98 of its width and back at 0.1 a second
//   ScaleBtnEffect  pulses to 1.1 of its size and back, 0.5 s a way, elastic
//   AutoRotate      no tween: turns m_Speed degrees a second about x and about y
#pragma once

#include "engine/object/Behaviour.h"

namespace lullwick {

#define LULLWICK_MOTION(Name)                                  \
    class Name : public Behaviour {                            \
      public:                                                  \
        static constexpr std::string_view kTypeName = #Name;   \
        void Start() override;                                 \
    };

LULLWICK_MOTION(LoopRotate)
LULLWICK_MOTION(Rotation)
LULLWICK_MOTION(rotateMyOBj)
LULLWICK_MOTION(niddle)
LULLWICK_MOTION(niddleNew)
LULLWICK_MOTION(CranEffect)
LULLWICK_MOTION(hearteffect)
LULLWICK_MOTION(rightarrow)
LULLWICK_MOTION(arrowneweffect)
LULLWICK_MOTION(LeftArrowEffect)
LULLWICK_MOTION(DownArrowEffect)
LULLWICK_MOTION(ButtonEffect)
LULLWICK_MOTION(ArrowEffect)
LULLWICK_MOTION(ScaleBtnEffect)

#undef LULLWICK_MOTION

class FlowerRotate : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "FlowerRotate";
    static void Describe(TypeBuilder<FlowerRotate>& t);
    bool IsRightRotate = true;
    void Start() override;
};

class AutoRotate : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AutoRotate";
    static void Describe(TypeBuilder<AutoRotate>& t);
    float m_Speed = 30;  // degrees per second
    void Update() override;
};

}  // namespace lullwick
