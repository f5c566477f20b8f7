#include <gtest/gtest.h>

#include <vector>

#include "activities/decoration/RDecorationManager.h"
#include "activities/decoration/RoomBaby.h"
#include "activities/decoration/SpawnGiftManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/base/GameManager.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using decoration::RDecorationManager;
using decoration::SpawnGiftManager;

// The real room, loaded as the game loads it, past its opening line.
struct Room {
    Room() { Enter(); }
    void Enter() {
        w.Load("RoomDecoration");
        w.E().Advance(1.5);
        m = RDecorationManager::Current(w.E());
        spawner = SpawnGiftManager::Current(w.E());
    }
    // A category and then one of its choices, pressed as the child presses them.
    void Choose(int category, int item) {
        TapUi("Panel/Category" + std::to_string(category));
        w.E().Advance(1.2);
        TapUi("Panel/Grid" + std::to_string(category) + "/Item" + std::to_string(item));
    }
    void TapUi(const std::string& path) {
        Vec2 p = w.AtPath(path).Require<RectTransform>().Rect().Center();
        w.E().GetInput().TouchDown(0, p);
        w.E().Frame();
        w.E().GetInput().TouchUp(0, p);
        w.E().Frame();
    }
    void Tap(Vec3 at) {
        w.Down(at);
        w.E().Frame();
        w.Up(at);
        w.E().Frame();
    }
    // Down on `from`, along to `to` over a few frames, and up.
    void Carry(Vec3 from, Vec3 to) {
        w.Down(from);
        w.E().Frame();
        for (int i = 1; i <= 12; ++i) {
            w.Move(from + (to - from) * (i / 12.0f));
            w.E().Frame();
        }
        w.Up(to);
        w.E().Frame();
    }
    std::vector<GameObject*> Items(const char* tag) {
        std::vector<GameObject*> out;
        for (GameObject* o : w.E().FindAllWithTag(tag)) {
            if (o->ActiveInHierarchy()) out.push_back(o);
        }
        return out;
    }
    Vec3 At(const char* name) { return w.Find(name).Position(); }
    const std::string& Sprite(const GameObject& o) { return o.Require<SpriteRenderer>().sprite; }

    GameWorld w;
    RDecorationManager* m = nullptr;
    SpawnGiftManager* spawner = nullptr;
};

TEST(RoomDecoration, OnePressMakesOneItemAndOnlyTheBoardOrTheChosenFloorTakesIt) {
    Room r;
    ASSERT_NE(r.m, nullptr);
    ASSERT_NE(r.spawner, nullptr);
    r.Choose(4, 2);
    const Vec3 board = r.At("WhiteBoard");
    // Held down for half a second: one sticker, of the chosen picture.
    r.w.Down(board);
    r.w.E().Advance(0.5);
    r.w.Up(board);
    r.w.E().Frame();
    ASSERT_EQ(r.Items("Sticker").size(), 1u);
    EXPECT_EQ(r.Sprite(*r.Items("Sticker")[0]), r.m->_StickerSprt[1]);
    r.Tap(board + Vec3{-1, 0.6f, 0});
    EXPECT_EQ(r.Items("Sticker").size(), 2u);
    // A sticker category leaves the floor deaf: no toy.
    r.Tap({0, -2.2f, 0});
    EXPECT_TRUE(r.Items("Toy").empty());

    // With a toy chosen the floor takes presses, but not through the grid's buttons over it.
    r.Choose(5, 3);
    ASSERT_EQ(r.Sprite(r.w.AtPath("ToyTemplate")), r.m->_ToySprt[2]);
    r.TapUi("Panel/Grid5/Item10");
    EXPECT_TRUE(r.Items("Toy").empty()) << "a press on the panel dropped a toy behind it";
    EXPECT_EQ(r.Sprite(r.w.AtPath("ToyTemplate")), r.m->_ToySprt[9]) << "the button still took it";
    r.Tap({0, -2.2f, 0});
    EXPECT_EQ(r.Items("Toy").size(), 1u);
}

