// Delayed calls of named operations ("call ActiveShower in 2 s"), in game time. A call made
// during a frame runs on a later frame, even with no delay.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/content/Operations.h"

namespace lullwick {

class Behaviour;
class Engine;

class DelayedCalls {
  public:
    explicit DelayedCalls(Engine& engine) : engine_(engine) {}

    // interval < 0: once.
    void Add(Behaviour& target, const Operation& op, Arg arg, float delay, float interval);
    void Cancel(const Behaviour& target);
    void Cancel(const Behaviour& target, std::string_view operation);
    bool Pending(const Behaviour& target, std::string_view operation) const;
    // The frame phase.
    void RunDue();
    size_t Count() const { return calls_.size(); }

  private:
    struct Call {
        ComponentRef<Behaviour> target;
        const Operation* op;
        Arg arg;
        double due;
        float interval;
        uint64_t madeInFrame;
        bool cancelled;
    };
    Engine& engine_;
    std::vector<Call> calls_;
};

}  // namespace lullwick
