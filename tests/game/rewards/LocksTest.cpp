/*
 * Loads the real selection screen and checks what paying for a lock leaves behind in the settings,
 * the labels, the padlocks and the loading screen. A test sets TotalCoin or a lock's key in the
 * store, triggers the lock through a button or its own method, then reads back the result. The
 * stored settings are the state that everything shares: a lock's key goes from 0 to 1 when it
 * opens, and the scene's padlocks and tiles follow it. A restart is played by destroying one
 * Selection and building another on the same settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/GameWorld.h"
#include "game/base/GameManager.h"
#include "game/frame/LoadingHandeler_CB.h"
#include "engine/object/Services.h"
#include "engine/ui/Ui.h"
#include "engine/audio/Audio.h"
#include "game/rewards/Locks.h"

namespace lullwick::test {
namespace {

// The real selection screen, with its locks.
struct Selection {
    // Runs one frame after the load, so that what the scene does at its start has happened before
    // a test reads a label or takes a lock. Whoever wants a lock open from the start must write
    // its key into the store before passing it in.
    explicit Selection(std::unique_ptr<StoredSettings> store = nullptr) : w(GameContentDir(), std::move(store)) {
        w.Load("SelectionScene");
        w.E().Frame();
    }
    GameObject& At(std::string_view path) { return w.AtPath(path); }
    std::string Line(std::string_view popUp, int n) {
        return At(std::string(popUp) + "/Texts/Line" + std::to_string(n)).Require<Text>().text;
    }
    LockedItem& Lock(std::string_view name) { return At("Locks/" + std::string(name)).Require<LockedItem>(); }
    // Presses the button directly and then runs a frame, so the caller can read the effect at
    // once.
    void Click(std::string_view path) {
        At(path).Require<Button>().Press();
        w.E().Frame();
    }
    // Reads the stored coins, not the label on the screen, which is checked after some time has
    // passed.
    int Wallet() { return w.Settings().GetInt("TotalCoin"); }
    // The scene the loading screen is loading, or "" while it is hidden.
    std::string Loading() {
        GameObject& screen = At("LoadingScreen");
        return screen.ActiveSelf() ? screen.Require<LoadingHandeler_CB>().sceneName : std::string();
    }
    GameWorld w;
};

TEST(VideoLock, CountsThreeTwoOneAndOpensOnTheThirdVideoForGood) {
    // The process id keeps two runs at the same time out of each other's folder, and the removal
    // below clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("lullwick-locks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner block matters: the Selection and its open store are gone at the closing brace,
        // before the folder is deleted and made anew.
        Selection s(StoredSettings::Open(dir / "settings.db"));
        const char* popUp = "Canvas/ToysLockPopUp";
        auto badge = [&] { return s.At("Canvas/Activities/Playground/Padlock/Price/Amount").Require<Text>().text; };
        EXPECT_EQ(s.Line(popUp, 1), "Watch   3");
        EXPECT_EQ(badge(), "x3");
        EXPECT_EQ(s.Line(popUp, 2), " Video  To  Unlock");
        EXPECT_TRUE(s.At("Canvas/Activities/Playground/Padlock").ActiveSelf());
        s.Click("Canvas/Activities/Playground");
        EXPECT_TRUE(s.At(popUp).ActiveSelf()) << "the locked tile opens the pop-up";
        LockedItem& lock = s.Lock("BathToysLock");
        lock.VideoWatched();
        // The labels are compared to the space: the first text is "Watch   3", but after a video
        // the number has two spaces on both sides.
        EXPECT_EQ(s.Line(popUp, 1), "Watch  2  ");
        EXPECT_EQ(badge(), "x2") << "the tile counts down with the pop-up";
        EXPECT_EQ(s.Line(popUp, 2), "Video  To  Unlock");
        lock.VideoWatched();
        EXPECT_EQ(s.Line(popUp, 1), "Watch  1  ");
        EXPECT_EQ(badge(), "x1");
        // With two of three videos watched the lock's own key must still be 0; the third one sets
        // it.
        EXPECT_EQ(s.w.Settings().GetInt("BathToysLock"), 0);
        lock.VideoWatched();
        EXPECT_EQ(s.w.Settings().GetInt("BathToysLock"), 1);
        EXPECT_FALSE(s.At(popUp).ActiveSelf());
        EXPECT_FALSE(s.At("Canvas/Activities/Playground/Padlock").ActiveSelf());
    }
    {
        // Two videos, then a restart: the tile still says one is left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            // This scope ends with one video left and closes the store, so the Selection after it
            // can know the count only from the file.
            Selection s(StoredSettings::Open(dir / "settings.db"));
            s.Lock("BathToysLock").VideoWatched();
            s.Lock("BathToysLock").VideoWatched();
        }
        Selection s(StoredSettings::Open(dir / "settings.db"));
        EXPECT_EQ(s.At("Canvas/Activities/Playground/Padlock/Price/Amount").Require<Text>().text, "x1");
        s.Lock("BathToysLock").VideoWatched();
    }
    // The third opening of the same file: the last video was watched in the Selection before, so
    // the open padlock here comes from the stored key alone.
    Selection again(StoredSettings::Open(dir / "settings.db"));
    EXPECT_FALSE(again.At("Canvas/Activities/Playground/Padlock").ActiveSelf()) << "still open after a restart";
    again.Click("Canvas/Activities/Playground");
    EXPECT_EQ(again.Loading(), "Playground") << "the open tile goes through the loading screen";
    std::filesystem::remove_all(dir);
}

TEST(CoinLock, FortyNineCoinsAreNotEnoughAndFiftyOpenIt) {
    struct Case {
        int wallet;
        bool opens;
        int after;
    } cases[] = {{49, false, 49}, {50, true, 0}};
    for (auto c : cases) {
        // A new Selection for each case starts with a closed lock and an empty log; otherwise the
        // "Not Enough Coin" of the 49 case would still be found in the 50 case.
        Selection s;
        // The coins are set after the scene has loaded, so the lock has to read the wallet at the
        // moment of paying.
        s.w.Settings().SetInt("TotalCoin", c.wallet);
        EXPECT_EQ(s.Line("Canvas/MomLockPopUp", 1), "Unlock   With   50");
        EXPECT_EQ(s.Line("Canvas/MomLockPopUp", 2), "Coins");
        s.Lock("DressMomLock").OnClickUnlockSceneByCoin();
        EXPECT_EQ(s.w.log.Contains("Not Enough Coin"), !c.opens) << c.wallet;
        EXPECT_EQ(s.w.Settings().GetInt("DressMomLock"), c.opens ? 1 : 0);
        EXPECT_EQ(s.Wallet(), c.after);
        EXPECT_EQ(s.At("Canvas/Activities/DressMom/Padlock").ActiveSelf(), !c.opens);
        if (c.opens) {
            // The label is given 1.2 seconds to reach the new amount, while the stored wallet is
            // already 0 right after the payment.
            s.w.E().Advance(1.2);
            EXPECT_EQ(s.At("Canvas/Wallet/Amount").Require<Text>().text, "0");
            s.Click("Canvas/Activities/DressMom");
            EXPECT_EQ(s.Loading(), "Dressing");
            EXPECT_TRUE(GameManager::Of(s.w.E())._isMomDressUp);
        }
    }
}

// Paying closes the pop-up and opens the tile; the pop-up's buttons, tapped again (a second
// finger, a reward that arrives late), never take coins or count videos on an open lock.
TEST(CoinLock, PaysOnceClosesThePopUpAndNeverChargesAgain) {
    Selection s;
    // 135 less the price of 50 leaves 85, still enough for a second payment, so an unchanged
    // wallet later shows that the open lock refused and not that the coins were too few.
    s.w.Settings().SetInt("TotalCoin", 135);
    s.Click("Canvas/Activities/DressMom");
    ASSERT_TRUE(s.At("Canvas/MomLockPopUp").ActiveSelf());
    GameObject& pay = s.At("Canvas/MomLockPopUp/Panel/Coins");
    pay.Require<Button>().Press();
    s.w.E().Frame();
    EXPECT_EQ(s.Wallet(), 85);
    EXPECT_FALSE(s.At("Canvas/MomLockPopUp").ActiveSelf());
    EXPECT_FALSE(s.At("Canvas/Activities/DressMom/Padlock").ActiveSelf());
    // The reference taken before the pop-up closed still presses the button, as a late tap would.
    pay.Require<Button>().Press();
    s.Lock("DressMomLock").OnClickUnlockSceneByCoin();
    EXPECT_EQ(s.Wallet(), 85);

    LockedItem& toys = s.Lock("BathToysLock");
    for (int i = 0; i < 3; ++i) toys.VideoWatched();
    ASSERT_EQ(s.w.Settings().GetInt("BathToysLock"), 1);
    // The count is taken after the lock has opened and compared after one more video, so the test
    // holds whatever number is stored at that point.
    const int videosLeft = s.w.Settings().GetInt("BathToysLocktotalVideo");
    toys.VideoWatched();
    toys.OnClickUnlockSceneByCoin();
    EXPECT_EQ(s.w.Settings().GetInt("BathToysLocktotalVideo"), videosLeft);
    EXPECT_EQ(s.Wallet(), 85);
}

// A child who cannot read the toast still sees and hears that the coins are too few.
TEST(CoinLock, TooFewCoinsShakeTheWalletAndSaySo) {
    for (bool level : {false, true}) {
        Selection s;
        // 10 is below both prices, 50 for the coin lock and 100 for the level lock, so one loop
        // checks the same answer from both kinds.
        s.w.Settings().SetInt("TotalCoin", 10);
        if (level)
            s.At("Canvas/Activities/DressBaby/DressBabyLock").Require<LevelLock>().OnClick_Lock();
        else
            s.Lock("DressMomLock").OnClickUnlockSceneByCoin();
        EXPECT_EQ(s.w.E().GetServices().ToastsShown().back(), "Not Enough Coin");
        EXPECT_TRUE(s.At("Sounds/NeedCoinsSnd").Require<AudioSource>().IsPlaying()) << level;
        GameObject& wallet = s.At("Canvas/Wallet");
        // Looks in the middle of the wiggle; the absolute value accepts a tilt to either side.
        s.w.E().Advance(0.08);
        EXPECT_GT(std::abs(wallet.LocalEulerAngles().z), 1.0f) << "it wiggles";
        s.w.E().Advance(1);
        EXPECT_NEAR(wallet.LocalEulerAngles().z, 0, 1e-4f) << "and ends upright";
        EXPECT_EQ(s.Wallet(), 10);
    }
}

TEST(LevelLock, PaysOneHundredFreesTheTileAndRemovesItselfOnTheNextVisit) {
    Selection s;
    GameObject& tile = s.At("Canvas/Activities/DressBaby");
    EXPECT_FALSE(tile.Require<Button>().interactable);
    // One coin below the price of 100: nothing may be taken. The same lock is then tried with 130,
    // which shows that a refusal does not use it up, and leaves 30.
    s.w.Settings().SetInt("TotalCoin", 99);
    auto& lock = s.At("Canvas/Activities/DressBaby/DressBabyLock").Require<LevelLock>();
    lock.OpenPopUp();
    EXPECT_EQ(s.At("Canvas/LevelPopUp/Card/Text").Require<Text>().text, "Unlock  Level  with  100");
    lock.OnClick_Lock();
    EXPECT_EQ(s.w.E().GetServices().ToastsShown().back(), "Not Enough Coin");
    EXPECT_EQ(s.Wallet(), 99);
    s.w.Settings().SetInt("TotalCoin", 130);
    lock.OnClick_Lock();
    // The frame lets the paid lock leave its tile before FindChild looks for it.
    s.w.E().Frame();
    EXPECT_EQ(s.Wallet(), 30);
    EXPECT_FALSE(s.At("Canvas/LevelPopUp").ActiveSelf());
    EXPECT_TRUE(tile.Require<Button>().interactable);
    EXPECT_EQ(tile.FindChild("DressBabyLock"), nullptr);

    // The same world loads the scene again with its settings kept, so the lock finds its key at 1.
    // The tile is looked up anew, since the earlier reference belongs to the first load.
    s.w.Load("SelectionScene");
    s.w.E().Frame();
    s.w.E().Frame();
    GameObject& next = s.At("Canvas/Activities/DressBaby");
    EXPECT_EQ(next.FindChild("DressBabyLock"), nullptr) << "it removed itself when the scene started";
    EXPECT_TRUE(next.Require<Button>().interactable);
}

// The tiles' paths and lock names are stored keys and script names: each tile, once its lock
// is open, opens its own scene through the loading screen; locked, it opens nothing.
TEST(SelectionTiles, EachOpensItsOwnSceneThroughTheLoadingScreenOnceOpen) {
    struct Case {
        const char* tile;
        const char* lock;  // "" for an open tile
        const char* scene;
        int mum;  // whom the dressing room dresses: 1 the mother, 0 the baby; -1 not asked
    } cases[] = {{"BabyBath", "", "BabyBath", -1},
                 {"DressMom", "DressMomLock", "Dressing", 1},
                 {"DressBaby", "DressBabyLock", "Dressing", 0},
                 {"Playground", "BathToysLock", "Playground", -1}};
    for (bool open : {false, true}) {
        for (const Case& c : cases) {
            auto store = StoredSettings::InMemory();
            // The key is written before the scene loads, so the lock is met as already open and
            // not opened by a purchase.
            if (open && *c.lock) store->SetInt(c.lock, 1);
            Selection s(std::move(store));
            // Starts the flag at the opposite of what the tile should set: false for the mother,
            // true for the baby. A tile that forgets to set it therefore fails.
            GameManager::Of(s.w.E())._isMomDressUp = c.mum != 1;
            std::string tile = std::string("Canvas/Activities/") + c.tile;
            // A level lock covers its tile and takes the tap.
            GameObject* cover = s.At(tile).FindChild(c.lock);
            // DressBabyLock is a child of its tile and is pressed in its place while it is there;
            // DressMomLock and BathToysLock sit under Locks, so their tiles take the press
            // themselves.
            if (cover != nullptr) {
                cover->Require<Button>().Press();
                s.w.E().Frame();
            } else {
                s.Click(tile);
            }
            bool opens = open || !*c.lock;
            EXPECT_EQ(s.Loading(), opens ? c.scene : "") << c.tile << (open ? " open" : " locked");
            if (opens && c.mum >= 0) {
                EXPECT_EQ(GameManager::Of(s.w.E())._isMomDressUp, c.mum == 1) << c.tile;
            }
        }
    }
}

// Paying and opening are one write: a kill between two writes took the coins and left the
// item locked, opened it for free, or left "Watch 0 Video" on a locked item.
TEST(Locks, EveryPurchaseIsOneWrite) {
    struct Case {
        const char* what;
        const char* key;       // the lock's stored state
        const char* otherKey;  // what moves with it
        int otherAfter;
        std::function<void(Selection&)> buy;
    } cases[] = {
        {"coins for mum", "DressMomLock", "TotalCoin", 70,
         [](Selection& s) { s.Lock("DressMomLock").OnClickUnlockSceneByCoin(); }},
        {"coins for the baby's level", "DressBabyLock", "TotalCoin", 20,
         [](Selection& s) {
             s.At("Canvas/Activities/DressBaby/DressBabyLock").Require<LevelLock>().OnClick_Lock();
         }},
        {"the last video", "BathToysLock", "BathToysLocktotalVideo", 0,
         [](Selection& s) { s.Lock("BathToysLock").VideoWatched(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Selection s;
        s.w.Settings().SetInt("TotalCoin", 120);
        // One video left makes the single VideoWatched of the last case the opening one. The 120
        // coins give the other two results: 120 - 50 = 70 and 120 - 100 = 20.
        s.w.Settings().SetInt("BathToysLocktotalVideo", 1);
        EXPECT_EQ(s.w.Settings().GetInt(c.key), 0);
        // Counted after the setup writes above, so the difference holds only the commits of the
        // purchase.
        size_t before = s.w.Settings().Commits();
        c.buy(s);
        EXPECT_EQ(s.w.Settings().Commits() - before, 1u);
        EXPECT_EQ(s.w.Settings().GetInt(c.key), 1);
        EXPECT_EQ(s.w.Settings().GetInt(c.otherKey), c.otherAfter);
    }
}

TEST(Locks, TwoLocksOfOneNameOpenTogether) {
    Selection s;
    // A second lock of the same name, with its own padlock.
    GameObject& twin = s.w.E().Instantiate(s.At("Locks/DressMomLock"));
    // Both locks must carry the same name to share one stored state; the twin gets its own padlock
    // below so that the two can be told apart.
    twin.SetName("DressMomLock");
    GameObject& padlock = s.w.E().CreateObject("SecondPadlock");
    twin.Require<LockedItem>()._Lock = padlock.Ref();
    // Enough for two payments of 50, so the 50 left over proves that only one was taken.
    s.w.Settings().SetInt("TotalCoin", 100);
    s.w.E().Frame();
    EXPECT_TRUE(padlock.ActiveSelf());
    s.Lock("DressMomLock").OnClickUnlockSceneByCoin();
    EXPECT_EQ(s.Wallet(), 50) << "paid once";
    // The twin reads the shared state again here, and its padlock is checked only after this call.
    twin.Require<LockedItem>().CheckStatusForCoin();
    EXPECT_FALSE(padlock.ActiveSelf());
    EXPECT_FALSE(s.At("Canvas/Activities/DressMom/Padlock").ActiveSelf());
}

TEST(Unlocking, AnOverlayGoesForGoodWithItsReward) {
    GameWorld w;
    Engine& e = w.E();
    // A bare scene is enough, because the overlay's state is stored under its object's name,
    // GiftCover.
    e.SetActiveScene(e.CreateScene("Shop", 9));
    GameObject& cover = e.CreateObject("GiftCover");
    auto& unlocking = cover.AddComponent<Unlocking>();
    e.Frame();
    // While nothing is stored the overlay must stay; without this check, one that always removed
    // itself would pass the rest.
    ASSERT_NE(e.Find("GiftCover"), nullptr);
    unlocking.PermanentUnlock();
    e.Frame();
    EXPECT_EQ(e.Find("GiftCover"), nullptr);
    EXPECT_EQ(w.Settings().GetInt("GiftCover"), 1);
    // A new object with the old name finds the stored 1.
    GameObject& again = e.CreateObject("GiftCover");
    again.AddComponent<Unlocking>();
    e.Frame();
    e.Frame();
    EXPECT_EQ(e.Find("GiftCover"), nullptr) << "an unlocked one removes itself at start";
}

}  // namespace
}  // namespace lullwick::test
