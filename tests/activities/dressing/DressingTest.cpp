/*
 * Dresses the mother or the baby through the dressing room's handler and checks the outfit, the
 * rewards and the sounds, then tests dragging on its own in a small scene built by hand.
 * DressWorld sets which character to dress, loads the room and finds the handler. Tests open a
 * category, press pieces and run the clock, since a piece reaches its slot only after a flight.
 * Opening a category also clears the guard against repeated presses, so whether a test reopens one
 * between pieces matters.
 */
#include <gtest/gtest.h>

#include "support/GameWorld.h"
#include "activities/dressing/MomDressingHandler.h"
#include "game/base/GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

using namespace lullwick::dressing;

// The real dressing room, dressing the mother unless told otherwise.
struct DressWorld {
    explicit DressWorld(bool mom = true) {
        // Set before the load, because the scene brings in the character this flag selects.
        GameManager::Of(w.E())._isMomDressUp = mom;
        w.Load("Dressing");
        w.E().Frame();
        h = w.E().FindObjectOfType<MomDressingHandler>();
    }
    void Run(double s) { w.E().Advance(s); }
    // Opens a category and waits for its grid.
    void Open(int category) {
        h->ParentClickHolder(category);
        Run(1.1);
    }
    // The name must be a child of Stage/Outfit, as neither lookup is checked. The reference is to
    // the live image, so a test can keep it while further pieces land.
    Image& Slot(const char* name) { return w.E().Find("Stage/Outfit")->FindChild(name)->Require<Image>(); }
    size_t Said(std::string_view what) { return w.log.Count(std::string("SoundObj name: ") + std::string(what)); }
    GameWorld w;
    MomDressingHandler* h = nullptr;
};

TEST(Dressing, APieceFliesOntoItsSlotAndTheSamePieceAgainIsIgnoredUntilTheGridChanges) {
    DressWorld d;
    d.Open(2);
    d.h->OnClickShirt(2);
    d.Run(1.2);
    Image& shirt = d.Slot("Shirt");
    EXPECT_TRUE(shirt.Enabled());
    EXPECT_EQ(shirt.sprite, "dress-shirt2.png");
    EXPECT_EQ(shirt.Object().Require<RectTransform>().sizeDelta, (Vec2{190, 170})) << "its picture's own size";
    // The first press has clicked already, so later presses are judged by the change in this
    // count.
    size_t before = d.w.log.Count("SoundObj name: ClickSound");
    d.h->OnClickShirt(2);
    d.Run(0.3);
    EXPECT_EQ(d.w.log.Count("SoundObj name: ClickSound"), before);
    EXPECT_EQ(d.h->_CurrentClickItem, 2);
    d.Open(2);
    // Opening even the same category resets the guard to a value that matches no piece, which
    // makes shirt 2 count as new again.
    EXPECT_EQ(d.h->_CurrentClickItem, MomDressingHandler::kGridChanged);
    d.h->OnClickShirt(2);
    d.Run(0.3);
    EXPECT_EQ(d.w.log.Count("SoundObj name: ClickSound"), before + 1);
}

// Each kind keeps its own "same piece again" guard: the fifth grid holds the leg wear and the
// shoes, and a shoe after the sock of the same number is a new piece.
TEST(Dressing, ThePieceOfAnotherKindWithTheSameNumberIsNotIgnored) {
    struct Case {
        void (MomDressingHandler::*first)(int);
        void (MomDressingHandler::*second)(int);
        const char* slot;
        const char* sprite;
    } cases[] = {{&MomDressingHandler::OnClickLeg, &MomDressingHandler::OnClickShoes, "Shoes", "dress-shoes2.png"},
                 {&MomDressingHandler::OnClickShoes, &MomDressingHandler::OnClickLeg, "Leg", "dress-leg2.png"}};
    for (const Case& c : cases) {
        DressWorld d;
        // Both kinds are pressed from this one opening, so no grid change clears the guard between
        // them.
        d.Open(5);
        (d.h->*c.first)(2);
        d.Run(1.2);
        (d.h->*c.second)(2);
        d.Run(1.2);
        Image& slot = d.Slot(c.slot);
        EXPECT_TRUE(slot.Enabled()) << c.slot;
        EXPECT_EQ(slot.sprite, c.sprite);
    }
}

