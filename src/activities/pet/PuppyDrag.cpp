/*
 * Moves a pet-care tool with the finger and switches pointing hands according to a table keyed by
 * the tool's object name. Pressing stores the grab offset, the position and the drawing order;
 * dragging applies the offset; releasing puts position and order back. The table is built once and
 * shared by all tools, and its rows hold both the hint switches and optional hooks for what hints
 * cannot express. A row also decides whether its release switches run before or after
 * ActionUpEvent, which matters when that callback touches the same hints.
 */
#include "activities/pet/PuppyDrag.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "game/base/DragRules.h"

namespace lullwick::pet {

namespace {

using By = HintSwitch::By;

// The switch keeps a view of the name, not a copy, so the text must live as long as the table;
// string literals do.
HintSwitch Show(std::string_view hint, bool ifFound = false) {
    return {true, hint, ifFound};
}
HintSwitch Hide(std::string_view hint, bool ifFound = false) {
    return {false, hint, ifFound};
}
// Tagged hints are always required: Apply throws when no object carries the tag.
HintSwitch ShowTagged(std::string_view tag) {
    return {true, tag, false, By::Tag};
}
HintSwitch HideTagged(std::string_view tag) {
    return {false, tag, false, By::Tag};
}

// The shower pours while it is held: its water (child 0) and the running-water loop.
void Pour(PuppyDrag& d, bool on) {
    // Water and loop are both looked up before either is switched, so a missing sound cannot leave
    // the shower pouring in silence.
    ParticleSystem& water = d.Object().RequireChild(0).Require<ParticleSystem>();
    GameObject* sound = d.GetEngine().Find("ShowerSound");
    if (sound == nullptr) throw MissingReference("no object named 'ShowerSound'");
    AudioSource& loop = sound->Require<AudioSource>();
    if (on) {
        water.Play();
        loop.Play();
    } else {
        water.Stop();
        loop.Stop();
    }
}

// The mite spray hangs under a holder whose child 0 sways beside it and whose child 3 points
// at it: while the spray is held the sway holds and the hand hides.
void HolderHints(PuppyDrag& d, bool held) {
    GameObject* holder = d.Object().Parent();
    if (holder == nullptr)
        throw MissingReference("'" + d.Object().Path() + "' hangs under no holder");
    Engine& engine = d.GetEngine();
    // The sway is paused, not stopped, so on release it carries on from where it was.
    if (held)
        engine.Tweens().Pause(holder->RequireChild(0));
    else
        engine.Tweens().Resume(holder->RequireChild(0));
    holder->RequireChild(3).Require<SpriteRenderer>().SetEnabled(!held);
}

// Reads the counters afresh on pick-up and on release. The pair therefore follows the count at
// that moment: with panel 1 and count 0 it is NailCutterHand and Foot1_1, with count 1 it is
// Foot1_2_1 and Foot1_2.
void NailCutter(PuppyDrag& d, bool pickUp) {
    const auto& counters = drag::Manager<NailCounters>(d.GetEngine(), "nail counters");
    Log::Info("order: {}", counters.NailPanel());
    auto [a, b] = PuppyDrag::NailPair(counters.NailPanel(), counters.CountNail());
    // Counters outside the table give an empty pair, and no hint changes.
    if (a.empty()) return;
    if (pickUp)
        d.OnChangeSprt(a, b);
    else
        d.OnChangeSprt1(a, b);
}

// The hands of a tool that hides one hint and shows another, each only if found, and the
// reverse on release.
PuppyToolRow Swap(std::vector<std::string_view> tools, std::string_view hidden,
                  std::string_view shown) {
    return {std::move(tools),
            {Hide(hidden, true), Show(shown, true)},
            {Show(hidden, true), Hide(shown, true)}};
}

// The fields of a row go by position: tools, pick-up switches, release switches, releaseEarly,
// then the pick-up, early-release and late-release hooks. A row that stops after the switches
// releases late. Keep a tool name in one row, since the lookup takes the first match.
std::vector<PuppyToolRow> MakeTable() {
    std::vector<PuppyToolRow> t;
    // The water stops in the early hook, before the release switches, so a missing hint on release
    // cannot keep it pouring.
    t.push_back({{"shower_Hand"},
                 {ShowTagged("TaskHand"), Hide("Newhand_Shower")},
                 {HideTagged("TaskHand"), Show("Newhand_Shower")},
                 true,
                 [](PuppyDrag& d) { Pour(d, true); },
                 [](PuppyDrag& d) { Pour(d, false); }});
    t.push_back({{"soap_Hand"},
                 {ShowTagged("TaskHand"), Hide("Newhand_Soap")},
                 {HideTagged("TaskHand"), Show("Newhand_Soap")},
                 true});
    t.push_back({{"TableInMouth"},
                 {Hide("Hand (4)"), Show("Hand (5)")},
                 {Show("Hand (4)"), Hide("Hand (5)")},
                 true});
    // The first hint must exist; the two numbered ones may be absent.
    t.push_back(
        {{"droper-2"},
         {Hide("EyeDroperIndi"), Show("EyeDroperIndi (1)", true), Show("EyeDroperIndi (2)", true)},
         {Show("EyeDroperIndi"), Hide("EyeDroperIndi (1)", true), Hide("EyeDroperIndi (2)", true)},
         true});
    // The holder's part of the release comes early, the wound hints' part last.
    t.push_back(
        {{"mites-spray-bottle"},
         {Hide("WoundIndi1_22", true), Show("WoundIndi1_1", true), Show("WoundIndi1_2", true)},
         {Show("WoundIndi1_22", true), Hide("WoundIndi1_1", true), Hide("WoundIndi1_2", true)},
         false,
         [](PuppyDrag& d) { HolderHints(d, true); },
         [](PuppyDrag& d) { HolderHints(d, false); }});
    t.push_back({{"FoodPacket"},
                 {Hide("Hand (2)"), Show("Hand (3)")},
                 {Hide("Hand (3)"), Show("Hand (2)")},
                 true});
    t.push_back({{"MilkTrayObj", "WaterTrayObj", "FoodTrayObj"},
                 {Hide("MilkBowlHand"), Show("Hand (1)")},
                 {Show("MilkBowlHand"), Hide("Hand (1)")},
                 true});
    // From here on the rows leave releaseEarly false, so their hands swap back after
    // ActionUpEvent.
    t.push_back({{"Jug"},
                 {Show("Hand (1)"), Hide("JugBowlHand")},
                 {Hide("Hand (1)"), Show("JugBowlHand")}});
    t.push_back({{"MilkBottle"},
                 {Show("Hand (1)"), Hide("MilkHand")},
                 {Hide("Hand (1)"), Show("MilkHand")}});
    t.push_back({{"MeatTray", "CupCake"},
                 {Show("Hand (1)"), Hide("CupCakeHand")},
                 {Hide("Hand (1)"), Show("CupCakeHand")}});
    t.push_back(Swap({"Injection", "Stamp1"}, "InjectionHand", "Hand (1)"));
    t.push_back({{"Pain_Spray", "WoundCleanerHandler"},
                 {Hide("SprayHand"), Show("TaskHand"), Show("Hand (2)", true)},
                 {Show("SprayHand"), Hide("TaskHand"), Hide("Hand (2)", true)}});
    t.push_back(Swap({"towel"}, "TowelHand", "TaskHand"));
    t.push_back(Swap({"Ear_Cleaner"}, "ClearnerHand", "TaskHand"));
    // The switch lists stay empty because the hints depend on the nail counters, which a fixed row
    // cannot express; the hooks choose the pair at run time.
    PuppyToolRow nails{{"NailCutterHandler"}, {}, {}};
    nails.onPickUp = [](PuppyDrag& d) { NailCutter(d, true); };
    nails.onReleaseLate = [](PuppyDrag& d) { NailCutter(d, false); };
    t.push_back(std::move(nails));
    t.push_back(Swap({"Hair_Brush"}, "HairBrushHand", "Hand (5)"));
    t.push_back(Swap({"Stethoscope"}, "StethoscopHand", "HeartHand"));
    t.push_back(Swap({"Thermometer"}, "ThermometerHand", "Hand (1)"));
    return t;
}

// Null is let through for optional hints; Apply has already thrown for a required one.
void SetSprite(GameObject* hint, bool on) {
    if (hint != nullptr) hint->Require<SpriteRenderer>().SetEnabled(on);
}

}  // namespace

const std::vector<PuppyToolRow>& PuppyToolTable() {
    // Built on the first call and not changed afterwards, so pointers to its rows stay valid until
    // the program ends.
    static const std::vector<PuppyToolRow> table = MakeTable();
    return table;
}

// Compares the whole name, case included, and gives null for a tool in no row; callers must check
// for that.
const PuppyToolRow* PuppyToolRowFor(std::string_view tool) {
    for (const PuppyToolRow& row : PuppyToolTable()) {
        for (std::string_view name : row.tools) {
            if (name == tool) return &row;
        }
    }
    return nullptr;
}

std::pair<std::string_view, std::string_view> PuppyDrag::NailPair(int nailPanel, int countNail) {
    static constexpr std::string_view pairs[2][3][2] = {
        {{"NailCutterHand", "Foot1_1"}, {"Foot1_2_1", "Foot1_2"}, {"Foot1_3_1", "Foot1_3"}},
        {{"NailCutterHand", "Foot2_1"}, {"Foot2_2_2", "Foot2_2"}, {"Foot2_3_2", "Foot2_3"}},
    };
    // Panels count from 1 and nails from 0, and both must be in range before they index the array.
    // Panel 2 with count 1 reads pairs[1][1], which is Foot2_2_2 and Foot2_2.
    if (nailPanel < 1 || nailPanel > 2 || countNail < 0 || countNail > 2) return {};
    const auto& p = pairs[nailPanel - 1][countNail];
    return {p[0], p[1]};
}

void PuppyDrag::Describe(TypeBuilder<PuppyDrag>& t) {
    t.Field("screenPoint", &PuppyDrag::screenPoint)
        .Field("offset", &PuppyDrag::offset)
        .Field("_OldLayer", &PuppyDrag::_OldLayer)
        .Field("_oldPos", &PuppyDrag::_oldPos);
}

// Press and drag both convert at the depth in screenPoint.z; with different depths the stored
// offset would no longer fit and the tool would jump.
Vec3 PuppyDrag::PointerWorld(const PointerEvent& e) const {
    return Camera::ScreenToWorld(GetEngine(), {e.position.x, e.position.y, screenPoint.z});
}

// Works through the list in order and throws at the first required hint that is absent. Switches
// before it have then taken effect and those after it have not.
void PuppyDrag::Apply(const std::vector<HintSwitch>& switches) {
    Engine& engine = GetEngine();
    for (const HintSwitch& s : switches) {
        GameObject* hint = s.by == By::Tag ? engine.FindWithTag(s.hint) : engine.Find(s.hint);
        if (hint == nullptr && !s.ifFound) {
            throw MissingReference(
                std::string(s.by == By::Tag ? "no active object tagged '" : "no object named '") +
                std::string(s.hint) + "' for the tool '" + Object().Name() + "'");
        }
        SetSprite(hint, s.show);
    }
}

void PuppyDrag::OnPointerDown(const PointerEvent& e) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    // Taken before the callback runs, from the tool's position at the moment of the touch. A tool
    // at x 2 grabbed at x 1.5 keeps an offset of 0.5.
    offset = self.Position() - PointerWorld(e);
    if (ActionDownEvent) ActionDownEvent();
    // A tween still running on the tool would fight the finger over its position.
    engine.Tweens().Pause(self);
    // Read after ActionDownEvent, so if the callback moves the tool, release returns it to the new
    // place.
    _oldPos = self.Position();
    if (const PuppyToolRow* row = PuppyToolRowFor(self.Name())) {
        // The hook goes first, so the shower already pours even when one of its hints turns out to
        // be missing.
        if (row->onPickUp) row->onPickUp(*this);
        Apply(row->pickUp);
    }
    if (auto* sprite = self.GetComponent<SpriteRenderer>()) _OldLayer = sprite->sortingOrder;
}

