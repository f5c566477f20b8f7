#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Ui.h"

namespace lullwick {

Input::Input(Engine& engine) : engine_(engine) {}

void Input::TouchDown(int id, Vec2 p) {
    queue_.push_back({Event::Down, id, p});
}
void Input::TouchMove(int id, Vec2 p) {
    queue_.push_back({Event::Move, id, p});
}
void Input::TouchUp(int id, Vec2 p) {
    queue_.push_back({Event::Up, id, p});
}
void Input::TouchCancel(int id) {
    queue_.push_back({Event::Cancel, id, {}});
}
void Input::MouseButton(int button, bool down) {
    queue_.push_back({Event::Button, button, {}, down});
}
void Input::KeyChange(Key key, bool down) {
    queue_.push_back({Event::KeyEvent, static_cast<int>(key), {}, down});
}
void Input::Scroll(float amount) {
    queue_.push_back({Event::ScrollEvent, 0, {}, false, amount});
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("GetTouch(" + std::to_string(index) + ") with " +
                                std::to_string(TouchCount()) + " touches");
    return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int b) const {
    return b >= 0 && b < 3 && buttons_[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) const {
    return GetMouseButton(b) && !buttonsBefore_[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && !buttons_[static_cast<size_t>(b)] &&
           buttonsBefore_[static_cast<size_t>(b)];
}

bool Input::IsPointerOverUi() const {
    return UiHit(engine_, pointer_) != nullptr;
}

Touch* Input::FindTouch(int id) {
    for (auto& t : touches_) {
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    buttonsBefore_ = buttons_;
    keysBefore_ = keys_;
    scroll_ = 0;

    // A lift queued in the same frame as its landing (a quick click between two frames) waits
    // for the next frame, so the landing is seen as Began and the tap is not lost; so does a
    // key released in the frame it went down.
    std::vector<Event> later;
    for (const Event& e : std::exchange(queue_, {})) {
        bool touch = e.kind == Event::Down || e.kind == Event::Move || e.kind == Event::Up ||
                     e.kind == Event::Cancel;
        if (touch &&
            std::any_of(later.begin(), later.end(), [&](const Event& l) { return l.id == e.id; })) {
            later.push_back(e);  // keeps this finger's events in order
            continue;
        }
        Touch* t = touch ? FindTouch(e.id) : nullptr;
        switch (e.kind) {
            case Event::Down:
                if (t != nullptr) break;  // already down: a repeated event
                touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
                break;
            case Event::Move:
                if (t == nullptr) break;
                t->deltaPosition = {t->deltaPosition.x + e.position.x - t->position.x,
                                    t->deltaPosition.y + e.position.y - t->position.y};
                t->position = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            case Event::Up:
                if (t == nullptr) break;
                if (t->phase == TouchPhase::Began) {
                    later.push_back(e);
                    break;
                }
                t->deltaPosition = {e.position.x - t->position.x, e.position.y - t->position.y};
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                break;
            case Event::Cancel:
                if (t != nullptr && t->phase == TouchPhase::Began)
                    later.push_back(e);
                else if (t != nullptr)
                    t->phase = TouchPhase::Canceled;
                break;
            case Event::Button:
                if (e.id > 0 && e.id < 3) buttons_[static_cast<size_t>(e.id)] = e.down;
                break;
            case Event::KeyEvent: {
                auto k = static_cast<size_t>(e.id);
                if (!e.down && keys_[k] && !keysBefore_[k])
                    later.push_back(e);  // pressed this frame: GetKeyDown must see it
                else
                    keys_[k] = e.down;
                break;
            }
            case Event::ScrollEvent:
                scroll_ += e.amount;
                break;
        }
    }
    queue_.insert(queue_.begin(), later.begin(), later.end());
    // The left button is the first touch: pressed while any touch is down.
    buttons_[0] = false;
    for (auto& t : touches_) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) buttons_[0] = true;
    }
    DispatchPointer();
}

void Input::Send(void (Behaviour::*hook)(const PointerEvent&), const PointerEvent& e) {
    for (SlotId id : receivers_) {
        Component* c = engine_.ResolveComponent(id);
        if (c == nullptr || c->MarkedForDestroy()) continue;  // removed mid-hold
        auto* b = static_cast<Behaviour*>(c);
        Engine::Guard([&] { (b->*hook)(e); }, [&] { return b->Describe() + " pointer event"; });
    }
}

namespace {
// The UI object a pointer at `screen` acts on: the topmost target's nearest button or event
// trigger, or the target itself when it has neither.
GameObject* UiHandlerAt(const Engine& engine, Vec2 screen) {
    GameObject* hit = UiHit(engine, screen);
    for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Button>() || o->GetComponent<EventTrigger>()) return o;
    }
    return hit;
}
}  // namespace