TEST(Dressing, TrousersHideTheSkirtEvenWhenThePressIsIgnoredAndASkirtShowsItAgain) {
    DressWorld d;
    d.Open(3);
    d.h->OnClickFins(1);
    d.Run(1.1);
    d.h->OnClickskirt(3);
    d.Run(1.2);
    EXPECT_TRUE(d.Slot("Skirt").Enabled());
    d.Open(4);
    d.h->OnClickTrouser(1);
    d.Run(1.2);
    EXPECT_FALSE(d.Slot("Skirt").Enabled());
    // The skirt is already hidden, so it is switched on by hand; otherwise the next check would
    // pass even if the ignored press did nothing.
    d.Slot("Skirt").SetEnabled(true);
    d.h->OnClickTrouser(1);  // the same trousers: ignored, the skirt still goes
    EXPECT_FALSE(d.Slot("Skirt").Enabled());
    d.Open(3);
    d.h->OnClickskirt(2);
    d.Run(1.2);
    EXPECT_TRUE(d.Slot("Skirt").Enabled());
}

TEST(Dressing, EveryThirdPieceOfOneVisitPaysAStarAndReopeningRestartsTheCount) {
    DressWorld d;
    auto bar = [&] { return d.w.Settings().GetFloat("SkillBarValue"); };
    d.Open(2);
    for (int i : {1, 2}) {
        d.h->OnClickShirt(i);
        d.Run(1.0);
    }
    EXPECT_EQ(bar(), 0) << "two pieces pay nothing";
    d.h->OnClickShirt(3);
    // The star needs time to reach the bar, so the saved value is read well after the press.
    d.Run(4);
    float afterThird = bar();
    EXPECT_GT(afterThird, 0) << "the third pays";
    // Starts a new visit: shirts 1 and 2 are its first and second pieces, and shirt 4 is the
    // third, which pays.
    d.Open(2);
    for (int i : {1, 2}) {
        d.h->OnClickShirt(i);
        d.Run(1.0);
    }
    d.Run(3);
    EXPECT_EQ(bar(), afterThird) << "a reopened category counts from one";
    d.h->OnClickShirt(4);
    d.Run(4);
    EXPECT_GT(bar(), afterThird);
}

TEST(Dressing, PraiseFollowsTheFourthSeventhAndTenthPiece) {
    DressWorld d;
    d.Open(5);
    int applied = 0;
    std::vector<size_t> praise;
    for (int round = 0; round < 5; ++round) {
        // Leg wear and shoes alternate, so no press repeats the last piece of its kind. The rounds
        // apply 4, 4 and 2 pieces, and the last two rounds only reopen the grid.
        for (int i = 1; i <= 4 && applied < 10; ++i) {
            (i % 2 ? d.h->OnClickLeg(i) : d.h->OnClickShoes(i));
            d.Run(2.0);
            // Entry n - 1 holds the praises heard after piece n: praise[3] is 1 after the fourth
            // and praise[6] is 2 after the seventh. Unlike the star count, this one runs on across
            // reopenings.
            praise.push_back(d.Said("goodJob"));
            ++applied;
        }
        d.Open(5);
    }
    EXPECT_EQ(praise[2], 0u);
    EXPECT_EQ(praise[3], 1u);
    EXPECT_EQ(praise[5], 1u);
    EXPECT_EQ(praise[6], 2u);
    EXPECT_EQ(praise[9], 3u);
}

