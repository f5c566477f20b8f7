/*
 * Moves a set of objects among their own places in three steps that share only the caller's
 * vectors. CreateFruitPos comes first because it resets the order to 0, 1, 2 and so on;
 * ShuffleArray then mixes it, and ShuffleFruit reads it. The sequence keeps references, so the
 * vectors and the flag must outlive it.
 */
#include "activities/feeding/FruitShuffle.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/time/Tween.h"

namespace lullwick::feeding {

void FruitShuffle::CreateFruitPos(const std::vector<ObjectRef>& fruits, std::vector<Vec3>& places,
                                  std::vector<int>& order) {
    places.assign(fruits.size(), Vec3{});
    order.assign(fruits.size(), 0);
    for (size_t i = 0; i < fruits.size(); ++i) {
        order[i] = static_cast<int>(i);
        places[i] = fruits[i]->Position();  // throws for a missing fruit
    }
}

void FruitShuffle::ShuffleArray(std::vector<int>& order, Random& rand) {
    const int n = static_cast<int>(order.size());
    for (int i = 0; i < n; ++i) {
        // Starting at i lets an entry stay put: {0, 1, 2} with j = 2, 1, 2 becomes {2, 1, 0}, and
        // fruit 1 jumps on the spot.
        const int j = rand.Range(i, n);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
}

Sequence<> FruitShuffle::ShuffleFruit(const std::vector<ObjectRef>& fruits,
                                      const std::vector<Vec3>& places,
                                      const std::vector<int>& order, bool& running) {
    running = true;
    const size_t n = std::min({fruits.size(), places.size(), order.size()});
    for (size_t i = 0; i < n; ++i) {
        const auto to = static_cast<size_t>(order[i]);
        if (fruits[i] && to < places.size()) {
            GameObject& fruit = *fruits[i];
            fruit.GetEngine().Tweens().Jump(fruit, places[to], kJumpHeight, kJumps, kJumpTime);
        }
        // A skipped fruit still takes its 0.2 s.
        co_await Wait(kBetween);
    }
    // The last jump lands a second after it began.
    co_await Wait(kJumpTime - kBetween);
    running = false;
}

}  // namespace lullwick::feeding
