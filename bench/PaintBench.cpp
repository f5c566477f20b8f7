// Costs of painting and smoothing strokes: appending a point to a smoothed stroke (and the
// rebuild it replaces), and brush dabs written through a texture's row views. Run the
// release build:
//   build/release/bench/paint_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "engine/render/StrokeSmoother.h"
#include "engine/render/Texture.h"

namespace lullwick {
namespace {

// A finger's stroke as the line tool takes it, a point a frame of a brisk drag: steps of
// 0.25 units (18 pixels), turning gently, so its pieces are halved a few times.
std::vector<Vec3> Stroke(int n) {
    std::vector<Vec3> p;
    float angle = 0;
    Vec3 at{0, 0, 0};
    uint32_t s = 7;
    for (int i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        angle += (float(s >> 8) / float(1u << 24) - 0.5f) * 0.6f;
        at = at + Vec3{std::cos(angle) * 0.25f, std::sin(angle) * 0.25f, 0};
        p.push_back(at);
    }
    return p;
}

// One Append to a stroke of N points. Each batch starts again from the same N points (the
// copy untimed, into a smoother that keeps its grown storage, as a stroke being drawn does)
// and times a quarter of N more appends (16 to 256), so every append meets about N points.
// The time column is a batch's; append_ns is one append's, allocs_per_append its heap
// allocations (none once the smoother's lists have grown).
void BM_StrokeAppend(benchmark::State& state) {
    int n = int(state.range(0));
    int batch = std::clamp(n / 4, 16, 256);
    std::vector<Vec3> points = Stroke(n + batch);
    StrokeSmoother base;
    for (int i = 0; i < n; ++i) base.Append(points[size_t(i)]);
    StrokeSmoother s;
    double seconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        s = base;
        uint64_t before = bench::Allocations();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(s.Append(points[size_t(n + i)]));
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        allocations += bench::Allocations() - before;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    double appends = double(state.iterations()) * batch;
    state.counters["append_ns"] = seconds * 1e9 / appends;
    state.counters["allocs_per_append"] = double(allocations) / appends;
}
BENCHMARK(BM_StrokeAppend)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What each new point cost before: the whole stroke smoothed again.
void BM_StrokeSmoothRebuilt(benchmark::State& state) {
    std::vector<Vec3> points = Stroke(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(StrokeSmoother::Smooth(points, StrokeSmoother::kLineToolScale));
}
BENCHMARK(BM_StrokeSmoothRebuilt)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

// A round 64 x 64 brush: full alpha inside, a soft rim, clear corners.
std::vector<Color32> Brush() {
    std::vector<Color32> b(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x - 31.5f, y - 31.5f);
            float a = std::clamp((32 - d) / 6, 0.0f, 1.0f);
            b[size_t(y) * 64 + x] = {255, 255, 255, uint8_t(a * 255)};
        }
    return b;
}

// Dabs walk across the texture so each lands on fresh rows, as a swipe does.
PixelRect DabAt(int i) {
    return {(i * 37) % (1024 - 64), (i * 11) % (1024 - 64), 64, 64};
}

// (a) The eraser: where the brush is fully opaque, the page becomes clear. Written plainly:
// a round brush's rows are long runs of one answer, so the branch is all but free (a
// branch-free mask measured slower, and so did whole 32-bit pixel words).
void BM_DabErase(benchmark::State& state) {
    Texture2D page(1024, 1024);
    page.Fill({200, 120, 40, 255});
    std::vector<Color32> brush = Brush();
    int i = 0;
    for (auto _ : state) {
        PixelView v = page.Edit(DabAt(i++));
        PixelRect r = v.Rect();
        for (int y = 0; y < r.height; ++y) {
            Color32* row = v.Row(r.y + y);
            const Color32* b = &brush[size_t(y) * 64];
            for (int x = 0; x < r.width; ++x)
                if (b[x].a == 255) row[x].a = 0;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DabErase)->Unit(benchmark::kMicrosecond);

// (b) The block brush: where the brush has any alpha, the page takes the colour and the sum
// of both alphas, clamped at full (the byte's wrap-around caught).
void BM_DabBlock(benchmark::State& state) {
    Texture2D page(1024, 1024);
    page.Fill({0, 0, 0, 40});
    std::vector<Color32> brush = Brush();
    const Color32 paint{30, 140, 220, 0};
    int i = 0;
    for (auto _ : state) {
        PixelView v = page.Edit(DabAt(i++));
        PixelRect r = v.Rect();
        for (int y = 0; y < r.height; ++y) {
            Color32* row = v.Row(r.y + y);
            const Color32* b = &brush[size_t(y) * 64];
            for (int x = 0; x < r.width; ++x) {
                uint8_t add = b[x].a;
                if (add == 0) continue;
                uint8_t sum = uint8_t(row[x].a + add);
                row[x] = {paint.r, paint.g, paint.b, sum < add ? uint8_t(255) : sum};
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DabBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lullwick

BENCHMARK_MAIN();
