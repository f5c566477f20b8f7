/*
 * Drives the loaded pet bathroom scene and checks its four tasks, their counts, rewards, hints and
 * refusals. PetWorld loads the scene, finds the manager and acts for the child: it presses task
 * buttons and hands colliders straight to the tools' trigger handlers, so no case waits for real
 * physics contacts. Simulated time then runs until tools arrive, ticks grow or coins land, and the
 * expectations read the resulting scene state, log and wallet. Order matters, because the soap
 * re-arms what the shower used: mites, tub, shower, soap, then the shower again as a rinse.
 * RoleWorld does the same for further tools on a small hand-built fixture, where the tool object's
 * name decides which rules its collider component follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/pet/BathroomManager.h"
#include "activities/pet/Mites.h"
#include "activities/pet/PetTriggers.h"
#include "activities/pet/PuppyDrag.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Ui.h"
#include "game/controls/TaskBarHandler.h"
#include "game/effects/LoopingMotions.h"
#include "support/GameWorld.h"
#include "support/KitWorld.h"

namespace lullwick::test {
using namespace lullwick::pet;
namespace {

// The pointer is dereferenced unchecked, so the object must carry a collider. The reference
// follows the object's lifetime and must not be used once the object is destroyed.
Collider2D& Box(const GameObject& o) {
    return *o.GetComponent<Collider2D>();
}
float AlphaOf(const GameObject& o) {
    return o.Require<SpriteRenderer>().color.a;
}

// The real pet bathroom, loaded as the game loads it, with hands on its tools.
struct PetWorld {
    // The frame comes before the lookup so that the scene's start code has run by the time the
    // manager is asked for. If there is no manager, m stays null, and the helpers that go through
    // m must not be called.
    PetWorld() {
        w.Load("PetBathroomScene");
        w.E().Frame();
        m = BathroomManager::Current(w.E());
    }
    Engine& E() { return w.E(); }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    std::vector<GameObject*> Tagged(std::string_view tag) { return E().FindAllWithTag(tag); }
    // Task numbers run from 1 to 4 while the list starts at 0. The bounds-checked at() turns a
    // wrong number into an exception: 0 becomes a huge index after the cast, not the last button.
    GameObject& Button(int n) { return *m->_GridItem.at(size_t(n - 1)); }
    // The helpers depend on the order of a button's children: 0 is the picture, 1 the tap, 2 the
    // tick and 3 the hand. Reordering them in the scene breaks these helpers.
    SpriteButton& Tap(int n) { return *Button(n).RequireChild(1).GetComponent<SpriteButton>(); }
    bool HandOn(int n) {
        return Button(n).RequireChild(3).Require<Animator>().GetBool("StartHand");
    }
    // An active tick that is still growing does not count as shown, so callers must let time run
    // before asking.
    bool TickShown(int n) {
        GameObject& t = Button(n).RequireChild(2);
        return t.ActiveSelf() && t.LocalScale().x > 0.99f;
    }
    // The one live button: its tap enabled, its hand pointing, its picture swinging.
    void ExpectLive(int live) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << "button " << n);
            EXPECT_EQ(Tap(n).Enabled(), n == live);
            EXPECT_EQ(HandOn(n), n == live);
            if (n == live) {
                // The swing is checked on the live button alone; whether the other pictures have
                // stopped swinging is not asserted.
                EXPECT_NE(Button(n).RequireChild(0).GetComponent<niddle>(), nullptr);
            }
        }
    }
    // The frame after the press lets work queued by the tap take effect before the caller looks.
    void Press(int n) {
        Tap(n).Press();
        E().Frame();
    }
    // The spray meets each mite once.
    void KillMites() {
        // Calling the handler directly replaces the contact that physics would report, so neither
        // the spray nor the mites need to be in any particular place.
        auto& nozzle = Find("SprayNozzle").Require<MiteColliderHandler>();
        for (int i = 1; i <= 6; ++i) nozzle.OnTriggerEnter(Box(Find("mite" + std::to_string(i))));
    }
    // The water stays on every drop until it counts (each call is a physics step).
    void FillDrops(int limit = 28) {
        // Repeated calls carry on where the last one stopped, because a full drop has its box
        // switched off and is skipped. FillDrops(4) followed by FillDrops(3) fills drops one to
        // seven.
        auto& water = Find("ShowerWater").Require<WaterDropCollider>();
        int done = 0;
        for (GameObject* drop : Tagged("WaterDrop")) {
            if (done == limit) break;
            Collider2D& box = Box(*drop);
            if (!box.Enabled()) continue;
            water.OnTriggerEnter(box);
            // A drop counts after 6 contacts, or 7 once the soap has faded it, so 20 steps are
            // ample. The bound keeps a drop that does not fill from hanging the test.
            for (int step = 0; step < 20 && box.Enabled(); ++step) water.OnTriggerStay(box);
            ++done;
        }
    }
    void RubSpots(int limit = 68) {
        // One touch is enough for a spot, and it switches the spot's box off, which is how the
        // next call finds fresh ones. The boxes start disabled, so before the soap has come in
        // this loop touches nothing.
        auto& soap = Find("soap_Hand").Require<SoapCollider>();
        int done = 0;
        for (GameObject* spot : Tagged("SoapBubble")) {
            if (done == limit) break;
            if (!Box(*spot).Enabled()) continue;
            soap.OnTriggerEnter(Box(*spot));
            ++done;
        }
    }
    // The shower's water over the foam spots, each washed away at the touch.
    void WashSpots(int limit = 68) {
        // Unlike the two helpers above, this one does not look at the box. Calling it with 67 and
        // then 1 reaches the last spot because a washed spot is inactive and the search by tag
        // leaves it out.
        auto& water = Find("ShowerWater").Require<WaterDropCollider>();
        int done = 0;
        for (GameObject* spot : Tagged("SoapBubble")) {
            if (done == limit) break;
            water.OnTriggerEnter(Box(*spot));
            ++done;
        }
    }
    int Wallet() { return w.Settings().GetInt("TotalCoin"); }

    GameWorld w;
    // Borrowed from the engine inside w, so it is valid for as long as this world lives.
    BathroomManager* m = nullptr;
};

TEST(PetBathroomContent, TheSceneHasTheSpotsDropsButtonsAndHintsTheBathNeeds) {
    PetWorld p;
    // An ASSERT and not an EXPECT, since the button checks below go through this pointer.
    ASSERT_NE(p.m, nullptr);
    EXPECT_TRUE(p.Find("Puppy").ActiveSelf()) << "the manager's start shows the puppy";
    auto spots = p.Tagged("SoapBubble");
    ASSERT_EQ(spots.size(), 68u);
    for (GameObject* s : spots) {
        EXPECT_FALSE(Box(*s).Enabled()) << s->Path() << ": off until the soap comes";
        // The foam picture is the spot's first child, scaled to nothing until the soap touches the
        // spot.
        EXPECT_FLOAT_EQ(s->RequireChild(0).LocalScale().x, 0) << s->Path();
    }
    auto drops = p.Tagged("WaterDrop");
    ASSERT_EQ(drops.size(), 28u);
    for (GameObject* d : drops) {
        EXPECT_FLOAT_EQ(AlphaOf(*d), 0);
        // Collider2D is the common type for both kinds of box. The drops carry the 3D kind, while
        // the two areas at the end of this test must be of the 2D kind.
        EXPECT_TRUE(Box(*d).Is3D() && Box(*d).Enabled());
    }
    ASSERT_FALSE(p.Tagged("dust").empty());
    for (GameObject* d : p.Tagged("dust")) EXPECT_FLOAT_EQ(AlphaOf(*d), 1);
    ASSERT_EQ(p.m->_GridItem.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        GameObject& b = p.Button(n);
        ASSERT_GE(b.Children().size(), 4u);
        // The scene names the handler as text, so renaming the method without changing the scene
        // would leave the button dead. This check catches that.
        EXPECT_EQ(p.Tap(n).onClick.at(0).operation, "OnClick_Items");
        EXPECT_FLOAT_EQ(b.RequireChild(2).LocalScale().x, 0) << "the tick";
    }
    p.ExpectLive(1);
    // Hints are hidden by switching off the sprite and not the object. They stay active, so the
    // search by tag below can still find one while it is invisible.
    for (const char* hint : {"Newhand_Shower", "Newhand_Soap", "TaskHand"}) {
        GameObject& h = p.Find(hint);
        EXPECT_TRUE(h.ActiveInHierarchy()) << hint;
        EXPECT_FALSE(h.Require<SpriteRenderer>().Enabled()) << hint;
    }
    EXPECT_EQ(p.E().FindWithTag("TaskHand"), &p.Find("TaskHand"));
    GameObject& spray = p.Find("mites-spray-bottle");
    EXPECT_EQ(spray.Parent()->Parent(), nullptr) << "the holder is a root";
    EXPECT_NE(spray.GetComponent<PuppyDrag>(), nullptr);
    EXPECT_NE(p.Find("SprayNozzle").GetComponent<MiteColliderHandler>(), nullptr);
    // The water must wait for the shower to be picked up instead of running from the moment the
    // scene loads.
    EXPECT_FALSE(p.Find("ShowerWater").Require<ParticleSystem>().playOnAwake);
    EXPECT_FLOAT_EQ(p.Find("MitePanel").LocalScale().x, 0);
    for (const char* sound : {"ShowerSound", "SpraySound", "Bubble_Sound"})
        EXPECT_NE(p.Find(sound).GetComponent<AudioSource>(), nullptr) << sound;
    for (const char* area : {"MiteArea", "PuppyArea"})
        EXPECT_FALSE(Box(p.Find(area)).Is3D()) << area;
}

TEST(PetBathroom, TheTasksRunInOrderFromTheMitesToTheRinse) {
    PetWorld p;
    p.Run(1);
    // One row is one task: press the button, wait for the tool, check what came in, play the
    // child's part, then check the tick and the next live button.
    struct Step {
        int button;
        double wait;                          // until the tool is in
        std::function<void(PetWorld&)> came;  // what moved in
        std::function<void(PetWorld&)> act;   // what the child does with it
        int tick;                             // the tick that shows after the step
        int next;                             // the live button after it
    };
    // The tub row has no wait and an empty act, since the tub completes without the child. The
    // soap row leads back to button 3, not to a fifth one, because the rinse is the shower's
    // second turn.
    std::vector<Step> steps{
        {1, 2.5,
         [](PetWorld& p) {
             EXPECT_NEAR(p.Find("mites-spray-bottle").Position().x, BathroomManager::kSprayInX,
                         1e-3f);
             EXPECT_NEAR(p.Find("MitePanel").LocalScale().x, 1, 1e-3f);
         },
         [](PetWorld& p) { p.KillMites(); }, 1, 2},
        {2, 0, [](PetWorld& p) { EXPECT_TRUE(p.Find("Tub").ActiveSelf()); }, [](PetWorld&) {}, 2,
         3},
        {3, 1.5,
         [](PetWorld& p) {
             EXPECT_NEAR(p.Find("shower_Hand").Position().x, BathroomManager::kShowerInX, 1e-3f);
             EXPECT_NE(p.Find("shower_Hand").GetComponent<PuppyDrag>(), nullptr);
             EXPECT_TRUE(p.Find("Newhand_Shower").Require<SpriteRenderer>().Enabled());
         },
         [](PetWorld& p) { p.FillDrops(); }, 3, 4},
        {4, 2.2,
         [](PetWorld& p) {
             EXPECT_NEAR(p.Find("soap_Hand").Position().x, BathroomManager::kSoapX, 1e-3f);
             EXPECT_NE(p.Find("soap_Hand").GetComponent<PuppyDrag>(), nullptr);
             EXPECT_TRUE(p.Find("Newhand_Soap").Require<SpriteRenderer>().Enabled());
         },
         [](PetWorld& p) { p.RubSpots(); }, 4, 3},
    };
    // Each tap says what to do now; the rinse reuses the shower's line.
    auto voice = [&p](int button) -> AudioSource& {
        // Each voice line is a scene object named after its own words, so the text here must match
        // the scene exactly.
        static const char* lines[] = {"spray the bugs away", "into the tub",
                                      "hold the shower over the puppy",
                                      "rub the soap on the puppy"};
        return p.Find(lines[button - 1]).Require<AudioSource>();
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "task " << s.button);
        p.ExpectLive(s.button);
        p.Press(s.button);
        // The tap goes dead and the hand stops within the frame of the press, so a second tap
        // cannot start the same task again.
        EXPECT_FALSE(p.Tap(s.button).Enabled());
        EXPECT_FALSE(p.HandOn(s.button));
        EXPECT_TRUE(voice(s.button).IsPlaying());
        p.Run(s.wait);
        s.came(p);
        s.act(p);
        // Gives the tick time to grow to full size and the next button time to go live; ExpectLive
        // would fail if asked straight after the last touch.
        p.Run(1.5);
        EXPECT_TRUE(p.TickShown(s.tick));
        p.ExpectLive(s.next);
    }
    EXPECT_FALSE(p.TickShown(3)) << "the soap took the shower's tick away: it is due again";
    // Silences the line left from the first shower turn, so that hearing it after the next press
    // proves the rinse started it again.
    voice(3).Stop();
    p.Press(3);
    EXPECT_TRUE(voice(3).IsPlaying());
    p.Run(1.5);
    // The rinse: every drop wet with one foam spot left is not clean yet; washing it is.
    p.WashSpots(67);
    // The drops can be filled a second time because the last soap touch faded them to about 0 and
    // switched their boxes back on. One of the 68 spots still has foam, so 28 wet drops alone must
    // not end the level.
    p.FillDrops();
    EXPECT_FALSE(p.w.log.Contains("Level complete")) << "foam still on the puppy";
    EXPECT_TRUE(p.w.log.Contains("Rinse: foam left on the puppy"));
    // In the first shower turn the last drop takes the drag away. Here it must stay, or the child
    // could not reach the remaining foam.
    EXPECT_NE(p.Find("shower_Hand").GetComponent<PuppyDrag>(), nullptr) << "the shower stays in hand";
    p.WashSpots(1);
    EXPECT_TRUE(p.w.log.Contains("Level complete"));
    p.Run(1);
    EXPECT_TRUE(p.TickShown(3));
    EXPECT_TRUE(p.Find("Blocker").ActiveInHierarchy()) << "the coin rain";
}

// The shower's hand and its line come back while the child leaves the shower alone, and
// wait again while the child is at it.
TEST(PetBathroomHints, TheToolsHandAndLineComeBackAfterSixIdleSeconds) {
    PetWorld p;
    p.Run(1);
    // The mites and the tub have to be finished first, as the shower's button is not live before
    // them.
    p.Press(1);
    p.Run(2.5);
    p.KillMites();
    p.Run(1.5);
    p.Press(2);
    p.Run(1.5);
    p.Press(3);
    AudioSource& line = p.Find("hold the shower over the puppy").Require<AudioSource>();
    p.Run(1.5);
    ASSERT_TRUE(p.Find("Newhand_Shower").Require<SpriteRenderer>().Enabled());
    // The line spoken at the tap could still be sounding. Stopping it makes the next IsPlaying
    // answer for the repeat alone.
    line.Stop();
    // Counted from the press, the checks fall at 1.5, 5.5 and 7.5 seconds. The tool comes to rest
    // within the first 1.5, so a six second wait from then ends after the silent check and before
    // the spoken one.
    p.Run(4);
    EXPECT_FALSE(line.IsPlaying()) << "not said over the tap's line, nor before its time";
    p.Run(2);
    EXPECT_TRUE(line.IsPlaying()) << "six seconds without the shower: said again";
    EXPECT_TRUE(p.Find("Newhand_Shower").Require<SpriteRenderer>().Enabled());
}

TEST(PetBathroomMites, SixKillsEachHopPayAndGoAndTheSixthClosesThePanelAndSendsTheSprayOut) {
    PetWorld p;
    p.Run(1);
    p.Press(1);
    p.Run(2.5);
    // Read after the button's own reward has landed, so the difference at the end belongs to the
    // mites and the panel.
    int before = p.Wallet();
    auto& nozzle = p.Find("SprayNozzle").Require<MiteColliderHandler>();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        GameObject& mite = p.Find("mite" + std::to_string(i));
        // Lets the mite walk first. Its position is then taken in mid-walk, and a wander that went
        // on would pull it away from the expected hop.
        p.Run(0.5);  // wandering
        float x = mite.Position().x;
        // The handle answers null once the mite is destroyed, whereas the plain reference would
        // dangle. That is why the last check of the round asks the handle and not the mite.
        ObjectRef ref = mite.Ref();
        nozzle.OnTriggerEnter(Box(mite));
        EXPECT_FALSE(Box(mite).Enabled());
        EXPECT_TRUE(p.Find("SprayNozzle").Require<ParticleSystem>().IsPlaying());
        EXPECT_TRUE(p.Find("SpraySound").Require<AudioSource>().IsPlaying());
        // The count rises at the touch and does not wait for the mite to disappear.
        EXPECT_EQ(p.m->_CountMite, i);
        // 0.25 seconds is inside the mite's 0.3 second farewell and 0.25 + 0.1 = 0.35 is past it,
        // so the two checks bracket the moment it goes.
        p.Run(0.25);
        ASSERT_TRUE(ref.Get() != nullptr);
        EXPECT_NEAR(mite.Position().x, x + 0.2f, 0.05f) << "the hop wins: the wandering stopped";
        p.Run(0.1);
        EXPECT_EQ(ref.Get(), nullptr) << "gone after 0.3 s";
    }
    EXPECT_TRUE(p.w.log.Contains("Do Next.."));
    // The drag is gone as soon as the sixth mite is, before the spray slides out, so the child
    // cannot hold on to a leaving tool.
    EXPECT_EQ(p.Find("mites-spray-bottle").GetComponent<PuppyDrag>(), nullptr);
    p.Run(2);
    EXPECT_NEAR(p.Find("MitePanel").LocalScale().x, 0, 1e-4f);
    EXPECT_GT(p.Find("mites-spray-bottle").Position().x, 9) << "the spray left with the bottle";
    EXPECT_NEAR(p.Find("MiteKillerBottle").Position().x, BathroomManager::kBottleOutX, 1e-3f);
    EXPECT_FALSE(p.Find("SpraySound").Require<AudioSource>().IsPlaying());
    // A star pair for each of the six mites and one for the panel, each coin in the wallet
    // (the button's pair was paid before `before`).
    EXPECT_EQ(p.Wallet() - before, 7);
}

TEST(PetBathroomMites, AKillByAnAbsentNameStillCountsAndAMiteWithOnePointStays) {
    PetWorld p;
    // The count follows the calls and not the objects destroyed, so a name that matches nothing
    // still brings the sixth kill and the next step.
    for (int i = 0; i < 6; ++i) p.m->DestroyMite("nobody");
    EXPECT_EQ(p.m->_CountMite, 6);
    EXPECT_TRUE(p.w.log.Contains("Do Next.."));

    GameObject& lone = p.E().CreateObject("mite7");
    lone.SetPosition({1, 1, 0});
    // The single point is the mite itself, which leaves nowhere to walk to.
    lone.AddComponent<MiteMovement>()._Postions = {lone.Ref()};
    p.Run(3);
    EXPECT_FLOAT_EQ(lone.Position().x, 1);
    // Three seconds span many frames, so a count of exactly one shows that the complaint is not
    // repeated each frame.
    EXPECT_EQ(p.w.log.Count("needs 2 or more"), 1u);
}

TEST(PetBathroomCounts, DropsFillOnTheSixthStepAndAfterTheSoapOnTheSeventh) {
    PetWorld p;
    auto& water = p.Find("ShowerWater").Require<WaterDropCollider>();
    GameObject& drop = *p.Tagged("WaterDrop").front();
    auto stepsToFill = [&] {
        // Counts contacts as physics would report them, one enter and then stays, until the drop
        // switches its own box off. The limit of 50 ends the loop if that does not happen.
        int steps = 0;
        while (Box(drop).Enabled() && steps < 50) {
            ++steps;
            steps == 1 ? water.OnTriggerEnter(Box(drop)) : water.OnTriggerStay(Box(drop));
        }
        return steps;
    };
    EXPECT_EQ(stepsToFill(), 6);
    // The last contact leaves the drop fully opaque, without running past 1.
    EXPECT_FLOAT_EQ(AlphaOf(drop), 1);
    // 68 soap spots, each soaking up 1/68 of every drop.
    Box(drop).SetEnabled(true);
    auto& soap = p.Find("soap_Hand").Require<SoapCollider>();
    // This sets the fade per spot from the number of spots found, 1/68 here, so it has to come
    // before the first touch. MoveInSoap does it in the game, but this case skips that call.
    soap.CountSoapSpots();
    for (GameObject* s : p.Tagged("SoapBubble")) {
        // The spots start disabled in the scene, and the soap's arrival is skipped here, so the
        // test enables them itself.
        Box(*s).SetEnabled(true);
        soap.OnTriggerEnter(Box(*s));
    }
    // 1/68 has no exact single-precision value, and the rounding of 68 subtractions from 1 adds up
    // to a hair below 0.
    EXPECT_LT(AlphaOf(drop), 0) << "just below 0 in single precision";
    EXPECT_GT(AlphaOf(drop), -1e-5f);
    // Starting just under 0 leaves the drop just short of full where it was full before, which
    // costs one more contact.
    EXPECT_EQ(stepsToFill(), 7);
}

TEST(PetBathroomSoap, EachSpotFadesEveryDropAndTheDustAndTheSixtyEighthEndsTheSoap) {
    PetWorld p;
    p.m->_CurrentItem = 4;
    // Puts the manager on the soap's row without playing the earlier tasks, so that finishing the
    // soap leads on to the rinse as it would in the game.
    p.m->Steps().JumpTo(BathroomManager::kSoapRow);
    p.m->MoveInSoap();
    p.Run(1.2);
    auto& soap = p.Find("soap_Hand").Require<SoapCollider>();
    EXPECT_FLOAT_EQ(soap._HowMuchDecressWaterAlpha, 1.0f / 68);
    // The shower would have left the drops opaque. With the scene's starting alpha of 0 there
    // would be nothing to fade.
    for (GameObject* d : p.Tagged("WaterDrop")) d->Require<SpriteRenderer>().color.a = 1;
    GameObject& drop = *p.Tagged("WaterDrop").back();
    GameObject& dust = *p.Tagged("dust").front();
    p.RubSpots(1);
    EXPECT_FLOAT_EQ(AlphaOf(drop), 1 - 1.0f / 68);
    // The dust's share is the literal 0.014705 and not 1/68, which is about 0.0147059. The
    // comparison is fine enough to tell the two apart. After 68 spots roughly 0.00006 of the
    // dust's alpha would be left.
    EXPECT_FLOAT_EQ(AlphaOf(dust), 1 - 0.014705f);
    EXPECT_TRUE(p.Find("Bubble_Sound").Require<AudioSource>().IsPlaying());
    EXPECT_NE(p.Tagged("SoapBubble").front()->RequireChild(0).GetComponent<SoapBubbleEffect>(),
              nullptr);
    // 1 + 66 = 67 spots, one short of the end, so the shower button must not be lit yet.
    p.RubSpots(66);
    EXPECT_FALSE(p.w.log.Contains("current item: 4"));
    p.RubSpots(1);
    EXPECT_EQ(soap._CountTrigger, 68);
    EXPECT_EQ(p.Find("soap_Hand").GetComponent<PuppyDrag>(), nullptr);
    EXPECT_TRUE(p.w.log.Contains("current item: 4")) << "the soap left and the shower button lit";
    // Both sets of boxes are back on, since the rinse has to wet each drop again and wash each
    // spot.
    for (GameObject* d : p.Tagged("WaterDrop")) EXPECT_TRUE(Box(*d).Enabled());
    for (GameObject* s : p.Tagged("SoapBubble"))
        EXPECT_TRUE(Box(*s).Enabled()) << "ready for the rinse";
    // The rinse: the water washes away each spot it touches.
    auto& water = p.Find("ShowerWater").Require<WaterDropCollider>();
    GameObject& spot = *p.Tagged("SoapBubble").front();
    water.OnTriggerEnter(Box(spot));
    EXPECT_FALSE(spot.ActiveSelf());
}

TEST(PetBathroomRewards, AStarPairEveryFourDropsAndEveryPairReachesTheWallet) {
    PetWorld p;
    p.m->MoveInShower();
    int before = p.Wallet();
    p.FillDrops(4);
    // The star counter goes back to 0 on every fourth drop. Four drops give 0, three more give 3,
    // and the eighth completes the second pair.
    EXPECT_EQ(p.Find("ShowerWater").Require<WaterDropCollider>()._StarTime, 0);
    p.FillDrops(3);
    EXPECT_EQ(p.Find("ShowerWater").Require<WaterDropCollider>()._StarTime, 3);
    p.FillDrops(1);
    // Long enough for the bar to show, a second after the shower comes in, and for the coins of
    // all three pairs to reach the wallet.
    p.Run(3);
    EXPECT_EQ(p.Wallet() - before, 3) << "two for the drops, one for the bar showing";
}

TEST(PetBathroomMends, TheShowerStopsPouringWhenItsLastDropTakesItsDragMidHold) {
    PetWorld p;
    // The last drop finishes whichever step the manager is on, so it has to stand on the shower's
    // row for the shower to be sent away.
    p.m->Steps().JumpTo(BathroomManager::kShowerRow);
    p.m->MoveInShower();
    p.Run(1.2);
    // The child holds the shower: its water runs.
    GameObject& shower = p.Find("shower_Hand");
    p.w.Down(shower.RequireChild(0).Position());
    p.E().Frame();
    ASSERT_TRUE(p.Find("ShowerWater").Require<ParticleSystem>().IsPlaying());
    // The final drop removes the drag while the finger is still down. No release will reach it to
    // turn off the water and sound, so moving the shower out has to do that.
    p.FillDrops();
    EXPECT_EQ(shower.GetComponent<PuppyDrag>(), nullptr);
    EXPECT_FALSE(p.Find("ShowerWater").Require<ParticleSystem>().IsPlaying());
    EXPECT_FALSE(p.Find("ShowerSound").Require<AudioSource>().IsPlaying());
    // Lifts the finger after the drag has gone, so the late release passes through one frame as it
    // would in play.
    p.w.Up({0, 0, 0});
    p.E().Frame();
}

TEST(PetBathroomMends, TheSoapCountsItsSpotsWhenItComesInAndNoSpotsMeansNoFade) {
    PetWorld p;
    auto& soap = p.Find("soap_Hand").Require<SoapCollider>();
    GameObject& spots = p.Find("SoapBubbles");
    // Switching off the parent hides all the spots from the count. Dividing by that count would
    // give infinity, so the fade must become 0 instead.
    spots.SetActive(false);
    soap.CountSoapSpots();
    EXPECT_FLOAT_EQ(soap._HowMuchDecressWaterAlpha, 0) << "not 1/0";
    spots.SetActive(true);
    // The count is taken afresh on arrival, which replaces the 0 left from the hidden spots.
    p.m->MoveInSoap();
    EXPECT_FLOAT_EQ(soap._HowMuchDecressWaterAlpha, 1.0f / 68);
}

TEST(PetBathroomMends, TheBarIsFreshFromTheToolsArrivalAndShowsASecondLater) {
    PetWorld p;
    TaskBarHandler& bar = *TaskBarHandler::Current(p.E());
    Image& fill = bar._LoadingBar->Require<Image>();
    // A stale bar from the soap: 68 segments, full.
    bar.totalSegment = 68;
    // With these leftovers in place, two drops would be measured against 68 segments on a bar that
    // is already full.
    bar._isFirstTime = false;
    fill.fillAmount = 1;
    p.m->MoveInShower();
    p.FillDrops(2);  // within the first second
    EXPECT_FALSE(p.w.AtPath("ActivityKit/TaskBar").ActiveSelf());
    // 1.1 seconds is just past the one second delay. The drops counted while the bar was hidden
    // must show at once: 2 of 28 is about 0.071.
    p.Run(1.1);
    EXPECT_TRUE(p.w.AtPath("ActivityKit/TaskBar").ActiveSelf());
    EXPECT_NEAR(fill.fillAmount, 2.0f / 28, 1e-5f) << "both drops count on a fresh bar of 28";
}

TEST(PetBathroomBadInput, AButtonOutOfRangeOrMissingAChildChangesNothingAndSaysWhy) {
    PetWorld p;
    // 0 and 5 sit just outside the valid 1 to 4, and -1 covers a negative index. Each must be
    // refused with one log line, hence the three counted below.
    for (int index : {0, 5, -1}) {
        p.m->OnClick_Items(index);
        EXPECT_EQ(p.m->_CurrentItem, 0);
    }
    EXPECT_EQ(p.w.log.Count("there is no task button"), 3u);
    // Removes the pointing hand from the tub's button. The frame afterwards lets the destruction
    // take effect before the click.
    p.E().Destroy(p.Button(2).RequireChild(3));
    p.E().Frame();
    p.m->OnClick_Items(2);
    EXPECT_TRUE(p.w.log.Contains("caught in a handler"));
    // The failed click must stop before the tub appears, so that a broken button leaves no
    // half-started task.
    EXPECT_FALSE(p.w.AtPath("Tub").ActiveSelf());
}

// The further pet-care roles, each on a small fixture with the real kit.
struct RoleWorld {
    // The sounds and hand hints exist before the drag is added and the first frame runs. Cases add
    // their collider component afterwards, and the name passed in selects its role.
    explicit RoleWorld(const std::string& tool) {
        Engine& e = k.E();
        toolObject = &e.CreateObject(tool);
        toolObject->AddComponent<BoxCollider>();
        toolObject->AddComponent<ParticleSystem>().playOnAwake = false;
        for (const char* s : {"TowelSnd", "heart_beat", "spray"})
            e.CreateObject(s).AddComponent<AudioSource>().clip = "pop.ogg";
        for (const char* h : {"HeartHand", "HairBrushHand"})
            e.CreateObject(h).AddComponent<SpriteRenderer>();
        toolObject->AddComponent<PuppyDrag>();
        e.Frame();
    }
    // An empty tag leaves the target untagged, for roles that recognise it by name alone.
    GameObject& Target(const std::string& name, const std::string& tag = {}) {
        GameObject& t = k.E().CreateObject(name);
        if (!tag.empty()) t.SetTag(tag);
        t.AddComponent<SpriteRenderer>();
        t.AddComponent<BoxCollider>();
        return t;
    }
    // Most roles end by removing the drag, so the cases read this as whether the tool is still in
    // use.
    bool Dragged() { return toolObject->GetComponent<PuppyDrag>() != nullptr; }
    KitWorld k;
    GameObject* toolObject = nullptr;
};

TEST(PetRoles, TheFurtherToolsFollowTheirRules) {
    {
        SCOPED_TRACE("towel");
        RoleWorld r("towel");
        auto& towel = r.toolObject->AddComponent<WaterDropCollider>();
        // Starts one short of the full 28 drops, so a single drop is enough to show the count
        // wrapping to 0.
        towel._countTotalCollide = 27;
        GameObject& drop = r.Target("Drop", "WaterDrop");
        Collider2D& box = *drop.GetComponent<Collider2D>();
        towel.OnTriggerEnter(box);
        EXPECT_FLOAT_EQ(AlphaOf(drop), 0.8f);
        EXPECT_TRUE(r.k.E().Find("TowelSnd")->Require<AudioSource>().IsPlaying());
        // Five steps of 0.2 leave a trace above 0 in single precision: dry on the 7th.
        for (int i = 0; i < 5; ++i) towel.OnTriggerStay(box);
        EXPECT_TRUE(drop.ActiveSelf());
        towel.OnTriggerStay(box);
        EXPECT_FALSE(drop.ActiveSelf());
        EXPECT_EQ(towel._countTotalCollide, 0) << "the count wraps from 27";
    }
    {
        SCOPED_TRACE("Stethoscope");
        RoleWorld r("Stethoscope");
        auto& scope = r.toolObject->AddComponent<WaterDropCollider>();
        GameObject& puppy = r.Target("PuppyCollider");
        int before = r.k.Wallet();
        // Thirty contact steps stand for a long hold. The first must take the tool from the child
        // and start the beat, and the rest must not start another.
        for (int i = 0; i < 30; ++i) scope.OnTriggerStay(*puppy.GetComponent<Collider2D>());
        EXPECT_FALSE(r.Dragged());
        EXPECT_NEAR(r.toolObject->Position().x, 0.21f, 1e-5f);
        EXPECT_EQ(scope.RunningSequences(), 1u) << "one heartbeat, however long the contact";
        // From alpha 1 in steps of 0.01: 101 steps in single precision.
        SpriteRenderer& beat = puppy.Require<SpriteRenderer>();
        int steps = 0;
        float last = 1;  // the first step ran as the contact began
        for (int frame = 0; frame < 1000 && !r.k.w.log.Contains("stethoscop Complete"); ++frame) {
            r.k.E().Frame();
            // Counts changes of alpha and not frames, since a frame may pass without a step. The
            // 1000 frame limit ends the loop if the completion line does not come.
            if (beat.color.a != last) ++steps, last = beat.color.a;
        }
        EXPECT_EQ(steps, 101);
        EXPECT_TRUE(r.k.w.log.Contains("stethoscop Complete"));
        EXPECT_FALSE(r.k.E().Find("heart_beat")->Require<AudioSource>().IsPlaying());
        r.k.Run(2);
        EXPECT_EQ(r.k.Wallet() - before, 1) << "one star pair";
    }
    {
        SCOPED_TRACE("Hair_Brush");
        RoleWorld r("Hair_Brush");
        auto& brush = r.toolObject->AddComponent<SoapCollider>();
        for (int h = 1; h <= 3; ++h) {
            GameObject& hair = r.Target("Hair" + std::to_string(h), "Hair");
            int contacts = 0;
            while (hair.ActiveSelf() && contacts < 30) {
                ++contacts;
                brush.OnTriggerEnter(*hair.GetComponent<Collider2D>());
            }
            // Each hair takes 11 contacts to vanish, and the limit of 30 guards the loop. The
            // brush stays in hand for two hairs, and the third ends the task.
            EXPECT_EQ(contacts, 11);
            EXPECT_EQ(r.Dragged(), h < 3);
        }
        EXPECT_TRUE(r.k.w.log.Contains("hair brush complete"));
        EXPECT_FALSE(r.k.E().Find("HairBrushHand")->Require<SpriteRenderer>().Enabled());
    }
    {
        SCOPED_TRACE("Thermometer");
        RoleWorld r("Thermometer");
        auto& t = r.toolObject->AddComponent<SoapCollider>();
        // A collider the role does not know must change nothing; the thermometer is let go at its
        // own place and not at the first thing it meets.
        t.OnTriggerEnter(*r.Target("Elsewhere").GetComponent<Collider2D>());
        EXPECT_TRUE(r.Dragged());
        t.OnTriggerEnter(*r.Target("ThermometerPos").GetComponent<Collider2D>());
        EXPECT_FALSE(r.Dragged());
        EXPECT_FALSE(r.toolObject->GetComponent<Collider2D>()->Enabled());
    }
    {
        SCOPED_TRACE("TableInMouth");
        RoleWorld r("TableInMouth");
        auto& t = r.toolObject->AddComponent<SoapCollider>();
        Collider2D& mouth = *r.Target("TargetTable_B_Pos").GetComponent<Collider2D>();
        t.OnTriggerEnter(mouth);
        // Here the target's box goes off and the tool stays draggable, the reverse of the
        // thermometer, which loses its drag and its own box.
        EXPECT_FALSE(mouth.Enabled());
        EXPECT_TRUE(r.Dragged());
    }
    {
        SCOPED_TRACE("SprayTrigger");
        RoleWorld r("Spray");
        GameObject& trigger = r.k.E().CreateObject("SprayTrigger");
        // The collider component sits on a child while the drag sits on the parent, so finishing
        // has to take the drag from the parent.
        trigger.SetParent(r.toolObject);
        trigger.AddComponent<ParticleSystem>().playOnAwake = false;
        auto& spray = trigger.AddComponent<SprayCollider>();
        r.k.E().Frame();
        for (int m = 1; m <= 7; ++m) {
            GameObject& mark = r.Target("Mark" + std::to_string(m), "RedMark");
            int contacts = 0;
            while (mark.ActiveSelf() && contacts < 20) {
                ++contacts;
                spray.OnTriggerEnter(*mark.GetComponent<Collider2D>());
            }
            EXPECT_EQ(contacts, 5);
            // Five contacts clear a mark, and the drag must survive the first six marks and go
            // with the seventh, 35 contacts in all.
            EXPECT_EQ(r.Dragged(), m < 7);
        }
        EXPECT_TRUE(r.k.w.log.Contains("all red dot complete"));
    }
}

TEST(PetRoles, AFailingWaterContactIsSwallowedButNamedInTheLog) {
    RoleWorld r("ShowerWater");
    auto& water = r.toolObject->AddComponent<WaterDropCollider>();
    GameObject& drop = r.k.E().CreateObject("Drop");  // no sprite
    drop.SetTag("WaterDrop");
    drop.AddComponent<BoxCollider>();
    // Wetting the drop needs its sprite, so the handler fails. The failure must not escape into
    // the caller, where it would end this test, yet it must leave a trace in the log.
    water.OnTriggerStay(*drop.GetComponent<Collider2D>());
    EXPECT_TRUE(r.k.w.log.Contains("caught in a handler"));
}

}  // namespace
}  // namespace lullwick::test
