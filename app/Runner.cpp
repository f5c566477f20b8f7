/*
 * Turns a command line into one run of the game and returns its exit status. ParseArgs fills a
 * RunOptions, and Run works through it in a fixed order: types, content, script, data folder,
 * engine, first scene, frames. A problem met on the way to the first frame ends the run with a
 * message and kExitUsage. Frames come from one step function shared by the script driver and the
 * plain loops, and g_stop ends them after a signal, a closed window or a quit. Small guard structs
 * in Run undo their hookups when it returns.
 */
#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Modules.h"
#include "ScriptDriver.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/LayoutCheck.h"
#include "engine/content/Operations.h"
#include "game/ads/AdOverlay.h"
#include "engine/store/DataFolder.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/object/Services.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/TextMeasure.h"
#include "backend/sdl/Fonts.h"
#include "backend/sdl/Mixer.h"
#include "backend/sdl/Screen.h"

#ifndef LULLWICK_CONTENT_DIR
// Used when the build defines no folder of its own. Being relative, it is looked up from the
// working directory.
#define LULLWICK_CONTENT_DIR "content"
#endif

namespace lullwick {

namespace {

// Written by the signal handler and read between frames, hence volatile sig_atomic_t: a handler
// may write little else. A closed window and a quitting game set it too, so it says that the run
// ends but not why.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_signal = 0;  // the signal that asked the run to end, if one did
// Set before main runs: the start of the cold-start figure, after the dynamic loader.
const std::chrono::steady_clock::time_point g_started = std::chrono::steady_clock::now();

int64_t Micros(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}
// Only records the signal; the frame in progress finishes and Run then returns normally, so its
// destructors run. The signal number is stored before g_stop, so code that sees the stop also
// finds its cause.
void OnSignal(int signal) {
    g_signal = signal;
    g_stop = 1;
}

double ParseSeconds(const char* v) {
    char* end = nullptr;
    double s = std::strtod(v, &end);
    // The whole text must be a number, so "5s" is refused. Written as !(s >= 0), the test also
    // refuses NaN, which strtod can read and which would pass a plain s < 0. Infinity fails
    // against the cap.
    if (*end != '\0' || !(s >= 0) || s > kMaxScriptSeconds)
        throw std::invalid_argument(std::string("not a time in seconds: ") + v);
    return s;
}

}  // namespace

// The text is kept by hand beside ParseArgs, so an option added there needs its line here. The
// exit statuses in the last lines are the kExit constants of Runner.h.
std::string UsageText() {
    return "usage: lullwick [options]\n"
           "  --headless                 no window; fixed 1/60 s steps, as fast as possible\n"
           "  --scene NAME               start in that scene instead of build index 0\n"
           "  --data-dir DIR             stored settings, caches and logs go here\n"
           "  --content DIR              the content folder (default: the game's own)\n"
           "  --seed N                   fixed random seed\n"
           "  --script FILE              drive input and check results\n"
           "  --seconds S                stop after S seconds of game time\n"
           "  --screenshot FILE.png      save the last frame\n"
           "  --log FILE                 write the engine log here as well\n"
           "  --offline | --online       report no internet reachability / force it on\n"
           "  --setting NAME=VALUE       override a game setting\n"
           "  --remote-config FILE|URL   remote ad settings source\n"
           "  --ad-test-panel            open the developer's ad test panel\n"
           "  --check-content            validate every scene and template, then exit\n"
           "  --unused                   with --check-content: also list the registered types\n"
           "                             that no scene or template names and no code adds\n"
           "exit status: 0 success, 1 a script expectation failed, 2 bad usage, script or "
           "content\n";
}

// Reads the arguments from left to right over the defaults. A repeated option replaces its earlier
// value, except --setting, which adds a pair each time. --ad-test-panel is just another way to set
// the scene, so of it and --scene the later one counts.
RunOptions ParseArgs(int argc, const char* const* argv) {
    RunOptions o;
    o.dataDir = DataFolder::DefaultPath();
    o.contentDir = LULLWICK_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop does not read it as an option.
        // With "--scene Farm --offline", i goes from 1 to 2 here and the loop goes on at 3. The
        // next argument is taken whatever it looks like, even if it starts with two dashes.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene") {
            o.scene = value();
        } else if (arg == "--data-dir") {
            o.dataDir = value();
        } else if (arg == "--content") {
            o.contentDir = value();
        } else if (arg == "--seed") {
            const char* v = value();
            char* end = nullptr;
            // strtoull reports overflow only through errno and leaves it alone on success, so an
            // old value has to be cleared first.
            errno = 0;
            unsigned long long n = std::strtoull(v, &end, 10);
            // strtoull accepts a minus sign and wraps the result: "-1" would become
            // 18446744073709551615. The sign is therefore refused by its character, and an empty
            // text because it would read as 0.
            if (*end != '\0' || *v == '\0' || *v == '-' || errno != 0)
                throw std::invalid_argument(std::string("not a seed: ") + v);
            o.seed = n;
        } else if (arg == "--script") {
            o.script = value();
        } else if (arg == "--seconds") {
            o.seconds = ParseSeconds(value());
        } else if (arg == "--screenshot") {
            o.screenshot = value();
        } else if (arg == "--log") {
            o.logFile = value();
        } else if (arg == "--offline") {
            o.online = false;
        } else if (arg == "--online") {
            o.online = true;
        } else if (arg == "--setting") {
            std::string kv = value();
            // The first equals sign separates the two, so "a=b=c" sets a to "b=c", and "a=" sets a
            // to an empty text. Only an empty name is refused.
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0)
                throw std::invalid_argument("--setting wants NAME=VALUE, not " + kv);
            o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (arg == "--remote-config") {
            o.remoteConfig = value();
        } else if (arg == "--ad-test-panel") {
            o.scene = "AdTestPanel";
        } else if (arg == "--check-content") {
            o.checkContent = true;
        } else if (arg == "--unused") {
            o.listUnused = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            throw std::invalid_argument("unknown option " + std::string(arg));
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (o.listUnused && !o.checkContent)
        throw std::invalid_argument("--unused goes with --check-content");
    return o;
}

namespace {

// Every "type" a content file names, wherever it stands (components, and templates' overrides).
void CollectTypes(const Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The key counts wherever it appears, even if it means something other than a
            // component. Such an extra name can only keep a type off the unused list; it cannot
            // put a used one on it.
            if (it.key() == "type" && it->is_string()) out.insert(it->get<std::string>());
            CollectTypes(*it, out);
        }
    } else if (j.is_array()) {
        for (const Json& e : j) CollectTypes(e, out);
    }
}

}  // namespace

