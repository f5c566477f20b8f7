// A scene with nothing but a camera, the real activity kit and a marker where "the child did
// something": the smallest place in which the rewards, pop-ups and in-scene controls run as
// they do in an activity.
#pragma once

#include "support/GameWorld.h"
#include "game/base/GameManager.h"
#include "game/controls/PopUpHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick::test {

struct KitWorld {
    explicit KitWorld(std::unique_ptr<StoredSettings> store = nullptr)
        : w(GameContentDir(), std::move(store)) {
        Build();
    }

    // The next level of the same run: the scene goes and a fresh one with a fresh kit comes;
    // the run state and the stored settings stay.
    void NextLevel() {
        Engine& e = w.E();
        e.UnloadScene(*e.ActiveScene());
        e.Frame();
        Build();
    }

    void Build() {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("KitTest", 9));
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        kit = &e.Instantiate(TemplateRef{"ActivityKit"});
        spot = &e.CreateObject("Spot");
        spot->SetPosition({2, -1, 0});
        e.Frame();
        coins = CoinHandler::Current(e);
        popups = PopUpHandler::Current(e);
    }

    Engine& E() { return w.E(); }
    void Run(double seconds) { w.E().Advance(seconds); }
    // A part of the kit, active or not.
    GameObject& At(std::string_view path) {
        GameObject* o = kit->FindChild(path);
        if (o == nullptr) throw MissingReference("test: the kit has no " + std::string(path));
        return *o;
    }
    std::string TextOf(std::string_view path) { return At(path).Require<Text>().text; }
    int Wallet() { return w.Settings().GetInt("TotalCoin"); }
    float Bar() { return w.Settings().GetFloat("SkillBarValue"); }
    int Stars() { return w.Settings().GetInt("SkillStarCount"); }
    std::vector<GameObject*> Children(std::string_view path) {
        return At(path).Children();
    }
    // Taps a world point: down in one frame, up in the next.
    void Tap(Vec3 world) {
        w.Down(world);
        w.E().Frame();
        w.Up(world);
        w.E().Frame();
    }

    GameWorld w;
    GameObject* kit = nullptr;
    GameObject* spot = nullptr;
    CoinHandler* coins = nullptr;
    PopUpHandler* popups = nullptr;
};

}  // namespace lullwick::test
