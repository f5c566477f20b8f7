// Costs of loading scenes and of the queries every touch makes. Run the release build:
//   build/release/bench/content_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/content/SceneManager.h"

namespace lullwick {
namespace {

namespace fs = std::filesystem;

// A scene as busy as the bath: `n` sprites with colliders and pointer bindings, half of them
// made from a template, under one canvas of buttons.
fs::path WriteBusyScene(int n) {
    RegisterEngineTypes();
    fs::path root = fs::temp_directory_path() / ("lullwick-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "templates");
    std::ofstream(root / "build.json") << R"({"scenes": ["Empty", "Busy"]})";
    std::ofstream(root / "scenes/Empty.json") << R"({"objects": []})";
    std::ofstream(root / "templates/Spot.json")
        << R"({"name": "Spot", "tag": "soapBubble", "components": [
              {"type": "SpriteRenderer", "sprite": "bubble.png", "sortingOrder": 3},
              {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]})";
    std::string objects = R"({"name": "Status", "components": [{"type": "Text"}]})";
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(i % 40) * 0.4f - 8, y = static_cast<float>(i / 40) * 0.4f - 4;
        if (i % 2 == 0) {
            objects += ",{\"use\": \"Spot\", \"name\": \"Spot" + std::to_string(i) +
                       "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}";
        } else {
            objects += ",{\"name\": \"Thing" + std::to_string(i) + "\", \"position\": [" +
                       std::to_string(x) + ", " + std::to_string(y) +
                       R"(], "components": [{"type": "SpriteRenderer", "sprite": "toy.png"},
                          {"type": "BoxCollider2D", "size": [0.3, 0.3]},
                          {"type": "EventTrigger", "onPointerDown": [{"target": "Status", "call": "Text.SetText", "arg": "hi"}]}]})";
        }
    }
    std::ofstream(root / "scenes/Busy.json") << "{\"objects\": [" << objects << "]}";
    return root;
}

// The busy scene, loaded and one frame old.
struct BusyScene {
    explicit BusyScene(int n) : root(WriteBusyScene(n)), content(Content::Open(root)) {
        Log::SetStderr(false);
        engine.GetSceneManager().SetContent(content.get());
        engine.GetSceneManager().LoadNow("Busy");
        engine.Frame();
    }
    ~BusyScene() { fs::remove_all(root); }
    fs::path root;
    std::unique_ptr<Content> content;
    Engine engine;
};

// Switching into a scene whose file is already read: the old scene goes, the new one is built,
// checked and awoken. 1,000 objects is several times the busiest activity.
void BM_SwitchIntoBusyScene(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        busy.engine.GetSceneManager().LoadNow("Empty");
        busy.engine.GetSceneManager().LoadNow("Busy");
    }
}
BENCHMARK(BM_SwitchIntoBusyScene)->Arg(1000)->Unit(benchmark::kMillisecond);

// A finger lands in the middle of the screen and lifts again, two frames an iteration.
void TouchFrames(Engine& engine, benchmark::State& state) {
    for (auto _ : state) {
        engine.GetInput().TouchDown(0, {640, 360});
        engine.Frame();
        engine.GetInput().TouchUp(0, {640, 360});
        engine.Frame();
    }
    state.counters["per_frame"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The frame in which a finger lands on a scene of 1,000 colliders: input, the point query
// (with the tree brought up to date) and the pointer event.
void BM_FrameWithATouchOn1000Colliders(benchmark::State& state) {
    BusyScene busy(1000);
    Engine& engine = busy.engine;
    TouchFrames(engine, state);
}
BENCHMARK(BM_FrameWithATouchOn1000Colliders)->Unit(benchmark::kMicrosecond);

// The same frames through cameras: the main camera alone, and with a second, zoomed camera
// drawn after it that draws only a layer none of the colliders is on, so each press asks it
// first, finds nothing, and falls back to the main camera.
void BM_FrameWithATouchOn1000CollidersCameras(benchmark::State& state) {
    BusyScene busy(1000);
    Engine& engine = busy.engine;
    GameObject& main = engine.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    main.SetPosition({0, 0, -10});
    main.AddComponent<Camera>().cullingMask = ~(1 << 8);
    if (state.range(0) == 2) {
        GameObject& zoom = engine.CreateObject("Drawing Camera");
        zoom.SetPosition({1, 1, -10});
        Camera& cam = zoom.AddComponent<Camera>();
        cam.orthographicSize = 2.5f;
        cam.depth = 1;
        cam.cullingMask = 1 << 8;
    }
    engine.Frame();
    TouchFrames(engine, state);
}
BENCHMARK(BM_FrameWithATouchOn1000CollidersCameras)
    ->ArgName("cameras")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

// A frame of that scene with nothing touched: the physics step finds every trigger contact
// among 1,000 colliders, 500 of them triggers.
void BM_FrameOfABusyScene(benchmark::State& state) {
    BusyScene busy(1000);
    for (auto _ : state) busy.engine.Frame();
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lullwick

BENCHMARK_MAIN();
