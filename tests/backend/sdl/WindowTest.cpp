// A real window on SDL's offscreen video driver: no display needed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/Behaviour.h"
#include "engine/Engine.h"
#include "backend/sdl/Screen.h"

namespace lullwick::test {
namespace {

// Appends one word per callback, in arrival order and with a trailing space, so a single string
// comparison checks both which callbacks came and their order.
class AppEvents : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "AppEvents";
    static void Describe(TypeBuilder<AppEvents>&) {}
    std::string heard;
    void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
};

// The event waits in SDL's queue until Step next drains it.
void Push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

TEST(DesktopWindow, LetterboxesResizesAndSendsPauseAndFocus) {
    // Must be set before Open, since SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine engine;
    std::string error;
    auto window = sdl::Window::Open(engine, LULLWICK_GAME_CONTENT_DIR, &error);
    if (!window) GTEST_SKIP() << "no offscreen video here: " << error;
    auto& events = engine.CreateObject("App").AddComponent<AppEvents>();
    ASSERT_TRUE(window->Step());
    EXPECT_EQ(engine.ScreenSize(), (Vec2{1280, 720}));
    // Drops whatever opening and the first Step reported.
    events.heard.clear();

    Push(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window->Step());
    // Losing focus also pauses, after the blur; regaining it resumes, after the focus.
    EXPECT_EQ(events.heard, "pause resume blur pause focus resume ");

    SDL_SetWindowSize(window->Sdl(), 1000, 1000);
    window->Step();
    // At 1280:720 a width of 1000 gives a height of 562.5, which rounds to 563.
    EXPECT_EQ(engine.ScreenSize(), (Vec2{1000, 563}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->Step());
}

}  // namespace
}  // namespace lullwick::test
