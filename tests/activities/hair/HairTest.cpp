/*
 * Plays the hair salon scene through a game world and checks what a styling does to the strips,
 * the pictures, the tools, the rewards and the hints. The fixture's helpers call a tip's contact
 * handler directly, so a styling of hundreds of strips needs no finger and no passing time; tests
 * about dragging or pressing send finger events as well. A contact turns the strip's box off, and
 * the helpers read that to find the strips still to do. Flights, returning boxes and repeated
 * hints appear after the world's clock is advanced, so the order of contacts, frames and waits
 * matters in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/hair/HairCollider.h"
#include "activities/hair/HairStyleManager.h"
#include "activities/hair/StylingFace.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Drag.h"
#include "game/rewards/CoinHandler.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using hair::HairCollider;
using hair::HairStyleManager;

// One row per tool. The tool and its tip are separate objects: the first is dragged and flies
// home, the second carries the HairCollider that meets the strips.
struct HairTip {
    int index;
    const char* tool;
    const char* tip;
    // World position where the tool lies at the start and must be again after a styling.
    Vec3 slot;
    const char* picture;
};
// Sorted by index, so entry i holds index i + 1. One test relies on this to pick a following tool
// with index % 4: the comb's 1 gives entry 1, the dryer, and the scissors' 4 wraps to entry 0, the
// comb.
const std::vector<HairTip> kHairTips{
    {1, "Comb", "Comb/CombTrigger", {3.32f, 0.53f, 0}, "hair-straight.png"},
    {2, "HairDryer", "HairDryer/DryerTrigger", {3.32f, -1.01f, 0}, "hair-blowdry.png"},
    {3, "Roller", "Roller/RollerTrigger", {3.32f, -2.18f, 0}, "hair-curly.png"},
    {4, "ScissorHandler", "ScissorHandler/ScissorTrigger", {3.32f, 2.02f, 0}, "hair-short.png"},
};

// The real salon, loaded as the game loads it.
struct Salon {
    Salon() {
        w.Load("HairStyle");
        w.E().Frame();
        m = HairStyleManager::Current(w.E());
        coins = CoinHandler::Current(w.E());
        // The order found here is the order of styling: Style starts from the front, so strips[0]
        // is touched first and strips[3] is the fourth cut.
        strips = w.E().FindAllWithTag("T2");
        // How many sequences one star pair starts: a contact's pairs are counted by them.
        size_t before = coins->RunningSequences();
        // Both stars start with no frame between the two counts, so the difference is exactly one
        // pair. The pair is real and its coin reaches the wallet later, which a test that adds up
        // coins has to include.
        coins->GenerateSimpleStar(strips[0]->Ref());
        coins->GenerateSkillStar(strips[0]->Ref());
        perPair = coins->RunningSequences() - before;
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Find(std::string_view name) { return w.Find(name); }
    GameObject& At(std::string_view path) { return w.AtPath(path); }
    HairCollider& TipOf(const HairTip& t) { return At(t.tip).Require<HairCollider>(); }
    SpriteRenderer& Picture(std::string_view name) { return Find(name).Require<SpriteRenderer>(); }
    // The object must have a collider, since the result of the lookup is used unchecked.
    bool BoxOn(GameObject& o) { return o.GetComponent<Collider2D>()->Enabled(); }
    bool Playing(std::string_view sound) { return Find(sound).Require<AudioSource>().IsPlaying(); }
    // Counts lines in the log, so a sound that has already ended still counts, unlike in Playing.
    size_t Played(std::string_view sound) { return w.log.Count("SoundObj name: " + std::string(sound)); }
    // One contact of the tip with the strip; the star pairs it paid.
    size_t Touch(const HairTip& t, GameObject& strip) {
        // Nothing but the contact runs between the two counts, so no sequence can end in between
        // and each new one belongs to this strip.
        size_t before = coins->RunningSequences();
        TipOf(t).OnTriggerEnter(*strip.GetComponent<Collider2D>());
        size_t started = coins->RunningSequences() - before;
        // The division below rounds down and would hide half a pair: with two sequences to a pair,
        // three started would still read as one pair.
        EXPECT_EQ(started % perPair, 0u);
        return started / perPair;
    }
    // The tip over `count` strips not yet done, from the first; the pairs paid.
    size_t Style(const HairTip& t, int count) {
        size_t pairs = 0;
        for (GameObject* strip : strips) {
            if (count == 0) break;
            // A strip already styled has its box off. Skipping it lets calls follow one another:
            // after Style(t, 5) the next call begins at the sixth strip.
            if (!BoxOn(*strip)) continue;
            pairs += Touch(t, *strip);
            --count;
        }
        // What is left of count is the number of contacts that never happened; without this check
        // a test could go on with a styling shorter than it believes.
        EXPECT_EQ(count, 0) << "fewer strips left than asked for";
        return pairs;
    }
    // The tip over the strips not yet done until its styling ends.
    void Finish(const HairTip& t) {
        for (GameObject* strip : strips) {
            if (!BoxOn(*strip)) continue;
            Touch(t, *strip);
            // The flag is true at rest and true again once a styling has ended, so finding it true
            // straight after a contact means that this contact was the last one needed.
            if (TipOf(t)._CallFirstTime) return;
        }
        ADD_FAILURE() << "the styling did not end";
    }
    size_t Tufts() {
        size_t n = 0;
        w.E().ForEachObject([&](GameObject& o) {
            // A dropped tuft has no parent; one still hanging under another object is not counted.
            if (o.Name() == "Tuft" && o.Parent() == nullptr) ++n;
        });
        return n;
    }
    GameWorld w;
    // This pointer and the two members below point into the scene that w holds and own nothing, so
    // they are good only while that scene stays loaded.
    HairStyleManager* m = nullptr;
    CoinHandler* coins = nullptr;
    std::vector<GameObject*> strips;
    size_t perPair = 1;
};

TEST(Hair, TheSceneHas331StripsEachABoxAndAMaskOnTheHairOnlyAndTheToolsAtTheirSlots) {
    Salon s;
    ASSERT_NE(s.m, nullptr);
    ASSERT_EQ(s.strips.size(), size_t(HairCollider::kStrips));
    const int oldOrder = s.Picture("OldHair").sortingOrder, newOrder = s.Picture("NewHair").sortingOrder;
    EXPECT_EQ(s.Picture("OldHair").maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(s.Picture("NewHair").maskInteraction, MaskInteraction::VisibleOutsideMask);
    EXPECT_FALSE(s.Picture("NewHair").Enabled()) << "off until a styling starts";
    EXPECT_EQ(s.Picture("OldHair").sprite, "hair-messy.png");
    // Both start beyond the values expected of a strip, so the first strip replaces them.
    float lowest = 10, rightmost = -10;
    for (GameObject* strip : s.strips) {
        auto* box = dynamic_cast<BoxCollider*>(strip->GetComponent<Collider2D>());
        ASSERT_NE(box, nullptr) << strip->Name() << ": a 3D box";
        EXPECT_TRUE(box->isTrigger && box->Enabled());
        auto& mask = strip->Require<SpriteMask>();
        EXPECT_TRUE(mask.Enabled());
        EXPECT_TRUE(mask.Affects(oldOrder) && mask.Affects(newOrder)) << strip->Name();
        EXPECT_FALSE(mask.Affects(s.Picture("Head").sortingOrder) || mask.Affects(s.Picture("Comb").sortingOrder))
            << strip->Name() << " acts on nothing but the hair";
        lowest = std::min(lowest, strip->Position().y);
        rightmost = std::max(rightmost, strip->Position().x);
    }
    EXPECT_GT(lowest, -3.75f + 0.3f) << "every strip a finger reaches above the banner's strip";
    for (const HairTip& t : kHairTips) {
        SCOPED_TRACE(t.tool);
        GameObject& tool = s.Find(t.tool);
        EXPECT_NEAR(tool.Position().x, t.slot.x, 1e-4f);
        EXPECT_NEAR(tool.Position().y, t.slot.y, 1e-4f);
        EXPECT_NE(tool.GetComponent<Drag>(), nullptr);
        EXPECT_NE(dynamic_cast<BoxCollider*>(tool.GetComponent<Collider2D>()), nullptr);
        GameObject& tip = s.At(t.tip);
        EXPECT_EQ(s.TipOf(t).Index(), t.index);
        auto* box = dynamic_cast<BoxCollider*>(tip.GetComponent<Collider2D>());
        ASSERT_NE(box, nullptr);
        // The box's size is in the tip's own units; the scale over all its parents turns it into
        // world units, in which the strips are measured too.
        const float broad = box->size.x * tip.LossyScale().x;
        EXPECT_GE(broad, 0.6f);
        // A press on the tip's centre (where a finger or a script's sweep lands) finds the tool.
        auto* own = dynamic_cast<BoxCollider*>(tool.GetComponent<Collider2D>());
        // In the tool's own space its box is centre plus or minus half its size, so the two checks
        // below hold at whatever scale the tool has.
        Vec3 local = tool.InverseTransformPoint(tip.Position());
        EXPECT_LE(std::abs(local.x - own->center.x), own->size.x / 2) << "the tool's box covers its tip";
        EXPECT_LE(std::abs(local.y - own->center.y), own->size.y / 2);
        // At home its left edge is clear of the strips' right edges.
        EXPECT_GT(tip.Position().x - broad / 2, rightmost + 0.2f);
    }
    EXPECT_EQ(s.m->_HairSprt.size(), 4u);
    ASSERT_GE(s.At("ScissorHandler/ScissorTrigger").ChildCount(), 1u);
    EXPECT_FALSE(s.At("ScissorHandler/ScissorTrigger").RequireChild(0).Require<SpriteRenderer>().Enabled())
        << "the tuft waits hidden";
    // No contact in the first seconds: nothing at home touches the hair.
    s.Run(2);
    // The flag falls with the first contact, so still being true shows that no styling has begun.
    for (const HairTip& t : kHairTips) EXPECT_TRUE(s.TipOf(t)._CallFirstTime) << t.tool;
}

TEST(Hair, EachTipStylesFromItsFirstStripToItsLastAndSendsItsToolHome) {
    for (const HairTip& t : kHairTips) {
        SCOPED_TRACE(t.tool);
        Salon s;
        GameObject& tool = s.Find(t.tool);
        // Moving the tool away also gives the later check its meaning: left in its slot, it would
        // pass as home without any flight.
        tool.SetPosition({-1, 0, 0});  // where the child has it, over the hair
        s.Style(t, 1);
        EXPECT_TRUE(s.Picture("NewHair").Enabled());
        EXPECT_EQ(s.Picture("NewHair").sprite, t.picture);
        EXPECT_FALSE(s.BoxOn(*s.strips[0])) << "the strip counts once";
        EXPECT_FALSE(s.strips[0]->Require<SpriteMask>().Enabled()) << "the new style shows there";
        EXPECT_EQ(s.m->Styling(), t.index);
        for (const HairTip& other : kHairTips) {
            GameObject& o = s.Find(other.tool);
            // The tool in use keeps its box and full colour while the other three lose both, so
            // one comparison with the index covers both cases.
            EXPECT_EQ(s.BoxOn(o), other.index == t.index) << other.tool;
            EXPECT_EQ(o.Require<SpriteRenderer>().color.a < 1, other.index != t.index) << "paler when off";
        }
        // 1 strip before, 329 here and 1 after make 331, which puts the check for an early end
        // exactly one strip short.
        s.Style(t, HairCollider::kStrips - 2);
        EXPECT_FALSE(s.m->_IsWorkingDone) << "not before the last strip";
        s.Style(t, 1);
        EXPECT_TRUE(s.w.log.Contains(t.index == 4 ? "Scissor complete" : "Hair complete"));
        EXPECT_EQ(s.Picture("OldHair").sprite, t.picture) << "the new style is the hair";
        EXPECT_EQ(s.Picture("NewHair").sprite, "hair-messy.png") << "and NewHair keeps the old";
        EXPECT_FALSE(s.Picture("NewHair").Enabled());
        EXPECT_TRUE(s.m->_IsWorkingDone);
        EXPECT_EQ(s.TipOf(t)._CountHairTrigger, 0);
        EXPECT_EQ(s.TipOf(t)._CountLoop, 0);
        EXPECT_TRUE(s.TipOf(t)._CallFirstTime);
        // The end comes back in two stages. One frame on, the masks are there again but the tools
        // have neither Drag nor box; the boxes of strips and tools and the Drags are checked only
        // after the flight home.
        s.w.E().Frame();
        for (GameObject* strip : s.strips) ASSERT_TRUE(strip->Require<SpriteMask>().Enabled()) << "masks back";
        for (const HairTip& other : kHairTips) {
            GameObject& o = s.Find(other.tool);
            EXPECT_EQ(o.GetComponent<Drag>(), nullptr) << other.tool;
            EXPECT_FALSE(s.BoxOn(o)) << other.tool;
        }
        s.Run(HairStyleManager::kMoveBackTime + 0.05);
        EXPECT_NEAR(tool.Position().x, t.slot.x, 1e-4f) << "home in a second";
        EXPECT_NEAR(tool.Position().y, t.slot.y, 1e-4f);
        // Each round has its own salon, so a Next button brought in by the comb cannot be mistaken
        // for one brought in by a later tool.
        EXPECT_NEAR(s.Find("NextBtn").Position().x, t.index == 1 ? HairStyleManager::kNextX : 10.5f, 1e-3f)
            << "only the comb brings Next";
        for (GameObject* strip : s.strips) ASSERT_TRUE(s.BoxOn(*strip)) << "strips back";
        for (const HairTip& other : kHairTips) {
            GameObject& o = s.Find(other.tool);
            EXPECT_NE(o.GetComponent<Drag>(), nullptr) << other.tool;
            EXPECT_TRUE(s.BoxOn(o)) << other.tool;
            EXPECT_EQ(o.Require<SpriteRenderer>().color.a, 1) << other.tool;
        }
        // The next styling builds on this one.
        const HairTip& next = kHairTips[size_t(t.index % 4)];
        s.Style(next, 1);
        EXPECT_EQ(s.Picture("NewHair").sprite, next.picture);
        EXPECT_EQ(s.Picture("OldHair").sprite, t.picture);
    }
}

TEST(Hair, WhileOneToolStylesAPressOnAnotherPicksNothingUpAndPointsAtTheToolInUse) {
    Salon s;
    // The contacts are called directly and the roller never leaves its slot, which is why the hint
    // is expected above that slot.
    s.Style(kHairTips[2], 5);
    GameObject& comb = s.Find("Comb");
    Vec3 at = comb.Position();
    s.w.Down(at);
    s.w.E().Frame();
    // Two units to the left would take the comb from 3.32 to 1.32 if it followed the finger.
    s.w.Move(at + Vec3{-2, 0, 0});
    s.w.E().Frame();
    EXPECT_NEAR(comb.Position().x, at.x, 1e-4f) << "the comb is off: it stays";
    EXPECT_EQ(s.Played("hair not now"), 1u);
    EXPECT_TRUE(s.At("Hints/KeepHint").ActiveSelf());
    EXPECT_NEAR(s.At("Hints/KeepHint").Position().y, kHairTips[2].slot.y + HairStyleManager::kHintDY, 1e-4f) << "at the roller";
    s.w.Up(at);
    s.w.E().Frame();
    EXPECT_EQ(s.TipOf(kHairTips[0])._CountHairTrigger, 0);
    EXPECT_EQ(s.TipOf(kHairTips[2])._CountHairTrigger, 5);
}

TEST(Hair, ScissorsDropATuftEveryFourthCutAndSnipFromTheFirstCutToTheLast) {
    Salon s;
    const HairTip& cut = kHairTips[3];
    EXPECT_FALSE(s.Playing("scissor-cut"));
    s.Style(cut, 1);
    EXPECT_TRUE(s.Playing("scissor-cut"));
    // Three cuts so far, one short of a tuft.
    s.Style(cut, 2);
    EXPECT_EQ(s.Tufts(), 0u);
    s.Style(cut, 1);
    ASSERT_EQ(s.Tufts(), 1u) << "the fourth cut";
    GameObject* tuft = nullptr;
    s.w.E().ForEachObject([&](GameObject& o) {
        if (o.Name() == "Tuft" && o.Parent() == nullptr) tuft = &o;
    });
    EXPECT_NEAR(tuft->Position().x, s.strips[3]->Position().x, 1e-4f) << "at the strip";
    EXPECT_TRUE(tuft->Require<SpriteRenderer>().Enabled());
    ASSERT_NE(tuft->GetComponent<Rigidbody2D>(), nullptr);
    float y = tuft->Position().y;
    s.Run(0.5);
    EXPECT_LT(tuft->Position().y, y - 0.3f) << "it falls";
    // Together with the half second above this makes 1.05 s, just past the tuft's one second.
    s.Run(0.55);
    EXPECT_EQ(s.Tufts(), 0u) << "gone after a second";
    EXPECT_EQ(s.TipOf(cut)._CurrentHair, 0);
    // Cuts 5 to 11: the eighth drops a tuft and the three after it stay in the count. No time
    // passes, so that tuft is still there to be counted.
    s.Style(cut, 7);
    EXPECT_EQ(s.Tufts(), 1u) << "the eighth";
    EXPECT_EQ(s.TipOf(cut)._CurrentHair, 3);
    // 331 - 12 = 319 more cuts bring the total from 11 to 330, leaving just the last.
    s.Style(cut, HairCollider::kStrips - 12);
    EXPECT_TRUE(s.Playing("scissor-cut"));
    s.Style(cut, 1);
    EXPECT_FALSE(s.Playing("scissor-cut")) << "silent after the last cut";
    EXPECT_EQ(s.TipOf(cut)._CurrentHair, 0) << "the reset starts the tufts' count again";
}

TEST(Hair, LettingGoOfTheScissorsSilencesThemForTheRestOfThatStyling) {
    Salon s;
    GameObject& scissors = s.Find("ScissorHandler");
    // The scissors are really pressed here, because it is the lift of that press which silences
    // them.
    s.w.Down(scissors.Position());
    s.w.E().Frame();
    s.Style(kHairTips[3], 10);
    EXPECT_TRUE(s.Playing("scissor-cut"));
    s.w.Up(scissors.Position());
    s.w.E().Frame();
    EXPECT_FALSE(s.Playing("scissor-cut"));
    EXPECT_TRUE(s.At("Hints/KeepHint").ActiveSelf()) << "a hand at the scissors: keep going";
    s.Style(kHairTips[3], 10);
    EXPECT_FALSE(s.Playing("scissor-cut")) << "only the first cut starts it";
}

TEST(Hair, EachTipPaysAPairEveryFortiethStripAcrossStylingsAndSoundsAtTwenty) {
    Salon s;
    // Read before the fixture's own pair has landed, hence the one added.
    const int wallet = s.w.Settings().GetInt("TotalCoin") + 1;  // and the fixture's measuring pair
    const HairTip& roller = kHairTips[2];
    // The first styling: 331 strips, a pair at 40, 80, ... 320, and 11 counted towards the next.
    size_t pairs = 0;
    size_t sounds = 0;
    for (int i = 1; i <= HairCollider::kStrips; ++i) {
        pairs += s.Style(roller, 1);
        // With a pair every 40 strips and the sound at 20, it is due at 20, 60, 100 and so on to
        // 300: eight times in 331 strips, each halfway to a pair.
        if (i % HairCollider::kStripsPerPair == HairCollider::kSoundAt) ++sounds;
        ASSERT_EQ(pairs, size_t(i / HairCollider::kStripsPerPair)) << "strip " << i;
        ASSERT_EQ(s.Played("hair roller"), sounds) << "strip " << i;
    }
    EXPECT_EQ(s.TipOf(roller)._GivenCoin, HairCollider::kStrips % HairCollider::kStripsPerPair);
    // The strips' boxes must be on again before the next styling; until then Style would find no
    // strip to touch.
    s.Run(HairStyleManager::kReadyAgain + 0.1);
    // The next styling of the same tip pays at its 29th strip (the 360th the tip counted); the
    // comb's counter is its own.
    EXPECT_EQ(s.Style(roller, 28), 0u);
    // 11 carried over and 28 more make 39, so this strip is the fortieth and pays.
    EXPECT_EQ(s.Style(roller, 1), 1u);
    EXPECT_EQ(s.TipOf(kHairTips[0])._GivenCoin, 0);
    s.Run(3);
    // Eight pairs from the first styling and one from the second. The wait above gives their coins
    // time to arrive.
    EXPECT_EQ(s.w.Settings().GetInt("TotalCoin"), wallet + 9) << "every pair's coin reached the wallet";
}

TEST(Hair, AToolHeldAsItsStylingEndsFliesHomeAndALaterLiftMovesNothing) {
    Salon s;
    GameObject& comb = s.Find("Comb");
    Vec3 at = comb.Position();
    s.w.Down(at);
    s.w.E().Frame();
    Vec3 over{-1, 0.5f, 0};
    // Ten small steps, a frame each, carry the comb along as a finger would instead of in one
    // jump.
    for (int i = 1; i <= 10; ++i) {
        s.w.Move(at + (over - at) * (i / 10.0f));
        s.w.E().Frame();
    }
    Vec3 held = comb.Position();
    ASSERT_LT(held.x, 1) << "the comb follows the finger";
    // The finger is still down here and stays down until the lift near the end of the test.
    s.Finish(kHairTips[0]);
    s.w.Move(over + Vec3{-1, -1, 0});
    s.w.E().Frame();
    EXPECT_EQ(comb.GetComponent<Drag>(), nullptr);
    EXPECT_GT(comb.Position().y, held.y - 0.5f) << "no more drag: the finger's move is not followed";
    s.Run(0.5);
    EXPECT_GT(comb.Position().x, held.x + 0.1f) << "it is on its way home";
    s.Run(HairStyleManager::kMoveBackTime + 0.1);
    EXPECT_NEAR(comb.Position().x, kHairTips[0].slot.x, 1e-4f) << "the press's pause held only older tweens";
    EXPECT_NE(comb.GetComponent<Drag>(), nullptr) << "a new Drag while the finger is still down";
    // Taken after the new Drag has appeared and before the finger rises, so any line added by the
    // lift would show in the comparison.
    const size_t ups = s.w.log.Count("Mouse Up");
    s.w.Move(over);
    s.w.E().Frame();
    s.w.Up(over);
    s.w.E().Frame();
    s.Run(0.2);
    EXPECT_NEAR(comb.Position().x, kHairTips[0].slot.x, 1e-4f) << "the lift moves nothing";
    EXPECT_NEAR(comb.Position().y, kHairTips[0].slot.y, 1e-4f);
    EXPECT_EQ(s.w.log.Count("Mouse Up"), ups) << "the new Drag heard no lift";
    EXPECT_FALSE(s.m->_NowMouseUp);
    // The next press and lift are the drag's again: the styling's lift is heard.
    s.w.Down(comb.Position());
    s.w.E().Frame();
    s.w.Up(comb.Position());
    s.w.E().Frame();
    EXPECT_TRUE(s.m->_NowMouseUp);
}

TEST(Hair, AStylingThatStallsGetsAHandAtTheNearestStripLeft) {
    Salon s;
    GameObject& comb = s.Find("Comb");
    s.w.Down(comb.Position());
    s.w.E().Frame();
    // Style works from front to back, so the one strip it leaves is the last in the list.
    s.Style(kHairTips[0], HairCollider::kStrips - 1);
    GameObject& last = *s.strips.back();
    ASSERT_TRUE(s.BoxOn(last));
    // The two waits straddle the limit: half a second short of it there must be no hand, half a
    // second past it there must be one.
    s.Run(HairStyleManager::kStripHintAfter - 0.5);
    EXPECT_FALSE(s.At("Hints/StripHint").ActiveSelf()) << "not while the child may be getting there";
    s.Run(1);
    GameObject& hand = s.At("Hints/StripHint");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_NEAR(hand.Position().x, last.Position().x, 1e-4f) << "the one strip left";
    EXPECT_NEAR(hand.Position().y, last.Position().y + HairStyleManager::kStripHintDY, 1e-4f);
    EXPECT_EQ(s.Played("hair keep going"), 1u);
    // Ends the styling as well, since this was the only strip missing.
    s.Touch(kHairTips[0], last);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_TRUE(s.w.log.Contains("Hair complete"));
}

TEST(Hair, BadIndexesAndMissingPicturesChangeNothing) {
    // Each case acts on a salon of its own, because the last one changes the manager's list of
    // pictures.
    struct Case {
        const char* what;
        std::function<void(Salon&, HairCollider&)> act;
    };
    std::vector<Case> cases{
        {"SetCurrentSprt(0)", [](Salon&, HairCollider& c) { c.SetCurrentSprt(0); }},
        {"SetCurrentSprt(5)", [](Salon&, HairCollider& c) { c.SetCurrentSprt(5); }},
        {"DisableBtn(-1)", [](Salon&, HairCollider& c) { c.DisableBtn(-1); }},
        {"DisableBtn(5)", [](Salon&, HairCollider& c) { c.DisableBtn(5); }},
        {"three pictures",
         [](Salon& s, HairCollider& c) {
             // Indexes count from 1, so with three pictures left 4 is a tool's proper index that
             // has no picture.
             s.m->_HairSprt.pop_back();
             c.SetCurrentSprt(4);
         }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        Salon s;
        k.act(s, s.TipOf(kHairTips[0]));
        EXPECT_TRUE(s.w.log.Contains("nothing changes"));
        EXPECT_FALSE(s.Picture("NewHair").Enabled());
        EXPECT_EQ(s.Picture("NewHair").sprite, "hair-straight.png");
        for (const HairTip& t : kHairTips) EXPECT_TRUE(s.BoxOn(s.Find(t.tool))) << t.tool;
    }
}

TEST(Hair, AMissingHairPictureEndsTheContactWithALineNamingIt) {
    for (const char* missing : {"NewHair", "OldHair"}) {
        SCOPED_TRACE(missing);
        Salon s;
        s.w.E().Destroy(s.Find(missing));
        // Lets the destruction take effect before the contact looks for the object by name.
        s.w.E().Frame();
        // NewHair is needed by the first contact, but OldHair only when the styling ends and the
        // two swap pictures, so that case has to run through all the strips.
        s.Style(kHairTips[1], missing == std::string("NewHair") ? 1 : HairCollider::kStrips);
        EXPECT_TRUE(s.w.log.Contains(std::string("no object named '") + missing + "'"));
        EXPECT_TRUE(s.w.log.Contains("function not set"));
    }
}

TEST(Hair, TheChildIsGreetedPointedOnAndCheeredAndNextEndsInOneCoinRain) {
    Salon s;
    s.Run(0.1);
    EXPECT_TRUE(s.At("Hints/PickHint").ActiveSelf());
    EXPECT_EQ(s.Played("hair pick a tool"), 1u) << "the greeting";
    // Waits a whole repeat interval with no press, since a press ends this hint.
    s.Run(s.m->_HintRepeat + 0.1);
    EXPECT_EQ(s.Played("hair pick a tool"), 2u) << "said again when nothing happens";
    GameObject& comb = s.Find("Comb");
    s.w.Down(comb.Position());
    s.w.E().Frame();
    EXPECT_FALSE(s.At("Hints/PickHint").ActiveSelf()) << "gone at the first press";
    s.Style(kHairTips[0], 1);
    EXPECT_EQ(s.Played("hair comb it"), 1u);
    EXPECT_EQ(s.Find("Child/Face").Require<hair::StylingFace>().MouthShown(), "hair-mouth-wow.png");
    // With the strip above this makes all 331, so the styling is complete while the finger is
    // still on the comb.
    s.Style(kHairTips[0], HairCollider::kStrips - 1);
    EXPECT_EQ(s.Played("hair so pretty"), 1u);
    EXPECT_EQ(s.Find("Child/Face").Require<hair::StylingFace>().EyesShown(), "hair-eyes-happy.png");
    s.w.Up(comb.Position());
    s.Run(HairStyleManager::kHintAfterStyle + 0.1);
    EXPECT_TRUE(s.At("Hints/NextHint").ActiveSelf()) << "Next is in: the hand points there";
    EXPECT_EQ(s.Played("hair try another"), 1u);
    // Next, twice: the second press meets the kit's blocker.
    GameObject& next = s.Find("NextBtn");
    for (int i = 0; i < 2; ++i) {
        s.w.Down(next.Position());
        s.w.E().Frame();
        s.w.Up(next.Position());
        s.w.E().Frame();
        s.Run(0.5);
    }
    EXPECT_TRUE(s.At("ActivityKit/LevelComplete").ActiveSelf());
    EXPECT_NEAR(next.LocalScale().x, 0, 1e-4f) << "gone, leaving the counter's own next button";
    EXPECT_FALSE(s.At("Hints/NextHint").ActiveSelf());
    size_t rain = 0;
    s.w.E().ForEachObject([&](GameObject& o) {
        // Coins that are switched off, themselves or through a parent, are not part of the rain.
        if (o.Name() == "Coin" && o.ActiveInHierarchy()) ++rain;
    });
    // The size of a rain may vary from 5 to 7. Two of them would give at least 10, so the upper
    // limit tells one from two.
    EXPECT_GE(rain, 5u);
    EXPECT_LE(rain, 7u) << "one rain, not two";
}

}  // namespace
}  // namespace lullwick::test
