#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "activities/feeding/EatingSceneCollider.h"
#include "activities/feeding/MomEatingManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/PopUpHandler.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using namespace lullwick::feeding;

// The real kitchen, loaded as the game loads it. `before` runs on the manager before its Start.
struct Kitchen {
    template <class F = void (*)(MomEatingManager&)>
    explicit Kitchen(F before = [](MomEatingManager&) {}) {
        w.Load("MomEating");
        m = w.E().FindObjectOfType<MomEatingManager>(true);
        before(*m);
        w.E().Frame();
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Bubble() { return w.AtPath("Idea"); }
    // Frames until the bubble opens (true) or `seconds` pass.
    bool RunUntilWish(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            if (Bubble().ActiveSelf()) return true;
            w.E().Frame();
        }
        return Bubble().ActiveSelf();
    }
    // The foods on the table: active copies of the plate template.
    std::vector<GameObject*> Copies() {
        std::vector<GameObject*> out;
        w.E().ForEachObject([&](GameObject& g) {
            if (g.Tag() == "T2" && g.ActiveInHierarchy() && &g != &*m->_PlateObject)
                out.push_back(&g);
        });
        return out;
    }
    // The mouth is moved onto the food for a few physics steps, as a finger would bring the
    // food there.
    // The food is held by reference, as once eaten it is gone.
    void MouthOnto(GameObject& eaten) {
        GameObject& mouth = w.Find("MomFaceTrigger");
        const Vec3 home = mouth.Position();
        const ObjectRef food = eaten.Ref();
        for (int f = 0; f < 3 && food && food->ActiveInHierarchy(); ++f) {
            mouth.SetPosition(food->Position());
            w.E().Frame();
        }
        mouth.SetPosition(home);
        w.E().Frame();
    }
    void PressRight() { m->OnClickItem(m->_RanItem + 1); }
    int Wrong() const { return (m->_RanItem + 1) % 6 + 1; }
    bool Shaking() { return m->_MomDisAgreeAnim->Require<Animator>().GetBool("Disagree"); }
    bool Chewing() { return m->_MomLipAnim->Require<Animator>().GetBool("StartEating"); }
    bool PopUpOpen() {
        return PopUpHandler::Current(w.E())->_LevelComplete_CoinPopUp->ActiveSelf();
    }
    size_t Played(std::string_view sound) {
        return w.log.Count("SoundObj name: " + std::string(sound));
    }

    GameWorld w;
    MomEatingManager* m = nullptr;
};

TEST(MomEating, StartsWithFiveToSevenTurnsAndTheGridBlockedUntilTheFirstWish) {
    Kitchen k;
    EXPECT_GE(k.m->_TotalItemToEat, 5);
    EXPECT_LE(k.m->_TotalItemToEat, 7);
    EXPECT_EQ(k.m->FoodCount(), 6u);
    EXPECT_TRUE(k.m->_ObjectStoper->ActiveSelf());
    EXPECT_FALSE(k.Bubble().ActiveSelf());
    k.Run(0.95);
    EXPECT_EQ(k.Played("help me feed the mom"), 0u);
    k.Run(0.1);
    EXPECT_EQ(k.Played("help me feed the mom"), 1u) << "a second after the start";
    ASSERT_TRUE(k.RunUntilWish(1.2));
    EXPECT_FALSE(k.m->_ObjectStoper->ActiveSelf());
    const auto wish = static_cast<size_t>(k.m->_RanItem);
    EXPECT_EQ(k.Bubble().Child(0)->Require<SpriteRenderer>().sprite, k.m->_IdeaItemsSprt[wish]);
    k.Run(0.85);
    EXPECT_NEAR(k.Bubble().LocalScale().x, 1, 1e-3) << "popped in over 0.8 s";
}

