/*
 * Plays the coin and reward kit through KitWorld and checks that the wallet, the stored values and
 * the texts on screen agree. A generated coin flies to the bar and is paid in about a second
 * later; skill stars fill a second bar that turns into a star when full. The level completion
 * rains coins, and breaking the last one opens the counter that leads on to the selection. Many
 * checks are tied to moments in those animations, so a changed duration in the kit also moves the
 * waits here. Two tests rebuild the world on stored values to show what survives a restart.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include <climits>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/content/SceneManager.h"
#include "engine/render/Animator.h"
#include "game/base/StoredKeys.h"
#include "support/KitWorld.h"

namespace lullwick::test {
namespace {

// Each sound is looked up as a scene object with its own AudioSource, so the name has to exist in
// the kit's scene.
bool Playing(Engine& e, std::string_view sound) {
    return e.Find(sound)->Require<AudioSource>().IsPlaying();
}

float Alpha(GameObject& o) {
    return o.Require<Image>().color.a;
}

TEST(Wallet, AFreshInstallShowsAHundredAndACoinCountsOneSecondAfterItSprang) {
    KitWorld k;
    EXPECT_EQ(k.Wallet(), 100);
    EXPECT_EQ(k.TextOf("Hud/CoinBar/Amount"), "100");

    k.coins->GenerateSimpleStar(k.spot->Ref());
    EXPECT_TRUE(Playing(k.E(), "DropCoinSnd"));
    // The level's own count rises at once, while the wallet waits for the coin's second to pass.
    EXPECT_EQ(k.coins->LevelEarned(), 1);
    GameObject* coin = k.coins->_CurentCoin.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Parent(), &k.At("CoinParent"));
    EXPECT_NEAR(coin->Position().x, 2, 1e-4f);  // where the child did something

    // Taken before any frame has run since the coin was made. The helper below measures from here
    // in both calls, so the gap between count and tick is the difference of its two results.
    const double paid = k.E().GetClock().Time();
    auto until = [&](auto done) {
        while (!done()) k.E().Frame();
        return k.E().GetClock().Time() - paid;
    };
    double counted = until([&] { return k.Wallet() == 101; });
    EXPECT_NEAR(counted, 1.0, 1.5 / 60);
    EXPECT_EQ(k.TextOf("Hud/CoinBar/Amount"), "101");
    double ticked = until([&] { return Playing(k.E(), "COINSOUND"); });
    EXPECT_NEAR(ticked - counted, 0.05, 1.5 / 60);
    // It reached the bar and is gone from sight by the end of its flight.
    k.Run(1.5);
    Vec3 bar = k.At("Hud/CoinBar").LocalPosition();
    EXPECT_NEAR(coin->LocalPosition().x, bar.x, 1e-4f);
    EXPECT_NEAR(coin->LocalPosition().y, bar.y, 1e-4f);
    // The coin object still exists after its flight, transparent and shrunk to nothing, which is
    // why its pointer can still be read.
    EXPECT_LE(Alpha(*coin), 1e-5f);
    EXPECT_FLOAT_EQ(coin->LocalScale().x, 0);
}

TEST(Wallet, TheCountUpStopsJustBelowAMillion) {
    struct Case {
        int stored, after;
    };
    // From 999998 one more coin fits. At 999999 the amount stays and the refusal is logged, which
    // must not happen in the first case.
    for (Case c : {Case{999998, 999999}, Case{999999, 999999}}) {
        auto store = StoredSettings::InMemory();
        store->SetInt(keys::TotalCoin, c.stored);
        KitWorld k(std::move(store));
        k.coins->GenerateSimpleStar(k.spot->Ref());
        k.Run(2.6);
        EXPECT_EQ(k.Wallet(), c.after) << c.stored;
        EXPECT_EQ(k.w.log.Contains("Coin exceed Limit"), c.stored == 999999);
        EXPECT_NE(k.coins->_CurentCoin.Get(), nullptr);  // the coin flew anyway
    }
}

TEST(Wallet, TwoCoinsInQuickSuccessionBothCountAndBothVanish) {
    KitWorld k;
    k.coins->GenerateSimpleStar(k.spot->Ref());
    // Kept now because the next coin takes over _CurentCoin. Each coin has to finish its flight
    // without being reachable through that field.
    GameObject* first = k.coins->_CurentCoin.Get();
    k.Run(0.5);
    k.coins->GenerateSimpleStar(k.spot->Ref());
    GameObject* second = k.coins->_CurentCoin.Get();
    ASSERT_NE(first, second);
    k.Run(3.2);
    EXPECT_EQ(k.Wallet(), 102);
    // Neither is left stuck on the bar at full size.
    for (GameObject* coin : {first, second}) {
        EXPECT_LE(Alpha(*coin), 1e-5f);
        EXPECT_FLOAT_EQ(coin->LocalScale().x, 0);
    }
}

TEST(Wallet, APaymentAndADirectAddChangeTheWalletAtOnce) {
    KitWorld k;
    k.coins->DetectCoin(30);
    // No frame lies between the payment and these checks, so wallet and text must change inside
    // the call.
    EXPECT_EQ(k.Wallet(), 70);
    EXPECT_EQ(k.TextOf("Hud/CoinBar/Amount"), "70");
    EXPECT_TRUE(Playing(k.E(), "CountCoinSnd1"));
    k.Run(0.5);
    EXPECT_NEAR(k.At("Hud/CoinBar/Amount").LocalScale().x, 1.2f, 0.02f);  // the pulse
    k.Run(0.6);
    EXPECT_NEAR(k.At("Hud/CoinBar/Amount").LocalScale().x, 1.0f, 1e-4f);
    // No bound on direct adds, but the wallet never wraps round.
    k.coins->AddSimpleCoin(INT_MAX);
    // 70 + INT_MAX does not fit an int; the wallet has to stop at the largest value instead of
    // turning negative.
    EXPECT_EQ(k.Wallet(), INT_MAX);
}

TEST(CoinPacks, BuildUpPackThreeFirstAndTheCloseButtonWaitsForPackOne) {
    KitWorld k;
    auto coin = [&](int pack, int i) {
        return &k.At("CoinPackLayer/CoinPackPopUp/Pack" + std::to_string(pack) + "/Coin" +
                     std::to_string(i));
    };
    auto& close = k.At("CoinPackLayer/CoinPackPopUp/Close").Require<Button>();
    k.popups->OpenWatchVideoPopUp();
    EXPECT_FALSE(close.interactable);
    struct Step {
        double at;  // seconds after opening
        int pack, coin;
    };
    double now = 0;
    // The times count from the opening, so a run covers just the difference, such as 0.4 s from
    // 0.52 to 0.92. Each coin is checked as hidden at the previous time and visible at its own,
    // which pins its appearance between the two.
    for (Step s : {Step{0.52, 3, 0}, Step{0.92, 2, 0}, Step{1.22, 1, 0}, Step{1.33, 1, 1}}) {
        EXPECT_FALSE(coin(s.pack, s.coin)->ActiveSelf()) << s.at;
        k.Run(s.at - now);
        now = s.at;
        EXPECT_TRUE(coin(s.pack, s.coin)->ActiveSelf()) << s.at;
    }
    // At 1.33 s two of pack one's coins are out, so the close button must still be locked.
    EXPECT_FALSE(close.interactable);
    k.Run(2.05 - now);  // pack one's eight coins
    EXPECT_TRUE(close.interactable);
    EXPECT_TRUE(coin(1, 2)->FindChild("Shine")->Require<Animator>().Enabled());

    k.popups->CloseWatchVideoPopUp();
    k.Run(0.5);
    // The coins are hidden again as well as the panel, so the next opening can build the piles up
    // from nothing.
    EXPECT_FALSE(coin(3, 0)->ActiveSelf());
    EXPECT_FALSE(k.At("CoinPackLayer/CoinPackPopUp").ActiveSelf());
}

// Each pack's heap of coins grows with what it pays, and so does its backing.
TEST(CoinPacks, TheBiggerPackShowsTheBiggerPile) {
    KitWorld k;
    std::map<int, std::pair<size_t, float>> byPrice;  // coins paid: coins shown, backing scale
    k.popups->OpenWatchVideoPopUp();
    // Long enough for the piles to be complete: pack one starts last, and its eight coins are out
    // by 2.05 s.
    k.Run(2.5);
    for (int pack = 1; pack <= 3; ++pack) {
        GameObject& p = k.At("CoinPackLayer/CoinPackPopUp/Pack" + std::to_string(pack));
        const std::string price = p.FindChild("Price")->Require<Text>().text;
        size_t shown = 0;
        for (GameObject* c : p.Children())
            shown += c->Name().starts_with("Coin") && c->ActiveSelf();
        byPrice[std::stoi(price.substr(1))] = {shown, p.FindChild("Backing")->LocalScale().x};
    }
    // The map is keyed by price, so two packs with the same price would overwrite each other. It
    // is also sorted, which lets the loop below compare neighbours from the smallest payment to
    // the largest.
    ASSERT_EQ(byPrice.size(), 3u);
    auto it = byPrice.begin();
    for (auto next = std::next(it); next != byPrice.end(); ++it, ++next) {
        EXPECT_LT(it->second.first, next->second.first) << it->first << " and " << next->first;
        EXPECT_LT(it->second.second, next->second.second) << it->first << " and " << next->first;
    }
}

TEST(SkillBar, TheStarCounterIsHiddenUntilTheFirstStar) {
    KitWorld k;
    EXPECT_FALSE(k.At("Hud/SkillBar/Star/Stars").ActiveSelf());
    // The values are stored before the second world is built, so it has to show them from its
    // start without a star being earned.
    auto store = StoredSettings::InMemory();
    store->SetInt(keys::SkillStarCount, 4);
    store->SetFloat(keys::SkillBarValue, 0.3f);
    KitWorld again(std::move(store));
    EXPECT_TRUE(again.At("Hud/SkillBar/Star/Stars").ActiveSelf());
    EXPECT_EQ(again.TextOf("Hud/SkillBar/Star/Stars"), "4");
    EXPECT_FLOAT_EQ(again.At("Hud/SkillBar/Fill").Require<Image>().fillAmount, 0.3f);
}

TEST(SkillBar, FillsStepByStepAndTurnsIntoAStar) {
    // Summed in single precision: a bar of 12 is one step short after twelve.
    struct Case {
        float steps;
        int stepsForAStar;
    };
    for (Case c : {Case{10, 10}, Case{12, 13}, Case{5, 5}}) {
        KitWorld k;
        k.coins->_SkillBarSkillSet = c.steps;
        // Starts at 1 to leave out the step that completes the bar, which is run and checked
        // separately below.
        for (int i = 1; i < c.stepsForAStar; ++i) {
            k.coins->StartSequence(k.coins->FillSkillBar(1));
            // A step takes 1/steps seconds, 0.1 s for a bar of ten. The extra 0.05 s lets it
            // finish before the next one starts, so none of them overlap.
            k.Run(1.0 / c.steps + 0.05);
        }
        EXPECT_EQ(k.Stars(), 0) << c.steps;
        EXPECT_LT(k.Bar(), 1.0f);
        // The step that fills the bar, the star and the emptied bar are one write: a kill
        // between two writes kept a full bar without its star.
        const size_t before = k.w.Settings().Commits();
        k.coins->StartSequence(k.coins->FillSkillBar(1));
        k.Run(1.0 / c.steps + 0.05);
        EXPECT_EQ(k.w.Settings().Commits() - before, 1u) << c.steps;
        EXPECT_EQ(k.Stars(), 1) << c.steps;
        EXPECT_FLOAT_EQ(k.Bar(), 0);  // stored with the star, in one write
        // The picture lags behind the stored value on purpose: the child sees a full bar for a
        // moment, and it is empty 0.6 s later.
        EXPECT_GT(k.At("Hud/SkillBar/Fill").Require<Image>().fillAmount,
                  0.99f);  // still shown full
        GameObject* counter = &k.At("Hud/SkillBar/Star/Stars");
        EXPECT_TRUE(counter->ActiveSelf());
        EXPECT_EQ(k.TextOf("Hud/SkillBar/Star/Stars"), "1");
        k.Run(0.6);
        EXPECT_FLOAT_EQ(k.At("Hud/SkillBar/Fill").Require<Image>().fillAmount, 0);
        k.Run(0.8);
        EXPECT_NEAR(counter->LocalScale().x, 1, 1e-4f);
    }
}

TEST(SkillBar, StarsThatLandTogetherEachFillAStep) {
    KitWorld k;
    k.coins->GenerateSkillStar(k.spot->Ref());
    k.coins->GenerateSkillStar(k.spot->Ref());
    k.coins->GenerateSkillStar(k.spot->Ref());
    k.Run(1.05);
    // Three stars have landed: one step is filling and two wait. With ten steps to a star each
    // adds 0.1, so the bar ends at 0.3 and the queue is empty.
    EXPECT_EQ(k.coins->PendingSkillSteps(), 2);
    k.Run(0.5);
    EXPECT_NEAR(k.Bar(), 0.3f, 1e-6f);
    EXPECT_EQ(k.coins->PendingSkillSteps(), 0);
}

TEST(StarPair, IsStillThereAfterARestart) {
    auto dir = std::filesystem::temp_directory_path() /
               ("lullwick-starpair-" +
                std::to_string(getpid()));  // one per run: checkouts test side by side
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The first world and its store are gone at the end of this block, so the second world can
        // know the coin and the star just from the file.
        KitWorld k(StoredSettings::Open(dir / "settings.db"));
        k.coins->GenerateSimpleStar(k.spot->Ref());
        k.coins->GenerateSkillStar(k.spot->Ref());
        k.Run(2.6);
    }
    KitWorld k(StoredSettings::Open(dir / "settings.db"));
    EXPECT_EQ(k.Wallet(), 101);
    EXPECT_EQ(k.TextOf("Hud/CoinBar/Amount"), "101");
    EXPECT_FLOAT_EQ(k.Bar(), 0.1f);
    EXPECT_FLOAT_EQ(k.At("Hud/SkillBar/Fill").Require<Image>().fillAmount, 0.1f);
    std::filesystem::remove_all(dir);
}

// --- The level completion ------------------------------------------------------------------

std::vector<GameObject*> RainCoins(KitWorld& k) {
    std::vector<GameObject*> out;
    for (GameObject* o : k.Children("CoinParent")) {
        // A coin marked for destruction can still be listed under its parent, so it is skipped.
        // The first child is returned because it carries the button and the landing position.
        if (o->Name() == "LevelCompleteCoin" && !o->MarkedForDestroy()) out.push_back(o->Child(0));
    }
    return out;
}

TEST(CoinRain, DropsFiveToSevenCoinsOnDistinctSpots) {
    std::set<size_t> counts;
    // Fixed seeds make the random rains repeatable. Together these twelve must produce each of the
    // sizes 5, 6 and 7, which the last check demands.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        KitWorld k;
        k.E().GetRandom().Seed(seed);
        k.popups->Active_LevelComplete_CoinPopUp();
        EXPECT_TRUE(k.At("Blocker").ActiveSelf());
        // Allows for the largest rain, seven coins at 0.1 s each with 0.95 s around them: 1.65 s
        // in all.
        k.Run(0.1 + 7 * 0.1 + 0.1 + 0.75);
        auto coins = RainCoins(k);
        counts.insert(coins.size());
        ASSERT_GE(coins.size(), 5u);
        ASSERT_LE(coins.size(), 7u);
        EXPECT_EQ(size_t(k.coins->_CoinRange), coins.size());
        std::set<std::pair<int, int>> landed;
        for (GameObject* c : coins) {
            Vec3 p = c->Position();
            EXPECT_GT(p.y, -4.5f);  // on the screen
            EXPECT_LT(p.y, 4.0f);
            // Rounded to hundredths so that equal spots compare equal despite small float
            // differences. Two coins on one spot give a single entry, and the size check fails.
            landed.insert({int(std::lround(p.x * 100)), int(std::lround(p.y * 100))});
        }
        EXPECT_EQ(landed.size(), coins.size()) << "seed " << seed;
    }
    EXPECT_EQ(counts, (std::set<size_t>{5, 6, 7}));
}

// Breaks every rain coin, a frame apart; returns how many there were.
int BreakTheRain(KitWorld& k) {
    k.popups->Active_LevelComplete_CoinPopUp();
    k.Run(2);
    // The list is taken once, before the first press, so the returned count is that of the whole
    // rain.
    auto coins = RainCoins(k);
    for (GameObject* coin : coins) {
        coin->Require<Button>().Press();
        coin->Require<Button>().Press();  // a second tap on a broken coin does nothing
        k.Run(0.15);
    }
    return int(coins.size());
}

TEST(CoinRain, BreakingEveryCoinOpensTheCounterOnceAndNextGoesToTheSelection) {
    KitWorld k;
    // Coins paid through the same path before the rain (the colouring book does) must not
    // keep the counter from opening.
    k.coins->GenerateCoin(k.spot->Ref());
    k.coins->GenerateCoin(k.spot->Ref());
    k.Run(3);
    GameObject* counter = &k.At("Counter");
    const int rain = BreakTheRain(k);
    ASSERT_GT(rain, 0);
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_EQ(k.w.log.Count("AvtiveNext PopUp"), 1u);
    EXPECT_FALSE(k.At("LevelComplete").Child(2)->ActiveSelf());
    EXPECT_TRUE(Playing(k.E(), "CoinPopUpIn"));
    k.Run(0.75);
    EXPECT_TRUE(Playing(k.E(), "WelDonMy"));
    EXPECT_TRUE(Playing(k.E(), "CelClapping"));
    k.Run(5);
    // Counted again five seconds later: a counter opening a second time, after a delay, would show
    // here.
    EXPECT_EQ(k.w.log.Count("AvtiveNext PopUp"), 1u);
    EXPECT_EQ(k.Wallet(), 100 + 2 + rain);
    EXPECT_EQ(k.TextOf("Counter/Earned"), std::to_string(2 + rain)) << "what reached the wallet";
    // GenerateCoin pays a skill step as well as a coin. With at most seven rain coins that makes
    // nine steps, 0.9, so the bar cannot turn into a star and start again at zero.
    EXPECT_NEAR(k.Bar(), 0.1f * float(2 + rain), 1e-5f);

    k.At("Counter/Next").Require<Button>().Press();
    k.Run(0.1);
    EXPECT_EQ(k.w.SceneName(), "SelectionScene");
}

// Three levels of one run: the counter shows what this level paid into the wallet, "x2"
// doubles exactly that, once, and Next comes as soon after the counter in every level.
TEST(CoinRain, EachLevelCountsItsOwnCoinsAndDoublesThemOnce) {
    struct Level {
        int flown;  // coins the play paid before the rain
        bool doubled;
    } levels[] = {{3, true}, {0, false}, {9, true}};
    KitWorld k;
    // Negative means not measured yet; the first level sets the wait that the later ones are
    // compared with.
    double nextAfter = -1;
    for (const Level& level : levels) {
        // All levels share one world, so the wallet goes on growing and each level is measured
        // against its own starting amount.
        const int before = k.Wallet();
        for (int i = 0; i < level.flown; ++i) k.coins->GenerateSimpleStar(k.spot->Ref());
        k.Run(3);
        const int rain = BreakTheRain(k);
        const double opened = k.E().GetClock().Time();
        GameObject& next = k.At("Counter/Next");
        while (next.LocalScale().x < 1) k.E().Frame();
        // Next counts as arrived when it has grown to full size.
        const double waited = k.E().GetClock().Time() - opened;
        if (nextAfter < 0) nextAfter = waited;
        EXPECT_NEAR(waited, nextAfter, 1.5 / 60) << "the same wait before Next in every level";
        k.Run(2);
        const int paid = level.flown + rain;
        EXPECT_EQ(k.Wallet(), before + paid);
        EXPECT_EQ(k.TextOf("Counter/Earned"), std::to_string(paid));
        if (level.doubled) {
            // With three coins flown and five rained, paid is 8: the wallet gains 8 more and the
            // counter shows 16, and the second call must change neither.
            k.coins->DoubleTheEarnCoin();
            k.coins->DoubleTheEarnCoin();  // a second reward pays nothing more
            EXPECT_EQ(k.Wallet(), before + 2 * paid);
            EXPECT_EQ(k.TextOf("Counter/Earned"), std::to_string(2 * paid));
        }
        k.NextLevel();
    }
}

TEST(CoinRain, WithoutLandingSpotsTheCounterOpensAtOnce) {
    KitWorld k;
    // With no spots there are no coins to break, so the counter has to open without that trigger,
    // or the level would have no way on.
    k.coins->_LevelCompleteCoinPos.clear();
    k.popups->Active_LevelComplete_CoinPopUp();
    k.Run(0.2);
    EXPECT_TRUE(k.At("Counter").ActiveSelf());
    EXPECT_TRUE(k.w.log.Contains("no landing spots"));
}

}  // namespace
}  // namespace lullwick::test
