// The mites on the close-up panel and the spray that gets rid of them.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace lullwick::pet {

// A mite wanders between its points: every second it heads for one of them, picked at random
// from the second on (the first is where it starts and is never picked again), in 1 s, linear,
// for ever. A point's world position is read when its move starts, as the panel the mites sit
// on grows from nothing after they started. A mite with fewer than two points stays put.
class MiteMovement : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MiteMovement";
    static void Describe(TypeBuilder<MiteMovement>& t);

    std::vector<ObjectRef> _Postions;         // up to 5
    std::vector<ObjectRef> _CurrentPostions;  // the copy it wanders by, made at its start

    static constexpr float kStepTime = 1;

    void Start() override;
    // The mite is sprayed: no more moves.
    void StopWandering();

  private:
    Sequence<> Wander();
};

// On the spray's nozzle: a mite ("mite1" to "mite6") it touches loses its box and is sprayed
// away (BathroomManager::DestroyMite), with a puff from the nozzle and the spray's hiss.
class MiteColliderHandler : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "MiteColliderHandler";
    static void Describe(TypeBuilder<MiteColliderHandler>& t);

    static constexpr int kMites = 6;
    static constexpr float kHissTime = 0.6f;

    void OnTriggerEnter(Collider2D& other) override;
    void StopSpraySound();
};

}  // namespace lullwick::pet
