// The drag of the pet-care tools. A tool that carries it (with a collider) follows the finger
// while held and snaps back to where it was picked up when let go. On the way it switches the
// scene's pointing hands for each known tool (PuppyToolTable): while a tool is held, the hand
// that points at the tool hides and the one that points at the place of use shows, and on
// release the two swap back. The shower also pours while it is held.
//
// The hints are expected to exist in a scene that uses a tool, except where a row says "if
// found": a missing one throws MissingReference, and the engine's guard logs it and ends that
// pointer handler. Removing the behaviour mid-hold (as the triggers do when a tool's job is
// done) leaves the tool where it is: it gets no release.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/base/NailCounters.h"

namespace lullwick::pet {

class PuppyDrag;

// One switch of a hint's sprite renderer, by the hint's name (or tag).
struct HintSwitch {
    enum class By { Name, Tag };
    bool show = false;
    std::string_view hint;
    bool ifFound = false;  // an absent hint is skipped instead of failing
    By by = By::Name;
};

// One row of the tool table: what picking up and letting go of these tools show and hide.
struct PuppyToolRow {
    std::vector<std::string_view> tools;
    std::vector<HintSwitch> pickUp, release;
    // When the release switches run: before ActionUpEvent (with the tool just back at its
    // pick-up point), or last, after the drawing order is restored.
    bool releaseEarly = false;
    // What some tools do beyond hints: the shower pours, the mite spray's holder pauses its
    // swaying hint. The early release hook runs before ActionUpEvent, the late one last.
    std::function<void(PuppyDrag&)> onPickUp{}, onReleaseEarly{}, onReleaseLate{};
};

// Every known tool, in table order; a tool that is in no row switches nothing.
const std::vector<PuppyToolRow>& PuppyToolTable();
const PuppyToolRow* PuppyToolRowFor(std::string_view tool);

class PuppyDrag : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PuppyDrag";
    static void Describe(TypeBuilder<PuppyDrag>& t);

    Vec3 screenPoint;  // only z: the depth at which the pointer becomes a world point
    Vec3 offset;       // tool position minus the pointer's world point at pick-up
    std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    int _OldLayer = 100;  // the tool's drawing order at pick-up, restored on release
    Vec3 _oldPos;         // the tool's world position at pick-up

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // If an object named `a` exists its sprite goes off; if one named `b` exists its sprite
    // comes on.
    void OnChangeSprt(std::string_view a, std::string_view b);
    // The reverse: `a` on, `b` off, each only if it exists.
    void OnChangeSprt1(std::string_view a, std::string_view b);

    // The nail pair for these counters: hidden on pick-up, shown on pick-up; both empty for a
    // combination the table has no pair for.
    static std::pair<std::string_view, std::string_view> NailPair(int nailPanel, int countNail);

  private:
    Vec3 PointerWorld(const PointerEvent& e) const;
    void Apply(const std::vector<HintSwitch>& switches);
};

}  // namespace lullwick::pet