void Input::SendTo(const ObjectRef& target, void (Behaviour::*hook)(const PointerEvent&),
                   const PointerEvent& e) {
    if (GameObject* o = target.Get())
        o->ForEachBehaviour([&](Behaviour& b) { (b.*hook)(e); }, "pointer event");
}

void Input::Hover(GameObject* over, const PointerEvent& e) {
    if (hovered_.Get() == over) return;
    ObjectRef left = hovered_;
    hovered_ = over ? over->Ref() : ObjectRef{};
    SendTo(left, &Behaviour::OnPointerExit, e);
    if (over != nullptr) SendTo(hovered_, &Behaviour::OnPointerEnter, e);
}

// Who a press belongs to: the UI handler under the finger, else the topmost collider's object.
void Input::Press(const Touch& t) {
    pressUi_ = false;
    dragging_ = false;
    pressed_ = {};
    receivers_.clear();
    GameObject* target = nullptr;
    if (GameObject* ui = UiHandlerAt(engine_, t.position)) {
        pressUi_ = true;
        target = ui;
    } else {
        Vec3 w = Camera::ScreenToWorld(engine_, {t.position.x, t.position.y, 0});
        if (Collider2D* c = engine_.Physics().OverlapPoint({w.x, w.y})) target = &c->Object();
    }
    if (target == nullptr) return;
    pressed_ = target->Ref();
    for (auto& c : target->Components()) {
        if (c->Type().isBehaviour && !c->MarkedForDestroy()) receivers_.push_back(c->Id());
    }
}

const GameObject* Input::HeldUi() const {
    if (!pressUi_ || primary_ < 0) return nullptr;
    const GameObject* held = pressed_.Get();
    return held != nullptr && hovered_.Get() == held ? held : nullptr;
}

void Input::DispatchPointer() {
    // A lost primary (canceled and swept) ends the press without an up.
    Touch* t = nullptr;
    for (auto& x : touches_) {
        if (x.fingerId == primary_) t = &x;
    }
    if (t == nullptr) {
        primary_ = -1;
        receivers_.clear();
        // A new primary only when this is the one touch on the screen.
        if (touches_.size() != 1 || touches_[0].phase != TouchPhase::Began) {
            Hover(nullptr, {pointer_, {}, {}, 0});
            return;
        }
        t = &touches_[0];
        primary_ = t->fingerId;
    }
    pointer_ = t->position;
    Vec3 world = Camera::ScreenToWorld(engine_, {t->position.x, t->position.y, 0});
    PointerEvent e{t->position, t->deltaPosition, world, t->fingerId};
    bool lifting = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    if (!lifting) Hover(UiHandlerAt(engine_, t->position), e);

    switch (t->phase) {
        case TouchPhase::Began:
            Press(*t);
            Send(&Behaviour::OnPointerDown, e);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // World presses hear a drag every frame they are held; UI ones when the finger moves.
            if (pressUi_ && t->phase == TouchPhase::Moved && !dragging_) {
                dragging_ = true;
                Send(&Behaviour::OnBeginDrag, e);
            }
            if (!pressUi_ || t->phase == TouchPhase::Moved) Send(&Behaviour::OnPointerDrag, e);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Send(&Behaviour::OnPointerUp, e);
            if (pressUi_ && t->phase == TouchPhase::Ended) {
                GameObject* over = UiHit(engine_, t->position);
                bool onIt = false;
                for (GameObject* o = over; o != nullptr && !onIt; o = o->Parent())
                    onIt = pressed_.Get() == o;
                if (onIt) Send(&Behaviour::OnPointerClick, e);
            }
            if (dragging_) Send(&Behaviour::OnEndDrag, e);
            Hover(nullptr, e);
            primary_ = -1;
            dragging_ = false;
            receivers_.clear();
            pressed_ = {};
            break;
        }
    }
}

}  // namespace lullwick
