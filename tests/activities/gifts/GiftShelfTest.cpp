#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "activities/gifts/GiftSceneHandler.h"
#include "engine/ui/Ui.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using gifts::GiftSceneHandler;

// The real shelf, loaded as the game loads it, with `stars` skill stars stored. `before` runs
// on the handler and the store before the scene's first frame.
struct Shelf {
    using Before = std::function<void(GiftSceneHandler&, StoredSettings&)>;
    explicit Shelf(std::optional<int> stars, Before before = nullptr,
                   std::unique_ptr<StoredSettings> store = nullptr)
        : w(GameContentDir(), std::move(store)) {
        if (stars) w.Settings().SetInt("SkillStarCount", *stars);
        w.Load("GiftScene");
        h = w.E().FindObjectOfType<GiftSceneHandler>(true);
        if (before) before(*h, w.Settings());
        w.E().Frame();
    }
    void Run(double s) { w.E().Advance(s); }
    GameObject& Gift(int i) { return *h->_ShelfGift[static_cast<size_t>(i)]; }  // 0-based
    int State(int i) { return w.Settings().GetInt(Gift(i).Name()); }
    int Stars() { return w.Settings().GetInt("SkillStarCount"); }
    // What the kit's star counter shows.
    std::string Counter() { return w.AtPath("ActivityKit/Hud/SkillBar/Star/Stars").Require<Text>().text; }
    // A finger on the gift's button, whatever it is bound to at that moment.
    void Tap(GameObject& o) {
        o.Require<Button>().Press();
        w.E().Frame();
    }
    GameObject* Copy() { return w.E().Find("OpenGiftCopy"); }
    int Shines(int i) {
        int n = 0;
        const std::string name = "myShine" + std::to_string(i);
        w.E().ForEachObject([&](GameObject& o) { n += o.Name() == name && !o.MarkedForDestroy(); });
        return n;
    }
    bool PopUpShown() { return h->_PopUp->ActiveSelf(); }
    // The whole show of gift i (0-based), each of its waits waited out.
    void OpenAndShow(int i) {
        h->OnClickGif(i + 1);
        Run(4.0);
        Tap(*Copy());
        Run(1.2);
        Tap(*Copy());
        Run(1.2);
    }

    GameWorld w;
    GiftSceneHandler* h = nullptr;
};

// Shelf prices: 1, 2, 3, 4, 6, 8, 10, 12 (src/activities/gifts/make-gifts.py).
constexpr int kPrice4 = 3, kPrice6 = 4, kPrice12 = 7;

TEST(GiftShelf, EveryGiftIsDecidedByTheBalanceExceptAnOpenedOne) {
    // The balance, the first gift's price and what its key held (none: never stored) give its
    // state after the refresh. A gift needs strictly more stars than its price.
    struct Case {
        std::optional<int> stars;
        int price;
        std::optional<int> stored;
        int after;
    } cases[] = {
        {5, 5, 0, 0},  {5, 4, 0, 2},   {0, 1, 1, 1},   {3, 9, 7, 0},  {10, 4, 7, 2},
        {5, 4, {}, 2}, {{}, 0, 2, 0},  {-3, 0, 2, 0},  {20, 1, 1, 1}, {4, 4, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stars " << c.stars.value_or(-99) << ", price " << c.price
                                          << ", stored " << c.stored.value_or(-99));
        Shelf s(c.stars, [&](GiftSceneHandler& h, StoredSettings& store) {
            h._OpenGiftPerSkill[0] = c.price;
            if (c.stored) store.SetInt("Gift_1", *c.stored);
        });
        EXPECT_EQ(s.State(0), c.after);
        EXPECT_EQ(s.Shines(0), c.after == 2 ? 1 : 0);
    }
    // A text under a gift's key is no state: decided again like a locked gift.
    Shelf text(10, [](GiftSceneHandler&, StoredSettings& store) { store.SetString("Gift_1", "open"); });
    EXPECT_EQ(text.State(0), 2);
}

