/*
 * Keeps a list of pending operation calls and runs those whose game time has come. Add appends an
 * entry, Cancel only flags entries, and RunDue makes the calls and then erases what is flagged. So
 * the list never shrinks while it is being walked, and an operation may add or cancel calls
 * itself.
 */
#include "engine/time/DelayedCalls.h"

#include "engine/object/Behaviour.h"
#include "engine/Engine.h"

namespace lullwick {

void DelayedCalls::Add(Behaviour& target, const Operation& op, Arg arg, float delay,
                       float interval) {
    const Clock& clock = engine_.GetClock();
    calls_.push_back({target.RefAs<Behaviour>(), &op, std::move(arg), clock.Time() + delay,
                      interval, clock.FrameCount(), false});
}

void DelayedCalls::Cancel(const Behaviour& target) {
    for (auto& c : calls_) {
        if (c.target.Get() == &target) c.cancelled = true;
    }
}

void DelayedCalls::Cancel(const Behaviour& target, std::string_view operation) {
    for (auto& c : calls_) {
        if (c.target.Get() == &target && c.op->name == operation) c.cancelled = true;
    }
}

bool DelayedCalls::Pending(const Behaviour& target, std::string_view operation) const {
    for (const auto& c : calls_) {
        if (!c.cancelled && c.target.Get() == &target && c.op->name == operation) return true;
    }
    return false;
}

void DelayedCalls::RunDue() {
    const Clock& clock = engine_.GetClock();
    size_t n = calls_.size();  // calls made while these run wait for a later frame
    for (size_t i = 0; i < n; ++i) {
        Call& c = calls_[i];
        if (c.cancelled) continue;
        Behaviour* b = c.target.Get();
        if (b == nullptr || b->MarkedForDestroy() || b->Object().MarkedForDestroy()) {
            c.cancelled = true;
            continue;
        }
        // The frame test holds back a call made earlier in this same frame, even one with no
        // delay.
        if (clock.FrameCount() <= c.madeInFrame || clock.Time() < c.due - Clock::kEpsilon) continue;
        if (c.interval < 0) {
            // Flagged before the call runs, so the operation already sees itself as not pending
            // and can schedule itself again.
            c.cancelled = true;
        } else {
            c.due += c.interval;
            // Due at 1.0 with interval 0.5 and the clock at 3.0, the next due time becomes 3.0,
            // not 1.5.
            if (c.due < clock.Time()) c.due = clock.Time();  // never a burst after a long pause
            c.madeInFrame = clock.FrameCount();
        }
        // Copies: the call may add calls and move the vector.
        const Operation* op = c.op;
        Arg arg = c.arg;
        Engine::Guard([&] { op->Call(*b, arg); },
                      [&] { return b->Describe() + " delayed " + op->name; });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace lullwick
