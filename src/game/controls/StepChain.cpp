#include "game/controls/StepChain.h"

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "game/controls/Hints.h"

namespace lullwick {

void StepChain::Attach(Behaviour& owner, Hints* hints) {
    owner_ = &owner;
    hints_ = hints;
}

StepChain& StepChain::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

StepChain& StepChain::Then(std::function<void()> done) {
    done_ = std::move(done);
    return *this;
}

void StepChain::Begin(const Step& step) {
    if (step.begin.empty() || owner_ == nullptr) return;
    // A later begin is a delayed call of the owner, as a hand-written chain would make it: it
    // survives the owner being switched off, and ends with its destruction.
    if (step.after > 0)
        owner_->Invoke(step.begin, step.after);
    else
        owner_->Call(step.begin);
}

void StepChain::Start() {
    row_ = 0;
    if (!steps_.empty()) Begin(steps_.front());
}

bool StepChain::Finish(std::string_view tool) {
    if (Over() || steps_[row_].tool != tool) {
        Log::Warning("{}: the {} step is not the one running ({}); nothing changes",
                     owner_ != nullptr ? owner_->Describe() : std::string("step chain"), tool,
                     Over() ? std::string("all are done") : steps_[row_].tool);
        return false;
    }
    const Step& step = steps_[row_];
    if (hints_ != nullptr && step.hint) hints_->Hide(*step.hint);
    if (step.end) step.end();
    ++row_;
    if (!Over())
        Begin(steps_[row_]);
    else if (done_)
        done_();
    return true;
}

bool StepChain::Passed(std::string_view tool) const {
    for (size_t i = 0; i < row_ && i < steps_.size(); ++i) {
        if (steps_[i].tool == tool) return true;
    }
    return false;
}

}  // namespace lullwick