TEST(GiftShelf, OpeningTheGiftOfFourWithTenStarsPaysFourShowsItAndKeepsItForGood) {
    auto dir = std::filesystem::temp_directory_path() / ("lullwick-gifts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Shelf s(10, nullptr, StoredSettings::Open(dir / "settings.db"));
        s.Run(1.0);
        ASSERT_EQ(s.State(kPrice6), 2) << "six is below ten";
        EXPECT_EQ(s.Counter(), "10");
        // The copy's present is sized by its picture when it comes out, whatever its rectangle.
        s.Gift(kPrice4).RequireChild(1).Require<RectTransform>().sizeDelta = {1, 1};

        s.h->OnClickGif(kPrice4 + 1);
        EXPECT_EQ(s.Stars(), 6);
        EXPECT_EQ(s.Counter(), "6") << "the kit's counter shows what is left";
        EXPECT_EQ(s.State(kPrice4), 1);
        EXPECT_EQ(s.State(kPrice6), 0) << "six is no longer below the balance";
        EXPECT_EQ(s.Shines(kPrice4), 0);
        s.Run(0.5);
        EXPECT_EQ(s.Shines(0), 1) << "the restarted check finds the shine of a gift still ready";
        EXPECT_EQ(s.Shines(kPrice6), 0);

        s.Run(3.5);
        ASSERT_NE(s.Copy(), nullptr);
        GameObject& copy = *s.Copy();
        EXPECT_NEAR(copy.Position().x, 0, 1e-4) << "the copy is at the centre";
        EXPECT_NEAR(copy.Position().y, 0, 1e-4);
        EXPECT_NEAR(copy.LocalScale().x, 1, 1e-4);
        EXPECT_FALSE(s.Gift(kPrice4).ActiveSelf()) << "the shelf gift hides during the show";
        EXPECT_EQ(s.h->WaitingForTap(), 1);
        s.Tap(copy);
        s.Run(1.2);
        EXPECT_FALSE(copy.Require<Image>().Enabled()) << "the box is gone";
        GameObject& present = copy.RequireChild(1);
        EXPECT_TRUE(present.Require<Image>().Enabled());
        EXPECT_EQ(present.Require<RectTransform>().sizeDelta, (Vec2{4, 4})) << "its native size";
        EXPECT_EQ(s.h->WaitingForTap(), 2);
        s.Tap(copy);
        s.Run(1.2);
        EXPECT_EQ(s.Copy(), nullptr) << "the copy is gone once home";
        GameObject& home = s.Gift(kPrice4);
        EXPECT_TRUE(home.ActiveSelf());
        EXPECT_FALSE(home.Require<Image>().Enabled());
        EXPECT_TRUE(home.RequireChild(1).Require<Image>().Enabled()) << "the shelf shows the present";
        EXPECT_FALSE(s.h->ShowRunning());
        // The hand is back on the shelf, over the first gift still ready.
        EXPECT_EQ(s.h->GetHints().Current(), GiftSceneHandler::kShelfHint);
        EXPECT_NEAR(s.h->_Hint->Position().x, s.Gift(0).Position().x, 0.5f);
    }
    Shelf again(std::nullopt, nullptr, StoredSettings::Open(dir / "settings.db"));
    again.Run(1.0);
    EXPECT_EQ(again.Stars(), 6);
    EXPECT_EQ(again.State(kPrice4), 1) << "still open after a restart";
    EXPECT_TRUE(again.Gift(kPrice4).RequireChild(1).Require<Image>().Enabled());
    again.Tap(again.Gift(kPrice4));
    EXPECT_EQ(again.Stars(), 6) << "an opened gift's tap plays its sound and costs nothing";
    EXPECT_FALSE(again.PopUpShown());
    std::filesystem::remove_all(dir);
}