// The level-complete pop-up opens once, 0.4 + 0.5 + 1 s after the last chewing stops; the
// praise comes on every even count of turns left, so before the first wish only with six.
TEST(MomEating, EveryTurnCountEatsThatManyFoodsAndOpensThePopUpOnce) {
    for (int turns : {5, 6, 7}) {
        SCOPED_TRACE(turns);
        Kitchen k;
        k.m->_TotalItemToEat = turns;  // in place of the scene's own draw
        ASSERT_TRUE(k.RunUntilWish(2.5));
        EXPECT_EQ(k.w.log.Count("SoundObj name: goodJob"), turns == 6 ? 1u : 0u)
            << "praise before the first wish";
        int wishes = 0;
        while (k.Bubble().ActiveSelf()) {
            ++wishes;
            k.PressRight();
            k.Run(1.3);
            auto copies = k.Copies();
            ASSERT_EQ(copies.size(), 1u);
            k.MouthOnto(*copies[0]);
            ASSERT_TRUE(k.Chewing()) << "wish " << wishes;
            k.Run(2.5);  // the chewing ends
            EXPECT_FALSE(k.Chewing());
            if (!k.RunUntilWish(1.1)) break;
        }
        EXPECT_EQ(wishes, turns);
        EXPECT_EQ(k.w.log.Count("SoundObj name: eating"), static_cast<size_t>(turns));
        // Since the chewing stopped: 1.1 s waited above (its last frames may lag a little).
        k.Run(0.7);
        EXPECT_FALSE(k.PopUpOpen());
        EXPECT_EQ(k.w.log.Count("Scene Complete"), 1u);
        k.Run(0.15);
        EXPECT_TRUE(k.PopUpOpen());
        k.Run(5);
        EXPECT_EQ(k.w.log.Count("Scene Complete"), 1u);
        EXPECT_FALSE(k.Bubble().ActiveSelf());
    }
}

