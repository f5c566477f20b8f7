/*
 * Plays the room-cleaning activity in its real scene with a simulated finger and checks what a
 * child would see: toys carried to their spots, then the door, then tools that must come in order.
 * A Room loads the scene and offers carries, taps and tool touches; the tests read back positions,
 * colours, counters and log lines. Time moves on only when a test runs frames or seconds, so the
 * waits between steps are part of what is tested. Most tool tests reach the grid through ToGrid,
 * while the fading test calls the trigger handlers on a freshly loaded room.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/cleaning/RoomCleanCollider.h"
#include "activities/cleaning/RoomCleaningManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Drag.h"
#include "game/base/GameManager.h"
#include "game/base/SoundHalper.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using cleaning::RoomCleanCollider;
using M = cleaning::RoomCleaningManager;

// The real room, loaded as the game loads it.
struct Room {
    Room() { Load(); }
    // Can be called again in the same world to enter the room a second time. The manager is looked
    // up afresh after the first frame, so m follows the room just loaded.
    void Load() {
        w.Load("RoomCleaning");
        w.E().Frame();
        m = M::Current(w.E());
    }
    void Run(double s) { w.E().Advance(s); }
    // Past the intro: the spots take toys.
    void PastIntro() { Run(6.5); }
    GameObject* Get(std::string_view name) { return w.E().Find(name); }
    GameObject& At(std::string_view path) { return w.AtPath(path); }
    int Coins() { return w.Settings().GetInt("TotalCoin"); }
    // Counts over the whole life of the world, reloads included, so a test that wants one step's
    // share takes a count before the step and subtracts it.
    size_t Said(std::string_view line) { return w.log.Count("SoundObj name: " + std::string(line)); }
    int Placed() { return GameManager::Of(w.E())._ArrangeToyCounter; }

    // A finger carries `what` onto `where` and lets go there.
    void Carry(GameObject& what, Vec3 to) {
        // The start is copied before the press, because the object follows the finger and its own
        // position would change under the sum below.
        Vec3 from = what.Position();
        w.Down(from);
        w.E().Frame();
        // Twelve small moves with a frame after each, so that the drag passes through the points
        // between instead of jumping. Step 1 is a twelfth of the way, step 6 is half way, and step
        // 12 lands on the target.
        for (int i = 1; i <= 12; ++i) {
            w.Move(from + (to - from) * (i / 12.0f));
            w.E().Frame();
        }
        w.Up(to);
        Run(0.5);
    }
    void Carry(int toy, int spot) {
        // The toy must still be in the room: one that was put away is no longer found, and its
        // null pointer would be dereferenced here.
        Carry(*Get("ToyPic" + std::to_string(toy)), Get("toy_Arr" + std::to_string(spot))->Position());
    }
    void Tap(GameObject& o) {
        // Press and release get a frame each, so the press is handled before the finger is gone.
        w.Down(o.Position());
        w.E().Frame();
        w.Up(o.Position());
        w.E().Frame();
    }
    // All nine toys home, the door pressed and the grid in, with the vacuum's slot open.
    void ToGrid() {
        PastIntro();
        // Every toy goes to the spot with its own number; the door does nothing until the last is
        // home, so this loop has to come before the tap.
        for (int i = 1; i <= M::kToys; ++i) Carry(i, i);
        Tap(*Get("OpenDoor"));
        Run(2.5);
    }
    // One touch of a tool's trigger on a patch: the contact begins and ends.
    void Touch(std::string_view trigger, GameObject& patch) {
        // Calls the handlers directly, without physics, so the tool need not be moved over the
        // patch or even be out of its slot.
        auto& rules = Get(trigger)->Require<RoomCleanCollider>();
        Collider2D& box = *patch.GetComponent<Collider2D>();
        rules.OnTriggerEnter(box);
        rules.OnTriggerExit(box);
    }
    // Touches until the patch's box goes off; how many it took.
    int Finish(std::string_view trigger, GameObject& patch) {
        int n = 0;
        // The limit of 50 ends the loop if a patch never goes off, so the test fails in its checks
        // and does not hang. A patch already off gives 0.
        while (patch.GetComponent<Collider2D>()->Enabled() && n < 50) {
            Touch(trigger, patch);
            ++n;
        }
        return n;
    }
    // A tool's job is over when both its patches are finished, so this is what makes the tool
    // leave.
    void FinishPair(std::string_view trigger, std::string_view firstPath, std::string_view secondPath) {
        Finish(trigger, At(firstPath));
        Finish(trigger, At(secondPath));
    }

    GameWorld w;
    M* m = nullptr;
};

TEST(RoomCleaning, AToyGoesOnlyOntoItsOwnSpotAndOnlyOnceTheIntroIsOver) {
    Room r;
    // Two seconds in, well inside the intro; the carry that follows must fail for lack of an open
    // spot, not because the toy is wrong.
    r.Run(2);
    // The spots blink during the intro, but their boxes are still off.
    r.Carry(3, 3);
    EXPECT_NE(r.Get("ToyPic3"), nullptr);
    EXPECT_EQ(r.Placed(), 0);
    r.PastIntro();
    struct Case {
        int toy, spot;
        bool placed;
    };
    // The wrong spot comes first because the right one uses the toy up. Toy 3 is let go on spot 5
    // and must survive, then the same toy goes onto spot 3.
    for (Case c : {Case{3, 5, false}, Case{3, 3, true}}) {
        SCOPED_TRACE("toy " + std::to_string(c.toy) + " on spot " + std::to_string(c.spot));
        // Read anew for each case, so the second case measures its own coin and not the sum of
        // both.
        const int coins = r.Coins();
        r.Carry(c.toy, c.spot);
        r.Run(3);
        EXPECT_EQ(r.Get("ToyPic3") == nullptr, c.placed);
        EXPECT_FLOAT_EQ(r.Get("toy_Arr" + std::to_string(c.spot))->Require<SpriteRenderer>().color.a,
                        c.placed ? 1.0f : 0.0f);
        EXPECT_EQ(r.Placed(), c.placed ? 1 : 0);
        EXPECT_EQ(r.Coins(), coins + (c.placed ? 1 : 0)) << "a star pair for a toy put away";
    }
}

TEST(RoomCleaning, PraiseComesAtThreeSixAndNineAndTheDoorOpensOnlyAfterTheNinth) {
    Room r;
    r.PastIntro();
    // The count grows over the run, so the loop compares it before and after each toy: the
    // difference is 1 for toys 3, 6 and 9 and 0 for the rest.
    auto praised = [&] { return r.w.log.Count("SoundObj name: goodJob"); };
    for (int i = 1; i <= M::kToys; ++i) {
        size_t before = praised();
        if (i == M::kToys) {
            // Before the ninth the door is a door: a press does nothing.
            r.Tap(*r.Get("OpenDoor"));
            EXPECT_FALSE(r.At("CloseDoor").ActiveSelf());
        }
        r.Carry(i, i);
        r.Run(2);
        EXPECT_EQ(praised() - before, (i % 3 == 0) ? 1u : 0u) << "toy " << i;
    }
    EXPECT_TRUE(r.w.log.Contains("Do Next"));
    EXPECT_TRUE(r.At("DoorHint").ActiveSelf());
    EXPECT_EQ(r.Said("open the door"), 1u) << "said after the praise, not over it";
    r.Tap(*r.Get("OpenDoor"));
    EXPECT_TRUE(r.At("CloseDoor").ActiveSelf());
    EXPECT_FALSE(r.At("DoorHint").ActiveSelf());
    // Time for the grid to slide in; its place and the spoken line are both checked at the end of
    // it.
    r.Run(2.5);
    EXPECT_NEAR(r.Get("Grid")->Position().x, r.m->_GridInX, 1e-3f);
    EXPECT_EQ(r.Said("now clean he dust"), 1u);

    // The room again in the same run counts its toys from 0.
    r.Load();
    EXPECT_EQ(r.Placed(), 0);
    r.PastIntro();
    r.Carry(1, 1);
    EXPECT_EQ(r.Placed(), 1);
}

TEST(RoomCleaning, TheToolsComeOneAfterTheOtherAndTheClothSlotWaitsForTheVacuum) {
    Room r;
    r.ToGrid();
    GameObject& cloth = *r.Get("Dustingcloth");
    // The cloth's resting place is kept so that a tap on a shut slot can be shown to have moved
    // nothing.
    const float waiting = cloth.Position().x;
    r.Tap(r.At("Grid/Slot2"));
    r.Run(1);
    EXPECT_FLOAT_EQ(cloth.Position().x, waiting) << "the cloth's slot is shut";
    r.Tap(r.At("Grid/Slot1"));
    r.Run(1);
    EXPECT_NEAR(r.Get("vacumeCleaner")->Position().x, r.m->_ToolInX, 1e-3f);
    EXPECT_TRUE(r.At("vacumeCleaner/Hint").ActiveSelf());
    r.FinishPair("CleanerTrigger", "Floor/Near/FloorDust", "Floor/Far/FloorDust");
    r.Tap(r.At("Grid/Slot2"));
    // Half a second falls inside the wait after the vacuum, so the tap must be ignored. The
    // further second below takes the total past the wait, and the same tap then brings the cloth
    // in.
    r.Run(0.5);
    EXPECT_FLOAT_EQ(cloth.Position().x, waiting) << "still shut until a second after the vacuum left";
    r.Run(1);
    r.Tap(r.At("Grid/Slot2"));
    r.Run(1);
    EXPECT_NEAR(cloth.Position().x, r.m->_ToolInX, 1e-3f);
    EXPECT_EQ(r.m->Steps().Row(), M::kClothRow);
}

TEST(RoomCleaning, EachPatchFadesStepByStepAndItsSoundPlaysOncePerTouch) {
    struct Case {
        const char* trigger;
        const char* patch;
        const char* other;  // the tool's second patch
        const char* sound;  // empty: the vacuum is silent
        int touches;        // the last one finishes the patch
        const char* finished;
    };
    const Case cases[] = {
        {"CleanerTrigger", "Floor/Near/FloorDust", "Floor/Far/FloorDust", "", 11, "_FloorDust Complete"},
        {"DustTrigger", "TableTop/Left/TabelDust", "TableTop/Right/TabelDust", "DustREmovSound", 11,
         "_TableDust Complete"},
        {"SpiderTrigger", "Webs/WebHigh/SpiderThread", "Webs/WebLow/SpiderThread", "SpiderCleanerSnd", 7,
         "_SpiderDust Complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // Each case gets a fresh room, so log counts start from zero and no patch carries touches
        // over from another tool.
        Room r;
        GameObject& patch = r.At(c.patch);
        Collider2D& box = *patch.GetComponent<Collider2D>();
        Collider2D& other = *r.At(c.other).GetComponent<Collider2D>();
        auto& rules = r.Get(c.trigger)->Require<RoomCleanCollider>();
        // One touch across both patches: the sound once, until the trigger leaves one of them.
        rules.OnTriggerEnter(other);
        rules.OnTriggerEnter(box);
        if (*c.sound != '\0') {
            EXPECT_EQ(r.Said(c.sound), 1u);
        }
        rules.OnTriggerExit(other);
        rules.OnTriggerExit(box);
        // The shared touch above was the first, so this loop stops one short of the end. With 11
        // touches it runs i = 2 to 10, nine more, which makes ten; the eleventh comes after the
        // checks.
        for (int i = 2; i < c.touches; ++i) r.Touch(c.trigger, patch);
        EXPECT_TRUE(box.Enabled()) << "one touch short";
        // The patch is already invisible before its last touch, so its box, not its alpha, tells
        // whether it is finished. The small tolerance allows for rounding in the repeated float
        // steps.
        EXPECT_LE(patch.Require<SpriteRenderer>().color.a, 1e-6f) << "it looks gone already";
        EXPECT_FALSE(r.w.log.Contains(c.finished));
        r.Touch(c.trigger, patch);
        EXPECT_FALSE(box.Enabled());
        EXPECT_EQ(r.w.log.Count(c.finished), 1u);
        if (*c.sound != '\0') {
            EXPECT_EQ(r.Said(c.sound), static_cast<size_t>(c.touches));
        }
    }
}

TEST(RoomCleaning, AToolFinishedWhileHeldLosesItsDragAndLeavesWithoutFlyingBack) {
    Room r;
    r.ToGrid();
    r.Tap(r.At("Grid/Slot1"));
    r.Run(1);
    GameObject& vacuum = *r.Get("vacumeCleaner");
    AudioSource& hum = *SoundHalper::SourceOf(r.w.E(), "vacuum_loop");
    // A point away from the pick-up place, so that flying back and leaving end in clearly
    // different positions.
    const Vec3 held = vacuum.Position() + Vec3{-2, 0.3f, 0};
    r.w.Down(vacuum.Position());
    r.w.E().Frame();
    r.w.Move(held);
    r.w.E().Frame();
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_FALSE(r.At("vacumeCleaner/Hint").ActiveSelf()) << "its hand goes as it is taken";
    // The patches are finished while the finger is still down. The drag must go at that moment, or
    // the release below would still act on the tool.
    r.FinishPair("CleanerTrigger", "Floor/Near/FloorDust", "Floor/Far/FloorDust");
    EXPECT_EQ(vacuum.GetComponent<Drag>(), nullptr);
    EXPECT_FALSE(hum.IsPlaying());
    r.w.Up(held);
    r.Run(1.2);
    EXPECT_NEAR(vacuum.Position().x, r.m->_ToolOutX, 1e-3f) << "gone, not back at its pick-up point";
    EXPECT_EQ(r.w.log.Count("SoundObj name: JUmpItemSnd"), 1u);
}

TEST(RoomCleaning, TheCoinRainComesTwoSecondsAfterTheSecondSpiderThread) {
    Room r;
    r.ToGrid();
    r.Tap(r.At("Grid/Slot1"));
    r.Run(1);
    r.FinishPair("CleanerTrigger", "Floor/Near/FloorDust", "Floor/Far/FloorDust");
    // Longer than the second for which the next slot stays shut; without it the tap on the slot
    // would be ignored.
    r.Run(1.5);
    r.Tap(r.At("Grid/Slot2"));
    r.Run(1);
    r.FinishPair("DustTrigger", "TableTop/Left/TabelDust", "TableTop/Right/TabelDust");
    r.Run(1.5);
    r.Tap(r.At("Grid/Slot3"));
    r.Run(1);
    // Taken after the earlier tools have left, so any difference comes from the web remover.
    const size_t jumps = r.w.log.Count("SoundObj name: JUmpItemSnd");
    r.FinishPair("SpiderTrigger", "Webs/WebHigh/SpiderThread", "Webs/WebLow/SpiderThread");
    EXPECT_EQ(r.w.log.Count("SoundObj name: JUmpItemSnd"), jumps) << "the web remover leaves silently";
    GameObject& rain = r.At("ActivityKit/LevelComplete");
    // The two waits bracket the delay: at 1.9 seconds the rain must still be off, and at 2.1 it
    // must be on.
    r.Run(1.9);
    EXPECT_FALSE(rain.ActiveInHierarchy());
    r.Run(0.2);
    EXPECT_TRUE(rain.ActiveInHierarchy());
    EXPECT_TRUE(r.w.log.Contains("Scene Complete"));
}

}  // namespace
}  // namespace lullwick::test
