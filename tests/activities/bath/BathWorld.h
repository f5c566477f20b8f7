// The real bath scene, loaded as the game loads it, with handles on its controller and tools
// and a finger that can press, move and lift on world points.
#pragma once

#include "support/GameWorld.h"
#include "activities/bath/BabyBathSceneManager.h"
#include "activities/bath/BathTriggers.h"
#include "game/base/GameManager.h"
#include "game/controls/ActivityKit.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::test {

using namespace lullwick::bath;

struct BathWorld {
    explicit BathWorld(uint64_t seed = 0) {
        if (seed != 0) w.E().GetRandom().Seed(seed);
        w.Load("BabyBath");
        w.E().Frame();
        bath = BabyBathSceneManager::Current(w.E());
    }
    Engine& E() { return w.E(); }
    void Run(double seconds) { w.E().Advance(seconds); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    BathCollider& Tool(std::string_view name) { return Find(name).Require<BathCollider>(); }
    std::vector<GameObject*> Tagged(std::string_view tag) { return E().FindAllWithTag(tag); }
    int Enabled(std::string_view tag) {
        int n = 0;
        for (GameObject* o : Tagged(tag)) n += BoxOf(*o).Enabled() ? 1 : 0;
        return n;
    }
    // Touches every target of the tag with the tool, one after another, as a trigger contact.
    void TouchAll(std::string_view tool, std::string_view tag, int times = 1) {
        BathCollider& c = Tool(tool);
        for (int k = 0; k < times; ++k) {
            for (GameObject* o : Tagged(tag)) {
                auto& box = BoxOf(*o);
                if (box.Enabled()) c.OnTriggerEnter(box);
            }
        }
    }

    GameWorld w;
    BabyBathSceneManager* bath = nullptr;
};

}  // namespace lullwick::test
