/*
 * Runs the engine against SDL, in a desktop window or on a surface in memory. In the window, a
 * step drains SDL's events through the mapper, which feeds the engine's input and hands back
 * requests for the window to carry out; then the engine advances one frame, which is drawn and
 * presented. Both halves share the 16:9 area kept by Layout: events become game pixels through it
 * and the viewport is placed by it. SDL objects are made from the bottom up and released in
 * reverse. The engine must outlive the window, whose destructor still calls its services.
 */
#include "backend/sdl/Screen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/object/Services.h"

namespace lullwick::sdl {

GameArea Letterbox(float windowW, float windowH, float pixelScale) {
    GameArea a;
    // At least 1 each way, so the width and height that ToScreen divides by cannot be zero, even
    // for a window of no size.
    a.windowW = std::max(1.0f, windowW);
    a.windowH = std::max(1.0f, windowH);
    // The tighter side decides. A 1600 x 720 window gives min(1600, 1280) = 1280 wide, 720 high
    // and bars of 160 left and right; a 1000 x 1000 one gives 1000 x 562.5 with bars of 218.75
    // above and below.
    a.w = std::min(a.windowW, a.windowH * 16 / 9);
    a.h = a.w * 9 / 16;
    a.x = (a.windowW - a.w) / 2;
    a.y = (a.windowH - a.h) / 2;
    // Rounded to whole pixels, so the scale later taken from pixels and w can differ slightly from
    // pixelScale.
    a.pixels = {std::round(a.w * pixelScale), std::round(a.h * pixelScale)};
    return a;
}

EventMapper::Request EventMapper::Handle(const SDL_Event& e, Input& input, const GameArea& area) {
    switch (e.type) {
        case SDL_QUIT: return Request::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, seen as touch below
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = area.ToScreen(float(e.button.x), float(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) {
                // mouseDown_ pairs the calls: a second press without a release, or a release whose
                // press was never seen, sends no touch.
                if (down && !mouseDown_) input.TouchDown(0, p);
                if (!down && mouseDown_) input.TouchUp(0, p);
                mouseDown_ = down;
            } else {
                // Right is button 1; whatever else is pressed, middle or side buttons, counts as
                // 2.
                input.MouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // With the left button down the mouse is touch 0; without, it only moves (a cursor
            // drawn by the game, hover, a pan with the secondary button held).
            Vec2 p = area.ToScreen(float(e.motion.x), float(e.motion.y));
            if (mouseDown_)
                input.TouchMove(0, p);
            else if (hover_)
                input.MouseMove(p);
            break;
        }
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a notch that touchpads and fine wheels report.
            if (e.wheel.which != SDL_TOUCH_MOUSEID) input.Scroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as 0 to 1 of the window, so they are scaled to window
            // coordinates before ToScreen, which takes the same units as for the mouse.
            Vec2 p = area.ToScreen(e.tfinger.x * area.windowW, e.tfinger.y * area.windowH);
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) break;
                // The lowest free touch id, as a phone numbers its fingers.
                int id = 0;
                // Ids are reused once free: with fingers 0 and 1 down, lifting 0 makes the next
                // finger 0 again, while the other keeps 1 until it lifts.
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [id](auto& f) { return f.second == id; }))
                    ++id;
                fingers_[e.tfinger.fingerId] = id;
                input.TouchDown(id, p);
            } else if (it != fingers_.end()) {
                // Motion or release of a finger with no recorded press never gets here, so a touch
                // always begins with TouchDown.
                if (e.type == SDL_FINGERMOTION) {
                    input.TouchMove(it->second, p);
                } else {
                    input.TouchUp(it->second, p);
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // A held key repeats its key-down event; dropping the repeats gives the game one
            // change per press and keeps a held F11 from flipping the window back and forth.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: input.KeyChange(Key::Back, down); break;
                case SDLK_LEFT: input.KeyChange(Key::Left, down); break;
                case SDLK_RIGHT: input.KeyChange(Key::Right, down); break;
                case SDLK_UP: input.KeyChange(Key::Up, down); break;
                case SDLK_DOWN: input.KeyChange(Key::Down, down); break;
                case SDLK_F11:
                    if (down) return Request::ToggleFullscreen;
                    break;
                default: break;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: return Request::Unfocus;
                case SDL_WINDOWEVENT_FOCUS_GAINED: return Request::Focus;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: return Request::Background;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: return Request::Foreground;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: return Request::Background;
        case SDL_APP_DIDENTERFOREGROUND: return Request::Foreground;
        default: break;
    }
    return Request::None;
}

