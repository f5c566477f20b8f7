// The steps of an activity that offers one tool at a time, as one table run in order: the bath
// (shower, soap, sponge, shower, shampoo, sponge, rinse, germ hunt), the pet bathroom and teeth.
//
// A row names its tool, the owner's operation that brings the step in (`begin`, called when the
// row before it ends, after `after` seconds; the first row's from Start), the step's hint and
// what the tool does on its way out (`end`). Whatever counts the step's work (a tool's trigger)
// calls Finish with the tool's name when the count is reached: the hint goes, `end` runs, and
// the next row begins. When the last row ends, `done` runs. One tool can have several rows (the
// bath's shower comes three times); where it is in the table says what follows it.
//
// A Finish for a tool whose step is not the one running changes nothing and says so in the log:
// a step ends once, and only the running one.
//
// The owner sets the table up in Awake; a copy of an owner starts with an empty table.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lullwick {

class Behaviour;
class Hints;

class StepChain {
  public:
    struct Step {
        std::string tool{};
        std::string begin{};           // an operation of the owner; empty: nothing to call
        float after = 0;               // seconds between the end before and `begin`
        std::optional<size_t> hint{};  // in the owner's Hints; hidden as the step ends
        std::function<void()> end{};
    };

    StepChain() = default;
    StepChain(const StepChain&) {}
    StepChain& operator=(const StepChain&) { return *this; }

    void Attach(Behaviour& owner, Hints* hints = nullptr);
    StepChain& Add(Step step);
    // What runs after the last row's end.
    StepChain& Then(std::function<void()> done);

    // Begins the first row.
    void Start();
    // The running step ends if it is the tool's; false (and a log line) if it is not.
    bool Finish(std::string_view tool);

    // The running row: the one whose end is awaited (its begin may still be to come).
    size_t Row() const { return row_; }
    bool Over() const { return row_ >= steps_.size(); }
    const Step* Current() const { return Over() ? nullptr : &steps_[row_]; }
    const Step* Next() const { return row_ + 1 < steps_.size() ? &steps_[row_ + 1] : nullptr; }
    // A row of that tool has ended.
    bool Passed(std::string_view tool) const;
    size_t Size() const { return steps_.size(); }
    // Puts the chain on a row without running anything: a test, or a scene that starts midway.
    void JumpTo(size_t row) { row_ = row; }

  private:
    void Begin(const Step& step);

    Behaviour* owner_ = nullptr;
    Hints* hints_ = nullptr;
    std::vector<Step> steps_;
    std::function<void()> done_;
    size_t row_ = 0;
};

}  // namespace lullwick