TEST(Dressing, NextComesWithTheFifthDifferentCategoryAndOnlyOnce) {
    DressWorld d;
    GameObject& next = *d.w.E().Find("NextBtn");
    float start = next.LocalPosition().x;
    // Five openings but only four different categories, so Next must stay where it started.
    for (int c : {1, 1, 2, 3, 4}) d.Open(c);
    EXPECT_EQ(next.LocalPosition().x, start);
    EXPECT_TRUE(d.h->_NextBTnOk);
    d.Open(5);
    EXPECT_NEAR(next.LocalPosition().x, 0, 1e-3);
    EXPECT_FALSE(d.h->_NextBTnOk);
    // Moved back by hand so that a second slide would show as a change of position.
    next.SetLocalPosition({start, 0, 0});
    d.Open(1);
    EXPECT_EQ(next.LocalPosition().x, start) << "never a second time";
}

TEST(Dressing, TheFlagChoosesTheCharacterAndTheBabyLaughsAtEveryPiece) {
    for (bool mom : {true, false}) {
        DressWorld d(mom);
        EXPECT_EQ(d.w.E().Find("Stage/MomCharacter") != nullptr, mom);
        EXPECT_EQ(d.w.E().Find("Stage/BabyCharacter") != nullptr, !mom);
        auto laughing = [&] {
            for (int i = 1; i <= 20; ++i) {
                if (d.w.Find("laugh" + std::to_string(i)).Require<AudioSource>().IsPlaying()) return true;
            }
            return false;
        };
        d.Run(8);  // the greeting and its laughs are over
        d.Open(1);
        // Silence beforehand ties any laughter heard next to the piece just pressed.
        ASSERT_FALSE(laughing());
        d.h->OnClickBand(1);
        d.Run(0.75);  // the copy is halfway
        // The baby laughs while the piece is still flying; the mother's room stays silent.
        EXPECT_EQ(laughing(), !mom) << mom;
    }
}

TEST(Draging, FollowsTheFingerWithItsOffsetSwapsItsPictureAndPutsEverythingBack) {
    GameWorld w;
    Engine& e = w.E();
    e.SetActiveScene(e.CreateScene("DragTest", 9));
    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    GameObject& toy = e.CreateObject("Toy");
    toy.SetPosition({1, 1, 0});
    auto& sr = toy.AddComponent<SpriteRenderer>();
    sr.sprite = "rest.png";
    sr.sortingOrder = 3;
    toy.AddComponent<BoxCollider2D>();
    auto& drag = toy.AddComponent<Draging>();
    drag.moveAway = 0.5f;
    drag.spriteToChange = {"rest.png", "held.png"};
    drag.changeSorting = true;
    // Despite its name, this value goes to the renderer's sortingOrder while the toy is held.
    drag.sortingLayer = 40;
    e.Frame();
    w.Down({1.2f, 1.1f, 0});
    e.Frame();
    EXPECT_TRUE(drag.check);
    EXPECT_EQ(sr.sprite, "held.png");
    EXPECT_EQ(sr.sortingOrder, 40);
    // The press was 0.2 right of and 0.1 above the toy's centre. Keeping that grip puts the toy at
    // (2.0, -1.0), and moveAway lifts it by 0.5 to (2.0, -0.5).
    w.Move({2.2f, -0.9f, 0});
    e.Frame();
    EXPECT_NEAR(toy.Position().x, 2.0f, 1e-3);
    EXPECT_NEAR(toy.Position().y, -0.5f, 1e-3) << "held half a unit above the finger's grip";
    w.Up({2.2f, -0.9f, 0});
    e.Frame();
    EXPECT_FALSE(drag.check);
    // Compared exactly: letting go returns the toy to its starting point, wherever the finger was.
    EXPECT_EQ(toy.Position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(sr.sprite, "rest.png");
    EXPECT_EQ(sr.sortingOrder, 3);
}

}  // namespace
}  // namespace lullwick::test
