// The `lullwick` runner. For now it opens the data folder and its stored settings and runs the
// engine's frame loop with nothing in it: paced at 60 frames a second until interrupted, or
// headless as fast as possible for --seconds of game time.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StoredSettings.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: lullwick [--headless] [--seconds S] [--data-dir DIR]\n"
                 "  --headless      no pacing: fixed 1/60 s steps as fast as possible\n"
                 "  --seconds S     stop after S seconds of game time (headless: 1 unless given)\n"
                 "  --data-dir DIR  stored settings and logs go here\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lullwick;
    bool headless = false;
    double seconds = -1;
    std::filesystem::path dataDir = DataFolder::DefaultPath();
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--seconds") {
            const char* v = value();
            char* end = nullptr;
            if (!v || (seconds = std::strtod(v, &end), *end != '\0') || seconds < 0) return Usage();
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return Usage();
            dataDir = v;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "lullwick: unknown option %s\n", argv[i]);
            return Usage();
        }
    }
    if (headless && seconds < 0) seconds = 1;

    auto acquired = DataFolder::Acquire(dataDir);
    if (!acquired.folder) {
        std::fprintf(stderr, "lullwick: %s\n", acquired.error.c_str());
        return 2;  // it cannot run as asked; 1 is kept for a failed script expectation
    }
    auto settings = StoredSettings::Open(acquired.folder->SettingsFile());

    Engine engine;
    engine.SetSettings(settings.get());
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Log::Info("lullwick started; data folder {}", dataDir.string());

    using WallClock = std::chrono::steady_clock;
    auto last = WallClock::now();
    while (!g_stop && (seconds < 0 || engine.GetClock().Time() < seconds - Clock::kEpsilon)) {
        if (headless) {
            engine.Frame(Engine::kFixedStep);
            continue;
        }
        std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
        auto now = WallClock::now();
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    Log::Info("lullwick stopped after {} frames", engine.GetClock().FrameCount());
    return 0;
}
