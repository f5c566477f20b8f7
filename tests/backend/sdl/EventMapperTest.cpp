/*
 * Feeds hand-built SDL events through the event mapper into an engine's input and checks what game
 * code would then read: touches, mouse position, mouse buttons and keys. Input sent is checked
 * after the next engine frame, while requests such as quit or fullscreen come straight back from
 * the call that handles the event. The letterbox sums that turn window points into game pixels are
 * checked on their own first.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "backend/sdl/Screen.h"

namespace lullwick::test {
namespace {

using sdl::EventMapper;
using sdl::GameArea;

// SDL_Event is a union, so the type decides which member is filled; a motion event ignores the
// button argument.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window with y down, not points: x 0.75 of 1280 is 960.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class Mapping : public ::testing::Test {
  protected:
    EventMapper::Request Send(const SDL_Event& e) { return mapper.Handle(e, engine.GetInput(), area); }
    Input& input() { return engine.GetInput(); }
    Engine engine;
    EventMapper mapper;
    // The window is already 16:9 at density 1, so there are no bars and only y changes: window y
    // 10 becomes 720 - 10 = 710.
    GameArea area = sdl::Letterbox(1280, 720, 1);
};

TEST(Letterbox, KeepsSixteenByNineCentredInAnyWindow) {
    GameArea tall = sdl::Letterbox(1000, 1000, 1);
    EXPECT_FLOAT_EQ(tall.x, 0);
    // A width of 1000 allows a height of 562.5, and the 437.5 left over is split into two equal
    // bars.
    EXPECT_FLOAT_EQ(tall.y, 218.75f);
    EXPECT_FLOAT_EQ(tall.h, 562.5f);
    GameArea wide = sdl::Letterbox(2000, 720, 2);  // a high-density screen
    // The height limits here: 720 gives a width of 1280, leaving 360 on each side. Density 2
    // doubles the pixels but not the offsets, which stay in window points.
    EXPECT_FLOAT_EQ(wide.x, 360);
    EXPECT_EQ(wide.pixels, (Vec2{2560, 1440}));
    // Window points land in game pixels, y up.
    Vec2 centre = tall.ToScreen(500, 500);
    EXPECT_FLOAT_EQ(centre.x, tall.pixels.x / 2);
    EXPECT_FLOAT_EQ(centre.y, tall.pixels.y / 2);
    Vec2 corner = wide.ToScreen(360, 720);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

// The left button is touch 0 through its phases; other buttons stay mouse buttons.
TEST_F(Mapping, TheMouseIsOneTouch) {
    Send(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is not touching, but moves the mouse
    engine.Frame();
    EXPECT_EQ(input().TouchCount(), 0);
    EXPECT_EQ(input().MousePosition(), (Vec2{10, 710}));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 620));
    engine.Frame();
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().GetTouch(0).position, (Vec2{100, 100}));
    Send(Mouse(SDL_MOUSEMOTION, 150, 620));
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    Send(Mouse(SDL_MOUSEBUTTONUP, 150, 620));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonDown(1));
    // An ended touch is reported for one frame, so it takes another to clear it.
    engine.Frame();
    EXPECT_EQ(input().TouchCount(), 0);
    // A drag with the secondary button (a pan) moves the mouse and touches nothing.
    Send(Mouse(SDL_MOUSEMOTION, 300, 420));
    engine.Frame();
    EXPECT_EQ(input().TouchCount(), 0);
    EXPECT_TRUE(input().GetMouseButton(1));
    EXPECT_EQ(input().MousePosition(), (Vec2{300, 300}));
}

TEST_F(Mapping, TwoFingersAreTwoTouchesAndTheirMouseCopiesAreIgnored) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
    // This copy lies where the finger does (0.25 of 1280 is 320); its mouse id, SDL_TOUCH_MOUSEID,
    // is what marks it as made from a touch.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    engine.Frame();
    Send(Finger(SDL_FINGERDOWN, 91, 0.75f, 0.5f));
    engine.Frame();
    ASSERT_EQ(input().TouchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(input().GetTouch(1).position, (Vec2{960, 360}));
    // The first finger lifts; a new one takes the free id 0 again.
    Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
    engine.Frame();
    engine.Frame();
    Send(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.1f));
    engine.Frame();
    ASSERT_EQ(input().TouchCount(), 2);
    // The index is not the finger id: the finger still down has moved up to index 0 and keeps id
    // 1.
    EXPECT_EQ(input().GetTouch(1).fingerId, 0);
    Send(Finger(SDL_FINGERMOTION, 91, 0.8f, 0.5f));
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(Mapping, KeysAndWindowEvents) {
    Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    engine.Frame();
    EXPECT_TRUE(input().BackPressed());
    Send(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    Send(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));  // the Android back button
    engine.Frame();
    engine.Frame();
    // Still true on the second frame after the press, as GetKey tells that a key is held.
    EXPECT_TRUE(input().GetKey(Key::Back));
    EXPECT_EQ(Send(KeyEvent(SDL_KEYDOWN, SDLK_F11)), EventMapper::Request::ToggleFullscreen);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    const std::pair<Uint8, EventMapper::Request> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, EventMapper::Request::Unfocus},
        {SDL_WINDOWEVENT_FOCUS_GAINED, EventMapper::Request::Focus},
        {SDL_WINDOWEVENT_MINIMIZED, EventMapper::Request::Background},
        {SDL_WINDOWEVENT_RESTORED, EventMapper::Request::Foreground},
    };
    for (auto [event, request] : cases) {
        w.window.event = event;
        // The cast makes a failure print a number, since a Uint8 would stream as a character.
        EXPECT_EQ(Send(w), request) << int(event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Send(quit), EventMapper::Request::Quit);
}

}  // namespace
}  // namespace lullwick::test
