/*
 * Plays the baby's feeding scene from end to end with a simulated finger, and tests the fruit
 * shuffle both on plain index lists and on the scene's two fruit toys. A Meal loads the scene,
 * lets a test change the manager's lists, then runs the first frame; after that the tests press,
 * move, lift and let time pass, and read positions, colliders, animators, coins and the log. The
 * meal has a fixed order: baby on chair, tray on chair, bowl on tray, a food press, then scoops
 * and feeds by turns. A step grabs what the one before brought in, so its wait has to be long
 * enough. Log counts run from the load of the scene, so expected sound counts add up over a test,
 * while coins are compared with a value read shortly before.
 */
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "activities/feeding/BabyEatingManager.h"
#include "activities/feeding/EatingSceneCollider.h"
#include "activities/feeding/FruitMiniGame.h"
#include "activities/feeding/FruitShuffle.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Drag.h"
#include "game/controls/PopUpHandler.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using namespace lullwick::feeding;

// The real meal, loaded as the game loads it. `before` runs on the manager before its Start.
struct Meal {
    // The default template argument is needed because F cannot be deduced from a default function
    // argument; with it, a plain `Meal meal;` compiles and the empty lambda converts to the
    // function pointer.
    template <class F = void (*)(BabyEatingManager&)>
    explicit Meal(F before = [](BabyEatingManager&) {}) {
        w.Load("BabyFeeding");
        m = w.E().FindObjectOfType<BabyEatingManager>(true);
        // Must come before the first frame: Start checks the lists and records the fruits' places,
        // so a list resized later would no longer match what was recorded.
        before(*m);
        w.E().Frame();
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& O(std::string_view name) { return w.Find(name); }
    GameObject& Baby() { return O("CharacterHandler"); }
    GameObject& Chair() { return O("Chair"); }
    GameObject& Tray() { return *m->_Chair_Front; }
    GameObject& Bowl() { return *m->_BowlObj; }
    GameObject& Spoon() { return *m->_Spoone; }
    GameObject& Mouth() { return O("BabyFaceTrigger"); }
    GameObject& Portion(size_t i) { return *m->_BowlMask[i]; }
    GameObject& BowlFood() { return *m->_Bowl->Child(0); }
    // The picture on the spoon's first child; an empty name means that the spoon carries nothing.
    const std::string& SpoonFood() { return Spoon().Child(0)->Require<SpriteRenderer>().sprite; }
    bool Hint(size_t i) { return m->_Indicators[i]->ActiveSelf(); }
    // Tells whether the mouth can be touched, while Aah tells whether it looks open. The two are
    // set on different objects, so the tests check both.
    bool MouthOpen() { return Mouth().Require<BoxCollider2D>().Enabled(); }
    bool Aah() { return O("BabyMouth").Require<Animator>().GetBool("open"); }
    bool Cheering() { return O("BabyArms").Require<Animator>().GetBool("babyExcit"); }
    bool PopUpOpen() {
        return PopUpHandler::Current(w.E())->_LevelComplete_CoinPopUp->ActiveSelf();
    }
    int Coins() { return w.Settings().GetInt("TotalCoin"); }
    // A total since the scene was loaded, not since the last call: a sound heard once in each of
    // two steps gives 2 in the second.
    size_t Played(std::string_view sound) {
        return w.log.Count("SoundObj name: " + std::string(sound));
    }
    // Giggles now playing.
    int Laughing() {
        int n = 0;
        for (int i = 1; i <= 20; ++i)
            n += O("laugh" + std::to_string(i)).Require<AudioSource>().IsPlaying() ? 1 : 0;
        return n;
    }
    static Vec3 Point(GameObject& o) {
        // The collider may sit off the object's origin, and contacts depend on the collider, so
        // its centre is the better aim. An object without one, such as the baby once seated, falls
        // back to its position.
        auto* c = o.GetComponent<Collider2D>();
        Vec2 p = c ? c->Center() : o.Position().XY();
        return {p.x, p.y, 0};
    }

    // A finger presses `what` where its collider is, moves onto `onto`'s collider in 20
    // frames, stays `hold` seconds while wandering a little, and lifts.
    void DragOnto(GameObject& what, Vec3 onto, double hold = 0) {
        // Read before the press, since the object moves with the finger from then on and a later
        // reading would bend the path.
        const Vec3 from = Point(what);
        w.Down(from);
        w.E().Frame();
        for (int f = 1; f <= 20; ++f) {
            w.Move(from + (onto - from) * (f / 20.0f));
            w.E().Frame();
        }
        // At 60 frames a second a hold of 1.5 gives 90 frames. The finger sits 1.5 units above the
        // target and flips between 0 and 0.5 sideways, so an object that still followed it would
        // visibly leave its place.
        for (int f = 0; f < static_cast<int>(hold * 60); ++f) {
            w.Move(onto + Vec3{0.5f * static_cast<float>(f % 2), 1.5f, 0});
            w.E().Frame();
        }
        // Lifts at the target and not at the last wandering point, so the lift is one more chance
        // for a landed object to be moved.
        w.Up(onto);
        w.E().Frame();
    }
    void DragOnto(GameObject& what, GameObject& onto, double hold = 0) {
        // The target is worked out once, before the press; if `onto` moves during the drag, the
        // finger does not follow it.
        DragOnto(what, Point(onto), hold);
    }

    // The steps before the spoon, each waited out.
    void SeatBaby() {
        DragOnto(Baby(), Chair());
        // Covers the tray's 1.3 s delay and its slide in. FixTray presses where the tray is at
        // that moment, so a shorter wait could grab it on its way.
        Run(2.5);
    }
    void FixTray() {
        DragOnto(Tray(), Chair());
        // Long enough for the tray to settle on its seat and the bowl to slide in, which the chain
        // test finds done after 2.1 s.
        Run(2.2);
    }
    void LandBowl() {
        DragOnto(Bowl(), Tray());
        Run(2.2);
    }
    // `food` is the button's number, counted from 1: 2 puts _BowlSprt[1] in the bowl.
    void ReadyToSpoon(int food = 2) {
        SeatBaby();
        FixTray();
        LandBowl();
        m->OnClickFoodGrid(food);
        Run(2.2);
    }
    // The finger takes the spoon at `grab` (on the spoon, world) and moves it so that its
    // scoop comes onto `onto`.
    void CarrySpoon(Vec3 grab, GameObject& onto) {
        const Vec3 scoop = Point(*Spoon().FindChild("SpoonTrigger"));
        // The finger must travel as far as the scoop has to, not to the target itself. With the
        // grab 2 units right of the scoop, it ends 2 units right of the target's centre. Both
        // points are taken before the press, while the spoon is at rest.
        const Vec3 to = grab + (Point(onto) - scoop);
        w.Down(grab);
        w.E().Frame();
        for (int f = 1; f <= 20; ++f) {
            w.Move(grab + (to - grab) * (f / 20.0f));
            w.E().Frame();
        }
        w.Up(to);
        w.E().Frame();
    }
    // Grabbing at the scoop itself makes the offset zero, so here the finger ends exactly on the
    // portion.
    void Scoop(size_t i) { CarrySpoon(Point(*Spoon().FindChild("SpoonTrigger")), Portion(i)); }
    void Feed() { CarrySpoon(Point(*Spoon().FindChild("SpoonTrigger")), Mouth()); }

    GameWorld w;
    BabyEatingManager* m = nullptr;
};

TEST(BabyFeeding, StartsWithTheBabysHintTheVoiceAfterASecondAndGigglesEverySixFromThree) {
    Meal meal;
    // Hint 0 belongs to the baby, hint 1 serves the tray and then the bowl, and hint 2 the spoon.
    EXPECT_TRUE(meal.Hint(0));
    EXPECT_FALSE(meal.Hint(1));
    EXPECT_FALSE(meal.Hint(2));
    EXPECT_EQ(meal.w.log.Count("BabyEatingManager:"), 0u) << "the real scene is whole";
    // With the frame already run by Meal this is about 0.97 s, just short of the second; the next
    // 0.1 s crosses it.
    meal.Run(0.95);
    EXPECT_EQ(meal.Played("help me feed the aby"), 0u);
    meal.Run(0.1);
    EXPECT_EQ(meal.Played("help me feed the aby"), 1u);
    meal.Run(1.8);  // 2.9 s
    EXPECT_EQ(meal.Laughing(), 0);
    meal.Run(0.2);
    EXPECT_EQ(meal.Laughing(), 1);
    meal.Run(3);
    EXPECT_EQ(meal.Laughing(), 0) << "a giggle is short";
    // The second giggle is due at 3 + 6 = 9 s, so this stops just after it has begun.
    meal.Run(3);  // 9.1 s
    EXPECT_EQ(meal.Laughing(), 1);
}

// Each drag step, and what it must leave behind.
TEST(BabyFeeding, TheChainSeatsTheBabyFixesTheTrayLandsTheBowlOnceAndTakesOneFood) {
    Meal meal;
    BabyEatingManager& m = *meal.m;
    int coins = meal.Coins();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<void()> leaves;
    };
    // Taken before the first step, as the place where the tray rests until the baby is seated.
    const float trayWaits = meal.Tray().Position().x;
    const Step steps[] = {
        {"the baby onto the chair", [&] { meal.DragOnto(meal.Baby(), meal.Chair()); },
         [&] {
             GameObject& baby = meal.Baby();
             // With Drag and collider both gone, the seated baby can neither be picked up again
             // nor touch the chair a second time.
             EXPECT_EQ(baby.GetComponent<Drag>(), nullptr);
             EXPECT_EQ(baby.GetComponent<BoxCollider2D>(), nullptr);
             EXPECT_FALSE(meal.Hint(0));
             // The contact came during the drag's last 22 frames.
             meal.Run(0.85);
             // The 22 frames are about 0.37 s, so at most 1.22 s have passed since the contact,
             // still under 1.3 s even if it came on the drag's first frame.
             EXPECT_NEAR(meal.Tray().Position().x, trayWaits, 1e-3) << "the tray waits 1.3 s";
             meal.Run(0.8);
             EXPECT_TRUE(meal.Hint(1));
             EXPECT_NEAR(baby.Position().x, meal.Chair().Position().x, 1e-3);
             EXPECT_NEAR(baby.Position().y, meal.Chair().Position().y, 1e-3);
             EXPECT_NEAR(baby.LocalScale().x, 1, 1e-3);
             EXPECT_EQ(meal.Coins(), coins + 1);
             meal.Run(1);
             EXPECT_NEAR(meal.Tray().Position().x, m._ChairFrontInX, 1e-3);
         }},
        {"the tray onto the chair", [&] { meal.DragOnto(meal.Tray(), meal.Chair()); },
         [&] {
             GameObject& tray = meal.Tray();
             EXPECT_EQ(tray.GetComponent<Drag>(), nullptr);
             EXPECT_EQ(tray.GetComponent<EatingSceneCollider>(), nullptr);
             // Unlike the baby, the tray keeps its collider, because the bowl's drag still aims at
             // it.
             EXPECT_FALSE(tray.Require<BoxCollider2D>().isTrigger) << "solid";
             EXPECT_FALSE(meal.Hint(1));
             meal.Run(1.05);
             // Local, since the seat is given relative to the tray's parent and not in world
             // units.
             EXPECT_NEAR(tray.LocalPosition().x, m._ChairFrontSeat.x, 1e-3);
             EXPECT_NEAR(tray.LocalPosition().y, m._ChairFrontSeat.y, 1e-3);
             EXPECT_EQ(meal.Coins(), coins + 1);
             meal.Run(1.05);
             EXPECT_NEAR(meal.Bowl().Position().x, m._BowlInX, 1e-3);
             // It was off at the start of this step, so this shows it was switched on anew and not
             // just left over.
             EXPECT_TRUE(meal.Hint(1)) << "the same hint, now for the bowl";
         }},
        // The finger holds on past the landing and wanders off before it lifts.
        {"the bowl onto the tray", [&] { meal.DragOnto(meal.Bowl(), meal.Tray(), 1.5); },
         [&] {
             GameObject& bowl = meal.Bowl();
             EXPECT_NEAR(bowl.LocalPosition().x, 0, 1e-3)
                 << "neither the finger nor the lift moved it";
             EXPECT_NEAR(bowl.LocalPosition().y, 0, 1e-3);
             // Drag has to go at the landing and not at the lift; otherwise the 90 frames of
             // wandering would have pulled the bowl off the tray.
             EXPECT_EQ(bowl.GetComponent<Drag>(), nullptr);
             EXPECT_FALSE(meal.Hint(1));
             meal.Run(1);
             EXPECT_NEAR(m._Grid->Position().x, m._GridInX, 1e-3);
             EXPECT_TRUE(m._GridHint->ActiveInHierarchy()) << "a hand on the grid";
             EXPECT_EQ(meal.Played("pick a food"), 1u);
             EXPECT_EQ(meal.Coins(), coins + 1);
             // Another touch of the tray changes nothing: no second landing, grid or star.
             meal.DragOnto(bowl, meal.Tray().Position() + Vec3{2, 0, 0});
             meal.Run(2.5);
             EXPECT_NEAR(bowl.LocalPosition().x, 0, 1e-3);
             // One panel sound for the grid sliding in; a second landing would make it two.
             EXPECT_EQ(meal.Played("MovePanel"), 1u);
             EXPECT_EQ(meal.Played("pick a food"), 1u);
             EXPECT_EQ(meal.Coins(), coins + 1);
         }},
        // Two presses, as a quick child gives them while the grid slides away.
        {"a food press",
         [&] {
             // The second press comes 0.3 s later, with the grid still on its way out. It must
             // change neither the picture nor the coins.
             m.OnClickFoodGrid(2);
             meal.Run(0.3);
             m.OnClickFoodGrid(5);
         },
         [&] {
             // Button 2 gives index 1; had the second press counted, this would be index 4.
             EXPECT_EQ(meal.BowlFood().Require<SpriteRenderer>().sprite, m._BowlSprt[1]);
             EXPECT_FALSE(m._GridHint->ActiveSelf());
             meal.Run(0.8);
             EXPECT_NEAR(m._Grid->Position().x, m._GridOutX, 1e-3);
             EXPECT_NEAR(meal.Spoon().Position().x, m._SpoonInX, 1e-3);
             // One for the grid coming in during the bowl's step and one for its going out now.
             EXPECT_EQ(meal.Played("MovePanel"), 2u);
             EXPECT_TRUE(meal.Hint(2));
             meal.Run(1.5);
             EXPECT_EQ(meal.Coins(), coins + 1) << "one star for the food";
             EXPECT_EQ(meal.Played("use spoon to help me feed"), 1u);
             // The voice was heard once within 2.6 s of the first press; six more seconds without
             // a touch bring the repeat.
             meal.Run(6);
             EXPECT_EQ(meal.Played("use spoon to help me feed"), 2u) << "six idle seconds: said again";
             EXPECT_TRUE(meal.Hint(2));
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Read anew before the act. The lambdas hold `coins` by reference, so `coins + 1` in a
        // step means one star for that step alone.
        coins = meal.Coins();
        step.act();
        step.leaves();
    }
}

// A small finger takes the spoon wherever it lands on it: the scoop, the middle, the handle.
TEST(BabyFeeding, TheWholeSpoonTakesAFinger) {
    for (float along : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(along);
        // A new meal for each grab point, so that _CountMask starts from zero and the spoon from
        // its resting place.
        Meal meal;
        meal.ReadyToSpoon(3);
        GameObject& spoon = meal.Spoon();
        const Vec3 scoop = Meal::Point(*spoon.FindChild("SpoonTrigger"));
        // From the scoop's centre to near the handle's end (the picture is 3.2 units long).
        const float handleEnd = spoon.Position().x + 1.45f * spoon.LocalScale().x;
        // Runs from the scoop at 0 through the point midway at 0.5 to the handle's end at 1, at
        // the scoop's height.
        const Vec3 grab{scoop.x + (handleEnd - scoop.x) * along, scoop.y, 0};
        meal.CarrySpoon(grab, meal.Portion(0));
        EXPECT_EQ(meal.m->_CountMask, 1) << "the spoon came along and scooped";
        EXPECT_FALSE(meal.SpoonFood().empty());
    }
}

TEST(BabyFeeding, ScoopsAndFeedsAlternateOverThreePortionsAndThePopUpOpensOnTheLastFeed) {
    Meal meal;
    meal.ReadyToSpoon(3);
    BabyEatingManager& m = *meal.m;
    // Button 3, so index 2.
    const std::string food = m._BowlSprt[2];
    // The mouth takes no empty spoon.
    meal.Feed();
    EXPECT_EQ(meal.Played("spoon"), 0u);
    EXPECT_TRUE(meal.SpoonFood().empty());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        meal.Scoop(i);
        EXPECT_EQ(m._CountMask, static_cast<int>(i + 1));
        EXPECT_TRUE(meal.Portion(i).Require<SpriteMask>().Enabled()) << "cut out of the bowl";
        // With its collider off, a portion already cut out cannot be scooped again.
        EXPECT_FALSE(meal.Portion(i).Require<BoxCollider2D>().Enabled());
        EXPECT_EQ(meal.SpoonFood(), food);
        EXPECT_TRUE(meal.MouthOpen());
        EXPECT_TRUE(meal.Aah()) << "she opens her mouth for it";
        EXPECT_FALSE(meal.Hint(2));
        EXPECT_FALSE(meal.PopUpOpen()) << "not on a scoop";
        meal.Run(1.6);
        GameObject& hand = meal.w.AtPath("MealHint");
        EXPECT_TRUE(hand.ActiveSelf()) << "a hand shows the way to the mouth";
        EXPECT_NEAR(hand.Position().x, Meal::Point(meal.Mouth()).x, 1e-3);
        // A second scoop before a feed does nothing.
        if (i + 1 < 3) {
            // Tried with food still on the spoon: the count must stay at i + 1 and the next
            // portion uncut, or a portion would be lost without being eaten.
            meal.Scoop(i + 1);
            EXPECT_EQ(m._CountMask, static_cast<int>(i + 1));
            EXPECT_FALSE(meal.Portion(i + 1).Require<SpriteMask>().Enabled());
        }
        meal.Feed();
        EXPECT_FALSE(hand.ActiveSelf());
        EXPECT_TRUE(meal.SpoonFood().empty());
        EXPECT_FALSE(meal.MouthOpen());
        EXPECT_FALSE(meal.Aah());
        EXPECT_TRUE(meal.Cheering());
        // Two sounds for each round of scoop and feed, so 2, 4 and 6. The empty feed before the
        // loop added none.
        EXPECT_EQ(meal.Played("spoon"), 2 * (i + 1));
        if (i + 1 < 3) {
            // The feed is what opens the next portion to the spoon, and this keeps scoops and
            // feeds in turn.
            EXPECT_TRUE(meal.Portion(i + 1).Require<BoxCollider2D>().Enabled());
            EXPECT_FALSE(meal.PopUpOpen());
        }
        meal.Run(0.55);
        EXPECT_FALSE(meal.Cheering());
    }
    EXPECT_TRUE(meal.PopUpOpen()) << "on the third feed, at once";
    EXPECT_FALSE(meal.BowlFood().ActiveSelf());
    EXPECT_EQ(meal.w.log.Count("Bowl complete"), 1u);
    // Drag must be gone before the spoon slides out, or a finger could hold it back.
    EXPECT_EQ(meal.Spoon().GetComponent<Drag>(), nullptr);
    meal.Run(1);
    EXPECT_NEAR(meal.Spoon().Position().x, m._SpoonOutX, 1e-3);
}

// Seven portions (copies of the last one, at its place) show the spoon's star every third
// scoop from the first.
TEST(BabyFeeding, TheSpoonPaysOnScoopsOneFourAndSeven) {
    Meal meal([](BabyEatingManager& m) {
        // Refers to the object and not to the vector's slot, so it stays valid when push_back
        // moves the vector's storage.
        GameObject& last = *m._BowlMask.back();
        while (m._BowlMask.size() < 7)
            m._BowlMask.push_back(m.GetEngine().Instantiate(last, last.Parent()).Ref());
        // The copies lie on top of one another, so with their colliders on, one dip of the spoon
        // would touch several. They start off, and the feeds turn them on one at a time.
        for (size_t i = 1; i < m._BowlMask.size(); ++i)
            m._BowlMask[i]->Require<BoxCollider2D>().SetEnabled(false);
    });
    meal.ReadyToSpoon();
    std::vector<int> paid;
    for (size_t i = 0; i < 7; ++i) {
        const int before = meal.Coins();
        meal.Scoop(i);
        // Gives the star time to reach the coin total. Reading before the feed keeps the payment
        // tied to this scoop.
        meal.Run(1.3);
        if (meal.Coins() > before) paid.push_back(static_cast<int>(i + 1));
        meal.Feed();
    }
    EXPECT_EQ(paid, (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(meal.PopUpOpen());
}

// Every order of three fruits comes about as often as any other: a swap with any entry (from 0
// instead of from i) favours some orders by a ninth, one that skips its own entry never leaves
// a fruit where it was.
TEST(BabyFeeding, TheShuffleFavoursNoOrder) {
    Random rand(5);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 27000;
    for (int run = 0; run < kRuns; ++run) {
        // Starts from the same order in each run; shuffling the previous result further would even
        // out a bias and hide it.
        std::vector<int> order{0, 1, 2};
        FruitShuffle::ShuffleArray(order, rand);
        ++seen[order];
    }
    // A shuffle that moves each entry would give just 2 of the 6 orders and stop here.
    ASSERT_EQ(seen.size(), 6u) << "every order can come";
    // The fair count is 27000 / 6 = 4500, with 450 allowed either way. Swapping with any entry has
    // 27 equal paths, 4 or 5 to an order, so counts near 4000 or 5000: 500 off, and caught. The
    // fixed seed makes the result the same in each run.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, kRuns / 6, kRuns / 6 / 10) << order[0] << order[1] << order[2];
}

TEST(BabyFeeding, ASeededShuffleIsAPermutation) {
    // 0 and 1 are the edge cases, where there is nothing to swap and the list must come back as it
    // was.
    for (int n : {0, 1, 2, 5, 9}) {
        for (uint64_t seed : {1u, 2u, 77u}) {
            SCOPED_TRACE(testing::Message() << n << " fruits, seed " << seed);
            Random rand(seed);
            std::vector<int> order(static_cast<size_t>(n));
            std::iota(order.begin(), order.end(), 0);
            FruitShuffle::ShuffleArray(order, rand);
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> all(static_cast<size_t>(n));
            std::iota(all.begin(), all.end(), 0);
            // Equal to 0..n-1 once sorted means that no index was lost or doubled, so no two
            // fruits would share a place.
            EXPECT_EQ(sorted, all);
        }
    }
}

// Both toys of the scene: the fruits on the counter (the manager's) and the basket's.
struct Toy {
    const char* what;
    // These accessors return the component's own lists and not copies, so a test sees what a tap
    // does to them.
    std::function<std::vector<ObjectRef>&(Meal&)> fruits;
    std::function<std::vector<Vec3>&(Meal&)> places;
    std::function<std::vector<int>&(Meal&)> order;
    std::function<void(Meal&)> tap;
    std::function<bool(Meal&)> shuffling;
};
FruitMiniGame& Basket(Meal& meal) {
    return meal.O("FruitBasket").Require<FruitMiniGame>();
}
// The `auto&` return is needed: plain `auto` would return a copy, which cannot bind to the
// reference promised by the std::function.
const Toy kToys[] = {{"the counter", [](Meal& m) -> auto& {return m.m->_Fruits;
}  // namespace
, [](Meal& m) -> auto& {
    return m.m->_Fruits_pos;
}
, [](Meal& m) -> auto& {
    return m.m->_Array_index;
}
, [](Meal& m) { m.m->OnClickFruit(); }, [](Meal& m) { return m.m->Shuffling(); }
}  // namespace lullwick::test
, {"the basket", [](Meal& m) -> auto& {return Basket(m)._Fruits;
}
, [](Meal& m) -> auto& {
    return Basket(m)._Fruits_pos;
}
, [](Meal& m) -> auto& {
    return Basket(m)._Array_index;
}
, [](Meal& m) { Basket(m).OnClickFruit(); }, [](Meal& m) { return Basket(m).Shuffling(); }
}
,
}
;

// A tap while the fruits are in the air would take their mid-jump places as their spots.
TEST(BabyFeeding, EveryFruitLandsOnARecordedPlaceAndATapDuringAShuffleChangesNothing) {
    for (const Toy& toy : kToys) {
        SCOPED_TRACE(toy.what);
        Meal meal;
        auto& fruits = toy.fruits(meal);
        // One fruit has no other place to go, so a shuffle of it would prove little here; it has
        // its own test.
        ASSERT_GE(fruits.size(), 2u);
        // Copies on purpose: compared with the live lists after the tap, they show whether the tap
        // rewrote anything.
        const std::vector<Vec3> places = toy.places(meal);
        const std::vector<int> order = toy.order(meal);
        // No tap was needed: the first shuffle starts with the scene.
        EXPECT_TRUE(toy.shuffling(meal));
        meal.Run(0.5);
        toy.tap(meal);
        EXPECT_EQ(toy.places(meal), places);
        EXPECT_EQ(toy.order(meal), order);
        // With the 0.5 s already run this makes 0.2 s a fruit plus 1.1 s, for example 2.1 s for
        // five fruits.
        meal.Run(0.2 * static_cast<double>(fruits.size()) + 0.6);
        EXPECT_FALSE(toy.shuffling(meal));
        for (size_t i = 0; i < fruits.size(); ++i) {
            const Vec3 at = fruits[i]->Position();
            // order[i] is the place given to fruit i: with {2, 0, 1}, fruit 0 lands on places[2].
            const Vec3 want = places[static_cast<size_t>(order[i])];
            EXPECT_NEAR(at.x, want.x, 1e-3) << "fruit " << i;
            EXPECT_NEAR(at.y, want.y, 1e-3) << "fruit " << i;
        }
        // Landed, a tap shuffles again.
        toy.tap(meal);
        EXPECT_TRUE(toy.shuffling(meal));
        // Stopped from outside mid-jump (the toy's object hidden and shown again, say), the
        // shuffle is over and the next tap starts one.
        meal.Run(0.3);
        GameObject& owner =
            std::string_view(toy.what) == "the basket" ? meal.O("FruitBasket") : meal.m->Object();
        owner.SetActive(false);
        owner.SetActive(true);
        // Hiding the object cuts the jumps short, so their normal end never comes. If the
        // shuffling state outlived that, later taps would be ignored for good.
        EXPECT_FALSE(toy.shuffling(meal)) << "no shuffle runs";
        toy.tap(meal);
        EXPECT_TRUE(toy.shuffling(meal)) << "a tap shuffles again";
    }
}

TEST(BabyFeeding, ASingleFruitStillJumpsForOneSecond) {
    Meal meal([](BabyEatingManager& m) { m._Fruits.resize(1); });
    GameObject& fruit = *meal.m->_Fruits[0];
    const Vec3 place = meal.m->_Fruits_pos[0];
    meal.Run(0.5);
    // Halfway through the one-second jump, near its highest point.
    EXPECT_GT(fruit.Position().y, place.y + 0.5f) << "in the air";
    // Brings the time to a little over 1 s, just past the landing.
    meal.Run(0.55);
    EXPECT_NEAR(fruit.Position().y, place.y, 1e-3);
    EXPECT_NEAR(fruit.Position().x, place.x, 1e-3);
    EXPECT_FALSE(meal.m->Shuffling());
}

// Lists that do not fit the scene are said once at the start; what they would break changes
// nothing, and the meal goes on.
TEST(BabyFeeding, BadListsAreLoggedOnceAndAPressBeyondThemChangesNothing) {
    Meal meal([](BabyEatingManager& m) { m._BowlSprt.resize(3); });
    EXPECT_EQ(meal.w.log.Count("BabyEatingManager: 3 bowl pictures (_BowlSprt) for 6 food buttons"),
              1u);
    // Done step by step because ReadyToSpoon would also press a food, which is what is tested
    // here.
    meal.SeatBaby();
    meal.FixTray();
    meal.LandBowl();
    const int coins = meal.Coins();
    // Button 5 needs index 4 of a list of 3. It must not use up the one choice of food, so that a
    // later press still counts.
    meal.m->OnClickFoodGrid(5);
    meal.Run(1.5);
    EXPECT_FALSE(meal.m->FoodChosen());
    EXPECT_NEAR(meal.m->_Grid->Position().x, meal.m->_GridInX, 1e-3) << "the grid stays";
    EXPECT_EQ(meal.Coins(), coins);
    // Index 2, the last picture there is, so this press is good and the meal moves on.
    meal.m->OnClickFoodGrid(3);
    meal.Run(1.5);
    EXPECT_TRUE(meal.m->FoodChosen());
    EXPECT_NEAR(meal.Spoon().Position().x, meal.m->_SpoonInX, 1e-3);

    // A second world with its own log, so the counts below do not include the first meal's lines.
    Meal empty([](BabyEatingManager& m) { m._BowlMask.clear(); });
    EXPECT_EQ(empty.w.log.Count("BabyEatingManager: the bowl has no portions"), 1u);
    // Called directly, as with no portions no scoop could lead here; it must cope with the empty
    // list.
    empty.m->EnableMask();
    empty.m->EnableNextCollider();  // an empty bowl ends the meal at once, as a last feed does
    EXPECT_EQ(empty.w.log.Count("Bowl complete"), 2u);
}

}  // namespace
}  // namespace lullwick::test
