// A scene's pointing hands, one a step: the hint of the step the child is on shows, every other
// one hides. A hint can be an object switched on and off, a sprite shown and hidden, or an
// animator's bool; it can bring a spoken line, and something more each time it shows (the pet's
// hands bob). While a cover is up (the bath's fog has its own wiping hand) no hint shows, and the
// step's hint comes back when the cover goes.
//
// Where a scene asks for it (RepeatAfter), a hint that is still the current one after that many
// seconds without progress shows and speaks again, and again after as many more. It is off
// unless asked for.
//
// The owner adds its hints in Awake or Start; a copy of an owner starts with no hints, as they
// point into the original's scene.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/time/Sequence.h"

namespace lullwick {

class Behaviour;
class GameObject;

class Hints {
  public:
    enum class Look {
        Active,  // the object switches on and off
        Sprite,  // its sprite shows and hides
        Flag,    // its animator's bool `flag` is set and cleared
    };
    struct Hint {
        ObjectRef object{};   // the hand, or
        std::string name{};   // the name it is found by in the scene (when active) the first time
        Look look = Look::Active;
        std::string flag{};   // for Look::Flag
        std::string voice{};  // a sound object spoken as the hint shows; empty: none
        // Runs each time the hint shows, on its object.
        std::function<void(GameObject&)> onShow{};
    };

    Hints() = default;
    Hints(const Hints&) {}
    Hints& operator=(const Hints&) { return *this; }

    // Whose scene the hints are in; the re-prompt runs as one of its sequences.
    void Attach(Behaviour& owner) { owner_ = &owner; }
    // How a hint's line is spoken; by default the named sound object plays, if the scene has it.
    void SpeakWith(std::function<void(const std::string&)> say) { say_ = std::move(say); }
    size_t Add(Hint hint);
    size_t Size() const { return hints_.size(); }

    // The step's hint: it shows (unless covered) with its line, and every other one hides.
    // A hint that is not in the scene logs a warning and the others still hide.
    void Show(size_t index);
    // No step's hint: all hide.
    void Hide();
    // That one hides; if it was the step's, no step has one now.
    void Hide(size_t index);
    // The child took the tool this hint points at: it goes, if it is the step's. It is still the
    // step's hint: the re-prompt brings it back if the step gets no further.
    void Taken(size_t index);
    std::optional<size_t> Current() const { return current_; }

    // While covered no hint shows; uncovered, the step's comes back (without its line).
    void Cover(bool covered);
    bool Covered() const { return covered_; }

    // Re-prompt the step's hint after `seconds` without progress; 0 (the default) is off.
    void RepeatAfter(float seconds);
    // The child got on with the step: the wait before a re-prompt starts again.
    void Progress() { ++progress_; }

  private:
    GameObject* Find(Hint& hint) const;
    // Shows or hides one; the object when it is there (and shows, if asked to).
    GameObject* Set(size_t index, bool shown);
    // The step's hint shows unless covered, the others hide; the shown one's object.
    GameObject* Apply();
    // Shows the step's hint (alone: hiding the others too), runs its extra and says its line.
    void Prompt(size_t index, bool alone);
    void Watch();
    Sequence<> RepromptAfter(size_t index, unsigned progress, unsigned generation);

    Behaviour* owner_ = nullptr;
    std::function<void(const std::string&)> say_;
    std::vector<Hint> hints_;
    std::optional<size_t> current_;
    bool covered_ = false;
    bool taken_ = false;  // the step's tool is in the child's hand: its hint stays away till re-prompted
    float repeatAfter_ = 0;
    unsigned progress_ = 0;
    unsigned generation_ = 0;  // each Show starts a new wait; older waits end quietly
};

}  // namespace lullwick