// Headless

std::unique_ptr<HeadlessScreen> HeadlessScreen::Create(Vec2 size,
                                                       const std::filesystem::path& content,
                                                       std::string* error) {
    std::unique_ptr<HeadlessScreen> s(new HeadlessScreen());
    // The size is cut to whole pixels. Each SDL object goes straight into its member, so on a
    // failed return the destructor releases whatever was made.
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (s->surface_) s->sdl_ = SDL_CreateSoftwareRenderer(s->surface_);
    // Covers both failures: without a surface the renderer is never tried and sdl_ is still null.
    if (s->sdl_ == nullptr) {
        if (error) *error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    s->renderer_ = std::make_unique<Renderer>(s->sdl_, content);
    return s;
}

HeadlessScreen::~HeadlessScreen() {
    // The renderer was built on sdl_, and sdl_ draws into surface_, so they go in that order.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessScreen::Capture(const Engine& engine, const std::filesystem::path& file,
                             std::string* error) {
    // Only draws: no engine frame runs, so capturing does not move the game's time on. The file is
    // written only if the pixels could be read.
    renderer_->Draw(engine);
    PngImage image;
    return renderer_->ReadPixels(image, error) && WritePng(file, image, error);
}

// Window

namespace {

// file:// with every byte outside the unreserved set escaped ("shared img.png" has a space).
std::string FileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, because a byte above 127 as a negative char would break both isalnum and the index
    // into hex. A space, 0x20, becomes hex[2] and hex[0], so "%20". The path has to be absolute,
    // or its first part would be read as a host name.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// The desktop's Wi-Fi picker: NetworkManager's editor, started directly (no shell).
bool SpawnNetworkSettings() {
    const char* argv[] = {"nm-connection-editor", nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number instead of setting errno, so anything
    // but 0 means that no process was started.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // no zombie left behind
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(Engine& engine, const std::filesystem::path& content,
                                     std::string* error) {
    // Fingers arrive as touches; SDL's mouse copies of them would be a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the SDLK_AC_BACK key, which the mapper turns into
    // Key::Back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // From here a failed return runs the destructor, which closes what exists and balances the
    // SDL_InitSubSystem above; the earlier return must not do that.
    std::unique_ptr<Window> w(new Window(engine));
    w->window_ = SDL_CreateWindow("Lullwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_ == nullptr) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->sdl_ = SDL_CreateRenderer(w->window_, -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->sdl_ == nullptr) {
        Log::Info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (w->sdl_ == nullptr) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->sdl_, &info);
    // Vsync was only asked for, and the software fallback does not ask at all, so the renderer's
    // own flags decide. Step picks its sleep from this.
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("window open with the {} renderer{}", info.name ? info.name : "?",
              w->vsync_ ? ", synced to the display" : "");
    w->renderer_ = std::make_unique<Renderer>(w->sdl_, content);
    w->Layout();
    // The first Step measures its time from here, so loading the renderer does not count as game
    // time.
    w->last_ = std::chrono::steady_clock::now();
    // Links go to the desktop's handler (xdg-open on Linux), started without a shell.
    engine.GetServices().SetLinkOpener(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // A shared file opens in the desktop's viewer for it, the nearest thing to a share sheet.
    engine.GetServices().SetFileSharer([](const std::string& path) {
        return SDL_OpenURL(FileUrl(path).c_str()) == 0;
    });
    engine.GetServices().SetNetworkSettingsOpener([] { return SpawnNetworkSettings(); });
    engine.GetServices().SetScreenAwakeHook([](bool awake) {
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    });
    // The hook hears only later changes; the game may have asked to stay awake before the window
    // opened.
    if (engine.GetServices().ScreenKeptAwake()) SDL_DisableScreenSaver();
    return w;
}

// The hooks go first, so the services no longer call into SDL through them once it shuts down. The
// null checks are for a window that Open gave up on halfway.
Window::~Window() {
    engine_.GetServices().SetLinkOpener(nullptr);
    engine_.GetServices().SetFileSharer(nullptr);
    engine_.GetServices().SetNetworkSettingsOpener(nullptr);
    engine_.GetServices().SetScreenAwakeHook(nullptr);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Layout() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    // Output pixels per window unit, 2 for a 1280-wide window with 2560 pixels across.
    area_ = Letterbox(float(ww), float(wh), ww > 0 ? float(pw) / float(ww) : 1);
    engine_.SetScreenSize(area_.pixels);
}

void Window::DrawFrame() {
    // Measured anew for each drawing, so a resize needs no event of its own; events and the
    // engine's frame in a Step still use the size of the last drawing.
    Layout();
    SDL_RenderSetViewport(sdl_, nullptr);
    // The whole target is painted black, which makes the letterbox bars; after a present the old
    // contents cannot be relied on.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    // Window units to pixels: for a 1600 x 720 window at scale 2, k is 2560 / 1280 = 2 and the
    // left bar of 160 puts the viewport at 320.
    float k = area_.pixels.x / area_.w;
    SDL_Rect vp{int(std::round(area_.x * k)), int(std::round(area_.y * k)), int(area_.pixels.x),
                int(area_.pixels.y)};
    SDL_RenderSetViewport(sdl_, &vp);
    renderer_->Draw(engine_);
}

bool Window::Step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (mapper_.Handle(e, engine_.GetInput(), area_)) {
            case EventMapper::Request::Quit: closed_ = true; break;
            case EventMapper::Request::ToggleFullscreen: {
                bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                break;
            }
            case EventMapper::Request::Background:
                // The engine ignores a pause state it already has, so losing focus and then being
                // minimised pauses it once. The listener has no such check and may hear the same
                // state twice.
                engine_.SendApplicationPause(true);
                if (background_) background_(true);
                break;
            case EventMapper::Request::Foreground:
                engine_.SendApplicationPause(false);
                if (background_) background_(false);
                break;
            case EventMapper::Request::Unfocus:
                // Losing focus pauses the engine but does not tell the background listener, as the
                // window may still be in view.
                engine_.SendApplicationFocus(false);
                engine_.SendApplicationPause(true);
                break;
            case EventMapper::Request::Focus:
                engine_.SendApplicationFocus(true);
                engine_.SendApplicationPause(false);
                break;
            case EventMapper::Request::None: break;
        }
    }
    // closed_ is never cleared, so no engine frame runs after a quit, in this call or a later one.
    if (closed_) return false;
    // One reading ends this delta, starts the next and is the base of the sleep below, so work
    // done in the frame shortens the sleep. The 15000 microseconds used with vsync fall short of a
    // 60 Hz refresh, 16667, so the sleep does not overrun it.
    auto now = std::chrono::steady_clock::now();
    engine_.Frame(fixedStep_ > 0 ? fixedStep_ : std::chrono::duration<double>(now - last_).count());
    // Updated in fixed steps too, so going back to the wall clock does not deliver the whole
    // scripted stretch as one delta.
    last_ = now;
    DrawFrame();
    SDL_RenderPresent(sdl_);
    bool cursor = engine_.GetInput().CursorVisible();
    // SDL_QUERY only reads the state, so the cursor is switched just when the game's wish differs
    // from it.
    if (cursor != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
        SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
    // About 60 frames a second at most. With vsync the present has already waited for the
    // display, so this rarely sleeps; but some drivers claim vsync and do not wait. Fixed
    // steps (a script) run as fast as they draw: each frame is the same whatever its length.
    if (fixedStep_ <= 0)
        std::this_thread::sleep_until(now + std::chrono::microseconds(vsync_ ? 15000 : 16667));
    return true;
}

void Window::SetFixedStep(double seconds) {
    fixedStep_ = seconds;
    mapper_.SetHover(seconds <= 0);
    // The present waits for the display only while frames follow the wall clock. A driver
    // that cannot switch keeps its vsync; the frames stay the same, only slower.
    if (SDL_RenderSetVSync(sdl_, seconds > 0 ? 0 : 1) == 0) {
        // Read back after a successful switch because Step chooses its sleep by vsync_; after a
        // failed one the old value still holds.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
}

bool Window::Capture(const std::filesystem::path& file, std::string* error) {
    // Drawn again but not presented, since the pixels are undefined once a frame has been
    // presented.
    DrawFrame();
    PngImage image;
    return renderer_->ReadPixels(image, error) && WritePng(file, image, error);
}

}  // namespace lullwick::sdl
