/*
 * Plays the bath activity and checks what the child would see and hear at each step. Most tests
 * build a BathWorld, call the scene manager or hand colliders straight to a tool's OnTriggerEnter,
 * and let time pass with Run() before they look. The tools' counters decide when a step is over
 * and the manager's Steps() holds the step that is running, so a test that starts midway first
 * jumps there. Two longer tests play the wash in order from the first shower to the last rinse,
 * one for the finale and one for the pointing hands. The nozzle's aim and the hose's stretch are
 * also checked as plain sums.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "activities/bath/BathWorld.h"
#include "activities/bath/WaterHose.h"
#include "activities/bath/GermsController.h"
#include "game/base/Drag.h"
#include "game/base/GeneralScript.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Bodies.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteButton.h"
#include "engine/time/Tween.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::test {
namespace {

// The soap, the sponge and the shampoo come to a place of their own, not onto the duck, with
// their hand over them.
TEST(BathLayout, TheToolsWaitClearOfTheDuckUnderTheirHand) {
    using M = BabyBathSceneManager;
    struct Case {
        const char* tool;
        const char* hand;
        // The soap comes in through a sequence while the other two are plain calls, so each case
        // carries its own way to start.
        std::function<void(M&)> bringIn;
    } cases[] = {{"Tools/SoapHandler", "SoapIndicator", [](M& m) { m.StartSequence(&M::MoveInSoap); }},
                 {"Tools/SpongeHandler", "SpongeIndicator", [](M& m) { m.MoveInSpung(); }},
                 {"shampoo", "ShampooIndicator", [](M& m) { m.ActiveShampoBottle(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // A new world for each tool, so no earlier tool or hand is on screen when the places are
        // measured.
        BathWorld b;
        c.bringIn(*b.bath);
        b.Run(3);
        Vec3 at = b.w.AtPath(c.tool).Position(), duck = b.Find("Duck").Position();
        // Distance in the plane, without z: a tool one unit right of and one above the duck is
        // 1.41 away and passes.
        EXPECT_GT(std::hypot(at.x - duck.x, at.y - duck.y), 1.2f) << "off the duck";
        Vec3 hand = b.w.AtPath(c.hand).Position();
        EXPECT_NEAR(hand.x, at.x, 0.05f) << "its hand over it";
        EXPECT_GT(hand.y, at.y);
    }
}

// A house means home everywhere: a button that shows one goes home, and the germ pop-up's
// "no" is a cross.
TEST(BathLayout, AHouseIconOnlyEverGoesHome) {
    BathWorld b;
    size_t houses = 0;
    b.E().ForEachObject([&](GameObject& o) {
        auto* sprite = o.GetComponent<SpriteRenderer>();
        if (sprite == nullptr || sprite->sprite != "home.png") return;
        SpriteButton* button = o.GetComponent<SpriteButton>();
        // The icon may sit on the button itself or be its child, so the parent is tried as well.
        if (button == nullptr && o.Parent() != nullptr) button = o.Parent()->GetComponent<SpriteButton>();
        // A house that nothing can click is left out and not counted.
        if (button == nullptr || button->onClick.empty()) return;
        ++houses;
        EXPECT_THAT(button->onClick.front().operation, testing::HasSubstr("Home")) << o.Path();
    });
    // Without this the loop would pass in a scene where no house was found at all.
    EXPECT_GE(houses, 1u) << "the gear menu's home";
    EXPECT_EQ(b.w.AtPath("GermsPopUp/No/Icon").Require<SpriteRenderer>().sprite, "cross.png");
}

TEST(BathChain, TheFirstShowerBringsTheSoapAndThePassAfterTheShampooTheGermHunt) {
    BathWorld b;
    EXPECT_EQ(b.bath->Steps().Row(), BabyBathSceneManager::kShower);
    // Called directly in place of washing: this is the call that ends a shower, and what it brings
    // depends on the step that is running.
    b.bath->MoveBackShower();
    b.Run(3);
    GameObject& soap = b.Find("SoapHandler");
    EXPECT_NE(soap.GetComponent<Drag>(), nullptr) << "the first shower brings the soap";
    EXPECT_EQ(b.bath->Steps().Row(), BabyBathSceneManager::kSoap);
    // The soap needs 80 touches and the scene has 84 spots, so four are to spare.
    EXPECT_EQ(b.Enabled("soapBubble"), 80 + 4) << "every spot is live for the soap";
    b.bath->MoveBackShower();
    EXPECT_EQ(b.bath->Steps().Row(), BabyBathSceneManager::kSoap) << "a shower's end in the soap's step changes nothing";
    EXPECT_TRUE(b.w.log.Contains("the shower step is not the one running (soap)"));

    // Skips the sponge and the shampoo, so the same call now counts as the end of the rinse.
    b.bath->Steps().JumpTo(BabyBathSceneManager::kRinse);
    auto& shine = b.Find("BabyShine").Require<Animator>();
    b.bath->MoveBackShower();
    EXPECT_FALSE(shine.Enabled()) << "the pass after the shampoo brings the germ hunt first";
    EXPECT_TRUE(b.bath->GermsHolder->ActiveSelf());
    b.bath->StartBabyShine();  // what the hunt's end starts
    EXPECT_TRUE(shine.Enabled());
    // The two checks bracket the moment: the level's end shows more than 0.7 s and at most 0.9 s
    // after the shine starts.
    b.Run(0.7);
    EXPECT_FALSE(b.Find("ActivityKit").FindChild("LevelComplete")->ActiveSelf());
    b.Run(0.2);
    EXPECT_TRUE(b.Find("ActivityKit").FindChild("LevelComplete")->ActiveSelf());
    // 0.7 + 0.2 + 7.2 makes 8.1 s since the start, just past the eight.
    b.Run(7.2);
    EXPECT_FALSE(shine.Enabled()) << "the shine stops 8 s after it starts";
}

// The places the tools go back to are the scene's own: the shower to where the scene put it,
// the magnifier off screen to where it started.
TEST(BathLayout, TheShowerAndTheMagnifierGoBackToWhereTheSceneHasThem) {
    BathWorld b;
    GameObject& nozzle = b.Find("Nozzle");
    GameObject& zoomer = b.Find("Zoomer");
    // Both resting places are read before anything moves, so the test follows the scene if its
    // layout changes.
    Vec3 home = nozzle.Position();
    float out = zoomer.LocalPosition().x;
    // Puts the nozzle away from home, so the return is a real move and not a nozzle that never
    // left. Its z is kept.
    nozzle.SetPosition({2, -1, home.z});
    b.bath->MoveBackShower();
    b.bath->MoveInZoomer();
    b.Run(1.5);
    EXPECT_NEAR(nozzle.Position().x, home.x, 1e-3f);
    EXPECT_NEAR(nozzle.Position().y, home.y, 1e-3f);
    EXPECT_LT(zoomer.LocalPosition().x, out - 100) << "the magnifier came in over the baby";
    b.bath->MoveOutZoomer();
    b.Run(1.5);
    EXPECT_NEAR(zoomer.LocalPosition().x, out, 1e-3f);
}

TEST(BathChain, SoapLeavesAfterItsEightiethSpotEvenWhileStillHeld) {
    BathWorld b;
    b.Run(3);
    b.bath->MoveBackShower();
    b.Run(3);
    GameObject& soap = b.Find("SoapHandler");
    // The finger goes down here and stays down through all the touches, which is the case under
    // test: the soap must leave without waiting for the lift.
    b.w.Down(soap.Position());
    b.E().Frame();
    b.TouchAll("SoapHandler", "soapBubble");
    // All 84 spots are touched. The 80th ends the step and sets the count to 0, and the last four
    // bring it to 4.
    EXPECT_EQ(b.Tool("SoapHandler")._CountSoapBubble, 4) << "the count starts again after 80";
    b.Run(2);
    b.w.Up(soap.Position());
    b.Run(1.5);
    // Without its Drag the soap can no longer be picked up, and the next line finds it off to the
    // side.
    EXPECT_EQ(soap.GetComponent<Drag>(), nullptr);
    EXPECT_GT(soap.LocalPosition().x, 14.9f);
    // By now 2 + 1.5 + 4 = 7.5 s have passed since the last touch, which leaves room for the
    // sponge's delay and its way in.
    b.Run(4);
    EXPECT_NE(b.Find("SpongeHandler").GetComponent<Drag>(), nullptr) << "the sponge comes 5 s later";
}

TEST(BathTriggers, SpongePraisesAtThirtyFiveAndFinishesAtEighty) {
    BathWorld b;
    // This test starts at the sponge, without the shower and the soap before it, so it sets the
    // spots' boxes itself.
    SetBoxesWithTag(b.E(), "soapBubble");
    b.bath->MoveInSpung();
    auto spots = b.Tagged("soapBubble");
    BathCollider& sponge = b.Tool("SpongeHandler");
    auto& praise = b.Find("wel done").Require<AudioSource>();
    // Direct calls take no time and need no movement, so the praise is checked at exactly 35
    // spots.
    for (int i = 0; i < 35; ++i) sponge.OnTriggerEnter(BoxOf(*spots[i]));
    EXPECT_TRUE(praise.IsPlaying());
    // The sound's counter restarts at every eighth spot: after 8, 16, 24 and 32 touches, three are
    // left over.
    EXPECT_EQ(sponge._SoupSoundControler, 35 % 8) << "the rubbing sound comes every eighth spot";
    for (int i = 35; i < 80; ++i) sponge.OnTriggerEnter(BoxOf(*spots[i]));
    EXPECT_EQ(sponge._CountSoapBubble, 0);
    // The sponge's own box goes off with the 80th spot, so it can touch nothing more once it is
    // finished.
    EXPECT_FALSE(BoxOf(b.Find("SpongeHandler")).Enabled());
    // The end of the sponge also prepares the next shower: the drops are clear again and can be
    // touched.
    for (GameObject* drop : b.Tagged("WaterDrop")) {
        EXPECT_EQ(drop->Require<SpriteRenderer>().color.a, 0);
        EXPECT_TRUE(BoxOf(*drop).Enabled());
    }
}

TEST(BathTriggers, ShowerDropsNeedTwoTouchesInTheFirstPassAndOneInTheRinse) {
    BathWorld b;
    BathCollider& water = b.Tool("ShowerTrigger");
    auto drops = b.Tagged("WaterDrop");
    ASSERT_GE(drops.size(), 11u);
    // The first touch only wets the drop, to alpha 0.6, and leaves its box on. The second turns
    // the box off and counts the drop.
    water.OnTriggerEnter(BoxOf(*drops[0]));
    EXPECT_NEAR(drops[0]->Require<SpriteRenderer>().color.a, 0.6f, 1e-5);
    EXPECT_TRUE(BoxOf(*drops[0]).Enabled());
    water.OnTriggerEnter(BoxOf(*drops[0]));
    EXPECT_FALSE(BoxOf(*drops[0]).Enabled());
    EXPECT_EQ(water._CountWaterDrop, 1);
    // Nine more drops make ten with drops[0]. The tenth ends the shower and sets the count back to
    // 0.
    for (int i = 1; i < 10; ++i) {
        water.OnTriggerEnter(BoxOf(*drops[i]));
        water.OnTriggerEnter(BoxOf(*drops[i]));
    }
    EXPECT_EQ(water._CountWaterDrop, 0) << "ten drops end the shower";
    EXPECT_TRUE(b.w.log.Contains("Sope Moving"));

    b.bath->Steps().JumpTo(BabyBathSceneManager::kRinse);
    // The first pass switched off the boxes of the ten drops it used, so they are turned on again
    // for the rinse.
    SetBoxesWithTag(b.E(), "WaterDrop");
    drops[0]->Require<SpriteRenderer>().color = Color::White(0.6f);
    water.OnTriggerEnter(BoxOf(*drops[0]));
    EXPECT_EQ(drops[0]->Require<SpriteRenderer>().color.a, 0) << "a wet drop is wiped first";
    EXPECT_EQ(water._CountWaterDrop, 0);
    // Every drop is cleared by hand, because a drop still wet spends its touch on being wiped and
    // is not counted, as drops[0] has just shown.
    for (GameObject* d : b.Tagged("WaterDrop")) d->Require<SpriteRenderer>().color = Color::White(0);
    for (int i = 1; i <= 11; ++i) water.OnTriggerEnter(BoxOf(*drops[i]));
    EXPECT_EQ(water._CountWaterDrop, 0) << "eleven clear drops end the rinse";
    EXPECT_TRUE(b.w.log.Contains("Move in Zoomer")) << "and bring the magnifier";
}

// The germ hunt is the bath's last step: however the germs fall, a child who hunts at every
// chance (the magnifier's button, if there is one, the six spots, every germ) never reaches
// the finale before the last rinse, and reaches it after.
TEST(BathChain, TheFinaleNeverStartsBeforeTheLastRinse) {
    // Each seed gives the germs another course, and the order of the steps must hold for all
    // twenty.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BathWorld b(seed);
        GameObject& finale = *b.Find("ActivityKit").FindChild("LevelComplete");
        // One full attempt at the hunt, made of whatever the scene offers at that moment. Parts
        // that are missing or hidden are skipped, so it can be called before any step of the wash.
        auto hunt = [&] {
            if (GameObject* button = b.E().Find("ZoomerBtn")) {
                if (button->ActiveInHierarchy()) button->Require<SpriteButton>().Press();
            }
            b.Run(1.2);
            GameObject& holder = *b.bath->GermsHolder;
            // While the holder is hidden there are no spots to look at and the attempt ends here.
            if (!holder.ActiveInHierarchy()) return;
            BathCollider& lens = b.Tool("ZoomerTrigger");
            for (GameObject* spot : holder.Children()) {
                if (spot->Name() == "ZoomerPos" && BoxOf(*spot).Enabled()) lens.OnTriggerEnter(BoxOf(*spot));
            }
            b.Run(1);
            auto& germs = b.Find("BathManager").Require<GermsController>();
            // Germs are clicked by a number that starts at 1, while the list starts at 0. An entry
            // may be empty or hidden, and such a germ is passed over.
            for (int i = 1; i <= int(germs._Germs.size()); ++i) {
                GameObject* germ = germs._Germs[size_t(i - 1)].Get();
                if (germ != nullptr && germ->ActiveInHierarchy()) germs.OnClickGerm(i);
            }
            b.Run(1.5);
        };
        // The wash, step by step; the hunt is tried before each and after the last.
        const std::vector<std::function<void()>> wash = {
            [&] { b.TouchAll("ShowerTrigger", "WaterDrop", 2); },
            [&] { b.TouchAll("SoapHandler", "soapBubble"); },
            [&] { b.TouchAll("SpongeHandler", "soapBubble"); },
            [&] { b.TouchAll("ShowerTrigger", "WaterDrop", 2); },
            [&] { b.TouchAll("ShampooTrigger", "WaterDrop"); },
            [&] { b.TouchAll("SpongeHandler", "soapBubble"); },
            [&] { b.TouchAll("ShowerTrigger", "WaterDrop"); },
        };
        b.Run(2.5);
        for (size_t step = 0; step < wash.size(); ++step) {
            hunt();
            // An assert and not an expect: once the finale is up, the later steps of this seed
            // would say nothing.
            ASSERT_FALSE(finale.ActiveSelf()) << "seed " << seed << ": the finale before wash step " << step + 1;
            wash[step]();
            // Seven seconds let the finished tool leave and the next one arrive before the next
            // touches; the sponge alone waits five.
            b.Run(7);
        }
        // Makes sure the wash really came to its end. A wash stuck halfway would keep the finale
        // away too, and the checks above would pass for the wrong reason.
        ASSERT_TRUE(b.w.log.Contains("water complete2")) << "seed " << seed << ": the wash did not end";
        // The rinse alone must not bring the finale; it takes the hunt that follows.
        EXPECT_FALSE(finale.ActiveSelf()) << "seed " << seed;
        hunt();
        b.Run(2);
        EXPECT_TRUE(finale.ActiveSelf()) << "seed " << seed << ": the hunt after the rinse ends the bath";
    }
}

TEST(BathTriggers, ElevenShampooDropsEndTheShampoo) {
    BathWorld b;
    b.bath->Steps().JumpTo(BabyBathSceneManager::kShampoo);
    BathCollider& stream = b.Tool("ShampooTrigger");
    auto drops = b.Tagged("WaterDrop");
    // One touch is enough for each drop here, unlike in the first shower.
    for (int i = 0; i < 11; ++i) stream.OnTriggerEnter(BoxOf(*drops[i]));
    EXPECT_EQ(drops[0]->Require<SpriteRenderer>().sprite, "shampoo-drop.png");
    // The soap, sponge and shower counts go back to 0 when their step ends; this one keeps its
    // last value.
    EXPECT_EQ(stream._CountShampooDrop, 11) << "never reset";
    EXPECT_TRUE(b.bath->Rinsing());
    EXPECT_TRUE(b.w.log.Contains("Shampoo Complete"));
}

TEST(BathWater, HotWaterHoldsTheButtonsUntilTheFogIsWipedAndColdForEightSeconds) {
    BathWorld b;
    auto& hot = b.Find("HotWaterBtn").Require<SpriteButton>();
    auto& baby = b.Find("Baby").Require<Animator>();
    b.bath->StartSequence(b.bath->OnClickHotWater());
    b.Run(1.2);
    EXPECT_TRUE(baby.GetBool("babyhot"));
    EXPECT_FALSE(hot.Enabled());
    // 1.2 s after the click the fog is up at alpha 0.4.
    EXPECT_NEAR(b.Find("Fog").Require<SpriteRenderer>().color.a, 0.4f, 1e-4);
    // Far longer than the eight seconds of cold water, to show that no timer ends the hot water.
    b.Run(20);
    EXPECT_FALSE(hot.Enabled()) << "hot water waits for the wipe";

    BathCollider& wiper = b.Tool("FogTrigger");
    auto cells = b.Tagged("fogTrigger");
    // The 88th cell is the one that clears the fog and sets the count back to 0.
    for (int i = 0; i < 88; ++i) wiper.OnTriggerEnter(BoxOf(*cells[i]));
    // The wipe's results are looked at one frame later, when the work it starts has had its turn.
    b.E().Frame();
    EXPECT_EQ(wiper._CountBathFog, 0);
    EXPECT_FALSE(b.Find("Baby").Require<Animator>().GetBool("babyhot"));
    EXPECT_TRUE(hot.Enabled());
    EXPECT_EQ(b.E().Find("Fog"), nullptr);
    // The second click comes after a full wipe, so cells the wiper used must be live again or the
    // new fog could not be cleared.
    b.bath->StartSequence(b.bath->OnClickHotWater());
    b.Run(1);
    EXPECT_EQ(b.Enabled("fogTrigger"), static_cast<int>(cells.size())) << "every cell is back";

    // The cold water is tried in a world of its own, so nothing of the hot water is left in its
    // timing.
    BathWorld c;
    c.bath->OnClickColdWater();
    auto& cold = c.Find("ColdWaterBtn").Require<SpriteButton>();
    EXPECT_FALSE(cold.Enabled());
    // 7.9 s and then 8.1 s bracket the eight seconds for which the button is held.
    c.Run(7.9);
    EXPECT_FALSE(cold.Enabled());
    c.Run(0.2);
    EXPECT_TRUE(cold.Enabled());
}

TEST(BathWater, TheButtonsSayWhatTheWaterIs) {
    BathWorld b;
    auto speaking = [&](const char* line) { return b.Find(line).Require<AudioSource>().IsPlaying(); };
    b.bath->StartSequence(b.bath->OnClickHotWater());
    b.E().Frame();
    EXPECT_TRUE(speaking("too hot"));
    // Called directly and not through its button, while the hot water is still on: the new line
    // has to speak all the same.
    b.bath->OnClickColdWater();
    b.E().Frame();
    EXPECT_TRUE(speaking("too cold"));
    b.Run(8.1);
    EXPECT_TRUE(speaking("just right")) << "back to warm";
}

TEST(BathDuck, ASecondTapDuringTheHopDoesNothing) {
    BathWorld b;
    GameObject& duck = b.Find("Duck");
    // Taps land on a box that belongs to the duck's first child, not to the duck itself.
    Collider2D& tapBox = BoxOf(*duck.Child(0));
    b.bath->StartSequence(b.bath->OnClickDuck());
    b.Run(0.3);
    // Asks the physics what lies under the point, as a tap would, so it holds however the box is
    // taken out of reach. Something else may lie there, hence "not the duck" and not "nothing".
    EXPECT_NE(b.E().Physics().OverlapPoint(tapBox.Center()), &tapBox) << "a tap now finds no duck";
    b.Run(0.5);
    EXPECT_TRUE(tapBox.Enabled());
    EXPECT_EQ(b.E().Physics().OverlapPoint(tapBox.Center()), &tapBox);
    // 0.8 s after the tap the hop is over and the duck is back at its resting height.
    EXPECT_NEAR(duck.Position().y, -0.537f, 1e-3);
}

TEST(BathSounds, AMissingLaughFailsThroughTheCallersCatchAll) {
    BathWorld b;
    // All twenty laughs go, so it does not matter which one is picked.
    for (int i = 1; i <= 20; ++i) b.E().Destroy(b.Find("laugh" + std::to_string(i)));
    b.E().Frame();
    // Called directly, the missing sound reaches the caller as an exception. Inside a sequence,
    // below, the same failure ends up in the log and the frame goes on.
    EXPECT_THROW(b.bath->PlayBabyLaugh(), MissingReference);
    // The fog has to be on screen first, or its absence afterwards would prove nothing.
    b.bath->_Fog->SetActive(true);
    b.bath->StartSequence(b.bath->ClearFogFromScreen());
    b.E().Frame();
    EXPECT_EQ(b.E().Find("Fog"), nullptr) << "the fog went before the laugh failed";
    EXPECT_TRUE(b.w.log.Contains("laugh"));
}

TEST(BathHose, TheNozzleAimsInsideItsBandAndGlidesAtBoundedSpeed) {
    EXPECT_EQ(WaterHose::ClampDestination({0, 3.5f, 0}).y, 2) << "above 3.2 aims for 2";
    // A height between 2 and 3.2 is kept as it is. Only above 3.2 does the aim drop to 2, so this
    // is not a plain clamp at 2.
    EXPECT_EQ(WaterHose::ClampDestination({0, 3.1f, 0}).y, 3.1f);
    EXPECT_EQ(WaterHose::ClampDestination({0, -4, 0}).y, -1);
    WaterHose hose;
    float dt = 1.0f / 60;
    // Distance to the goal and the speed expected from it: 0.1 counts as arrived and gives no
    // movement, 3 gives 5, 8 gives 6.4, and 30 gives no more than 9.
    struct Case { float distance, speed; } cases[] = {{0.1f, 0}, {3, 5}, {8, 6.4f}, {30, 9}};
    for (auto c : cases) {
        hose.destinationPos = {c.distance, 0, 0};
        // A step's length divided by its time is the speed: at 9 units a second and 60 frames, one
        // step is 0.15.
        EXPECT_NEAR(hose.FollowStep({0, 0, 0}, dt).Length() / dt, c.speed, 1e-3) << c.distance;
    }
}

TEST(BathHose, TheHoseIsBuiltFromItsFirstSegmentAndHangs) {
    BathWorld b;
    auto& hose = *WaterHose::Current(b.E());
    GameObject& parent = *b.Find("Hose/StartSegment").Parent();
    // Numbering goes on from the start segment: with a start number of 3 and a count of 5 the
    // built ones would be Seg4 to Seg8.
    int first = hose.startSegmentNo + 1, last = hose.startSegmentNo + hose.segmentCount;
    ASSERT_NE(parent.FindChild("Seg" + std::to_string(first)), nullptr);
    ASSERT_NE(parent.FindChild("Seg" + std::to_string(last)), nullptr);
    EXPECT_EQ(parent.FindChild("Seg" + std::to_string(last + 1)), nullptr);
    // The hose is heaviest where it begins: Seg7 has a quarter of the mass of Seg4. The limit on
    // turning is on for Seg4 too and off by Seg6.
    EXPECT_EQ(parent.FindChild("Seg4")->Require<Rigidbody2D>().mass, 50);
    EXPECT_EQ(parent.FindChild("Seg7")->Require<Rigidbody2D>().mass, 12.5f);
    EXPECT_TRUE(parent.FindChild("Seg4")->Require<LimitRotation>().Enabled());
    EXPECT_FALSE(parent.FindChild("Seg6")->Require<LimitRotation>().Enabled());
    // Read before any time passes, so the sag is measured against the hose as it was built.
    float before = parent.FindChild("Seg60")->Position().y;
    b.Run(2);
    EXPECT_LT(parent.FindChild("Seg60")->Position().y, before - 0.5f) << "the middle sags";
    GameObject& end = *parent.FindChild("Seg" + std::to_string(last));
    EXPECT_LT((end.Position() - b.Find("Nozzle/HoseEnd").Position()).Length(), 0.3f) << "and reaches the nozzle";
    // A gap of 0.2 stretches a segment to 2. At that rate 0.05 would shrink it to 0.5 and 0.5
    // would pull it to 5, but the results stop at 1 and 3.
    EXPECT_EQ(SegmentDistanceScale::StretchFor(0.05f), 1);
    EXPECT_NEAR(SegmentDistanceScale::StretchFor(0.2f), 2, 1e-5);
    EXPECT_EQ(SegmentDistanceScale::StretchFor(0.5f), 3);
}

// The pointing hands on screen, by the hint they belong to ("WipeHand" is the fog's own).
std::vector<std::string> HandsShown(BathWorld& b) {
    std::vector<std::string> shown;
    b.E().ForEachObject([&](GameObject& o) {
        auto* s = o.GetComponent<SpriteRenderer>();
        if (s == nullptr || s->sprite != "hand.png" || !o.ActiveInHierarchy()) return;
        // A plain "Hand" says nothing about its step, so its parent is named: one under
        // SoapIndicator is listed as SoapIndicator, while WipeHand is listed under its own name.
        shown.push_back(o.Name() == "Hand" && o.Parent() != nullptr ? o.Parent()->Name() : o.Name());
    });
    return shown;
}

// One hand at a time, for the step the child is on, gone when it is done: each tool of the
// wash gets one, the fog's wiping hand stands alone while the fog is up, and none is left
// through the germ hunt, the coin rain and the counter.
TEST(BathHints, OneHandAtATimeForTheStepTheChildIsOn) {
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    BathWorld b(1);
    b.Run(2.5);
    EXPECT_THAT(HandsShown(b), ElementsAre("ShowerIndicator"));
    b.bath->StartSequence(b.bath->OnClickHotWater());
    b.Run(1.2);
    EXPECT_THAT(HandsShown(b), ElementsAre("WipeHand")) << "the fog's hand alone";
    BathCollider& wiper = b.Tool("FogTrigger");
    for (GameObject* cell : b.Tagged("fogTrigger")) wiper.OnTriggerEnter(BoxOf(*cell));
    b.E().Frame();
    // The fog only covered the shower's hand for a time: the step did not change, so the same hand
    // returns.
    EXPECT_THAT(HandsShown(b), ElementsAre("ShowerIndicator")) << "the step's hand is back";

    struct Step {
        std::function<void()> done;
        const char* next;  // the hand after it, or null for none
    };
    // The order is that of the wash itself, since each entry's touches count only while its step
    // is running. The first two showers touch every drop twice and the last one once.
    const Step wash[] = {
        {[&] { b.TouchAll("ShowerTrigger", "WaterDrop", 2); }, "SoapIndicator"},
        {[&] { b.TouchAll("SoapHandler", "soapBubble"); }, "SpongeIndicator"},
        {[&] { b.TouchAll("SpongeHandler", "soapBubble"); }, "ShowerIndicator"},
        {[&] { b.TouchAll("ShowerTrigger", "WaterDrop", 2); }, "ShampooIndicator"},
        {[&] { b.TouchAll("ShampooTrigger", "WaterDrop"); }, "SpongeIndicator"},
        {[&] { b.TouchAll("SpongeHandler", "soapBubble"); }, "ShowerIndicator"},
        {[&] { b.TouchAll("ShowerTrigger", "WaterDrop"); }, nullptr},
    };
    int n = 0;
    for (const Step& step : wash) {
        ++n;
        step.done();
        // Long enough for the old tool to go and for the next one to come in with its hand.
        b.Run(7);
        if (step.next)
            EXPECT_THAT(HandsShown(b), ElementsAre(step.next)) << "after step " << n;
        else
            EXPECT_THAT(HandsShown(b), IsEmpty()) << "after the last rinse";
    }
    // The hunt and the finale: no hand, and none comes back.
    for (int i = 0; i < 12; ++i) {
        b.Run(1);
        EXPECT_THAT(HandsShown(b), IsEmpty()) << i << " s after the wash";
    }
}

TEST(BathHints, TheStepsHandComesBackAfterIdleSecondsEvenOnceTheToolWasTaken) {
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    BathWorld b(1);
    b.Run(2.5);
    // Reports the tool as taken without a drag, so the hand goes at once.
    b.bath->StepHints().Taken(0);  // the child took the shower
    EXPECT_THAT(HandsShown(b), IsEmpty());
    b.Run(4);
    // One touch wets each drop but counts none, so the shower stays the running step while the
    // child still makes progress.
    b.TouchAll("ShowerTrigger", "WaterDrop");  // half of the first pass: the child is at it
    // Nine seconds since the tool was taken but five since the last touch: the wait is measured
    // from the progress, so no hand yet.
    b.Run(5);
    EXPECT_THAT(HandsShown(b), IsEmpty()) << "progress holds the hand back";
    // Twelve seconds without a touch now, and the hand returns although the tool was taken once
    // before.
    b.Run(7);
    EXPECT_THAT(HandsShown(b), ElementsAre("ShowerIndicator")) << "dropped and idle: the hand is back";
}

}  // namespace
}  // namespace lullwick::test
