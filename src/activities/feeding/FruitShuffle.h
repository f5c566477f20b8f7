// The fruits that swap places: both the baby's meal and its fruit basket shuffle a set of
// fruits the same way. Their places are recorded, the order of the places is shuffled, and the
// fruits jump to their new places one after another.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/time/Sequence.h"

namespace lullwick {

class Random;

}  // namespace lullwick

namespace lullwick::feeding {

struct FruitShuffle {
    static constexpr float kJumpHeight = 1, kJumpTime = 1, kBetween = 0.2f;
    static constexpr int kJumps = 1;

    // places[i] = the world position of fruit i, order[i] = i. A missing fruit throws, and the
    // places before it stay recorded.
    static void CreateFruitPos(const std::vector<ObjectRef>& fruits, std::vector<Vec3>& places,
                               std::vector<int>& order);
    // For i = 0 to n - 1, entry i swaps with a random entry from i to n - 1.
    static void ShuffleArray(std::vector<int>& order, Random& rand);
    // Fruit i jumps to places[order[i]] (height 1, one jump, 1 s), then 0.2 s pass before the
    // next. `running` is true until the last jump has landed, so a tap meanwhile can wait.
    static Sequence<> ShuffleFruit(const std::vector<ObjectRef>& fruits,
                                   const std::vector<Vec3>& places, const std::vector<int>& order,
                                   bool& running);
};

}  // namespace lullwick::feeding