TEST(MomEating, AWrongFoodShakesTheHeadAndSendsNothingFlying) {
    Kitchen k;
    ASSERT_TRUE(k.RunUntilWish(2.5));
    k.m->OnClickItem(k.Wrong());
    k.Run(0.05);
    EXPECT_TRUE(k.Shaking());
    EXPECT_EQ(k.Played("WrongItemSnd"), 1u);
    EXPECT_TRUE(k.Copies().empty());
    EXPECT_TRUE(k.m->_LockItem) << "the right food is still taken";
    // A second wrong food while she shakes: 0.8 s from that one.
    k.Run(0.5);
    k.m->OnClickItem(k.Wrong());
    k.Run(0.6);
    EXPECT_TRUE(k.Shaking()) << "the first shake's end does not stop the second";
    EXPECT_EQ(k.Played("WrongItemSnd"), 2u);
    k.Run(0.25);
    EXPECT_FALSE(k.Shaking()) << "for 0.8 s";
    // Still no right food six seconds after the wish: a hand comes over it, and goes with
    // the right press.
    GameObject& hint = k.w.AtPath("WishHint");
    EXPECT_FALSE(hint.ActiveSelf());
    k.Run(4.75);
    ASSERT_TRUE(hint.ActiveSelf());
    EXPECT_NEAR(hint.Position().x, k.m->_GridItem[static_cast<size_t>(k.m->_RanItem)]->Position().x,
                1e-3);
    k.PressRight();
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST(MomEating, TheRightFoodFliesToThePlateLandsAndPaysAStarPair) {
    Kitchen k;
    ASSERT_TRUE(k.RunUntilWish(2.5));
    const auto wish = static_cast<size_t>(k.m->_RanItem);
    const int coins = k.w.Settings().GetInt("TotalCoin");
    k.PressRight();
    auto copies = k.Copies();
    ASSERT_EQ(copies.size(), 1u);
    GameObject& copy = *copies[0];
    EXPECT_EQ(copy.Require<SpriteRenderer>().sprite, k.m->_PlateItemsSprt[wish]);
    EXPECT_NEAR(copy.Position().x, k.m->_GridItem[wish]->Position().x, 1e-3);
    EXPECT_EQ(k.Played("JUmpItemSnd"), 1u);
    EXPECT_TRUE(k.m->_ObjectStoper->ActiveSelf());
    // A second right press before the next wish does nothing.
    k.PressRight();
    EXPECT_EQ(k.Copies().size(), 1u);
    EXPECT_EQ(k.Played("JUmpItemSnd"), 1u);

    k.Run(0.75);
    Vec3 plate = k.m->_PlateObject->Position();
    EXPECT_NEAR(copy.Position().x, plate.x, 1e-3);
    EXPECT_NEAR(copy.Position().y, plate.y, 1e-3);
    EXPECT_FALSE(copy.Require<BoxCollider2D>().Enabled()) << "not yet landed";
    // Brought to the mouth while it is still flying: nothing is eaten.
    k.MouthOnto(copy);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_FALSE(k.Chewing());
    k.Run(0.5);
    EXPECT_TRUE(copy.Require<BoxCollider2D>().Enabled());
    EXPECT_TRUE(k.w.AtPath("DragHint").ActiveSelf()) << "the hand shows the way to the mouth";
    EXPECT_EQ(k.Played("give it to mummy"), 1u) << "and her voice says it";
    k.Run(0.15);
    EXPECT_NEAR(copy.EulerAngles().z, 0, 1e-3) << "turned back level";
    k.Run(2);
    EXPECT_EQ(k.w.Settings().GetInt("TotalCoin"), coins + 1);
    EXPECT_GT(k.w.Settings().GetFloat("SkillBarValue"), 0);

    // Landed, it is eaten: the bubble goes and the next turn begins.
    k.MouthOnto(copy);
    EXPECT_TRUE(k.Copies().empty());
    EXPECT_TRUE(k.Chewing());
    EXPECT_FALSE(k.Bubble().ActiveSelf());
    EXPECT_FALSE(k.w.AtPath("DragHint").ActiveSelf());
    EXPECT_EQ(k.Played("eating"), 1u);
    EXPECT_TRUE(k.RunUntilWish(2.5 + 1.1));
}

TEST(MomEating, APressOnTheGridBeforeTheFirstWishDoesNothing) {
    Kitchen k;
    k.Run(0.5);
    // A real finger on every food: the blocker takes each press.
    for (const ObjectRef& food : k.m->_GridItem) {
        k.w.Down(food->Position());
        k.w.E().Frame();
        k.w.Up(food->Position());
        k.w.E().Frame();
    }
    EXPECT_TRUE(k.Copies().empty());
    EXPECT_EQ(k.Played("JUmpItemSnd"), 0u);
    EXPECT_EQ(k.w.log.Count("Sound wrong Item"), 0u);
    // Once the wish shows, the same finger reaches the food.
    ASSERT_TRUE(k.RunUntilWish(2));
    Vec3 right = k.m->_GridItem[static_cast<size_t>(k.m->_RanItem)]->Position();
    k.w.Down(right);
    k.w.E().Frame();
    k.w.Up(right);
    k.w.E().Frame();
    EXPECT_EQ(k.Copies().size(), 1u);
}

TEST(MomEating, ListsOfDifferentLengthsAreNamedOnceAndPlayedWithTheShortest) {
    Kitchen k([](MomEatingManager& m) { m._Clip.pop_back(); });
    EXPECT_EQ(k.w.log.Count("differ in length"), 1u);
    EXPECT_TRUE(k.w.log.Contains("_Clip (5)"));
    EXPECT_EQ(k.m->FoodCount(), 5u);
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(k.RunUntilWish(3.7));
        EXPECT_LT(k.m->_RanItem, 5);
        k.PressRight();
        EXPECT_EQ(k.Copies().size(), 1u);
        k.Run(1.3);
        k.MouthOnto(*k.Copies().at(0));
        k.Run(2.5);
    }
}

TEST(MomEating, AMissingSoundIsLoggedAndThePlayGoesOn) {
    Kitchen k;
    for (const char* sound : {"WrongItemSnd", "JUmpItemSnd", "eating"})
        k.w.E().Destroy(k.w.Find(sound));
    ASSERT_TRUE(k.RunUntilWish(2.5));
    k.m->OnClickItem(k.Wrong());
    EXPECT_TRUE(k.Shaking());
    EXPECT_TRUE(k.w.log.Contains("WrongItemSnd"));
    k.PressRight();
    EXPECT_FALSE(k.m->_LockItem) << "the press went through to its end";
    EXPECT_TRUE(k.m->_ObjectStoper->ActiveSelf());
    k.Run(1.3);
    k.MouthOnto(*k.Copies().at(0));
    EXPECT_TRUE(k.Chewing());
    EXPECT_TRUE(k.RunUntilWish(2.5 + 1.1)) << "the next turn comes";
}

