// Plays a Script on a running engine: input commands drive the engine's touch input, waits
// advance frames, expectations read the game's state. The first failed expectation ends the
// run with a message naming the script line and what was found instead.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/base/Math.h"
#include "engine/ui/Ui.h"

namespace lullwick {

class Engine;
class GameObject;
class LogCapture;

class ScriptDriver {
  public:
    struct Hooks {
        std::function<void()> step;  // one frame
        std::function<bool(const std::filesystem::path&, std::string* error)> screenshot;
        std::function<bool()> stopped;  // optional: true once the run must end
        // Optional: what ended the run, for the failure ("the window was closed" without it).
        std::function<std::string()> whyStopped;
    };
    // `log` holds every line since the run started.
    ScriptDriver(Engine& engine, const LogCapture& log, Hooks hooks);

    // 0 when every command held, 1 with `failure` set when one did not.
    int Run(const Script& script);
    const std::string& Failure() const { return failure_; }

    // Every object the selector matches, active ones first (op: matches active ones only).
    std::vector<GameObject*> Matches(const Selector& s) const;
    // Where a tap on the object lands, in screen pixels.
    Vec2 PointOf(const GameObject& o) const;
    ScreenRect BoundsOf(const GameObject& o) const;

  private:
    struct Failed {
        std::string what;
    };
    void Execute(const Command& c);
    GameObject& ActiveMatch(const Selector& s, const char* verb) const;
    Vec3 ScreenOf(const GameObject& o, Vec3 world) const;
    void Step();
    void Frames(double seconds);
    void Tap(const GameObject& o);
    void MoveOver(const std::function<Vec2(double t)>& path, double seconds);

    Engine& engine_;
    const LogCapture& log_;
    Hooks hooks_;
    std::string failure_;
    bool pressing_ = false;
    Vec2 pressAt_;
    static constexpr int kFinger = 0;
};

}  // namespace lullwick
