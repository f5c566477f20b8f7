// Timed sequences: C++20 coroutines owned by a behaviour, resumed by the engine once per frame
// between the updates and the tweens. They read top to bottom like the behaviour they describe:
//     co_await Wait(0.8f); MoveSoapIn(); co_await Wait(1.0f); EnableDrag(_Soap);
// A wait ends on the first frame at or after its time, and never in the frame it began. A
// sequence ends when it returns, when its object is deactivated or destroyed, or when its
// behaviour stops it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lullwick {

class Behaviour;
class Clock;
class SequenceRunner;

namespace detail {

struct SequenceState {
    enum class WaitKind { None, GameTime, RealTime, Frame, Until, Other };

    virtual ~SequenceState() = default;
    bool Finished() const { return done || stopped; }

    std::coroutine_handle<> handle;
    SequenceRunner* runner = nullptr;
    Behaviour* owner = nullptr;  // the runner stops a behaviour's sequences before it dies
    std::string name;
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t suspendFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<SequenceState> other;
    bool started = false;
    bool running = false;
    bool done = false;     // returned (or failed)
    bool stopped = false;  // ended from outside before returning
    bool hasValue = false;
    std::exception_ptr error;
};

template <class T>
struct ValueState : SequenceState {
    std::optional<T> value;
};

struct PromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
    std::shared_ptr<SequenceState> state;
};

// Starts `state` under the owner of the sequence that awaits it.
void StartChild(SequenceState& parent, std::shared_ptr<SequenceState> child);
void Suspend(SequenceState& s, SequenceState::WaitKind kind, double seconds);

}  // namespace detail

template <class T>
class SequenceHandle;

// The coroutine type. A Sequence does nothing until a behaviour starts it; then it runs at once
// up to its first wait.
template <class T = void>
class Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : state_(std::move(o.state_)) {}
    Sequence& operator=(Sequence&& o) noexcept {
        Reset();
        state_ = std::move(o.state_);
        return *this;
    }
    ~Sequence() { Reset(); }

    // Hands the coroutine over to a runner; the Sequence is empty afterwards.
    std::shared_ptr<detail::SequenceState> Release() { return std::move(state_); }

    // `co_await Child()` inside another sequence starts the child under the same behaviour and
    // waits for it, yielding its value.
    auto operator co_await() &&;

  private:
    explicit Sequence(std::shared_ptr<detail::SequenceState> s) : state_(std::move(s)) {}
    void Reset() {
        // A sequence that was never started still owns its coroutine frame.
        if (state_ && !state_->started && state_->handle) {
            auto h = std::exchange(state_->handle, nullptr);
            h.destroy();
        }
        state_.reset();
    }
    std::shared_ptr<detail::SequenceState> state_;
};

template <class T>
struct Sequence<T>::promise_type : detail::PromiseBase {
    promise_type() { state = std::make_shared<detail::ValueState<T>>(); }
    Sequence get_return_object() {
        state->handle = Handle::from_promise(*this);
        return Sequence(state);
    }
    void return_value(T v) {
        static_cast<detail::ValueState<T>&>(*state).value = std::move(v);
        state->hasValue = true;
    }
};

template <>
struct Sequence<void>::promise_type : detail::PromiseBase {
    promise_type() { state = std::make_shared<detail::SequenceState>(); }
    Sequence get_return_object() {
        state->handle = Handle::from_promise(*this);
        return Sequence(state);
    }
    void return_void() { state->hasValue = true; }
};

class SequenceStopped : public std::runtime_error {
  public:
    SequenceStopped() : std::runtime_error("the awaited sequence was stopped before it finished") {}
};

// What StartSequence hands back: whether the sequence still runs, and its value once done.
// Awaiting it waits until the sequence has finished.
template <class T = void>
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<detail::SequenceState> s) : state_(std::move(s)) {}

    bool Running() const { return state_ && !state_->Finished(); }
    bool Finished() const { return state_ && state_->Finished(); }
    // Finished by returning (not stopped, not failed).
    bool Succeeded() const { return state_ && state_->done && state_->hasValue; }
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Value() const {
        auto& s = static_cast<detail::ValueState<U>&>(*state_);
        if (!s.value) throw SequenceStopped();
        return *s.value;
    }
    const std::shared_ptr<detail::SequenceState>& State() const { return state_; }

    bool await_ready() const { return !state_ || state_->Finished(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto& me = *h.promise().state;
        me.other = state_;
        detail::Suspend(me, detail::SequenceState::WaitKind::Other, 0);
    }
    T await_resume() const {
        if (!Succeeded()) throw SequenceStopped();
        if constexpr (!std::is_void_v<T>) return Value();
    }

  private:
    std::shared_ptr<detail::SequenceState> state_;
};

namespace detail {

template <class T>
struct ChildAwaiter {
    std::shared_ptr<SequenceState> child;
    SequenceHandle<T> handle;
    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        auto& parent = *h.promise().state;
        handle = SequenceHandle<T>(child);
        StartChild(parent, child);
        if (child->Finished()) return false;  // ran to its end without waiting
        parent.other = child;
        Suspend(parent, SequenceState::WaitKind::Other, 0);
        return true;
    }
    T await_resume() const { return handle.await_resume(); }
};

}  // namespace detail

template <class T>
auto Sequence<T>::operator co_await() && {
    return detail::ChildAwaiter<T>{Release(), {}};
}

// The waits.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Suspend(*h.promise().state, detail::SequenceState::WaitKind::GameTime, seconds);
    }
    void await_resume() const {}
};

// Real seconds, unaffected by the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Suspend(*h.promise().state, detail::SequenceState::WaitKind::RealTime, seconds);
    }
    void await_resume() const {}
};

struct NextFrame {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Suspend(*h.promise().state, detail::SequenceState::WaitKind::Frame, 0);
    }
    void await_resume() const {}
};

// Checked once per frame from the next frame on. The predicate must be named before the
// co_await: g++ 12 destroys a lambda written inside a co_await expression a second time when
// the waiting sequence is stopped, so a captured shared_ptr would be freed under its owner.
//     auto loaded = [load] { return load->IsDone(); };
//     co_await WaitUntil(loaded);
struct WaitUntil {
    template <class F>
    requires std::is_lvalue_reference_v<F> explicit WaitUntil(F&& p) : predicate(p) {}
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto& s = *h.promise().state;
        s.predicate = std::move(predicate);
        detail::Suspend(s, detail::SequenceState::WaitKind::Until, 0);
    }
    void await_resume() const {}
};

// Owns every running sequence of an engine, in the order they were started.
class SequenceRunner {
  public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Attaches the sequence to `owner` and runs it up to its first wait.
    void Start(std::shared_ptr<detail::SequenceState> s, Behaviour* owner, std::string name);
    // The frame phase: resumes every sequence whose wait is over.
    void ResumeReady();
    void Stop(detail::SequenceState& s);
    void StopOwner(const Behaviour* owner);
    size_t Running() const;
    size_t RunningFor(const Behaviour* owner) const;
    // Destroys every coroutine frame without resuming it (engine shutdown).
    void Clear();
    const Clock& GetClock() const { return clock_; }

  private:
    bool Ready(detail::SequenceState& s);
    void Resume(detail::SequenceState& s);
    void Finish(detail::SequenceState& s);

    const Clock& clock_;
    std::vector<std::shared_ptr<detail::SequenceState>> live_;
    bool compact_ = false;
};

}  // namespace lullwick