// Gathers the names the content uses, adds those that code adds, and keeps the registered types in
// neither group. The registry has to be filled before the call, or the result is empty.
std::vector<std::string> UnusedTypes(const std::filesystem::path& contentDir) {
    std::set<std::string> named;
    for (const char* folder : {"scenes", "templates"}) {
        std::error_code ec;
        // With an error code, a folder that is missing or cannot be opened gives an empty loop
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(contentDir / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // Without exceptions, a broken file gives a discarded value, which the next line
            // skips.
            Json j = Json::parse(in, nullptr, /*allow_exceptions=*/false);
            if (!j.is_discarded()) CollectTypes(j, named);
        }
    }
    for (const std::string& t : TypeRegistry::AddedByCode()) named.insert(t);
    std::vector<std::string> out;
    for (const std::string& t : TypeRegistry::Global().Names()) {
        if (!named.contains(t)) out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int Run(const RunOptions& opts) {
    // Comes before everything else because Script::Load looks up types and members in the registry
    // while parsing, and UnusedTypes lists it. SetUpEngine registers again later, which changes
    // nothing.
    RegisterAllTypes();
    std::unique_ptr<Content> content;
    try {
        content = Content::Open(opts.contentDir);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "lullwick: content error in %s: %s\n", opts.contentDir.c_str(),
                     e.what());
        return kExitUsage;
    }
    if (opts.checkContent) {
        // The checks add to one list, so a single run reports the errors of all of them. This
        // branch returns before the data folder is acquired or an engine is made.
        auto errors = content->CheckAll();
        // With the banner shown, nothing to press may lie under it (a tap there opens the ad).
        KeepOutCheck banner{{AdOverlay::BottomBanner()}, {"Drag", "ClickedDetactorAds"}};
        for (auto& e : CheckKeepOut(*content, banner)) errors.push_back(std::move(e));
        // A button that plays a rewarded video says so before the grown-up taps it.
        SignCheck video{"RewardedAdAdapter", "CallRewardedAd", "video.png", "video sign"};
        for (auto& e : CheckSigns(*content, video)) errors.push_back(std::move(e));
        // Every button label reads on its button: 4.5 to 1 at least.
        for (auto& e : CheckContrast(*content, 4.5f)) errors.push_back(std::move(e));
        // Every text fits its rectangle, measured in the font as it is drawn.
        sdl::FontMeasure fonts(opts.contentDir);
        for (auto& e : CheckTextFit(*content, fonts)) errors.push_back(std::move(e));
        for (auto& e : errors) std::fprintf(stderr, "lullwick: content error: %s\n", e.c_str());
        if (!errors.empty()) return kExitUsage;
        std::printf("content in %s is sound: %zu scenes in the build list\n",
                    opts.contentDir.c_str(), content->BuildList().size());
        if (opts.listUnused) {
            const auto unused = UnusedTypes(opts.contentDir);
            std::printf("%zu of %zu registered types are in no scene or template and added by no "
                        "code:\n",
                        unused.size(), TypeRegistry::Global().Names().size());
            for (const auto& t : unused) std::printf("  %s\n", t.c_str());
        }
        return kExitOk;
    }
    // A value that Http accepts as a URL skips the file test; anything else is taken as a path.
    if (!opts.remoteConfig.empty() && !Http::UrlAllowed(opts.remoteConfig)) {
        // A FIFO would block the first frame (and SIGTERM with it); a directory reads as nothing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(opts.remoteConfig, ec)) {
            std::fprintf(stderr, "lullwick: --remote-config %s: %s\n", opts.remoteConfig.c_str(),
                         std::filesystem::exists(opts.remoteConfig, ec) ? "not a regular file"
                                                                         : "no such file");
            return kExitUsage;
        }
    }
    // Loaded before the data folder is acquired, so a mistyped command or scene name ends the run
    // before any game state is touched.
    std::optional<Script> script;
    if (!opts.script.empty()) {
        try {
            script = Script::Load(opts.script);
            script->CheckScenes(content->BuildList());
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "lullwick: bad script: %s\n", e.what());
            return kExitUsage;
        }
    }
    std::string first = opts.scene;
    if (first.empty()) {
        if (content->BuildList().empty()) {
            std::fprintf(stderr, "lullwick: the build list is empty\n");
            return kExitUsage;
        }
        first = content->BuildList().front();
    }

    // From here on the order of declarations matters: locals are destroyed in reverse, so the
    // engine, declared further down, goes before the settings, the content and the log sink that
    // it was given or may still use.
    auto acquired = DataFolder::Acquire(opts.dataDir);
    if (!acquired.folder) {
        std::fprintf(stderr, "lullwick: %s\n", acquired.error.c_str());
        return kExitUsage;
    }
    // Logged before the capture and the --log sink exist, so neither of them receives this line.
    if (!acquired.warning.empty()) Log::Warning("{}", acquired.warning);
    auto settings = StoredSettings::Open(acquired.folder->SettingsFile());

    // Everything logged from here on: `expect log` reads it, --log keeps it.
    LogCapture logCapture;
    FILE* logFile = nullptr;
    int logSink = 0;
    if (!opts.logFile.empty()) {
        // Opened for appending, so the lines of earlier runs stay in the file.
        logFile = std::fopen(opts.logFile.c_str(), "a");
        if (logFile == nullptr) {
            std::fprintf(stderr, "lullwick: cannot write the log file %s\n", opts.logFile.c_str());
            return kExitUsage;
        }
        // The sink holds the bare FILE pointer, so it has to be removed before the file is closed;
        // CloseLog below does both in that order.
        logSink = Log::AddSink([logFile](LogLevel level, std::string_view text) {
            // A string_view need not end in a zero byte, so its length is passed along with its
            // data.
            std::fprintf(logFile, "%s %.*s\n", std::string(Log::LevelName(level)).c_str(),
                         static_cast<int>(text.size()), text.data());
            // Flushed after each line, so what was logged is in the file even if the process is
            // killed.
            std::fflush(logFile);
        });
    }
    struct CloseLog {
        FILE* f;
        int sink;
        ~CloseLog() {
            if (f) {
                Log::RemoveSink(sink);
                std::fclose(f);
            }
        }
    } closeLog{logFile, logSink};

    Engine engine;
    // Without --seed, each run draws a new seed from random_device.
    SetUpEngine(engine, settings.get(), content.get(), opts.seed ? *opts.seed : std::random_device{}());
    // Texts are laid out in the font they are drawn in, with a window or without.
    sdl::FontMeasure fonts(opts.contentDir);
    TextMeasure::Set(engine, &fonts);
    // Declared after the fonts, so it is destroyed first and the engine never holds a pointer to
    // fonts that are gone. The guards for the audio output and the screen capturer follow the same
    // pattern.
    struct DetachFonts {
        Engine& engine;
        ~DetachFonts() { TextMeasure::Set(engine, nullptr); }
    } detachFonts{engine};
    // Settings, reachability and folders are all in place before LoadNow, so the first scene
    // already starts with them.
    for (auto& [name, value] : opts.settings) engine.GetServices().SetGameSetting(name, value);
    if (!opts.remoteConfig.empty())
        engine.GetServices().SetGameSetting("RemoteConfig", opts.remoteConfig);
    engine.GetServices().ForceReachability(opts.online);
    engine.GetServices().SetFolders(opts.dataDir.string(), (opts.dataDir / "cache").string());
    // Until this point the two signals have their default effect and end the process at once.
    // Afterwards they only ask the frame loops to stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Log::Info("lullwick started; data folder {}", opts.dataDir.string());
    if (!engine.GetSceneManager().LoadNow(first)) {
        std::fprintf(stderr, "lullwick: scene '%s' could not be loaded (see the log)\n",
                     first.c_str());
        return kExitUsage;
    }

    // Where frames go: a window, or for headless screenshots a software renderer in memory.
    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<sdl::Mixer> mixer;
    std::unique_ptr<sdl::HeadlessScreen> offscreen;
    struct DetachAudio {
        Engine& engine;
        ~DetachAudio() { engine.GetAudio().SetOutput(nullptr); }
    } detachAudio{engine};
    // The window is required here, but sound is not: without a mixer the game runs on silently
    // with a warning in the log.
    if (!opts.headless) {
        std::string error;
        window = sdl::Window::Open(engine, opts.contentDir, &error);
        if (!window) {
            std::fprintf(stderr, "lullwick: no window can be opened (%s); try --headless\n",
                         error.c_str());
            return kExitUsage;
        }
        // A script plays the headless frames in the window too: the same run on any machine,
        // however loaded.
        if (script) window->SetFixedStep(Engine::kFixedStep);
        mixer = sdl::Mixer::Open(&error);
        if (mixer) {
            engine.GetAudio().SetOutput(mixer.get());
            window->SetBackgroundListener([&mixer](bool away) { mixer->SetSuspended(away); });
        } else {
            Log::Warning("no sound at all: {}", error);
        }
    }
    // The one way to save a picture, shared by the game's own requests, the script's screenshot
    // command and --screenshot.
    auto capture = [&](const std::filesystem::path& file, std::string* error) {
        bool ok = false;
        if (window) {
            ok = window->Capture(file, error);
        } else {
            // The offscreen renderer is made at the first headless capture and kept for later
            // ones, so a run without pictures does not pay for it. If it cannot be created the
            // pointer stays null, and the next capture tries again.
            if (!offscreen) offscreen = sdl::HeadlessScreen::Create(engine.ScreenSize(), opts.contentDir, error);
            ok = offscreen && offscreen->Capture(engine, file, error);
        }
        if (ok) Log::Info("Screenshot saved to {}", file.string());
        return ok;
    };
    // The stored function refers to the local capture lambda, so the guard below has to clear it
    // before Run's locals go.
    engine.GetServices().SetScreenCapturer([&capture](const std::string& file) {
        std::string error;
        bool ok = capture(file, &error);
        if (!ok) Log::Warning("screen capture failed: {}", error);
        return ok;
    });
    struct DetachCapturer {
        Engine& engine;
        ~DetachCapturer() { engine.GetServices().SetScreenCapturer(nullptr); }
    } detachCapturer{engine};
    bool shown = false;
    std::chrono::steady_clock::duration simulated{};  // headless frames only: no start-up, no screenshots
    // Plays one frame, windowed or headless. It returns nothing: a reason to end shows up in
    // g_stop, which the callers test between frames.
    auto step = [&] {
        if (window) {
            if (!window->Step()) g_stop = 1;
            if (!shown) {
                // The cold-start figure (bench/measure-budgets.py): the steady clock is
                // CLOCK_MONOTONIC, so a launcher can add the time before main.
                shown = true;
                auto now = std::chrono::steady_clock::now();
                Log::Info("First frame shown {:.1f} ms after main (steady clock {} us)",
                          std::chrono::duration<double, std::milli>(now - g_started).count(),
                          Micros(now));
            }
        } else {
            // The network answers between two frames: a headless run plays the same frames
            // however slow the machine or the server (within each download's time limit).
            engine.GetHttp().WaitForAnswers();
            // Only Frame is timed. The wait for the network lies outside, so a slow server does
            // not lower the simulation speed logged at the end.
            auto t0 = std::chrono::steady_clock::now();
            engine.Frame(Engine::kFixedStep);
            simulated += std::chrono::steady_clock::now() - t0;
        }
        if (engine.GetServices().QuitRequested()) g_stop = 1;
    };

    int status = kExitOk;
    double seconds = opts.seconds;
    if (script) {
        // Signals are tested first because g_stop looks the same for each cause. A closed window
        // has no mark of its own, so it is what remains when nothing else fits.
        auto whyStopped = [&engine, &window]() -> std::string {
            if (g_signal == SIGTERM) return "the game was stopped by SIGTERM";
            if (g_signal == SIGINT) return "the game was stopped by SIGINT (Ctrl-C)";
            if (engine.GetServices().QuitRequested()) return "the game quit";
            return window ? "the window was closed" : "the run was stopped";
        };
        // The driver plays frames through step itself, so it uses the same path as the loops
        // below.
        ScriptDriver driver(engine, logCapture, {step, capture, [] { return g_stop != 0; }, whyStopped});
        status = driver.Run(*script);
        if (status != kExitOk) {
            Log::Error("script failed: {}", driver.Failure());
            std::fprintf(stderr, "lullwick: %s\n", driver.Failure().c_str());
        }
    } else if (opts.headless && seconds < 0) {
        // Without this a headless run with neither script nor time would play nothing, as the
        // first loop below needs seconds of at least 0 and the second a window. One second is 60
        // fixed steps.
        seconds = 1;
    }
    // After a script that passed, --seconds keeps the game going until that total of game time,
    // counted from the start and not from the script's end. A failed script skips the loop. The
    // epsilon absorbs rounding: 60 steps of 1/60 may add up to slightly less than 1, and a bare
    // comparison would then play a 61st frame.
    while (status == kExitOk && !g_stop && seconds >= 0 &&
           engine.GetClock().RealTime() < seconds - Clock::kEpsilon)
        step();
    while (!script && !opts.headless && opts.seconds < 0 && !g_stop) step();

    // Also taken after a failed script, when the picture shows the state it failed in.
    if (!opts.screenshot.empty()) {
        std::string error;
        if (!capture(opts.screenshot, &error)) {
            std::fprintf(stderr, "lullwick: screenshot failed: %s\n", error.c_str());
            // A failed screenshot does not replace the status of a failed script, so that result
            // still reaches the caller.
            if (status == kExitOk) status = kExitUsage;
        }
    }
    if (opts.headless) {
        // The headless simulation speed (bench/measure-budgets.py).
        Log::Info("Simulated {:.2f} s of game time in {:.4f} s", engine.GetClock().RealTime(),
                  std::chrono::duration<double>(simulated).count());
    }
    Log::Info("lullwick stopped after {} frames", engine.GetClock().FrameCount());
    return status;
}

}  // namespace lullwick
