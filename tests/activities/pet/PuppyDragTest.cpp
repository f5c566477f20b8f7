/*
 * Checks the drag component shared by the pet-care tools: picking up, following the pointer,
 * returning on release, and the hints and effects each tool switches on the way. DragWorld builds
 * a small scene around one tool, whose name selects its behaviour, and feeds it pointer events
 * with a frame after each. Cases create the hints after the tool has started, so the drag has to
 * find them at pick-up. Most cases then follow press, move and release in that order and compare
 * the sprites, sounds, position or events with what that tool should do.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/pet/PuppyDrag.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "support/GameWorld.h"

namespace lullwick::test {
using namespace lullwick::pet;
namespace {

// The colouring book's counters, as the nail cutter's hints read them.
class FakeNails : public Behaviour, public NailCounters {
  public:
    static constexpr std::string_view kTypeName = "FakeNails";
    // Plain fields, so a case can set the foot and the number of nails done before the press that
    // reads them.
    int panel = 1, count = 0;
    int NailPanel() const override { return panel; }
    int CountNail() const override { return count; }
};

// A camera, a tool under a holder with four children (the mite spray's), the shower's water
// and sound, and whichever hints a case names, each with its sprite on or off.
struct DragWorld {
    // The tool is placed as the holder's second child because the mite spray works on its
    // siblings: child 0 sways and child 3 is the pointing hand. Passing withSprite as false takes
    // the tool's sprite away, for the case that must drag without one.
    explicit DragWorld(std::string tool, bool withSprite = true) {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("PetDragTest", 3));
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // Stands the camera back from the z = 0 plane in which the tool lies and the pointer
        // positions are given.
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        holder = &e.CreateObject("Holder");
        for (int i = 0; i < 4; ++i) {
            GameObject& c = e.CreateObject("HolderChild" + std::to_string(i));
            c.SetParent(holder);
            c.AddComponent<SpriteRenderer>();
            if (i == 1) toolObject = &c;
        }
        toolObject->SetName(tool);
        toolObject->SetPosition(kStart);
        if (!withSprite)
            toolObject->RemoveComponent<SpriteRenderer>();
        else
            toolObject->Require<SpriteRenderer>().sortingOrder = 7;
        toolObject->AddComponent<BoxCollider2D>().size = {1, 1};
        GameObject& water = e.CreateObject("Water");
        water.SetParent(toolObject);
        // The water must be the tool's first child, since Water() below finds it by that index.
        water.AddComponent<ParticleSystem>().playOnAwake = false;
        e.CreateObject("ShowerSound").AddComponent<AudioSource>().clip = "water.ogg";
        nails = &e.CreateObject("Nails").AddComponent<FakeNails>();
        // Added last, so the water, the sound and the nail counters are already there when the
        // drag starts in the frame below.
        drag = &toolObject->AddComponent<PuppyDrag>();
        e.Frame();
        // Gives each case a dry start, so that running water can be put down to the pick-up.
        Water().Stop();
    }
    GameObject& Hint(const std::string& name, bool on, bool tagged = false) {
        // A tagged hint gets a different object name, for example TaggedTaskHand with the tag
        // TaskHand. A lookup by name then fails, and the case passes only if the tool searches by
        // tag.
        GameObject& h = w.E().CreateObject(tagged ? "Tagged" + name : name);
        if (tagged) h.SetTag(name);
        h.AddComponent<SpriteRenderer>().SetEnabled(on);
        return h;
    }
    bool Shown(const std::string& name) {
        GameObject* o = w.E().Find(name);
        // Tries the name first and then the tag, so one call serves both kinds of hint. A hint the
        // case did not create leaves a null pointer here, so ask only about existing ones.
        if (o == nullptr) o = w.E().FindWithTag(name);
        return o->Require<SpriteRenderer>().Enabled();
    }
    void Press() {
        // Presses the middle of the tool, so there is no grab offset and the tool's position
        // should equal the pointer's while it is held.
        w.Down(kStart);
        w.E().Frame();
    }
    void MoveTo(Vec3 p) {
        w.Move(p);
        w.E().Frame();
    }
    void Release(Vec3 p) {
        w.Up(p);
        w.E().Frame();
    }
    ParticleSystem& Water() { return toolObject->RequireChild(0).Require<ParticleSystem>(); }
    AudioSource& Sound() { return w.E().Find("ShowerSound")->Require<AudioSource>(); }

    // The tool's box measures 1 by 1 around this point, from 0.5 to 1.5 across and from 0 to 1 up,
    // so a press here hits it.
    static constexpr Vec3 kStart{1, 0.5f, 0};
    GameWorld w;
    GameObject* holder = nullptr;
    GameObject* toolObject = nullptr;
    FakeNails* nails = nullptr;
    PuppyDrag* drag = nullptr;
};

// A single flag describes both states, because the release is expected to reverse the pick-up.
struct HintCase {
    std::string name;
    bool shownWhileHeld;
    bool tagged = false;
};

// Every tool of the table: which hints show while it is held; on release each is the reverse.
const std::vector<std::pair<std::vector<const char*>, std::vector<HintCase>>>& ToolCases() {
    // Each row pairs the tools that share a rule with their hints, so a new tool with the same
    // hints needs just its name added to the first list.
    static const std::vector<std::pair<std::vector<const char*>, std::vector<HintCase>>> cases = {
        {{"shower_Hand"}, {{"TaskHand", true, true}, {"Newhand_Shower", false}}},
        {{"soap_Hand"}, {{"TaskHand", true, true}, {"Newhand_Soap", false}}},
        {{"TableInMouth"}, {{"Hand (4)", false}, {"Hand (5)", true}}},
        {{"droper-2"},
         {{"EyeDroperIndi", false}, {"EyeDroperIndi (1)", true}, {"EyeDroperIndi (2)", true}}},
        {{"mites-spray-bottle"},
         {{"WoundIndi1_22", false}, {"WoundIndi1_1", true}, {"WoundIndi1_2", true}}},
        {{"FoodPacket"}, {{"Hand (2)", false}, {"Hand (3)", true}}},
        {{"MilkTrayObj", "WaterTrayObj", "FoodTrayObj"},
         {{"MilkBowlHand", false}, {"Hand (1)", true}}},
        {{"Jug"}, {{"Hand (1)", true}, {"JugBowlHand", false}}},
        {{"MilkBottle"}, {{"Hand (1)", true}, {"MilkHand", false}}},
        {{"MeatTray", "CupCake"}, {{"Hand (1)", true}, {"CupCakeHand", false}}},
        {{"Injection", "Stamp1"}, {{"InjectionHand", false}, {"Hand (1)", true}}},
        {{"Pain_Spray", "WoundCleanerHandler"},
         {{"SprayHand", false}, {"TaskHand", true}, {"Hand (2)", true}}},
        {{"towel"}, {{"TowelHand", false}, {"TaskHand", true}}},
        {{"Ear_Cleaner"}, {{"ClearnerHand", false}, {"TaskHand", true}}},
        {{"NailCutterHandler"}, {{"NailCutterHand", false}, {"Foot1_1", true}}},
        {{"Hair_Brush"}, {{"HairBrushHand", false}, {"Hand (5)", true}}},
        {{"Stethoscope"}, {{"StethoscopHand", false}, {"HeartHand", true}}},
        {{"Thermometer"}, {{"ThermometerHand", false}, {"Hand (1)", true}}},
    };
    return cases;
}

TEST(PuppyDrag, EveryToolSwitchesItsHintsOnPickUpAndSwitchesThemBackOnRelease) {
    for (const auto& [tools, hints] : ToolCases()) {
        for (const char* tool : tools) {
            SCOPED_TRACE(tool);
            DragWorld d(tool);
            // Each hint starts in the opposite of its held state. One that the tool fails to
            // switch is then caught at pick-up instead of passing by luck.
            for (const HintCase& h : hints) d.Hint(h.name, !h.shownWhileHeld, h.tagged);
            d.Press();
            for (const HintCase& h : hints)
                EXPECT_EQ(d.Shown(h.name), h.shownWhileHeld) << h.name << " while held";
            d.MoveTo({-2, 1, 0});
            d.Release({-2, 1, 0});
            for (const HintCase& h : hints)
                EXPECT_EQ(d.Shown(h.name), !h.shownWhileHeld) << h.name << " after release";
            EXPECT_FALSE(d.w.log.Contains("caught")) << "no hint was missing";
        }
    }
}

TEST(PuppyDrag, IfFoundHintsMayBeAbsentButTheOthersMustExist) {
    // Only the hints the table looks up first are left out: the tool still drags and returns.
    for (const char* tool : {"droper-2", "mites-spray-bottle", "Injection", "towel", "Hair_Brush",
                             "Stethoscope", "Thermometer", "Pain_Spray"}) {
        SCOPED_TRACE(tool);
        DragWorld d(tool);
        // These two tools look up some of their hints without allowing for their absence, so those
        // hints are supplied and just the optional ones are left out.
        if (std::string(tool) == "droper-2") d.Hint("EyeDroperIndi", true);
        if (std::string(tool) == "Pain_Spray") d.Hint("SprayHand", true), d.Hint("TaskHand", false);
        LogCapture log;
        d.Press();
        d.MoveTo({-2, 1, 0});
        EXPECT_NEAR(d.toolObject->Position().x, -2, 1e-4f);
        d.Release({-2, 1, 0});
        // Even with hints absent, the release has to run through to the return to the starting
        // point.
        EXPECT_NEAR(d.toolObject->Position().x, DragWorld::kStart.x, 1e-5f);
        EXPECT_EQ(log.Count("MissingReference"), 0u);
        EXPECT_EQ(log.Count("no object named"), 0u);
    }
    // A hint the table expects, missing, stops the pick-up with a log line naming it.
    DragWorld d("Jug");
    // The first of the Jug's two hints exists, so the log line must come from the second.
    d.Hint("Hand (1)", false);
    d.Press();
    EXPECT_TRUE(d.w.log.Contains("JugBowlHand")) << "the engine's guard names the missing hint";
}

TEST(PuppyDrag, TheShowerPoursExactlyWhileItIsHeld) {
    DragWorld d("shower_Hand");
    d.Hint("TaskHand", false, true);
    d.Hint("Newhand_Shower", true);
    EXPECT_FALSE(d.Water().IsPlaying());
    d.Press();
    EXPECT_TRUE(d.Water().IsPlaying());
    EXPECT_TRUE(d.Sound().IsPlaying());
    d.MoveTo({-1, 0, 0});
    EXPECT_TRUE(d.Water().IsPlaying());
    d.Release({-1, 0, 0});
    EXPECT_FALSE(d.Water().IsPlaying());
    EXPECT_FALSE(d.Sound().IsPlaying());
}

TEST(PuppyDrag, TheMiteSprayHoldsItsHoldersSwayAndHidesItsHandWhileHeld) {
    DragWorld d("mites-spray-bottle");
    GameObject& sway = d.holder->RequireChild(0);
    GameObject& hand = d.holder->RequireChild(3);
    TweenParams turn;
    turn.z = 90, turn.time = 1;
    // A linear turn of 90 degrees in one second makes the angles easy to follow: about 18 after
    // the 0.2 seconds that pass before the press.
    d.w.E().Tweens().RotateTo(sway, turn.WithEase(Ease::Linear));
    d.w.E().Advance(0.2);
    d.Press();
    float held = sway.EulerAngles().z;
    d.w.E().Advance(0.3);
    EXPECT_FLOAT_EQ(sway.EulerAngles().z, held) << "the sway holds";
    EXPECT_FALSE(hand.Require<SpriteRenderer>().Enabled());
    d.Release(DragWorld::kStart);
    // Had the sway kept running while held, the angle would have moved by 27 degrees. It holds at
    // about 18 and reaches about 45 after the release, well over the 10 degree margin.
    d.w.E().Advance(0.3);
    EXPECT_GT(sway.EulerAngles().z, held + 10) << "and goes on";
    EXPECT_TRUE(hand.Require<SpriteRenderer>().Enabled());
}

TEST(PuppyDrag, TheNailCutterSwitchesThePairOfItsFootAndCount) {
    // The pair depends on both the foot and the nails already cut. The hidden hint goes off at
    // pick-up and comes back on release, and the shown one does the reverse.
    struct Case {
        int panel, count;
        const char *hidden, *shown;  // null: nothing switches
    };
    // With three nails done there is no next nail to point at, so those two rows expect no hint to
    // change.
    const Case cases[] = {
        {1, 0, "NailCutterHand", "Foot1_1"},
        {1, 1, "Foot1_2_1", "Foot1_2"},
        {1, 2, "Foot1_3_1", "Foot1_3"},
        {2, 0, "NailCutterHand", "Foot2_1"},
        {2, 1, "Foot2_2_2", "Foot2_2"},
        {2, 2, "Foot2_3_2", "Foot2_3"},
        {1, 3, nullptr, nullptr},
        {2, 3, nullptr, nullptr},
    };
    // The hints of both feet are present in each case, so switching one that belongs to another
    // foot or count is noticed.
    const char* every[] = {"NailCutterHand", "Foot1_1",   "Foot1_2_1", "Foot1_2",
                           "Foot1_3_1",      "Foot1_3",   "Foot2_1",   "Foot2_2_2",
                           "Foot2_2",        "Foot2_3_2", "Foot2_3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.panel << ", nails " << c.count);
        DragWorld d("NailCutterHandler");
        d.nails->panel = c.panel, d.nails->count = c.count;
        // Each hint starts the opposite of how it would be switched on pick-up.
        for (const char* h : every) d.Hint(h, c.hidden != nullptr && std::string(h) == c.hidden);
        d.Press();
        for (const char* h : every) {
            // The null check has to come first, because comparing a std::string with a null
            // pointer is undefined.
            bool want = c.shown != nullptr && std::string(h) == c.shown;
            EXPECT_EQ(d.Shown(h), want) << h << " while held";
        }
        // This line is expected for all rows, including those where no hint switches.
        EXPECT_TRUE(d.w.log.Contains("order: " + std::to_string(c.panel)));
        d.Release(DragWorld::kStart);
        for (const char* h : every) {
            bool want = c.hidden != nullptr && std::string(h) == c.hidden;
            EXPECT_EQ(d.Shown(h), want) << h << " after release";
        }
    }
}

TEST(PuppyDrag, ReleaseReturnsToThePickUpPointWhateverMovedTheToolMeanwhile) {
    DragWorld d("Bone");
    d.Press();
    d.MoveTo({-3, 2, 0});
    d.w.E().Tweens().MoveTo(*d.toolObject, TweenParams::To2D({5, -2}, 0.2f));
    // 0.3 seconds outlasts the 0.2 second move, so the tween has finished before the position is
    // set by hand below. Neither may shift the point the tool returns to.
    d.w.E().Advance(0.3);
    d.toolObject->SetPosition({7, 3, 0});
    d.Release({-3, 2, 0});
    // The return uses the place remembered from the pick-up. Undoing the pointer's travel from (7,
    // 3) would end somewhere else.
    EXPECT_NEAR(d.toolObject->Position().x, DragWorld::kStart.x, 1e-5f);
    EXPECT_NEAR(d.toolObject->Position().y, DragWorld::kStart.y, 1e-5f);
    EXPECT_EQ(d.toolObject->Require<SpriteRenderer>().sortingOrder, 7)
        << "its drawing order is kept";
}

TEST(PuppyDrag, RemovedMidHoldTheToolStaysAndNoReleaseEffectRuns) {
    DragWorld d("shower_Hand");
    d.Hint("TaskHand", false, true);
    d.Hint("Newhand_Shower", true);
    int ups = 0;
    d.drag->ActionUpEvent = [&] { ++ups; };
    d.Press();
    d.MoveTo({-2, -1, 0});
    d.toolObject->RemoveComponent<PuppyDrag>();
    // Lets the removal take effect before the finger lifts. From here on the drag pointer held by
    // the fixture must not be used.
    d.w.E().Frame();
    d.Release({-2, -1, 0});
    EXPECT_NEAR(d.toolObject->Position().x, -2, 1e-4f);
    EXPECT_EQ(ups, 0);
    EXPECT_TRUE(d.Water().IsPlaying())
        << "nothing stopped the water: the bath's MoveOutShower must";
    // The hint keeps its held state, since switching it back is part of the release that did not
    // run.
    EXPECT_FALSE(d.Shown("Newhand_Shower"));
}

TEST(PuppyDrag, AToolWithoutASpriteStillDragsAndRaisesItsEvents) {
    DragWorld d("Bone", false);
    std::vector<std::string> events;
    d.drag->ActionDownEvent = [&] { events.push_back("down"); };
    d.drag->ActionMoveEvent = [&] { events.push_back("move"); };
    d.drag->ActionUpEvent = [&] { events.push_back("up"); };
    d.Press();
    d.MoveTo({-1.5f, 1, 0});
    EXPECT_NEAR(d.toolObject->Position().x, -1.5f, 1e-4f);
    d.Release({-1.5f, 1, 0});
    EXPECT_NEAR(d.toolObject->Position().x, DragWorld::kStart.x, 1e-5f);
    // Guards the index below. Several moves may be reported, so the test fixes the first two
    // events and the last one and not the exact number.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "down");
    EXPECT_EQ(events[1], "move");
    EXPECT_EQ(events.back(), "up");
}

}  // namespace
}  // namespace lullwick::test
