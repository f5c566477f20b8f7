/*
 * Checks a behaviour's requests and passes them on to the engine's sequence runner and
 * delayed-call list, with this behaviour as the owner. Operations are named by string and looked
 * up in the behaviour's type; an unknown name throws OperationError before anything is started or
 * queued. The running sequences and pending calls are kept by the engine, not here.
 */
#include "engine/object/Behaviour.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace lullwick {

void Behaviour::CheckCanStart(const std::string& name) const {
    // A behaviour that is being destroyed, or whose object is inactive, starts nothing: its
    // sequences would end at once anyway.
    if (MarkedForDestroy() || !Object().ActiveInHierarchy() || Object().MarkedForDestroy()) {
        throw OperationError(fmt::format(
            "cannot start {} on {}: the object is inactive or destroyed", name, Describe()));
    }
}

void Behaviour::StartState(std::shared_ptr<detail::SequenceState> state, std::string name) {
    // An empty state is skipped without an error; the caller still gets a handle, holding nothing.
    if (state) GetEngine().Sequences().Start(std::move(state), this, std::move(name));
}

SequenceHandle<> Behaviour::StartSequence(Sequence<> seq, std::string name) {
    CheckCanStart(name);
    auto state = seq.Release();
    StartState(state, std::move(name));
    return SequenceHandle<>(std::move(state));
}

const Operation& Behaviour::RequireOperation(std::string_view name) const {
    const Operation* op = Type().FindOperation(name);
    if (op == nullptr)
        throw OperationError(fmt::format("{} has no operation '{}'", TypeName(), name));
    return *op;
}

void Behaviour::StartSequence(std::string_view operationName) {
    const Operation& op = RequireOperation(operationName);
    // Refused before the call, so an ordinary operation does not run by mistake.
    if (!op.startsSequence) {
        throw OperationError(
            fmt::format("{}.{} is not a timed sequence", TypeName(), operationName));
    }
    op.Call(*this, {});
}

void Behaviour::StopState(const std::shared_ptr<detail::SequenceState>& state) {
    // An empty handle, or one whose sequence belongs to another behaviour, is ignored: a behaviour
    // stops only its own.
    if (state && state->owner == this) GetEngine().Sequences().Stop(*state);
}

void Behaviour::StopAllSequences() {
    GetEngine().Sequences().StopOwner(this);
}

size_t Behaviour::RunningSequences() const {
    return GetEngine().Sequences().RunningFor(this);
}

void Behaviour::Invoke(std::string_view operation, float delay, Arg arg) {
    const Operation& op = RequireOperation(operation);
    // Checked when the call is booked, not when its delay runs out.
    op.CheckArgument(*this, arg);
    GetEngine().Calls().Add(*this, op, std::move(arg), delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float interval, Arg arg) {
    const Operation& op = RequireOperation(operation);
    op.CheckArgument(*this, arg);
    // Invoke passes -1 for a call that does not repeat, so a negative interval has to be raised to
    // 0 to stay a repeating one.
    GetEngine().Calls().Add(*this, op, std::move(arg), delay, interval < 0 ? 0 : interval);
}

void Behaviour::CancelInvoke() {
    GetEngine().Calls().Cancel(*this);
}
void Behaviour::CancelInvoke(std::string_view operation) {
    GetEngine().Calls().Cancel(*this, operation);
}
bool Behaviour::IsInvoking(std::string_view operation) const {
    return GetEngine().Calls().Pending(*this, operation);
}

void Behaviour::Call(std::string_view operation, Arg arg) {
    RequireOperation(operation).Call(*this, arg);
}

const Clock& Behaviour::Time() const {
    return GetEngine().GetClock();
}
Random& Behaviour::Rand() const {
    return GetEngine().GetRandom();
}

}  // namespace lullwick