void PuppyDrag::OnPointerDrag(const PointerEvent& e) {
    // Adding the offset keeps the grabbed point under the finger: with an offset of 0.5, a finger
    // at x 3 puts the tool at 3.5.
    Object().SetPosition(PointerWorld(e) + offset);
    if (ActionMoveEvent) ActionMoveEvent();
}

// The order matters: the tool is back in place before any hook, hint or callback runs, then come
// the early hook and switches, ActionUpEvent, the drawing order, and last the late switches and
// hook. An exception on the way skips the steps after it.
void PuppyDrag::OnPointerUp(const PointerEvent&) {
    Engine& engine = GetEngine();
    GameObject& self = Object();
    engine.Tweens().Resume(self);
    self.SetPosition(_oldPos);
    const PuppyToolRow* row = PuppyToolRowFor(self.Name());
    if (row != nullptr) {
        if (row->onReleaseEarly) row->onReleaseEarly(*this);
        if (row->releaseEarly) Apply(row->release);
    }
    engine.GetInput().SetCursorVisible(true);
    if (ActionUpEvent) ActionUpEvent();
    // Comes after the callback, so a drawing order set there is overwritten by the one from
    // pick-up.
    if (auto* sprite = self.GetComponent<SpriteRenderer>()) sprite->sortingOrder = _OldLayer;
    if (row != nullptr) {
        if (!row->releaseEarly) Apply(row->release);
        if (row->onReleaseLate) row->onReleaseLate(*this);
    }
}

// Unlike Apply, this skips a missing name silently, so a nail hint that is absent from the scene
// does not end the handler.
void PuppyDrag::OnChangeSprt(std::string_view a, std::string_view b) {
    SetSprite(GetEngine().Find(a), false);
    SetSprite(GetEngine().Find(b), true);
}

void PuppyDrag::OnChangeSprt1(std::string_view a, std::string_view b) {
    SetSprite(GetEngine().Find(a), true);
    SetSprite(GetEngine().Find(b), false);
}

}  // namespace lullwick::pet