TEST(GiftShelf, NoTapBuysAGiftTheStarsDoNotCoverOrASecondShow) {
    // The scene's own button of the dearest gift is still on it until the presentation
    // reaches it, 0.05 s after the locked gift before it: pressed at once it buys nothing.
    {
        Shelf s(10);
        GameObject& dear = s.Gift(kPrice12);
        ASSERT_TRUE(dear.Require<Button>().onClick.at(0).Calls("GiftSceneHandler", "OnClickGif"));
        s.Tap(dear);
        EXPECT_EQ(s.Stars(), 10);
        EXPECT_EQ(s.State(kPrice12), 0);
        EXPECT_EQ(s.Copy(), nullptr);
        EXPECT_FALSE(s.h->ShowRunning());
        EXPECT_TRUE(s.PopUpShown()) << "the tap answers with the price instead";
    }
    // No balance, or a negative one, opens nothing, whatever a key says.
    for (std::optional<int> stars : {std::optional<int>{}, std::optional<int>{-5}}) {
        Shelf s(stars, [](GiftSceneHandler& h, StoredSettings& store) {
            h._OpenGiftPerSkill[0] = 0;
            store.SetInt("Gift_1", 2);
        });
        s.h->OnClickGif(1);
        EXPECT_EQ(s.State(0), 0);
        EXPECT_EQ(s.w.Settings().GetInt("SkillStarCount", 99), stars.value_or(99));
        EXPECT_EQ(s.Copy(), nullptr);
    }
    // A second gift pressed during a show changes nothing: one copy, one payment.
    Shelf s(10);
    s.Run(1.0);
    s.h->OnClickGif(kPrice4 + 1);
    s.Run(1.5);
    s.h->OnClickGif(1);
    s.Tap(s.Gift(1));
    EXPECT_EQ(s.Stars(), 6);
    EXPECT_EQ(s.State(0), 2);
    EXPECT_EQ(s.State(1), 2);
    int copies = 0;
    s.w.E().ForEachObject([&](GameObject& o) { copies += o.Name() == "OpenGiftCopy"; });
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(s.PopUpShown());
    // ... and once it is over, the next gift opens.
    s.Run(2.5);
    s.Tap(*s.Copy());
    s.Run(1.2);
    s.Tap(*s.Copy());
    s.Run(1.2);
    s.h->OnClickGif(1);
    EXPECT_EQ(s.Stars(), 5);
    EXPECT_EQ(s.State(0), 1);
}

TEST(GiftShelf, LeavingDuringTheShowKeepsTheGiftOpenedAndPaidOnce) {
    Shelf s(10);
    s.Run(1.0);
    s.h->OnClickGif(kPrice4 + 1);
    s.Run(2.0);
    ASSERT_TRUE(s.h->ShowRunning());
    s.w.Load("SelectionScene");  // home in the middle of the show
    s.Run(0.5);
    s.w.Load("GiftScene");
    s.h = s.w.E().FindObjectOfType<GiftSceneHandler>(true);
    s.Run(1.0);
    EXPECT_EQ(s.Stars(), 6);
    EXPECT_EQ(s.State(kPrice4), 1);
    EXPECT_TRUE(s.Gift(kPrice4).ActiveSelf());
    EXPECT_TRUE(s.Gift(kPrice4).RequireChild(1).Require<Image>().Enabled());
    EXPECT_EQ(s.Copy(), nullptr);
    EXPECT_FALSE(s.h->ShowRunning());
}

TEST(GiftShelf, APurchaseIsOneWriteOfTheStarsAndTheGift) {
    // Nine stars after paying one leave every ready gift ready: the refresh writes nothing, so
    // the purchase is the one commit.
    Shelf s(10);
    s.Run(1.0);
    const size_t before = s.w.Settings().Commits();
    s.h->OnClickGif(1);
    EXPECT_EQ(s.w.Settings().Commits(), before + 1);
    EXPECT_EQ(s.Stars(), 9);
    EXPECT_EQ(s.State(0), 1);
}

