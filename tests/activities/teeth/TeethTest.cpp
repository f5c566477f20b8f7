/*
 * Checks the tooth cleaning activity in its real scene: the chain of steps that opens and closes
 * the mouth and calls each tool, and the tool tips whose contacts do the work. Tests jump the
 * chain to a row, or let the opening pass, then hand contacts straight to a tip through Touch and
 * advance time to see what follows. Payment is measured by counting the sequences the coin handler
 * starts, and other effects by the log, the pictures and the presence of Drag, without which a
 * tool cannot be dragged. Two further tests guard the scene's data, one for names, tags and
 * scales, the other for what the content check refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "activities/teeth/MouthCollider.h"
#include "activities/teeth/TeathCleaningManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Drag.h"
#include "game/rewards/CoinHandler.h"
#include "support/ContentFixture.h"
#include "support/GameWorld.h"

namespace lullwick::test {
using namespace lullwick::teeth;
namespace {

using M = TeathCleaningManager;
using C = MouthCollider;

// The real teeth scene, loaded as the game loads it.
struct Mouth {
    Mouth() {
        w.Load("TeethCleaning");
        w.E().Frame();
        m = M::Current(w.E());
        // Must be found before the measurement below, which starts stars on it.
        coins = CoinHandler::Current(w.E());
        // How many sequences one star pair starts (its flights and what they start at once):
        // a contact's pairs are counted by the sequences it starts.
        size_t before = coins->RunningSequences();
        coins->GenerateSimpleStar(Find("Face").Ref());
        coins->GenerateSkillStar(Find("Face").Ref());
        perPair = coins->RunningSequences() - before;
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    GameObject& At(std::string_view path) { return w.AtPath(path); }
    C& Tip(std::string_view path) { return At(path).Require<MouthCollider>(); }
    SpriteRenderer& Picture(std::string_view path) { return At(path).Require<SpriteRenderer>(); }
    // One contact of the tip with the target; how many star pairs it paid.
    size_t Touch(std::string_view tip, GameObject& target) {
        size_t before = coins->RunningSequences();
        Tip(tip).OnTriggerEnter(*target.GetComponent<Collider2D>());
        size_t started = coins->RunningSequences() - before;
        // A remainder would mean the contact started something other than whole star pairs, and
        // the division below would hide it.
        EXPECT_EQ(started % perPair, 0u);
        return started / perPair;
    }
    size_t Played(std::string_view sound) {
        return w.log.Count("SoundObj name: " + std::string(sound));
    }
    // Past the opening: the mouth is open and the paste waits for the tube.
    void Open() { Run(M::kClosedSeconds + 0.1); }
    GameWorld w;
    M* m = nullptr;
    CoinHandler* coins = nullptr;
    // The divisor in Touch; the constructor replaces the 1 with the measured number.
    size_t perPair = 1;
};

TEST(Teeth, EachOpeningOfTheMouthTakesTheChainOneStepOn) {
    struct Case {
        size_t row;  // the mouth's row the chain is on
        std::function<void(Mouth&)> check;
    };
    std::vector<Case> cases{
        {M::kFirstMouth,
         [](Mouth& t) {
             EXPECT_EQ(t.m->Steps().Row(), M::kBrush);
             // Only one sequence may run on the manager here, so the jump has not left an earlier
             // one working beside it.
             EXPECT_EQ(t.m->RunningSequences(), 1u);
             t.Run(1.1);
             EXPECT_EQ(t.Played("paste on the brush"), 1u) << "the paste begins";
             EXPECT_TRUE(t.At("PasteTube/Hint").ActiveSelf()) << "its hand on the tube, saying so";
             EXPECT_FALSE(t.At("ToothBrush/Hint").ActiveSelf()) << "not on the brush it cannot take yet";
         }},
        {M::kSecondMouth,
         [](Mouth& t) {
             EXPECT_EQ(t.m->Steps().Row(), M::kPicker);
             // The mouth has only just opened, so the picker must still be outside; the 2.05 s
             // below cover its one-second wait and its slide in.
             EXPECT_GT(t.Find("CandyRemover").Position().x, M::kToolOutX - 0.01f)
                 << "a second later";
             t.Run(1 + 1.05);
             EXPECT_NEAR(t.Find("CandyRemover").Position().x, M::kToolInX, 1e-3f);
             EXPECT_NEAR(t.Find("CandyRemover").Position().y, M::kToolInY, 1e-3f);
             EXPECT_EQ(t.Played("remove the candy"), 1u);
         }},
        {M::kLastMouth,
         [](Mouth& t) {
             EXPECT_TRUE(t.m->Steps().Over());
             EXPECT_FALSE(t.At("SmellyMouth").ActiveSelf()) << "closed for good";
             EXPECT_FALSE(t.At("TongueBase").ActiveSelf()) << "the tongue goes with the open mouth";
             EXPECT_TRUE(t.At("MouthClose").ActiveSelf());
             EXPECT_TRUE(t.At("ActivityKit/LevelComplete").ActiveSelf());
             // The last opening must end the chain, not start it over with the paste.
             EXPECT_EQ(t.Played("paste on the brush"), 0u);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.row);
        Mouth t;
        // Puts the chain straight on one closing of the mouth, so each case runs without playing
        // the steps before it.
        t.m->Steps().JumpTo(c.row);
        t.Run(1);
        EXPECT_TRUE(t.At("MouthClose").ActiveSelf());
        EXPECT_FALSE(t.At("SmellyMouth").ActiveSelf());
        EXPECT_FALSE(t.At("TongueBase").ActiveSelf());
        EXPECT_EQ(t.Picture("Arm").sprite, "teeth-arm-close.png");
        EXPECT_EQ(t.Picture("Arm").sortingOrder, M::kArmOverMouth);
        EXPECT_FALSE(t.At("ActivityKit/LevelComplete").ActiveSelf()) << "not while closed";
        // With the second above this makes 3.05 s since the jump: the mouth has just opened and
        // nothing that waits a further second has begun.
        t.Run(2.05);
        EXPECT_EQ(t.Picture("Arm").sprite, "teeth-arm-open.png");
        EXPECT_EQ(t.Picture("Arm").sortingOrder, M::kArmResting);
        EXPECT_EQ(t.At("TongueBase").ActiveSelf(), c.row != M::kLastMouth);
        // The laughs are numbered from 1 to 20, and the common prefix counts whichever was played.
        EXPECT_EQ(t.w.log.Count("SoundObj name: laugh"), 2u)
            << "a laugh as it closes and as it opens";
        c.check(t);
    }
}

TEST(Teeth, ThePasteWaitsForTheTubeAsLongAsItTakesThenTheBrushCanBeTaken) {
    Mouth t;
    t.Open();
    GameObject& brush = t.Find("ToothBrush");
    GameObject& tube = t.Find("PasteTube");
    t.Run(1);
    EXPECT_EQ(brush.Position().x, M::kBrushX);
    EXPECT_EQ(brush.Position().y, M::kBrushY);
    // Shows that no timer ends the wait: only a contact of the paste with the tube's trigger moves
    // this step on.
    t.Run(600);  // ten minutes: still waiting
    EXPECT_NEAR(tube.Position().x, M::kPasteInX, 1e-4f);
    EXPECT_NEAR(tube.EulerAngles().z, 30, 1e-3f) << "not turned yet";
    // The mask hides the paste before the contact and shows it after, by a switch from inside to
    // outside further down.
    EXPECT_EQ(t.Picture("ToothBrush/paste on brush").maskInteraction,
              MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(brush.GetComponent<Drag>(), nullptr);
    EXPECT_FALSE(t.At("ToothBrush/Hint").ActiveSelf());

    EXPECT_EQ(t.Touch("ToothBrush/paste on brush", t.Find("PastTrigger")), 1u)
        << "a star pair for the paste";
    EXPECT_TRUE(t.m->_StartPasting);
    EXPECT_FALSE(tube.GetComponent<Collider2D>()->Enabled());
    EXPECT_FALSE(t.Find("PastTrigger").GetComponent<Collider2D>()->Enabled());
    // Touch goes round the colliders just switched off, so this proves that the handler itself
    // refuses a second payment.
    EXPECT_EQ(t.Touch("ToothBrush/paste on brush", t.Find("PastTrigger")), 0u) << "the paste pays once";
    // The tube moves by itself from here, so the finger must lose it at once.
    EXPECT_EQ(tube.GetComponent<Drag>(), nullptr);
    t.Run(0.35);
    EXPECT_NEAR(tube.EulerAngles().z, 0, 1e-3f) << "upright in 0.3 s";
    EXPECT_EQ(t.Picture("ToothBrush/paste on brush").maskInteraction,
              MaskInteraction::VisibleOutsideMask);
    EXPECT_FALSE(t.Picture("SmellyMouth/MouthSmoke").Enabled()) << "the smell goes";
    t.Run(1);
    EXPECT_NEAR(tube.Position().x, M::kPasteSqueezeX, 1e-3f);
    t.Run(1);
    float z = tube.EulerAngles().z;
    // An angle can be read as negative or as its positive equal, so both are brought into 0 to
    // 360: -20 and 340 each become 340. The expected value fits only while kPasteTurnZ is a
    // negative turn of less than a full circle.
    EXPECT_NEAR(std::fmod(z + 360, 360), 360 + M::kPasteTurnZ, 1e-2f);
    EXPECT_EQ(brush.GetComponent<Drag>(), nullptr) << "not before the tube has gone";
    // The brush has no Drag 2.35 s after the contact and has it by 3.2 s, together with its hand
    // and its voice.
    t.Run(0.85);
    EXPECT_NE(brush.GetComponent<Drag>(), nullptr);
    EXPECT_TRUE(t.At("ToothBrush/Hint").ActiveSelf()) << "the hand points at the brush now";
    EXPECT_EQ(t.Played("brush the teeth"), 1u) << "and a voice says so";
    t.Run(0.3);
    EXPECT_NEAR(tube.Position().x, M::kToolOutX, 1e-3f);
}

TEST(Teeth, AFoamSpotShrinksAtExactlyFullSizeAndGrowsBackFromAnyOtherSize) {
    struct Case {
        Vec3 scale;
        Vec2 after;
    };
    // The two sizes a spot moves between. Full size has different x and y, and both must match
    // exactly for a spot to count as full.
    const Vec2 full{C::kFoamX, C::kFoamY}, small{C::kFoamSmall, C::kFoamSmall};
    std::vector<Case> cases{
        {{C::kFoamX, C::kFoamY, 1}, small},
        {{C::kFoamSmall, C::kFoamSmall, 1}, full},
        {{C::kFoamX, C::kFoamX, 1}, full},  // off by a hair on y: not full size
        {{0, 0, 1}, full},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.scale.x);
        Mouth t;
        t.Open();
        GameObject& spot = t.Find("Foam3");
        spot.SetLocalScale(c.scale);
        // The payment is not looked at: a first contact is far from the tenth, which earns the
        // first pair.
        t.Touch("ToothBrush/paste on brush", spot);
        EXPECT_TRUE(spot.Require<SpriteRenderer>().Enabled()) << "seen from the first touch";
        t.Run(0.35);
        // The spot has to land on these sizes, because the next contact chooses between shrinking
        // and growing by exact comparison.
        EXPECT_FLOAT_EQ(spot.LocalScale().x, c.after.x);
        EXPECT_FLOAT_EQ(spot.LocalScale().y, c.after.y);
        // Shrinking and growing both count as one contact of the brush.
        EXPECT_EQ(t.Tip("ToothBrush/paste on brush")._CountBrush, 1);
    }
}

TEST(Teeth, BrushingPopsOnEveryFourthGrowthPaysEveryTenthContactAndEndsOnTheNinetieth) {
    Mouth t;
    t.Open();
    // The paste step is skipped, since foam contacts count without it. The brush only needs a Drag
    // here so that its removal at the end can be seen.
    GameObject& brush = t.Find("ToothBrush");
    brush.AddComponent<Drag>();  // as the paste would have left it
    C& paste = t.Tip("ToothBrush/paste on brush");
    auto spots = t.w.E().FindAllWithTag("SoapBubble");
    ASSERT_FALSE(spots.empty());
    size_t pairs = 0;
    int growths = 0;
    for (int i = 1; i <= C::kBrushContacts; ++i) {
        // Goes round the spots in turn. They all start at full size, so the first round shrinks
        // them, the second grows them, and so on. With 12 spots, contacts 1 to 12 shrink and 13 to
        // 24 grow, which puts the first pop on contact 16.
        GameObject& spot = *spots[size_t(i) % spots.size()];
        Vec3 s = spot.LocalScale();
        // The size is read before the touch, because the handler decides by the size it finds.
        // Anything not exactly full will grow.
        if (!(s.x == C::kFoamX && s.y == C::kFoamY)) ++growths;
        size_t paid = t.Touch("ToothBrush/paste on brush", spot);
        pairs += paid;
        // Pairs fall on contacts 10, 20 and so on up to 90, which makes the nine expected after
        // the loop.
        EXPECT_EQ(paid, i % C::kContactsPerPair == 0 ? 1u : 0u) << "contact " << i;
        // Whole-number division gives the pops due so far: three growths give 0, four give 1 and
        // eight give 2. Checking at every contact catches a pop that comes early or late.
        EXPECT_EQ(t.Played("bubble_pop_01"), size_t(growths / 4)) << "contact " << i;
        // On each contact before the last the brush must stay draggable, so the step cannot end
        // early.
        if (i < C::kBrushContacts) {
            EXPECT_NE(brush.GetComponent<Drag>(), nullptr) << "contact " << i;
            EXPECT_FALSE(t.w.log.Contains("Brush Complete"));
        }
        t.Run(0.35);  // the spot reaches its size
    }
    EXPECT_EQ(pairs, 9u);
    EXPECT_EQ(paste._CountBrush, 90);
    EXPECT_EQ(brush.GetComponent<Drag>(), nullptr);
    EXPECT_TRUE(t.w.log.Contains("Brush Complete"));
    EXPECT_FALSE(t.Picture("SmellyMouth/teeth durt").Enabled());
    for (GameObject* spot : spots) EXPECT_FALSE(spot->ActiveSelf());
    EXPECT_EQ(t.Played("BrushComplete"), 1u);
    EXPECT_EQ(t.Played("remove germs from tongue"), 1u) << "the scraper comes";
    // One second covers both moves, the scraper sliding in and the brush sliding out.
    t.Run(1);
    EXPECT_NEAR(t.Find("TongueCleaner").Position().x, M::kToolInX, 1e-3f);
    EXPECT_GT(brush.Position().x, 8.89f + 2.2f) << "fully off the screen";
}

TEST(Teeth, AGermAtFullColourGoesOnItsEleventhContactAndTheThirdCleansTheTongue) {
    // The rule in single precision, as the engine keeps colours.
    int expected = 1;
    // Counts contacts as the handler should: each one that finds some colour left fades the germ,
    // and the one that finds none takes it away. Ten fades and the final contact make 11. Rounding
    // decides whether the tenth fade reaches zero; a tiny rest would need one fade more and make
    // 12.
    for (float a = 1; a > 0; a -= C::kGermFade) ++expected;
    // Stops here if a changed fade step alters the count, before the contacts below fail with less
    // telling messages.
    ASSERT_EQ(expected, 11);
    Mouth t;
    t.Open();
    t.m->Steps().JumpTo(M::kScraper);
    GameObject& scraper = t.Find("TongueCleaner");
    auto germs = t.w.E().FindAllWithTag("T3");
    ASSERT_EQ(germs.size(), 3u);
    size_t pairs = 0;
    for (size_t g = 0; g < germs.size(); ++g) {
        for (int k = 1; k <= expected; ++k) {
            pairs += t.Touch("TongueCleaner/TongueCleanerTriger", *germs[g]);
            // The collider stays on through contact 10 and goes off on contact 11, so a germ can
            // be neither missed nor taken twice.
            EXPECT_EQ(germs[g]->GetComponent<Collider2D>()->Enabled(), k < expected)
                << "germ " << g << " contact " << k;
        }
        EXPECT_EQ(t.Tip("TongueCleaner/TongueCleanerTriger")._CountGerms, int(g + 1));
        EXPECT_EQ(t.Played("GermsRemover"), g + 1);
        // The first two germs must leave the scraper in the hand; only the third ends the step.
        if (g < 2) {
            EXPECT_NE(scraper.GetComponent<Drag>(), nullptr);
        }
    }
    EXPECT_EQ(pairs, 3u);
    EXPECT_TRUE(t.w.log.Contains("Tongue Clean"));
    EXPECT_EQ(scraper.GetComponent<Drag>(), nullptr);
    EXPECT_FALSE(t.Picture("TongueBase/Tongue").Enabled());
    t.Run(0.1);
    EXPECT_TRUE(t.At("MouthClose").ActiveSelf()) << "the mouth closes";
    EXPECT_FALSE(t.At("SmellyMouth").ActiveSelf());
    t.Run(1);
    EXPECT_GT(scraper.Position().x, 8.89f + 2.3f);
}

TEST(Teeth, SixCandiesFallOutEachPaidAndTheSixthSendsThePickerAwayForGood) {
    Mouth t;
    t.Open();
    t.m->Steps().JumpTo(M::kPicker);
    GameObject& picker = t.Find("CandyRemover");
    auto candies = t.w.E().FindAllWithTag("Candy");
    ASSERT_EQ(candies.size(), 6u);
    for (size_t i = 0; i < candies.size(); ++i) {
        // A candy is destroyed about a second after its contact, so this reference is good only
        // until the second wait of the same round.
        GameObject& candy = *candies[i];
        float y = candy.Position().y;
        EXPECT_EQ(t.Touch("CandyRemover/CandyRevomerTrigger", candy), 1u);
        EXPECT_FALSE(candy.GetComponent<Collider2D>()->Enabled());
        // The body is added by the contact: in the scene a candy hangs still, and with a body it
        // falls.
        EXPECT_NE(candy.GetComponent<Rigidbody2D>(), nullptr);
        t.Run(0.5);
        EXPECT_LT(candy.Position().y, y - 0.3f) << "it falls";
        // True for index 5 alone: the picker keeps its Drag through five candies and loses it with
        // the sixth.
        EXPECT_EQ(picker.GetComponent<Drag>() == nullptr, i == 5) << "candy " << i;
        // Together with the 0.5 s above this passes the one second after which a fallen candy is
        // removed.
        t.Run(0.6);
    }
    EXPECT_EQ(t.w.E().FindAllWithTag("Candy").size(), 0u) << "each gone after a second";
    EXPECT_TRUE(t.w.log.Contains("Candy complete"));
    EXPECT_EQ(t.w.log.Count("SoundObj name: Candy/remover"), 6u);
    EXPECT_GT(picker.Position().x, 8.89f + 2.3f);
    EXPECT_EQ(picker.GetComponent<Drag>(), nullptr) << "no draggable picker is left";
    // 1.7 s have now passed since the sixth candy, enough for the bottle's wait of a second and
    // its slide in.
    t.Run(0.6);
    EXPECT_NEAR(t.Find("WaterBottle").Position().x, M::kBottleInX, 1e-3f)
        << "the bottle a second later";
    EXPECT_EQ(t.Played("rinse with water"), 1u);
}

TEST(Teeth, TheRinseFillsTheMouthInTwentyStepsThenGarglesAndClosesTheMouth) {
    Mouth t;
    t.Open();
    t.m->Steps().JumpTo(M::kBottle);
    GameObject& bottle = t.Find("WaterBottle");
    GameObject& trigger = t.Find("BottleTrigger");
    EXPECT_EQ(t.Touch("WaterBottle/BottleTrigger", t.Find("mouth-water")), 1u);
    EXPECT_EQ(bottle.GetComponent<Drag>(), nullptr);
    EXPECT_GE(t.m->RunningSequences(), 1u);
    t.w.E().Frame();
    // Unlike the colliders of candies and germs, which are only switched off, this one is removed
    // altogether; it is looked for after a frame has run.
    EXPECT_EQ(trigger.GetComponent<Collider2D>(), nullptr) << "its box is gone: no second rinse";
    EXPECT_NEAR(bottle.Position().x, M::kBottlePourX, 1e-4f);
    ParticleSystem& water = bottle.RequireChild(0).Require<ParticleSystem>();
    SpriteRenderer& inMouth = t.Picture("SmellyMouth/MouthWater");
    EXPECT_FALSE(water.IsPlaying());
    // The bottle takes a second before it pours, so the water is checked just after that.
    t.Run(1.02);
    EXPECT_TRUE(water.IsPlaying());
    EXPECT_TRUE(t.Find("water1").Require<AudioSource>().IsPlaying());
    float alpha = 0;
    // Added step by step, not multiplied, because repeated float additions gather rounding and the
    // alpha in the mouth builds up the same way. The sum ends just above one, and the check after
    // it shows that the alpha is not cut off at one.
    for (int i = 0; i < M::kWaterSteps; ++i) alpha += M::kWaterStep;
    // Twenty steps at 0.1 s each take two seconds.
    t.Run(0.1 * M::kWaterSteps);
    EXPECT_FLOAT_EQ(inMouth.color.a, alpha);
    EXPECT_GT(inMouth.color.a, 1.0f) << "just above one, drawn as one";
    // The full mouth holds for three seconds with the water still running; the rest of the wait
    // lets the pouring stop.
    t.Run(3 + 0.65);
    EXPECT_FALSE(water.IsPlaying());
    EXPECT_FALSE(t.Find("water1").Require<AudioSource>().IsPlaying());
    t.Run(1);
    EXPECT_TRUE(t.Find("MouthBubble").Require<Animator>().Enabled());
    EXPECT_EQ(t.Played("gurgle2"), 1u);
    EXPECT_GT(bottle.Position().x, 8.89f + 2.8f);
    // The gargle lasts about four seconds, after which the water and bubbles go and the mouth
    // closes.
    t.Run(4.05);
    EXPECT_TRUE(t.w.log.Contains("Level Complete"));
    EXPECT_FALSE(t.At("SmellyMouth/MouthBubble").ActiveSelf());
    EXPECT_FALSE(inMouth.Object().ActiveSelf());
    EXPECT_TRUE(t.At("MouthClose").ActiveSelf());
}

TEST(Teeth, AContactWithAnythingTheRoleDoesNotNameDoesNothing) {
    Mouth t;
    t.Open();
    struct Case {
        const char* tip;
        const char* other;
    };
    // Each pair joins a tip with a target that belongs to another tool. All run on one Mouth, so a
    // stray effect of any pair would still show in the counts below.
    std::vector<Case> cases{
        {"ToothBrush/paste on brush", "Candy1"},
        {"ToothBrush/paste on brush", "Germ1"},
        {"TongueCleaner/TongueCleanerTriger", "Foam1"},
        {"TongueCleaner/TongueCleanerTriger", "mouth-water"},
        {"CandyRemover/CandyRevomerTrigger", "Germ2"},
        {"WaterBottle/BottleTrigger", "Candy2"},
        {"WaterBottle/BottleTrigger", "PastTrigger"},
        {"CandyRemover/CandyRevomerTrigger", "PastTrigger"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " on " + c.other);
        GameObject& other = t.Find(c.other);
        Vec3 scale = other.LocalScale();
        EXPECT_EQ(t.Touch(c.tip, other), 0u);
        EXPECT_TRUE(other.GetComponent<Collider2D>()->Enabled());
        EXPECT_EQ(other.LocalScale(), scale);
        EXPECT_EQ(other.GetComponent<Rigidbody2D>(), nullptr);
        // The sprite check matters for germs above all: a contact that wrongly faded one would
        // lower its alpha from 1.
        if (auto* sprite = other.GetComponent<SpriteRenderer>()) {
            EXPECT_EQ(sprite->color.a, 1.0f);
        }
    }
    for (const char* tip : {"ToothBrush/paste on brush", "TongueCleaner/TongueCleanerTriger",
                            "CandyRemover/CandyRevomerTrigger", "WaterBottle/BottleTrigger"}) {
        C& c = t.Tip(tip);
        // One sum covers the brush, candy and germ counts and the coin mark, so each tip must have
        // counted nothing.
        EXPECT_EQ(c._CountBrush + c._CountCandy + c._CountGerms + c._GivenCoin, 0) << tip;
    }
    EXPECT_FALSE(t.m->_StartPasting);
    // A rinse takes the bottle's Drag away, so its presence shows that none began.
    EXPECT_NE(t.Find("WaterBottle").GetComponent<Drag>(), nullptr);
}

// Only the finger that landed first drags: a second one neither picks up a tool nor takes over
// the one being held.
TEST(Teeth, ASecondFingerPicksNothingUp) {
    Mouth t;
    t.Open();
    t.m->Steps().JumpTo(M::kPicker);
    // The hand is shown on purpose: a press on the picker would hide it, so seeing it later proves
    // that the second finger's press was not taken.
    t.m->StepHints().Show(M::kPickerHand);
    GameObject& picker = t.Find("CandyRemover");
    GameObject& bottle = t.Find("WaterBottle");
    // The tools are placed by hand, so both can be reached without waiting for the chain to call
    // them.
    picker.SetPosition({M::kToolInX, M::kToolInY, 0});
    bottle.SetPosition({M::kBottleInX, -1.4f, 0});
    t.Run(0.1);
    const Vec3 pickerAt = picker.Position(), bottleAt = bottle.Position();
    // The presses land beside the centres, so a tool that jumped to the finger would be noticed.
    const Vec3 onPicker = pickerAt + Vec3{1, 0, 0}, onBottle = bottleAt + Vec3{1.2f, -0.4f, 0};
    const Vec3 wall{-6, 2, 0};

    // The first finger on the wall, the second on the picker.
    t.w.Down(wall, 0);
    t.Run(0.05);
    t.w.Down(onPicker, 1);
    t.Run(0.05);
    t.w.Move(onPicker + Vec3{-2, -1, 0}, 1);
    t.Run(0.05);
    EXPECT_EQ(picker.Position(), pickerAt);
    EXPECT_TRUE(t.At("CandyRemover/Hint").ActiveSelf()) << "not even pressed";
    t.w.Up(onPicker + Vec3{-2, -1, 0}, 1);
    t.w.Up(wall, 0);
    // Both fingers are up for a moment, so the next one down counts as the first again.
    t.Run(0.05);

    // The first finger holds the picker; a second lands on the bottle and moves.
    t.w.Down(onPicker, 0);
    t.Run(0.05);
    t.w.Down(onBottle, 1);
    t.Run(0.05);
    t.w.Move(onBottle + Vec3{-3, 2, 0}, 1);
    t.Run(0.05);
    EXPECT_EQ(bottle.Position(), bottleAt);
    EXPECT_EQ(picker.Position(), pickerAt) << "the second finger does not carry the held picker";
    t.w.Move(onPicker + Vec3{-1, 0, 0}, 0);
    t.Run(0.05);
    // The grip keeps its offset: pressed 1 to the right of the picker and then moved 1 to the
    // left, the finger is at the old centre and the picker 1 left of it.
    EXPECT_NEAR(picker.Position().x, pickerAt.x - 1, 1e-3f) << "the first still does";
    t.w.Up(onBottle + Vec3{-3, 2, 0}, 1);
    t.w.Up(onPicker + Vec3{-1, 0, 0}, 0);
    t.Run(0.05);
    // The same press on the bottle as the only finger takes it.
    t.w.Down(onBottle, 0);
    // This is the counter-check: the point does lie on the bottle, so the refusal above came from
    // the order of the fingers and not from a missed press.
    t.Run(0.05);
    t.w.Move(onBottle + Vec3{-1, 0, 0}, 0);  // short of the mouth
    t.Run(0.05);
    EXPECT_NEAR(bottle.Position().x, bottleAt.x - 1, 1e-3f);
}

TEST(Teeth, AMissingNameEndsItsHandlerWithALogLineAndNothingElseBreaks) {
    Mouth t;
    t.Open();
    // Takes away two things the handlers look up: the dirt picture, needed when brushing ends, and
    // the first child of "Candy", which is the remover sound.
    t.w.E().Destroy(t.Find("teeth durt"));
    t.w.E().Destroy(t.Find("Candy").RequireChild(0));
    t.w.E().Frame();
    // Set one short of the end, so a single touch is the ninetieth contact and reaches for the
    // destroyed picture.
    t.Tip("ToothBrush/paste on brush")._CountBrush = C::kBrushContacts - 1;
    t.Touch("ToothBrush/paste on brush", t.Find("Foam1"));
    EXPECT_TRUE(t.w.log.Contains("teeth durt")) << "the log names it";
    // The failure must stay inside the handler: an exception that came out of Touch would fail the
    // test here.
    t.Touch("CandyRemover/CandyRevomerTrigger", t.Find("Candy1"));
    EXPECT_TRUE(t.w.log.Contains("Candy/remover"));
    EXPECT_EQ(t.Tip("CandyRemover/CandyRevomerTrigger")._CountCandy, 1)
        << "the candy still counted";
    t.Run(2);  // the game goes on
    EXPECT_EQ(t.w.SceneName(), "TeethCleaning");
}

TEST(Teeth, ACoinIsStoredAsItLandsAndLeavingMidTaskKeepsIt) {
    Mouth t;
    t.Open();
    const int before = t.w.Settings().GetInt("TotalCoin");
    GameObject& germ = t.Find("Germ1");
    // At alpha 0 the germ needs no further fading, so one contact earns the pair without the ten
    // before it.
    germ.Require<SpriteRenderer>().color = Color::White(0);  // faded: the next contact takes it
    EXPECT_EQ(t.Touch("TongueCleaner/TongueCleanerTriger", germ), 1u);
    t.Run(CoinHandler::kFlySeconds + 0.1);
    // Read after the flight but before leaving, so the last check can tell that the change of
    // scene neither loses coins nor adds any.
    const int landed = t.w.Settings().GetInt("TotalCoin");
    EXPECT_GT(landed, before) << "written as it lands";
    t.w.E().GetSceneManager().LoadScene("SelectionScene");  // home, mid-task
    ASSERT_TRUE(t.w.RunUntilScene("SelectionScene", 5));
    EXPECT_EQ(t.w.Settings().GetInt("TotalCoin"), landed);
}

// Every name, tag, count and exact scale the activity looks up in its scene.
TEST(Teeth, TheSceneHoldsEveryNameTagAndScaleTheActivityLooksUp) {
    Mouth t;
    ASSERT_NE(t.m, nullptr);
    for (const char* sound :
         {"take the teath brush", "remove germs from tongue", "remove the candy", "BrushComplete",
          "GermsRemover", "pick", "water1", "gurgle2", "bubble_pop_01", "Candy/remover",
          "brush the teeth", "rinse with water"}) {
        SCOPED_TRACE(sound);
        // The remover sound sits under "Candy", the others under "TeethSounds".
        EXPECT_NE(t.At(std::string(sound) == "Candy/remover" ? "Candy/remover"
                                                             : "TeethSounds/" + std::string(sound))
                      .GetComponent<AudioSource>(),
                  nullptr);
    }
    for (int i = 1; i <= 20; ++i)
        EXPECT_NE(t.Find("laugh" + std::to_string(i)).GetComponent<AudioSource>(), nullptr);
    for (const char* path : {"SmellyMouth/teeth durt", "TongueBase/Tongue",
                             "SmellyMouth/mouth-water", "PasteTube/PastTrigger"})
        EXPECT_NO_THROW(t.At(path)) << path;
    // For each tag the lowest and highest count allowed. The foam may vary from 12 to 20 spots,
    // but germs and candies are exact because the third and the sixth end their steps.
    std::map<std::string, std::pair<size_t, size_t>> tags{
        {"SoapBubble", {12, 20}}, {"T3", {3, 3}}, {"Candy", {6, 6}}};
    for (auto& [tag, range] : tags) {
        SCOPED_TRACE(tag);
        size_t n = 0;
        // The tag is copied into the lambda under its own name because C++17 does not let a lambda
        // capture a structured binding directly.
        t.w.E().ForEachObject([&, tag = tag](GameObject& o) {
            if (!o.CompareTag(tag)) return;
            ++n;
            EXPECT_NE(o.GetComponent<Collider2D>(), nullptr) << o.Path();
            // A tagged object must go when its parent is hidden: germs with the tongue, foam and
            // candies with the open mouth.
            EXPECT_TRUE(o.IsChildOf(t.At(tag == "T3" ? "TongueBase" : "SmellyMouth"))) << o.Path();
            if (tag == "SoapBubble") {
                // Compared exactly, because a spot that starts a hair off full size would grow on
                // its first contact instead of shrinking.
                EXPECT_EQ(o.LocalScale().x, C::kFoamX);
                EXPECT_EQ(o.LocalScale().y, C::kFoamY);
                EXPECT_FALSE(o.Require<SpriteRenderer>().Enabled());
            }
            if (tag == "T3") {
                // The eleven contacts are counted from full colour; a paler germ would go sooner.
                EXPECT_EQ(o.Require<SpriteRenderer>().color.a, 1.0f);
            }
        });
        EXPECT_GE(n, range.first);
        EXPECT_LE(n, range.second);
    }
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(t.At("SmellyMouth/Candy" + std::to_string(i)).CompareTag("Candy"));
    // The tools: where they wait, which carry Drag, and the tips that carry the trigger.
    for (const char* tool :
         {"ToothBrush", "PasteTube", "TongueCleaner", "CandyRemover", "WaterBottle"}) {
        SCOPED_TRACE(tool);
        GameObject& o = t.Find(tool);
        EXPECT_GE(o.Position().x, 10.0f) << "off-screen until called";
        // The brush alone starts without Drag, as it gets one only once the paste is on it.
        EXPECT_EQ(o.GetComponent<Drag>() != nullptr, std::string(tool) != "ToothBrush");
        EXPECT_NE(o.GetComponent<Collider2D>(), nullptr);
        EXPECT_NO_THROW(o.FindChild("Hint")->RequireChild(0).Require<Animator>());
    }
    for (const char* tip : {"ToothBrush/paste on brush", "TongueCleaner/TongueCleanerTriger",
                            "CandyRemover/CandyRevomerTrigger", "WaterBottle/BottleTrigger"}) {
        EXPECT_NE(t.At(tip).GetComponent<MouthCollider>(), nullptr) << tip;
        EXPECT_NE(t.At(tip).GetComponent<Collider2D>(), nullptr) << tip;
    }
    EXPECT_NO_THROW(t.Find("WaterBottle").RequireChild(0).Require<ParticleSystem>());
    // The water must wait for the rinse to start it, and the alpha of 0 below is where the filling
    // of the mouth begins.
    EXPECT_FALSE(t.Find("WaterBottle").RequireChild(0).Require<ParticleSystem>().playOnAwake);
    EXPECT_FALSE(t.At("SmellyMouth/MouthBubble").Require<Animator>().Enabled());
    EXPECT_EQ(t.Picture("SmellyMouth/MouthWater").color.a, 0.0f);
    EXPECT_EQ(t.m->_TeathPastOBrush.Get(), &t.At("ToothBrush/paste on brush"));
}

}  // namespace
}  // namespace lullwick::test

namespace lullwick::test {
namespace {

// A wrong type, field, operation, picture or clip in the scene is refused by the content check,
// naming it.
TEST(Teeth, TheContentCheckRefusesAWrongTypeFieldOperationPictureOrClip) {
    namespace fs = std::filesystem;
    std::ifstream in(GameContentDir() / "scenes/TeethCleaning.json");
    const std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // from is replaced by to in the scene text, and reported is what an error must contain. A null
    // reported marks the unedited scene, which must give no errors at all, so that the errors of
    // the other cases can be put down to their edits.
    struct Case {
        const char* from;
        const char* to;
        const char* reported;
    };
    std::vector<Case> cases{
        {"\"_Arm\": \"Arm\"", "\"_Arm\": \"Arm\"", nullptr},  // as it is: sound
        {"\"_openArm\": \"teeth-arm-open.png\"", "\"_openArm\": \"teeth-arm-opn.png\"",
         "no file 'teeth-arm-opn.png'"},
        {"\"gurgle2.ogg\"", "\"gurgel2.ogg\"", "no file 'gurgel2.ogg'"},
        {"\"type\": \"MouthCollider\"", "\"type\": \"MouthColider\"", "MouthColider"},
        {"\"_Arm\": \"Arm\"", "\"_Armm\": \"Arm\"", "_Armm"},
        {"\"GameObject.SetActive\"", "\"GameObject.SetActiv\"", "SetActiv"},
    };
    RegisterAllTypes();
    for (auto& c : cases) {
        SCOPED_TRACE(c.reported ? c.reported : "unedited");
        std::string edited = scene;
        size_t at = edited.find(c.from);
        // Without this an outdated search text would leave the scene as it was, and the case would
        // test nothing.
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::strlen(c.from), c.to);
        // Builds a content folder that holds only this scene, with the real art, audio, fonts and
        // templates linked in so that its other references still resolve.
        TempContent folder({{"scenes/TeethCleaning.json", edited},
                            {"build.json", R"({"scenes": ["TeethCleaning"]})"}});
        for (const char* part : {"art", "audio", "fonts", "templates"})
            fs::create_directory_symlink(GameContentDir() / part, folder.Root() / part);
        auto content = Content::Open(folder.Root());
        if (c.reported == nullptr) {
            EXPECT_EQ(content->CheckAll(), std::vector<std::string>{});
            // Must leave before the search below, which cannot be given a null text.
            continue;
        }
        bool found = false;
        // One error with the expected text is enough, as a single wrong name may cause several.
        for (const std::string& e : content->CheckAll())
            found = found || e.find(c.reported) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(content->CheckAll());
    }
}

}  // namespace
}  // namespace lullwick::test
