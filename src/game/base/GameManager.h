// The run state: the few values several scenes share while the run lives. None of them is
// ever stored, and nothing resets them.
// One per engine, so two engines in one process (the tests) share nothing.
#pragma once

#include "engine/Engine.h"
#include "engine/base/Math.h"

namespace lullwick {

struct GameManager {
    // Made with the values below on first use, then the same object for the whole run.
    static GameManager& Of(const Engine& engine) { return engine.State<GameManager>(); }

    bool _IsDirtyCloth = true;     // kept for stored scenes; nothing reads it
    int _CountHanging = 0;         // kept for stored scenes; nothing reads it
    int _ClothSortingOrder = 40;   // kept for stored scenes; nothing reads it
    int _TotalEarnCoin = 0;        // kept for stored scenes; the counter reads CoinHandler::LevelEarned
    Vec3 is_old_position;          // where Drag picked up the object it is carrying
    int selectionPage = 0;         // the selection screen's page, 0 first, kept for the run
    bool _isMomDressUp = false;    // the dressing scene dresses the mother (true) or the baby
    int _ToyOrder = 81;            // drawing order of the next toy placed in the room
    int _ArrangeToyCounter = 0;    // toys put away in this room-cleaning visit
};

}  // namespace lullwick
