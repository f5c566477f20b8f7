// The base of every game behaviour. The engine calls the hooks in this order: Awake when the
// behaviour first finds its object active, OnEnable each time it becomes enabled and active,
// Start before its first Update (on the frame after it was created), Update and LateUpdate
// every frame while enabled and active, OnDisable when it stops being so, and OnDestroy at the
// end of the frame in which it or its object was destroyed. See docs/engine.md.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"
#include "engine/time/Sequence.h"

namespace lullwick {

class Clock;
class Collider2D;
class Random;

// One pointer event: where the primary touch is, in screen pixels and in the world plane.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // since the last event of this press
    Vec3 world;
    int touchId = 0;
};

class Behaviour : public Component {
  public:
    // The lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Every physics step, after the bodies moved and before the contacts.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer events of the primary touch, on the behaviours of the object it pressed: the
    // topmost collider's object, or for UI the nearest button or event trigger at or above the
    // topmost image. Drag comes every frame while held and up wherever the finger lifts; click
    // (UI only) when it lifts over the object it pressed.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // UI only: the primary touch came over or left the object (nearest button or event
    // trigger at or above the topmost image); a drag of a UI press began or ended (it begins
    // the first frame the finger moves, before that frame's OnPointerDrag).
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Contacts of the colliders on this object, once per physics step. A trigger meeting any
    // collider (2D with 2D, 3D boxes with 3D boxes) enters, stays every step, and exits when
    // they part or one is disabled, deactivated or destroyed. Two solid 2D colliders hear only
    // OnCollisionEnter. Like the engine they were written against, behaviours hear these while
    // disabled, so a contact can switch one on.
    virtual void OnTriggerEnter(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter(Collider2D& other) { (void)other; }

    // The app went to the background or came back; the window lost or got the focus.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

    // Timed sequences owned by this behaviour; they end with its object's deactivation or
    // destruction. `name` only labels log lines.
    SequenceHandle<> StartSequence(Sequence<> seq, std::string name = "sequence");
    template <class T>
    SequenceHandle<T> StartSequence(Sequence<T> seq, std::string name = "sequence") {
        CheckCanStart(name);  // before Release: a refused sequence's frame dies with `seq`
        auto state = seq.Release();
        StartState(state, std::move(name));
        return SequenceHandle<T>(std::move(state));
    }
    // Starts the sequence operation registered under that name.
    void StartSequence(std::string_view operationName);
    // ... or for that member: StartSequence(&Duck::Waddle).
    template <class R, class C>
    void StartSequence(R (C::*fn)()) requires detail::IsSequence<R>::value {
        StartSequence(std::string_view(OperationOf(fn)));
    }
    template <class T>
    void StopSequence(const SequenceHandle<T>& handle) {
        StopState(handle.State());
    }
    void StopAllSequences();
    size_t RunningSequences() const;

    // Delayed calls of this behaviour's named operations, in game time. They survive the
    // behaviour being disabled or its object deactivated; they end with destruction or a cancel.
    void Invoke(std::string_view operation, float delay, Arg arg = {});
    void InvokeRepeating(std::string_view operation, float delay, float interval, Arg arg = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    // The same by member, so a wrong name does not compile: Invoke(&Duck::Quack, 2).
    template <class R, class C, class... A>
    void Invoke(R (C::*fn)(A...), float delay, Arg arg = {}) {
        Invoke(std::string_view(OperationOf(fn)), delay, std::move(arg));
    }
    template <class R, class C, class... A>
    void InvokeRepeating(R (C::*fn)(A...), float delay, float interval, Arg arg = {}) {
        InvokeRepeating(std::string_view(OperationOf(fn)), delay, interval, std::move(arg));
    }
    template <class R, class C, class... A>
    void CancelInvoke(R (C::*fn)(A...)) {
        CancelInvoke(std::string_view(OperationOf(fn)));
    }
    template <class R, class C, class... A>
    bool IsInvoking(R (C::*fn)(A...)) const {
        return IsInvoking(std::string_view(OperationOf(fn)));
    }

    // Calls one of this behaviour's named operations now.
    void Call(std::string_view operation, Arg arg = {});

    const Clock& Time() const;
    Random& Rand() const;
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

  protected:
    Behaviour() = default;
    // The name this behaviour's type registered the member under.
    template <class M>
    const std::string& OperationOf(M fn) const {
        return detail::OperationNameIn(Type(), detail::MemberKey(fn));
    }
    Behaviour(const Behaviour& other) : Component(other) {}

  private:
    friend class Engine;
    void CheckCanStart(const std::string& name) const;
    void StartState(std::shared_ptr<detail::SequenceState> state, std::string name);
    void StopState(const std::shared_ptr<detail::SequenceState>& state);
    const Operation& RequireOperation(std::string_view name) const;

    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
};

}  // namespace lullwick
