// Costs of the engine core that the frame budget depends on. Run the release build:
//   build/release/bench/engine_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <coroutine>
#include <filesystem>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/StoredSettings.h"

namespace lullwick {
namespace {

// CPU seconds of this thread: the machine is shared, and a figure set beside its limit
// measured the same way, in the same run, keeps its ratio when the machine is busy.
double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// What a tween engine cannot beat: `n` tweens of `axes` floats as plain arrays, each frame
// advanced, eased (out-quad, inline) and written, with nothing to look up. Seconds per tween
// and frame, over `frames` frames.
double PlainTweenLimit(size_t n, int axes, int64_t frames) {
    std::vector<float> elapsed(n), duration(n), start(n * axes), end(n * axes), out(n * axes);
    for (size_t i = 0; i < n; ++i) {
        duration[i] = 0.5f + static_cast<float>(i % 7) * 0.1f;
        for (int a = 0; a < axes; ++a) start[a * n + i] = static_cast<float>(i), end[a * n + i] = 1;
    }
    const float dt = 1.0f / 60;
    frames = std::max<int64_t>(frames, 200);
    double t0 = ThreadSeconds();
    for (int64_t f = 0; f < frames; ++f) {
        for (size_t i = 0; i < n; ++i) {
            float e = elapsed[i] + dt;
            if (e >= duration[i]) e -= duration[i];
            elapsed[i] = e;
            float t = e / duration[i];
            float k = 1 - (1 - t) * (1 - t);
            for (int a = 0; a < axes; ++a)
                out[a * n + i] = start[a * n + i] + (end[a * n + i] - start[a * n + i]) * k;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    return (ThreadSeconds() - t0) / static_cast<double>(frames) / static_cast<double>(n);
}

// `n` objects in rows of a hundred, each with one running ping-pong tween of `ease`: with
// `mixed`, moves on y, scales on x and y and turns on z in turn; otherwise all move on y. Ends
// with the frame that starts them.
void StartBobbing(Engine& engine, size_t n, bool mixed, Ease ease) {
    for (size_t i = 0; i < n; ++i) {
        GameObject& o = engine.CreateObject("Arrow");
        o.SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
        TweenParams p;
        p.time = 0.5f + static_cast<float>(i % 7) * 0.1f;
        p.loop = LoopType::PingPong;
        p.ease = ease;
        switch (mixed ? i % 3 : 0) {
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
    engine.Frame();
}

// `n` running ping-pong tweens on `n` objects, one frame per iteration. `mixed`: moves on y,
// scales on x and y and turns on z in turn; otherwise all moves on y. Prints the cost per tween
// beside the plain-array limit (one float for moves, three for the mix) and the heap
// allocations per frame.
void RunTweens(benchmark::State& state, bool mixed) {
    Log::SetStderr(false);
    const auto n = static_cast<size_t>(state.range(0));
    Engine engine;
    StartBobbing(engine, n, mixed, Ease::OutQuad);
    engine.Frame();
    uint64_t allocations = bench::Allocations();
    double t0 = ThreadSeconds();
    for (auto _ : state) engine.Frame();
    double perTween =
        (ThreadSeconds() - t0) / static_cast<double>(state.iterations()) / static_cast<double>(n);
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - allocations) / frames;
    double limit = PlainTweenLimit(n, mixed ? 3 : 1, state.iterations());
    state.counters["ns_per_tween"] = perTween * 1e9;
    state.counters["limit_ns"] = limit * 1e9;
    state.counters["x_limit"] = perTween / limit;
    state.counters["tweens"] = static_cast<double>(engine.Tweens().Count());
}

void BM_TweensMoveY(benchmark::State& state) {
    RunTweens(state, false);
}
BENCHMARK(BM_TweensMoveY)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(65536)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_TweensMixed(benchmark::State& state) {
    RunTweens(state, true);
}
BENCHMARK(BM_TweensMixed)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(65536)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Starting tweens once the pool has grown: 256 objects each get a short tween that runs two
// frames and ends, again and again. Only the starting calls are counted for allocations.
void RunTweenStarts(benchmark::State& state, bool fluent) {
    Log::SetStderr(false);
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 256; ++i) objects.push_back(&engine.CreateObject("Button"));
    int calls = 0;
    auto startAll = [&] {
        uint64_t before = bench::Allocations();
        for (GameObject* o : objects) {
            if (fluent) {
                engine.Tweens()
                    .LocalMove(*o, {1, 2, 0}, 1.0f / 60)
                    .SetEase(Ease::OutBack)
                    .OnComplete([&calls, o] { calls += o != nullptr; });
            } else {
                TweenParams p;
                p.y = 1, p.time = 1.0f / 60, p.ease = Ease::OutBack;
                engine.Tweens().MoveTo(*o, p);
            }
        }
        return bench::Allocations() - before;
    };
    for (int warm = 0; warm < 3; ++warm) {
        startAll();
        engine.Frame();
        engine.Frame();
        engine.Frame();
    }
    uint64_t startAllocations = 0;
    for (auto _ : state) {
        startAllocations += startAll();
        engine.Frame();
        engine.Frame();
        engine.Frame();
    }
    double starts = static_cast<double>(state.iterations()) * static_cast<double>(objects.size());
    state.counters["allocs_per_start"] = static_cast<double>(startAllocations) / starts;
    state.counters["completions"] = calls;
}

void BM_TweenStartsMoveTo(benchmark::State& state) {
    RunTweenStarts(state, false);
}
BENCHMARK(BM_TweenStartsMoveTo)->Unit(benchmark::kMicrosecond);

void BM_TweenStartsFluent(benchmark::State& state) {
    RunTweenStarts(state, true);
}
BENCHMARK(BM_TweenStartsFluent)->Unit(benchmark::kMicrosecond);

// `n` colliders, a third of them triggers, boxes and circles on a grid ten wide and 0.5 apart,
// so that past the first rows each has the same neighbours whatever `n`; still, or all moving a
// little every frame. Prints the cost of a frame per collider and the heap allocations per
// frame.
void BM_Colliders(benchmark::State& state) {
    Log::SetStderr(false);
    const auto n = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < n; ++i) {
        GameObject& o = engine.CreateObject("Spot");
        o.SetPosition(
            {static_cast<float>(i % 10) * 0.5f - 2.5f, static_cast<float>(i / 10) * 0.5f - 5, 0});
        if (i % 2 == 0) {
            o.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
        } else {
            o.AddComponent<CircleCollider2D>().radius = 0.3f;
        }
        o.GetComponent<Collider2D>()->isTrigger = i % 3 == 0;
        objects.push_back(&o);
    }
    engine.Frame();
    int frame = 0;
    auto step = [&] {
        if (moving) {
            float t = static_cast<float>(frame) / 60;
            for (int i = 0; i < n; ++i) {
                GameObject& o = *objects[i];
                Vec3 p = o.LocalPosition();
                o.SetLocalPosition({p.x + 0.02f * std::sin(t * 5 + static_cast<float>(i)), p.y, 0});
            }
        }
        ++frame;
        engine.Frame();
    };
    for (int warm = 0; warm < 120; ++warm) step();
    uint64_t allocations = bench::Allocations();
    double t0 = ThreadSeconds();
    for (auto _ : state) step();
    double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_collider"] = (ThreadSeconds() - t0) / frames / n * 1e9;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - allocations) / frames;
    state.counters["contacts"] = static_cast<double>(engine.Physics().ContactCount());
}
BENCHMARK(BM_Colliders)
    ->ArgNames({"colliders", "moving"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One frame with 10,000 tweens running: ping-pong moves, scales and rotations on 10,000
// objects, as a busy scene full of bobbing arrows and pulsing buttons would have.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    StartBobbing(engine, 10000, true, Ease::OutSine);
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

// The limit of a sequence step: a bare C++20 coroutine that suspends in a loop, resumed from a
// list of handles. Seconds per resume.
struct Bare {
    struct promise_type {
        Bare get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};
Bare BareLoop(int& steps) {
    for (;;) {
        co_await std::suspend_always{};
        ++steps;
    }
}
double BareResumeLimit(int n, int64_t frames) {
    int steps = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < n; ++i) handles.push_back(BareLoop(steps).handle);
    frames = std::max<int64_t>(frames, 200);
    double t0 = ThreadSeconds();
    for (int64_t f = 0; f < frames; ++f) {
        for (auto h : handles) h.resume();
        benchmark::DoNotOptimize(steps);
    }
    double seconds = (ThreadSeconds() - t0) / static_cast<double>(frames) / n;
    for (auto h : handles) h.destroy();
    return seconds;
}

// One frame in which 10,000 waiting sequences all resume and wait again.
void BM_Resume10000Sequences(benchmark::State& state) {
    Log::SetStderr(false);
    Engine engine;
    for (int i = 0; i < 10000; ++i) {
        auto& w = engine.CreateObject("Waiter").AddComponent<Waiter>();
        w.StartSequence(w.Loop());
    }
    engine.Frame();
    double t0 = ThreadSeconds();
    for (auto _ : state) engine.Frame();
    double perResume = (ThreadSeconds() - t0) / static_cast<double>(state.iterations()) / 10000;
    double limit = BareResumeLimit(10000, state.iterations());
    state.counters["ns_per_resume"] = perResume * 1e9;
    state.counters["limit_ns"] = limit * 1e9;
    state.counters["x_limit"] = perResume / limit;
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