TEST(RoomDecoration, APressOnAPlacedStickerCarriesItAndItStaysWhereItIsPut) {
    Room r;
    r.Choose(4, 1);
    const Vec3 board = r.At("WhiteBoard");
    r.Tap(board);
    ASSERT_EQ(r.Items("Sticker").size(), 1u);
    GameObject& sticker = *r.Items("Sticker")[0];
    // Picked up mid-bounce and put down higher: the bounce must not pull it back.
    const Vec3 to = board + Vec3{-0.8f, 0.9f, 0};
    r.Carry(sticker.Position(), to);
    r.w.E().Advance(1);
    EXPECT_EQ(r.Items("Sticker").size(), 1u) << "the press made a second one";
    EXPECT_NEAR(sticker.Position().x, to.x, 0.02f);
    EXPECT_NEAR(sticker.Position().y, to.y, 0.02f);
    EXPECT_FALSE(r.w.AtPath("StickerBinSpot/StickerBin").ActiveSelf());
}

TEST(RoomDecoration, AnItemPressedAtItsAreasEdgeIsMadeInsideIt) {
    Room r;
    struct Case {
        int category;
        Vec3 press;
        const char* tag;
    };
    // The board's frame past its left corner, and the floor beside the panel, left of the
    // toys' corner.
    for (Case c : {Case{4, {3.4f, 1.75f, 0}, "Sticker"}, Case{5, {-1.3f, -3.5f, 0}, "Toy"}}) {
        r.Choose(c.category, 1);
        r.Tap(c.press);
        ASSERT_EQ(r.Items(c.tag).size(), 1u) << c.tag;
        GameObject& item = *r.Items(c.tag)[0];
        r.w.E().Advance(1);
        // It can be carried, which an item outside its box never could.
        const Vec3 from = item.Position(), to = from + Vec3{0.6f, 0.4f, 0};
        r.Carry(from, to);
        EXPECT_NEAR(item.Position().x, to.x, 0.02f) << c.tag;
        EXPECT_NEAR(item.Position().y, to.y, 0.02f) << c.tag;
    }
}

TEST(RoomDecoration, EachItemIsDrawnAboveTheOnesBeforeAlsoOnTheNextVisit) {
    Room r;
    r.Choose(4, 1);
    r.Tap(r.At("WhiteBoard"));
    r.Tap(r.At("WhiteBoard") + Vec3{1, 0, 0});
    const int first = r.Items("Sticker")[0]->Require<SpriteRenderer>().sortingOrder;
    const int second = r.Items("Sticker")[1]->Require<SpriteRenderer>().sortingOrder;
    EXPECT_GE(first, 81);
    EXPECT_EQ(second, first + 1);
    r.Enter();
    r.Choose(5, 1);
    r.Tap({0, -2.2f, 0});
    ASSERT_EQ(r.Items("Toy").size(), 1u);
    EXPECT_EQ(r.Items("Toy")[0]->Require<SpriteRenderer>().sortingOrder, second + 1);
    EXPECT_EQ(GameManager::Of(r.w.E())._ToyOrder, second + 2);
}

TEST(RoomDecoration, ABinTakesOnlyWhatIsCarriedIntoItAndOnlyItsOwnBinHides) {
    Room r;
    // A sticker dropped in the bin's corner, and one to carry.
    r.Choose(4, 1);
    const Vec3 binSpot = r.At("StickerBinSpot");
    r.Tap(binSpot);
    r.Tap(r.At("WhiteBoard"));
    r.w.E().Advance(1);
    ASSERT_EQ(r.Items("Sticker").size(), 2u);
    GameObject& lying = *r.Items("Sticker")[0];
    // Held, the bin shows over the lying sticker: it stays.
    r.w.Down(r.At("WhiteBoard"));
    r.w.E().Advance(0.2);
    EXPECT_TRUE(r.w.AtPath("StickerBinSpot/StickerBin").ActiveSelf());
    r.w.Up(r.At("WhiteBoard"));
    r.w.E().Frame();
    EXPECT_EQ(r.Items("Sticker").size(), 2u) << "the bin took a sticker nobody carried";
    EXPECT_TRUE(lying.ActiveInHierarchy());

    // A toy carried into the toy bin goes; the toy bin hides, the sticker bin is left as it is.
    r.Choose(5, 1);
    r.Tap({0, -2.2f, 0});
    r.w.E().Advance(1);
    ASSERT_EQ(r.Items("Toy").size(), 1u);
    r.w.AtPath("StickerBinSpot/StickerBin").SetActive(true);
    r.w.log.Clear();
    r.Carry(r.Items("Toy")[0]->Position(), r.At("ToyBinSpot"));
    r.w.E().Advance(0.2);
    EXPECT_TRUE(r.Items("Toy").empty());
    EXPECT_FALSE(r.w.AtPath("ToyBinSpot/ToyBin").ActiveSelf());
    EXPECT_TRUE(r.w.AtPath("StickerBinSpot/StickerBin").ActiveSelf());
    EXPECT_EQ(r.Items("Sticker").size(), 2u);
    EXPECT_TRUE(r.w.log.Contains("SoundObj name: trash 3Snd"));
}