// The baby's spoon has two rows: it scoops a portion (tag "T3") and feeds the mouth (named
// "BabyFaceTrigger"). A contact runs the rows that fit it, in the order they were added.
TEST(MomEating, TheEatingRulesAreRowsKeyedByTheCarriersNameAndTheOtherSide) {
    GameWorld w;
    Engine& e = w.E();
    GameObject& spoon = e.CreateObject("SpoonTrigger");
    GameObject& portion = e.CreateObject("Portion");
    portion.SetTag("T3");
    GameObject& mouth = e.CreateObject("BabyFaceTrigger");
    mouth.SetTag("T3");  // fits both rows
    GameObject& bowl = e.CreateObject("BowlHandler");
    auto& collider = spoon.AddComponent<EatingSceneCollider>();
    auto& box = portion.AddComponent<BoxCollider2D>();  // the rows here look at neither

    EatingRuleTable table;
    std::string ran;
    auto row = [&](EatingMatch other, std::string mark) {
        table.Add({"SpoonTrigger", std::move(other),
                   [&ran, mark](EatingSceneCollider&, Collider2D&) { ran += mark; }});
    };
    row(EatingMatch::Tagged("T3"), "scoop ");
    row(EatingMatch::Named("BabyFaceTrigger"), "feed ");
    row(EatingMatch::Tagged("T3"), "scoop2 ");  // the same carrier and match: replaces the first
    struct Case {
        GameObject* carrier;
        GameObject* other;
        std::string rows;
    } cases[] = {
        {&spoon, &portion, "scoop2 "}, {&spoon, &mouth, "scoop2 feed "},
        {&spoon, &bowl, ""},           {&bowl, &portion, ""},  // no row for that carrier
        {&spoon, &spoon, ""},                                  // never a contact with itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carrier->Name() + " meets " + c.other->Name());
        ran.clear();
        for (const EatingRule* r : table.For(*c.carrier, *c.other)) r->apply(collider, box);
        EXPECT_EQ(ran, c.rows);
    }
}

TEST(MomEating, TheMouthEatsOnlyAFoodAndAFailingRowEndsTheContactQuietly) {
    // On the real mouth: only a food tagged "T2" is eaten; a carrier with no row, and a row
    // that fails, change nothing and throw nothing.
    Kitchen k;
    GameObject& stranger = k.w.Find("Food1");
    k.w.Find("MomFaceTrigger")
        .Require<EatingSceneCollider>()
        .OnTriggerEnter(stranger.Require<BoxCollider2D>());
    k.w.E().Frame();
    EXPECT_TRUE(stranger.ActiveInHierarchy());
    EXPECT_FALSE(k.Chewing());
    GameObject& plain = k.w.E().CreateObject("NoRow");
    auto& other = plain.AddComponent<EatingSceneCollider>();
    EXPECT_NO_THROW(other.OnTriggerEnter(stranger.Require<BoxCollider2D>()));
    int after = 0;
    EatingRuleTable::Global().Add(
        {"Failing", EatingMatch::Named("Food1"),
         [](EatingSceneCollider&, Collider2D&) { throw std::runtime_error("x"); }});
    EatingRuleTable::Global().Add({"Failing", EatingMatch::Tagged(stranger.Tag()),
                                   [&](EatingSceneCollider&, Collider2D&) { ++after; }});
    GameObject& failing = k.w.E().CreateObject("Failing");
    EXPECT_NO_THROW(failing.AddComponent<EatingSceneCollider>().OnTriggerEnter(
        stranger.Require<BoxCollider2D>()));
    EXPECT_EQ(after, 0) << "the failure ends the handling of that contact";
}

}  // namespace
}  // namespace lullwick::test
