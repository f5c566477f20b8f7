// Costs of the engine core that the frame budget depends on. Run the release build:
//   build/release/bench/engine_bench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {
namespace {

// One frame with 10,000 tweens running: ping-pong moves, scales and rotations on 10,000
// objects, as a busy scene full of bobbing arrows and pulsing buttons would have.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    for (int i = 0; i < 10000; ++i) {
        GameObject& o = engine.CreateObject("Arrow");
        o.SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        TweenParams p;
        p.time = 0.5f + (i % 7) * 0.1f;
        p.loop = LoopType::PingPong;
        p.ease = Ease::OutSine;
        switch (i % 3) {
            case 0:
                p.y = o.Position().y - 0.2f;
                engine.Tweens().MoveTo(o, p);
                break;
            case 1:
                p.x = 1.1f, p.y = 1.1f;
                engine.Tweens().ScaleTo(o, p);
                break;
            default:
                p.z = 5;
                engine.Tweens().RotateTo(o, p);
                break;
        }
    }
    engine.Frame();  // the tweens start
    for (auto _ : state) engine.Frame();
    state.counters["tweens"] = static_cast<double>(engine.Tweens().Count());
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

class Waiter : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Waiter";
    int steps = 0;
    Sequence<> Loop() {
        for (;;) {
            co_await NextFrame();
            ++steps;
        }
    }
};

// One frame in which 10,000 waiting sequences all resume and wait again.
void BM_Resume10000Sequences(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    for (int i = 0; i < 10000; ++i) {
        auto& w = engine.CreateObject("Waiter").AddComponent<Waiter>();
        w.StartSequence(w.Loop());
    }
    engine.Frame();
    for (auto _ : state) engine.Frame();
    state.counters["sequences"] = static_cast<double>(engine.Sequences().Running());
}
BENCHMARK(BM_Resume10000Sequences)->Unit(benchmark::kMicrosecond);

// One stored-setting write, committed to disk (WAL) before it returns.
void BM_StoredSettingWrite(benchmark::State& state) {
    Log::SetStderr(false);
    auto dir =
        std::filesystem::temp_directory_path() / ("lullwick-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        auto settings = StoredSettings::Open(dir / "settings.db");
        int coins = 0;
        for (auto _ : state) {
            if (!settings->SetInt("TotalCoin", ++coins)) state.SkipWithError("write failed");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoredSettingWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lullwick

BENCHMARK_MAIN();
