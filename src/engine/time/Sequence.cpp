/*
 * Runs coroutines frame by frame. Start lists a state in live_ and runs it to its first wait,
 * where the awaiter calls Suspend to record in that state what it waits for. A ResumeReady pass
 * then goes through the entries in start order and resumes those that Ready lets through. Return,
 * failure and Stop lead to Finish, which destroys the frame but leaves the entry in live_; entries
 * go only at the end of a pass or in Clear, so indices hold while a loop runs.
 */
#include "engine/time/Sequence.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/time/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/base/Log.h"

namespace lullwick {
namespace detail {

// Runs while the coroutine is being suspended. A Wait of 0.5 s begun at game time 2.0 sets until
// to 2.5; untimed kinds leave until alone, and Ready does not read it for them.
void Suspend(SequenceState& s, SequenceState::WaitKind kind, double seconds) {
    const Clock& clock = s.runner->GetClock();
    s.wait = kind;
    s.suspendFrame = clock.FrameCount();
    if (kind == SequenceState::WaitKind::GameTime) s.until = clock.Time() + seconds;
    if (kind == SequenceState::WaitKind::RealTime) s.until = clock.RealTime() + seconds;
}

// The child gets the parent's owner, so StopOwner for that behaviour ends both.
void StartChild(SequenceState& parent, std::shared_ptr<SequenceState> child) {
    parent.runner->Start(std::move(child), parent.owner, parent.name + "/child");
}

}  // namespace detail

using detail::SequenceState;

SequenceRunner::~SequenceRunner() {
    Clear();
}

void SequenceRunner::Clear() {
    for (auto& s : live_) {
        s->stopped = true;
        if (s->handle) std::exchange(s->handle, nullptr).destroy();
    }
    live_.clear();
}

void SequenceRunner::Start(std::shared_ptr<SequenceState> s, Behaviour* owner, std::string name) {
    if (!s || s->started) return;
    s->started = true;
    s->runner = this;
    s->owner = owner;
    s->name = std::move(name);
    // Listed before it runs, so a child started during Resume comes after its parent.
    live_.push_back(s);
    Resume(*s);
}

bool SequenceRunner::Ready(SequenceState& s) {
    if (s.Finished() || s.running) return false;
    // An object marked for destruction gets no further events; its sequences end with it.
    if (s.owner && (s.owner->MarkedForDestroy() || s.owner->Object().MarkedForDestroy()))
        return false;
    // A sequence never resumes in the frame in which it suspended.
    if (clock_.FrameCount() <= s.suspendFrame) return false;
    switch (s.wait) {
        case SequenceState::WaitKind::None:
        case SequenceState::WaitKind::Frame:
            return true;
        case SequenceState::WaitKind::GameTime:
            return clock_.Time() >= s.until - Clock::kEpsilon;
        case SequenceState::WaitKind::RealTime:
            return clock_.RealTime() >= s.until - Clock::kEpsilon;
        case SequenceState::WaitKind::Other:
            // A stopped target ends the wait too, and the waiter's await_resume then throws
            // SequenceStopped. A child awaited directly sits behind its parent in live_, so if it
            // ends in the pass of frame 10, the parent goes on in frame 11.
            return !s.other || s.other->Finished();
        case SequenceState::WaitKind::Until:
            try {
                return s.predicate();
            } catch (...) {
                s.error = std::current_exception();
                Finish(s);
                return false;
            }
    }
    return false;
}

void SequenceRunner::ResumeReady() {
    size_t n = live_.size();  // sequences started during this pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // Copy: a resumed sequence may start others and grow the vector.
        std::shared_ptr<SequenceState> s = live_[i];
        if (Ready(*s)) Resume(*s);
    }
    if (compact_) {
        std::erase_if(live_, [](const auto& s) { return s->Finished(); });
        compact_ = false;
    }
}

void SequenceRunner::Resume(SequenceState& s) {
    // The old wait is cleared before resuming, because the coroutine records its next one inside
    // resume() and clearing afterwards would wipe it.
    s.wait = SequenceState::WaitKind::None;
    s.predicate = nullptr;
    s.other.reset();
    s.running = true;
    s.handle.resume();
    s.running = false;
    // final_suspend suspends, so a returned or failed coroutine still has a frame for done() to
    // read and Finish to destroy.
    if (s.stopped || s.handle.done()) Finish(s);
}

void SequenceRunner::Finish(SequenceState& s) {
    if (!s.stopped) s.done = true;
    if (s.error) {
        std::string where = s.owner ? s.owner->Describe() : std::string("(no owner)");
        try {
            std::rethrow_exception(s.error);
        } catch (const std::exception& e) {
            Log::Error("sequence {} of {} failed: {}", s.name, where, e.what());
        } catch (...) {
            Log::Error("sequence {} of {} failed with an unknown error", s.name, where);
        }
        s.error = nullptr;
        // With hasValue false, Succeeded() is false and awaiting a failed sequence throws
        // SequenceStopped.
        s.hasValue = false;
    }
    if (s.handle) std::exchange(s.handle, nullptr).destroy();
    s.predicate = nullptr;
    s.other.reset();
    compact_ = true;
}

void SequenceRunner::Stop(SequenceState& s) {
    if (s.Finished()) return;
    s.stopped = true;
    // A sequence that stops itself (it deactivated its own object) is destroyed once it has
    // suspended, not while its frame is still executing.
    if (!s.running) Finish(s);
}

void SequenceRunner::StopOwner(const Behaviour* owner) {
    for (size_t i = 0; i < live_.size(); ++i) {
        auto s = live_[i];
        if (s->owner == owner) Stop(*s);
    }
}

// Finished entries stay listed until the next compaction, so live_.size() could count too many.
size_t SequenceRunner::Running() const {
    return std::count_if(live_.begin(), live_.end(), [](const auto& s) { return !s->Finished(); });
}

size_t SequenceRunner::RunningFor(const Behaviour* owner) const {
    return std::count_if(live_.begin(), live_.end(),
                         [owner](const auto& s) { return s->owner == owner && !s->Finished(); });
}

}  // namespace lullwick
