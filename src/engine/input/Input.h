// Touch, mouse and key input, and the pointer events made from them. Raw events (from the
// desktop backend or the script driver) queue up and are applied at the start of the next
// frame's input phase; the state queries then answer for the whole frame.
//
// Touches carry phases as on a phone. An ended or canceled touch is still listed in the frame
// it ended and gone the frame after. On desktop the left mouse button is touch 0.
// Pointer events follow one primary touch, the one that landed while no other touch was down:
// a second finger picks up nothing. See Behaviour's pointer hooks for who receives them.
//
// A press with no UI under it goes to a collider seen through a camera: the cameras that take
// presses are tried from the one drawn last, each through its own conversion and culling
// mask, and the press's world positions go through the camera that found it. With the mouse
// on desktop (once it has moved, and not IsMobile()), UI enter and exit follow it without a
// press too; a touch enters on its press and exits on its lift.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/base/Math.h"

namespace lullwick {

class Engine;
class Behaviour;
class GameObject;
struct PointerEvent;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Left, Right, Up, Down, Count };

class Input {
  public:
    explicit Input(Engine& engine);

    // Raw events.
    void TouchDown(int fingerId, Vec2 screen);
    void TouchMove(int fingerId, Vec2 screen);
    void TouchUp(int fingerId, Vec2 screen);
    void TouchCancel(int fingerId);
    void MouseButton(int button, bool down);  // buttons other than 0, which is touch 0
    void KeyChange(Key key, bool down);
    void Scroll(float amount);
    // The mouse moved without its left button down (that motion is touch 0's).
    void MouseMove(Vec2 screen);

    // This frame's state.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;  // throws std::out_of_range past TouchCount()
    const std::vector<Touch>& Touches() const { return touches_; }
    // The primary pointer's position, kept after it lifts.
    Vec2 PointerPosition() const { return pointer_; }
    // The mouse's last position, a button down or not; on a phone the primary pointer's.
    Vec2 MousePosition() const { return mobile_ ? pointer_ : mouse_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(Key key) const { return keys_[Index(key)]; }
    bool GetKeyDown(Key key) const { return keys_[Index(key)] && !keysBefore_[Index(key)]; }
    bool GetKeyUp(Key key) const { return !keys_[Index(key)] && keysBefore_[Index(key)]; }
    // The device back key; Escape on desktop.
    bool BackPressed() const { return GetKeyDown(Key::Back); }
    float ScrollDelta() const { return scroll_; }
    bool IsPointerOverUi() const;
    // The UI object a finger holds down while it is still over it, or null.
    const GameObject* HeldUi() const;
    // Whether the game runs as on a phone; desktop-only helpers check it. Tests may set it.
    bool IsMobile() const { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }

    // The system cursor, for desktop runs (the window applies it every frame).
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

    // Called by the engine at the start of the input phase.
    void BeginFrame();

  private:
    struct Event {
        enum Kind { Down, Move, Up, Cancel, Button, KeyEvent, ScrollEvent, MouseMoveEvent } kind;
        int id = 0;
        Vec2 position;
        bool down = false;
        float amount = 0;
    };
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    Touch* FindTouch(int id);
    void DispatchPointer();
    void Send(void (Behaviour::*hook)(const PointerEvent&), const PointerEvent& e);
    void Send(const std::vector<SlotId>& to, void (Behaviour::*hook)(const PointerEvent&),
              const PointerEvent& e);
    void SendTo(const ObjectRef& target, void (Behaviour::*hook)(const PointerEvent&),
                const PointerEvent& e);
    void Hover(GameObject* over, const PointerEvent& e);
    void Press(const Touch& t);
    // The topmost collider's object under the screen point through the cameras that take
    // presses, and the camera that saw it (an invalid id for the default camera).
    GameObject* WorldTargetAt(Vec2 screen, SlotId* camera) const;
    Vec3 WorldThrough(SlotId camera, Vec2 screen) const;
    bool MouseHovers() const { return mouseSeen_ && !mobile_; }
    // The behaviours on the object now, to hear a press.
    static std::vector<SlotId> ReceiversOn(GameObject& o);

    Engine& engine_;
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    Vec2 mouse_;
    bool mouseSeen_ = false;
    std::array<bool, 3> buttons_{}, buttonsBefore_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{}, keysBefore_{};
    float scroll_ = 0;
    bool mobile_ = false;
    bool cursorVisible_ = true;

    // The press of the primary touch.
    int primary_ = -1;
    bool pressUi_ = false;
    bool dragging_ = false;  // a UI press whose finger has moved
    ObjectRef hovered_;
    ObjectRef pressed_;
    std::vector<SlotId> receivers_;  // the behaviours on the pressed object at the press
    SlotId pressCamera_;             // the camera a world press was found through
    // The world target under a UI target that lets presses through, and its camera.
    std::vector<SlotId> through_;
    SlotId throughCamera_;
    // A UI press under a scroll view becomes that view's drag once it moves far enough.
    ObjectRef scrollView_;
    bool scrolling_ = false;
    Vec2 pressAt_;
    std::vector<SlotId> viewReceivers_;
};

}  // namespace lullwick
