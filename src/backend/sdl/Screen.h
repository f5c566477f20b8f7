// Where frames go: a desktop window, or (headless) a software renderer on a surface in memory,
// which needs no display and draws the same pixels on every machine.
#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "backend/sdl/Renderer.h"

namespace lullwick {
class Engine;
class Input;
}  // namespace lullwick

namespace lullwick::sdl {

// The 16:9 game area inside the window, in window coordinates, and its size in pixels.
struct GameArea {
    float x = 0, y = 0, w = 1280, h = 720;
    float windowW = 1280, windowH = 720;
    Vec2 pixels{1280, 720};
    // Window coordinates to game-area pixels, origin bottom left.
    Vec2 ToScreen(float wx, float wy) const {
        return {(wx - x) * (pixels.x / w), pixels.y - (wy - y) * (pixels.y / h)};
    }
};

// The largest 16:9 rectangle centred in a window of that size; the rest is letterbox.
GameArea Letterbox(float windowW, float windowH, float pixelScale);

// Turns SDL events into the engine's input and the window's own requests.
class EventMapper {
  public:
    enum class Request { None, Quit, ToggleFullscreen, Background, Foreground, Unfocus, Focus };
    Request Handle(const SDL_Event& e, Input& input, const GameArea& area);
    // Whether the mouse's motion without a press reaches the game; a script that drives the
    // window owns the mouse (wherever the real pointer rests) and switches it off.
    void SetHover(bool on) { hover_ = on; }

  private:
    bool hover_ = true;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger to the game's touch id
    bool mouseDown_ = false;
};

class HeadlessScreen {
  public:
    static std::unique_ptr<HeadlessScreen> Create(Vec2 size, const std::filesystem::path& content,
                                                  std::string* error);
    ~HeadlessScreen();
    // Draws the engine's current state and writes it as a PNG.
    bool Capture(const Engine& engine, const std::filesystem::path& file, std::string* error);
    Renderer& GetRenderer() { return *renderer_; }

  private:
    HeadlessScreen() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

class Window {
  public:
    // A resizable window of 1280 x 720; null (and why) when there is no display.
    static std::unique_ptr<Window> Open(Engine& engine, const std::filesystem::path& content,
                                        std::string* error);
    ~Window();
    // One frame: the window's events, the engine's frame in wall time (the clock caps a long
    // one), or in the fixed step if one is set; drawing, present. False once the window was
    // closed.
    bool Step();
    // Frames of `seconds` each instead of the wall clock's: a script plays the same frames
    // as headless, drawing each, so a starved window cannot miss a tap. Fixed frames are not
    // paced either (no vsync, no sleep): the run is the same frames at whatever speed the
    // machine draws them. 0 goes back to the wall clock, paced to the display.
    void SetFixedStep(double seconds);
    // Draws the current state again and writes it as a PNG.
    bool Capture(const std::filesystem::path& file, std::string* error);
    SDL_Window* Sdl() const { return window_; }
    // The app went to the background or came back (for the audio backend).
    void SetBackgroundListener(std::function<void(bool)> listener) {
        background_ = std::move(listener);
    }

  private:
    explicit Window(Engine& engine) : engine_(engine) {}
    void Layout();
    void DrawFrame();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    EventMapper mapper_;
    GameArea area_;
    std::function<void(bool)> background_;
    std::chrono::steady_clock::time_point last_;
    bool vsync_ = false;
    bool closed_ = false;
    double fixedStep_ = 0;
};

}  // namespace lullwick::sdl