TEST(RoomDecoration, ChoicesSwapThePicturesAndQuickCurtainsComeBackToTheirHeight) {
    Room r;
    GameObject& curtains = r.w.Find("Curtains");
    const float rest = curtains.Position().y;
    r.Choose(1, 4);
    for (int i = 5; i >= 1; --i) {  // five presses a tenth of a second apart
        r.m->OnClickCurtianBtn(i);
        r.w.E().Advance(0.1);
    }
    r.w.E().Advance(1.5);
    EXPECT_NEAR(curtains.Position().y, rest, 1e-4f) << "the curtains crept down the wall";
    EXPECT_EQ(r.Sprite(curtains), r.m->_CurtainSprt[0]);
    r.Choose(2, 3);
    r.Choose(3, 6);
    r.w.E().Advance(1.5);
    EXPECT_EQ(r.Sprite(r.w.Find("Cover")), r.m->_CleanSprt[2]);
    EXPECT_EQ(r.Sprite(r.w.Find("Rug")), r.m->_RugSprt[5]);
    EXPECT_NEAR(r.w.Find("Cover").LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(r.w.Find("Rug").LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_TRUE(r.w.Find("Baby").Require<decoration::RoomBaby>().Cheering() == false);

    // A choice past its list changes nothing and is logged.
    r.w.log.Clear();
    r.m->OnClickCurtianBtn(7);
    r.m->OnClickToy(0);
    EXPECT_EQ(r.Sprite(curtains), r.m->_CurtainSprt[0]);
    EXPECT_TRUE(r.w.log.Contains("no curtain 7 (of 6)"));
    EXPECT_TRUE(r.w.log.Contains("no toy 0 (of 10)"));
}

TEST(RoomDecoration, ThePraiseComesAfterEveryThirdOrFourthChoice) {
    Room r;
    std::vector<int> praised;
    for (int choice = 1; choice <= 24; ++choice) {
        if (r.m->RadomSound()) praised.push_back(choice);
    }
    ASSERT_GE(praised.size(), 6u);
    int last = 0;
    bool three = false, four = false;
    for (int at : praised) {
        EXPECT_TRUE(at - last == 3 || at - last == 4) << "a praise after " << at - last << " choices";
        three = three || at - last == 3;
        four = four || at - last == 4;
        last = at;
    }
    EXPECT_TRUE(three && four) << "the seeded draws give both";
}

TEST(RoomDecoration, TheHandPointsAtWhatComesNextAndComesBackWhenTheChildIdles) {
    Room r;
    GameObject& categories = r.w.Find("CategoryHint");
    EXPECT_TRUE(categories.ActiveSelf());
    EXPECT_TRUE(r.w.log.Contains("SoundObj name: lets decorate the baby room"));
    r.TapUi("Panel/Category4");
    r.w.E().Advance(1.2);
    EXPECT_FALSE(categories.ActiveSelf());
    GameObject& gridHand = r.w.AtPath("Panel/Grid4/Hint");
    EXPECT_TRUE(gridHand.ActiveInHierarchy());
    r.TapUi("Panel/Grid4/Item1");
    r.w.E().Advance(2);  // the board's hand, after a praise if one came
    GameObject& boardHand = r.w.Find("BoardHint");
    EXPECT_TRUE(boardHand.ActiveSelf());
    EXPECT_FALSE(gridHand.ActiveSelf());
    r.Tap(r.At("WhiteBoard"));
    EXPECT_FALSE(boardHand.ActiveSelf()) << "the sticker is on: the hand goes";
    r.w.E().Advance(2 * r.m->_RepeatHintAfter + 1);  // a whole wait after the last progress
    EXPECT_TRUE(boardHand.ActiveSelf()) << "idle: the hand and its line come back";
}

}  // namespace
}  // namespace lullwick::test