TEST(GiftShelf, AnOpeningWhileTheGiftsArePresentedLeavesEachGiftOneButton) {
    // A dear first gift: at the first frame the presentation waits after taking its button.
    // The opening restarts the presentation, which takes it again at once; the one still
    // waiting must not give the gift a second button beside the new one's.
    Shelf s(10, [](GiftSceneHandler& h, StoredSettings&) { h._OpenGiftPerSkill[0] = 12; });
    s.h->OnClickGif(2);
    s.Run(1.0);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Gift(i).GetComponents<Button>().size(), 1u);
    }
}

TEST(GiftShelf, ALockedGiftShowsItsPriceAndChangesNothingElse) {
    Shelf s(10);
    s.Run(1.0);
    GameObject& dear = s.Gift(kPrice12);
    ASSERT_TRUE(dear.Require<Button>().onClick.at(0).Calls("GiftSceneHandler", "OpenPopUp"));
    const size_t commits = s.w.Settings().Commits();
    s.Tap(dear);
    ASSERT_TRUE(s.PopUpShown());
    GameObject& popUp = *s.h->_PopUp;
    EXPECT_EQ(popUp.RequireChild(1).RequireChild(0).RequireChild(0).Require<Text>().text, "12");
    EXPECT_EQ(s.w.log.Count("SoundObj name: gift price 12"), 1u) << "the price is spoken";
    EXPECT_EQ(s.w.Settings().Commits(), commits);
    EXPECT_EQ(s.Stars(), 10);
    EXPECT_EQ(s.State(kPrice12), 0);
    s.Tap(popUp.RequireChild(1).RequireChild(2));  // the X
    EXPECT_FALSE(s.PopUpShown());
    s.Tap(dear);
    s.Tap(popUp.RequireChild(0));  // anywhere on the veil
    EXPECT_FALSE(s.PopUpShown());
    EXPECT_EQ(s.w.Settings().Commits(), commits);
}

TEST(GiftShelf, TheHandPointsAtTheFirstGiftToOpenThenAtTheCopyAndSpeaksAgainWhenNothingHappens) {
    Shelf s(3);  // the gifts of 1 and 2
    s.Run(1.2);
    GameObject& hint = *s.h->_Hint;
    ASSERT_TRUE(hint.ActiveSelf());
    EXPECT_NEAR(hint.Position().x, s.Gift(0).Position().x, 0.5f);
    EXPECT_EQ(s.w.log.Count("SoundObj name: open you fvrt gift box"), 1u);
    s.Run(GiftSceneHandler::kHintIdle);
    EXPECT_EQ(s.w.log.Count("SoundObj name: open you fvrt gift box"), 2u) << "said again";
    // The price pop-up covers the hand; closed, the hand is back where it was.
    s.Tap(s.Gift(2));
    ASSERT_TRUE(s.PopUpShown());
    EXPECT_FALSE(hint.ActiveSelf());
    s.h->ClosePopUp();
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_NEAR(hint.Position().x, s.Gift(0).Position().x, 0.5f);
    s.h->OnClickGif(1);
    EXPECT_FALSE(hint.ActiveSelf()) << "no hand while the copy flies in";
    s.Run(4.0);
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(s.w.log.Count("SoundObj name: tap the box"), 1u);
    s.Run(GiftSceneHandler::kHintIdle);
    EXPECT_EQ(s.w.log.Count("SoundObj name: tap the box"), 2u);
    s.Tap(*s.Copy());
    s.Run(1.2);
    s.Tap(*s.Copy());
    s.Run(1.2);
    // Two stars now: the gift of 2 is locked and none is left to open.
    EXPECT_FALSE(hint.ActiveSelf());
    Shelf none(0);
    none.Run(1.2);
    EXPECT_FALSE(none.h->_Hint->ActiveSelf());
    EXPECT_EQ(none.w.log.Count("SoundObj name: earn more stars"), 1u);
}

}  // namespace
}  // namespace lullwick::test
