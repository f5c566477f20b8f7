/*
 * Drives the crib decoration scene through its manager and checks the pictures, coins, sounds,
 * grids and pointing hand that follow. Tests build a fresh Crib, which loads the scene and finds
 * the manager, so counts and opened categories start anew. They call the press handlers directly,
 * then advance the engine's clock, because grids, the Next button and delayed lines need time to
 * arrive. Results are read back from scene objects, saved settings and the log. Categories and
 * items are numbered from 1, while the lookup tables start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/crib/CribDecorationManage.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/StoredKeys.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using M = crib::CribDecorationManage;

// Indexed by category - 1, as are kParts and kLooks, so the three must stay in the same order.
// Category 4 takes index 3 in each: the CribForm handler, the "Mattress" object and the "mattress"
// picture name.
constexpr void (M::*kItems[])(int) = {
    &M::OnClick_CribBack_GridBtn,   &M::OnClick_CribDimondBack_GridBtn,
    &M::OnClick_CribBottom_GridBtn, &M::OnClick_CribForm_GridBtn,
    &M::OnClick_CribPillow_GridBtn, &M::OnClick_CribFrontDimond_GridBtn};
constexpr const char* kParts[] = {"Back",     "BackOrnament", "Bottom",
                                  "Mattress", "Pillow",       "FrontOrnament"};
// The middle of a picture's file name: category 6 with item 3 gives "crib-frontdeco3.png".
const std::string kLooks[] = {"back", "backdeco", "bottom", "mattress", "pillow", "frontdeco"};

// The real crib scene, loaded as the game loads it.
struct Crib {
    Crib() {
        w.Load("CribDecoration");
        w.E().Frame();
        m = w.E().FindObjectOfType<M>();
    }
    void Run(double s) { w.E().Advance(s); }
    // A category press, waited out until its grid is in.
    void Open(int category) {
        // The old grids take half a second to leave and the new one half a second to arrive; the
        // 0.05 s on top keeps checks off the exact end of the slide.
        m->ParentClickHolder(category);
        Run(1.05);
    }
    // Works whether or not the category's grid is open, and lets no time pass. The category must
    // be 1 to 6, since it indexes the table here; the item goes through unchecked, so bad numbers
    // reach the handler.
    void Pick(int category, int item) { (m->*kItems[category - 1])(item); }
    GameObject& Grid(int k) { return w.AtPath("Menus/GridHolder/Grid" + std::to_string(k)); }
    // Lists the active grids in ascending order, so comparing with {2} proves both that grid 2
    // shows and that no other does.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (int k = 1; k <= 6; ++k)
            if (Grid(k).ActiveSelf()) out.push_back(k);
        return out;
    }
    std::string Picture(int category) {
        return w.AtPath(std::string("Crib/") + kParts[category - 1])
            .Require<SpriteRenderer>()
            .sprite;
    }
    int Wallet() { return w.Settings().GetInt(keys::TotalCoin); }
    // True only at the resting place, within a thousandth; a button still sliding gives false.
    bool NextIn() { return std::abs(w.Find("NextBtn").LocalPosition().x - M::kNextIn) < 1e-3f; }
    // Counts starts written to the log since the world was made, so a sound that has already ended
    // still counts.
    size_t Played(std::string_view sound) {
        return w.log.Count("SoundObj name: " + std::string(sound));
    }
    AudioSource& Voice() { return m->Object().Require<AudioSource>(); }
    // Whether one hand shows, and it stands beside `target` (in its parent's reference pixels).
    bool HandAt(GameObject& target) {
        std::vector<GameObject*> shown;
        w.E().ForEachObject([&](GameObject& g) {
            if (g.Name() == "Hand" && g.ActiveInHierarchy()) shown.push_back(&g);
        });
        // Two visible hands fail just as none does, so a hand left behind at an earlier step is
        // caught.
        if (shown.size() != 1) return false;
        GameObject& hand = *shown[0];
        // The hand and its target may have different parents, so the target is brought into the
        // hand's own space before the two are compared.
        Vec3 at = hand.Parent()->InverseTransformPoint(target.Position());
        return std::abs(std::abs(hand.LocalPosition().x - at.x) - M::kHandGap) < 0.5f &&
               std::abs(hand.LocalPosition().y - at.y) < 0.5f;
    }
    GameWorld w;
    M* m = nullptr;
};

// Counted actions are item presses and first openings; every fifth pays one coin with praise.
TEST(Crib, EveryFifthCountedActionPaysACoinWithPraiseAndNextComesWithTheSixthCategory) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>>
            actions;  // {category, 0} opens it, {category, item} presses
        // Opening a category again does not count: the second case makes eight openings of four
        // categories, so 4 are counted and no coin is paid.
        int counted;
        bool next;
    };
    const std::vector<Case> cases{
        {"six first openings", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 6, true},
        {"one category opened five times, three more once",
         {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         4,
         false},
        {"the same item four times after an opening",
         {{4, 0}, {4, 2}, {4, 2}, {4, 2}, {4, 2}},
         5,
         false},
        {"ten actions",
         {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}},
         10,
         false},
        {"fourteen actions over every category",
         {{1, 0},
          {1, 2},
          {2, 0},
          {2, 3},
          {3, 0},
          {3, 1},
          {4, 0},
          {4, 5},
          {5, 0},
          {5, 2},
          {6, 0},
          {6, 4},
          {6, 4},
          {1, 3}},
         14,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crib t;
        // Coins are measured as a difference, so the balance the wallet starts with does not
        // matter.
        int before = t.Wallet();
        for (auto [category, item] : c.actions) {
            if (item == 0)
                t.Open(category);
            else
                t.Pick(category, item);
        }
        // Gives the last coin and any praise held back by a spoken line time to come through.
        t.Run(3);
        // Whole division gives the coins and the remainder stays in _GivenCoin: 14 actions pay 2
        // coins and leave 4.
        int coins = c.counted / M::kActionsPerCoin;
        EXPECT_EQ(t.Wallet() - before, coins) << "coins reach the wallet";
        EXPECT_EQ(t.Played("goodJob"), static_cast<size_t>(coins)) << "one praise per coin";
        EXPECT_EQ(t.m->_GivenCoin, c.counted % M::kActionsPerCoin);
        EXPECT_EQ(t.NextIn(), c.next);
    }
}

TEST(Crib, NextWaitsOffScreenUntilTheLastCategoryIsFirstOpened) {
    Crib t;
    for (int k = 1; k <= 5; ++k) t.Open(k);
    // A sixth opening, but of a category already open, so it must not bring Next in.
    t.Open(5);
    EXPECT_GT(t.w.Find("NextBtn").LocalPosition().x, 600) << "five of six opened";
    t.m->ParentClickHolder(6);
    // Half a second for the grids to leave, plus 0.05 s, catches Next just after its slide has
    // begun.
    t.Run(0.55);
    EXPECT_FALSE(t.NextIn()) << "it slides in for 0.5 s once the grid is shown";
    t.Run(0.5);
    EXPECT_TRUE(t.NextIn());
}

TEST(Crib, OnlyThePressedCategorysGridIsShownHalfASecondLaterAndQuickPressesEndOnTheLast) {
    Crib t;
    EXPECT_TRUE(t.Shown().empty());
    t.m->ParentClickHolder(2);
    t.Run(0.45);
    EXPECT_TRUE(t.Shown().empty()) << "the grids first slide out";
    t.Run(0.1);
    EXPECT_EQ(t.Shown(), std::vector<int>{2});
    t.Run(0.5);
    EXPECT_NEAR(t.Grid(2).LocalPosition().x, M::kGridIn, 1e-3f);

    t.m->ParentClickHolder(3);
    t.Run(0.2);
    // Lands while the grids are still sliding out for category 3, so that press's pending grid
    // must give way to grid 4.
    t.m->ParentClickHolder(4);
    t.Run(1.2);
    EXPECT_EQ(t.Shown(), std::vector<int>{4});
    EXPECT_NEAR(t.Grid(4).LocalPosition().x, M::kGridIn, 1e-3f);
    EXPECT_EQ(t.m->OpenCategory(), 4);
    // _g1 counts from 0, so entries 2 and 3 are categories 3 and 4. The overtaken press still
    // marks its category as opened, though its grid never showed.
    EXPECT_TRUE(t.m->_g1[2] && t.m->_g1[3]) << "both presses opened their category";
}

TEST(Crib, AnItemBecomesItsPartsPictureWithAClick) {
    for (int category = 1; category <= 6; ++category) {
        SCOPED_TRACE(category);
        Crib t;
        t.Pick(category, 3);
        EXPECT_EQ(t.Picture(category), "crib-" + kLooks[category - 1] + "3.png");
        EXPECT_EQ(t.Played("ClickSound"), 1u);
        // The category was never opened here, so the single count comes from the item press alone.
        EXPECT_EQ(t.m->_GivenCoin, 1);
    }
}

TEST(Crib, NextGoesStraightToTheSelectionScreen) {
    Crib t;
    for (int k = 1; k <= 6; ++k) t.Open(k);
    t.w.E().FindObjectOfType<M>()->LoadNextBtn();
    EXPECT_FALSE(t.w.AtPath("ActivityKit/LevelComplete").ActiveSelf()) << "no coin rain";
    ASSERT_TRUE(t.w.RunUntilScene("SelectionScene", 5));
}

// A bad press is logged and changes nothing: no picture, no count, no sound. A missing sound
// object stops only the sound: the new picture and the count stay.
TEST(Crib, BadPressesAreLoggedAndChangeNothing) {
    struct Case {
        const char* what;
        // Each list holds five items, so 6 and 0 are the numbers just past its two ends.
        int category, item;
        const char* logged;
    } cases[] = {
        {"an item beyond its list", 5, 6, "no item 6 of 5"},
        {"item 0", 2, 0, "no item 0 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crib t;
        std::string before = t.Picture(c.category);
        t.Pick(c.category, c.item);
        EXPECT_EQ(t.w.log.Count(c.logged), 1u);
        EXPECT_EQ(t.Picture(c.category), before);
        EXPECT_EQ(t.m->_GivenCoin, 0);
        EXPECT_EQ(t.Played("ClickSound"), 0u);
    }
    {
        SCOPED_TRACE("a category beyond the six");
        Crib t;
        t.m->ParentClickHolder(7);
        t.Run(1.1);
        EXPECT_EQ(t.w.log.Count("no category 7"), 1u);
        EXPECT_TRUE(t.Shown().empty());
        EXPECT_EQ(t.m->_GivenCoin, 0);
    }
    {
        SCOPED_TRACE("no click sounds in the scene");
        Crib t;
        t.w.E().Destroy(t.w.Find("CribSounds"));
        t.Run(0.05);
        t.Pick(1, 2);
        EXPECT_EQ(t.Picture(1), "crib-back2.png");
        EXPECT_EQ(t.m->_GivenCoin, 1);
        EXPECT_EQ(t.w.log.Count("no sound object named 'ClickSound"), 1u);
    }
}

// One voice at a time: praise waits for the line being said, and a new line silences praise.
TEST(Crib, PraiseWaitsForTheLineBeingSaidAndANewLineSilencesIt) {
    Crib t;
    t.Run(3);  // past the greeting
    // Four counted picks leave the counter one short, so the next pick pays while the line is
    // being said.
    for (int k = 1; k <= 4; ++k) t.Pick(1, k);
    t.m->PlaySound("pick a crib ornament.ogg");
    t.Pick(1, 5);
    EXPECT_EQ(t.Played("goodJob"), 0u) << "not over the line";
    t.Run(2.2);
    EXPECT_EQ(t.Played("goodJob"), 1u) << "once it is said";

    // Picks six to ten: the tenth pays the second coin, and with no time run, its praise must
    // start within the press itself.
    for (int k = 1; k <= 5; ++k) t.Pick(2, k);
    ASSERT_EQ(t.Played("goodJob"), 2u) << "at once when nothing is being said";
    GameObject* praise = nullptr;
    t.w.E().ForEachObject([&](GameObject& g) {
        if (g.Name().starts_with("goodJob") && g.Require<AudioSource>().IsPlaying()) praise = &g;
    });
    ASSERT_NE(praise, nullptr);
    t.m->PlaySound("pick a pillow.ogg");
    // No frame runs in between, so PlaySound itself has to stop the praise.
    EXPECT_FALSE(praise->Require<AudioSource>().IsPlaying());
    EXPECT_TRUE(t.Voice().IsPlaying());
    EXPECT_EQ(t.Voice().clip, "pick a pillow.ogg");
}

// The pick that pays a coin and also makes Next the step: the praise is said whole, then
// "Tap here!".
TEST(Crib, NextsLineWaitsForThePraiseOfThePickThatBroughtIt) {
    Crib t;
    for (int k = 1; k <= 6; ++k) t.Open(k);
    t.Run(3);
    // The six openings already paid one coin and left 1 in the counter. Setting it one short makes
    // the next pick pay, and its praise is the second.
    t.m->_GivenCoin = M::kActionsPerCoin - 1;
    t.Pick(6, 1);
    ASSERT_EQ(t.Played("goodJob"), 2u);
    t.Run(0.3);
    EXPECT_NE(t.Voice().clip, "tap here.ogg") << "not over the praise";
    t.Run(2.5);
    EXPECT_EQ(t.Voice().clip, "tap here.ogg");
    EXPECT_TRUE(t.HandAt(t.w.Find("NextBtn")));
}

// The hand shows the step the child is on: the first unopened category, an item of the grid
// just opened, then Next; after a quiet while, it says that step's line again.
TEST(Crib, TheHandShowsTheStepTheChildIsOnAndSaysItAgainAfterAQuietWhile) {
    Crib t;
    EXPECT_TRUE(t.HandAt(t.w.Find("Category1")));
    EXPECT_EQ(t.Voice().clip, "lets decorate the crib.ogg") << "the greeting";
    t.Open(2);
    // Category 1 is still unopened, but the grid just opened takes precedence until an item is
    // picked.
    EXPECT_TRUE(t.HandAt(t.w.AtPath("Menus/GridHolder/Grid2/Item1"))) << "pick from the open grid";
    t.Run(M::kIdleSeconds + 0.1);
    EXPECT_EQ(t.Voice().clip, "pick a crib ornament.ogg") << "said again when the child is quiet";
    t.Pick(2, 4);
    t.Run(0.05);
    EXPECT_TRUE(t.HandAt(t.w.Find("Category1"))) << "the next category not yet opened";
    t.Run(M::kIdleSeconds + 0.1);
    EXPECT_EQ(t.Voice().clip, "lets decorate the crib.ogg");
    for (int k : {1, 3, 4, 5, 6}) t.Open(k);
    // The eighth counted action, after the coin paid on the fifth, so no praise is due to hold
    // back Next's line.
    t.Pick(6, 1);
    t.Run(0.6);
    EXPECT_TRUE(t.HandAt(t.w.Find("NextBtn")));
    EXPECT_EQ(t.Voice().clip, "tap here.ogg") << "Next is said as soon as it is the step";
}

}  // namespace
}  // namespace lullwick::test
