#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Layout.h"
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
void Input::MouseMove(Vec2 p) {
    queue_.push_back({Event::MouseMoveEvent, 0, p});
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
        // The left button is touch 0: where it lands, moves and lifts, the mouse is.
        if (e.kind != Event::Cancel && touch && e.id == 0 && (e.kind == Event::Down || t))
            mouse_ = e.position;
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
            case Event::MouseMoveEvent:
                mouse_ = e.position;
                mouseSeen_ = true;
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
    Send(receivers_, hook, e);
}

void Input::Send(const std::vector<SlotId>& to, void (Behaviour::*hook)(const PointerEvent&),
                 const PointerEvent& e) {
    for (SlotId id : std::vector<SlotId>(to)) {  // a copy: a hook may end the press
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

std::vector<SlotId> Input::ReceiversOn(GameObject& o) {
    std::vector<SlotId> out;
    for (auto& c : o.Components()) {
        if (c->Type().isBehaviour && !c->MarkedForDestroy()) out.push_back(c->Id());
    }
    return out;
}

GameObject* Input::WorldTargetAt(Vec2 screen, SlotId* camera) const {
    *camera = {};
    std::vector<Camera*> cameras = Camera::PressOrder(engine_);
    if (cameras.empty()) {
        Vec3 w = Camera::ScreenToWorld(engine_, {screen.x, screen.y, 0});
        Collider2D* c = engine_.Physics().OverlapPoint({w.x, w.y});
        return c ? &c->Object() : nullptr;
    }
    for (Camera* cam : cameras) {
        Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        if (Collider2D* c = engine_.Physics().OverlapPoint({w.x, w.y}, cam->cullingMask)) {
            *camera = cam->Id();
            return &c->Object();
        }
    }
    return nullptr;
}

// Through the camera that found the press; the main one for UI presses, or once it is gone.
Vec3 Input::WorldThrough(SlotId camera, Vec2 screen) const {
    if (auto* cam = dynamic_cast<Camera*>(engine_.ResolveComponent(camera)))
        return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return Camera::ScreenToWorld(engine_, {screen.x, screen.y, 0});
}

// Who a press belongs to: the UI handler under the finger, else the topmost collider's object
// through the cameras. A UI handler whose event trigger lets presses through shares the press
// with the world target under it.
void Input::Press(const Touch& t) {
    pressUi_ = false;
    dragging_ = false;
    scrolling_ = false;
    pressed_ = {};
    pressCamera_ = {};
    scrollView_ = {};
    receivers_.clear();
    through_.clear();
    throughCamera_ = {};
    viewReceivers_.clear();
    pressAt_ = t.position;
    GameObject* target = nullptr;
    if (GameObject* ui = UiHandlerAt(engine_, t.position)) {
        pressUi_ = true;
        target = ui;
        auto* trigger = ui->GetComponent<EventTrigger>();
        if (trigger != nullptr && trigger->Enabled() && trigger->passThrough) {
            if (GameObject* under = WorldTargetAt(t.position, &throughCamera_))
                through_ = ReceiversOn(*under);
        }
        for (GameObject* o = ui; o != nullptr; o = o->Parent()) {
            auto* view = o->GetComponent<ScrollRect>();
            if (view != nullptr && view->IsActiveAndEnabled()) {
                scrollView_ = o->Ref();
                break;
            }
        }
    } else {
        target = WorldTargetAt(t.position, &pressCamera_);
    }
    if (target == nullptr) return;
    pressed_ = target->Ref();
    receivers_ = ReceiversOn(*target);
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
        through_.clear();
        viewReceivers_.clear();
        // A new primary only when this is the one touch on the screen.
        if (touches_.size() != 1 || touches_[0].phase != TouchPhase::Began) {
            // No press: the mouse alone enters and leaves UI on desktop.
            bool hover = MouseHovers() && touches_.empty();
            Vec2 at = hover ? mouse_ : pointer_;
            Hover(hover ? UiHandlerAt(engine_, mouse_) : nullptr,
                  {at, {}, Camera::ScreenToWorld(engine_, {at.x, at.y, 0}), 0});
            return;
        }
        t = &touches_[0];
        primary_ = t->fingerId;
    }
    pointer_ = t->position;
    bool began = t->phase == TouchPhase::Began;
    if (began) Press(*t);
    Vec3 world = WorldThrough(pressUi_ ? SlotId{} : pressCamera_, t->position);
    PointerEvent e{t->position, t->deltaPosition, world, t->fingerId};
    PointerEvent under{t->position, t->deltaPosition, WorldThrough(throughCamera_, t->position),
                       t->fingerId};
    bool lifting = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    if (!lifting) Hover(UiHandlerAt(engine_, t->position), e);

    switch (t->phase) {
        case TouchPhase::Began:
            Send(&Behaviour::OnPointerDown, e);
            Send(through_, &Behaviour::OnPointerDown, under);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            // A press under a scroll view that moves past the threshold drags the view: it
            // and the behaviours beside it hear begin, drag and end, and nothing clicks.
            GameObject* view = scrollView_.Get();
            if (pressUi_ && view != nullptr && !scrolling_ && t->phase == TouchPhase::Moved) {
                float dx = t->position.x - pressAt_.x, dy = t->position.y - pressAt_.y;
                float threshold = ScrollRect::kDragThreshold * Canvas::ScaleFactor(engine_);
                if (dx * dx + dy * dy > threshold * threshold) {
                    scrolling_ = true;
                    viewReceivers_ = ReceiversOn(*view);
                    PointerEvent begin{t->position, {dx, dy}, world, t->fingerId};
                    Send(viewReceivers_, &Behaviour::OnBeginDrag, begin);
                }
            }
            if (scrolling_) {
                if (t->phase == TouchPhase::Moved) Send(viewReceivers_, &Behaviour::OnPointerDrag, e);
            } else if (!(pressUi_ && view != nullptr)) {
                // World presses hear a drag every frame they are held; UI ones when the finger
                // moves.
                if (pressUi_ && t->phase == TouchPhase::Moved && !dragging_) {
                    dragging_ = true;
                    Send(&Behaviour::OnBeginDrag, e);
                }
                if (!pressUi_ || t->phase == TouchPhase::Moved) Send(&Behaviour::OnPointerDrag, e);
            }
            Send(through_, &Behaviour::OnPointerDrag, under);
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Send(&Behaviour::OnPointerUp, e);
            Send(through_, &Behaviour::OnPointerUp, under);
            if (pressUi_ && !scrolling_ && t->phase == TouchPhase::Ended) {
                GameObject* over = UiHit(engine_, t->position);
                bool onIt = false;
                for (GameObject* o = over; o != nullptr && !onIt; o = o->Parent())
                    onIt = pressed_.Get() == o;
                if (onIt) Send(&Behaviour::OnPointerClick, e);
            }
            if (dragging_) Send(&Behaviour::OnEndDrag, e);
            if (scrolling_) Send(viewReceivers_, &Behaviour::OnEndDrag, e);
            // The mouse stays over what it lifted on; a finger leaves the screen.
            Hover(MouseHovers() ? UiHandlerAt(engine_, t->position) : nullptr, e);
            primary_ = -1;
            dragging_ = false;
            scrolling_ = false;
            receivers_.clear();
            through_.clear();
            viewReceivers_.clear();
            pressed_ = {};
            scrollView_ = {};
            break;
        }
    }
}

}  // namespace lullwick
