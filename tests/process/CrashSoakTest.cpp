// The whole bath played headless on one data folder, the game killed with SIGKILL at a random
// moment, restarted, again and again: whatever moment the kill hits, the store opens as it
// was left, a child's coins and stars never go backwards and an opened item stays open.
//
// LULLWICK_SOAK_ROUNDS (50) sets the number of kills and LULLWICK_SOAK_SEED replays the
// moments of a failed run; the seed is printed at the start.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "engine/base/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoredSettings.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;

// The items the selection screen opens with coins or videos, opened before the first round.
const char* const kUnlocked[] = {"DressMomLock", "BathToysLock", "DressBabyLock"};

struct Progress {
    int coins = 0;
    int stars = 0;
    float bar = 0;
};

class Soak : public ::testing::Test {
  protected:
    Soak() {
        Log::SetStderr(false);
        char tmpl[] = "/tmp/lullwick-soak-XXXXXX";
        root_ = mkdtemp(tmpl);
        data_ = root_ / "data";
    }
    ~Soak() override { fs::remove_all(root_); }

    pid_t Start(const fs::path& log) {
        pid_t pid = SpawnGame(
            {"--headless", "--seed", "1", "--scene", "BabyBath", "--script", LULLWICK_BATH_SCRIPT,
             "--setting", "DevMode=1", "--data-dir", data_.string(), "--log", log.string()},
            root_ / "game.txt");
        EXPECT_GT(pid, 0) << "cannot start " << LULLWICK_APP;
        return pid;
    }

    // The store as the next start finds it: it must open (its lock free, nothing moved aside).
    Progress Read() {
        auto folder = DataFolder::Acquire(data_);
        EXPECT_TRUE(folder.folder) << folder.error;
        if (!folder.folder) return {};
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(store->MovedAside(), std::nullopt) << "the store was found unreadable";
        for (const char* item : kUnlocked)
            EXPECT_EQ(store->GetInt(item), 1) << item << " locked again";
        return {store->GetInt("TotalCoin"), store->GetInt("SkillStarCount"),
                store->GetFloat("SkillBarValue")};
    }

    fs::path root_, data_;
};

TEST_F(Soak, KillingTheBathAtRandomMomentsLosesNoProgress) {
    {
        auto folder = DataFolder::Acquire(data_);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        for (const char* item : kUnlocked) store->SetInt(item, 1);
    }
    // One whole run first: it must pass, and the length of its log measures a run's progress.
    // A kill comes once a random share of that log is written, so kills spread over the whole
    // bath however fast or loaded the machine is; one round in ten kills during start-up,
    // before the log begins (while the store is opened and recovered).
    const fs::path log = root_ / "round.log";
    pid_t pid = Start(log);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the bath script failed on its own; see " << root_ / "game.txt";
    const auto whole = static_cast<std::intmax_t>(fs::file_size(log));
    Progress first = Read();
    ASSERT_GT(first.coins, 0) << "the bath paid nothing: the soak would test nothing";

    const int rounds = EnvInt("LULLWICK_SOAK_ROUNDS", 50);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("LULLWICK_SOAK_SEED", static_cast<int>(std::random_device{}() >> 1)));
    std::printf("soak: %d kills in runs logging %jd bytes, LULLWICK_SOAK_SEED=%u\n", rounds, whole,
                seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::intmax_t> share(-whole / 10, whole);
    Progress last = first;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::intmax_t at = share(rng);
        fs::remove(log);
        pid = Start(log);
        ASSERT_GT(pid, 0);
        if (at < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(-at * 30000 / (whole / 10 + 1)));
        status = KillOnceLogReaches(pid, log, at);
        if (WIFSIGNALED(status)) {
            ++killed;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " ended by itself and failed";
        }

        Progress now = Read();
        SCOPED_TRACE(
            "round " + std::to_string(round) + ", killed " +
            (at < 0 ? "during start-up" : "after " + std::to_string(at) + " bytes of log"));
        EXPECT_GE(now.coins, last.coins);
        EXPECT_GE(now.stars, last.stars);
        if (now.stars == last.stars) {
            EXPECT_GE(now.bar, last.bar);  // only a star empties the bar
        }
        EXPECT_GE(now.bar, 0);
        EXPECT_LT(now.bar, 1.5f);
        if (HasFailure()) return;
        last = now;
    }
    std::printf("soak: %d of %d runs killed; coins %d -> %d, stars %d -> %d\n", killed, rounds,
                first.coins, last.coins, first.stars, last.stars);
    EXPECT_GT(killed, rounds / 2) << "most runs ended before their kill";
    EXPECT_GT(last.coins, first.coins) << "no killed run paid a coin";
}

// Purchases on the selection screen (mum's coins, the baby's level, three videos for the bath
// toys), killed at random moments, the store reset between rounds: after every kill each item
// is either open and paid for, or locked and unpaid, and a video lock still wants a video.
// LULLWICK_PURCHASE_ROUNDS (300) sets the number of kills; LULLWICK_SOAK_SEED replays.
TEST_F(Soak, KillingPurchasesAtRandomMomentsNeverSplitsOne) {
    constexpr int kWallet = 200;
    auto reset = [&] {
        auto folder = DataFolder::Acquire(data_);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        ASSERT_TRUE(store->SetTogether({{"TotalCoin", kWallet},
                                        {"DressMomLock", 0},
                                        {"DressBabyLock", 0},
                                        {"BathToysLock", 0},
                                        {"BathToysLocktotalVideo", 3},
                                        {"PrivacyPolicy", 1}}));
    };
    auto start = [&](const fs::path& log) {
        pid_t pid = SpawnGame(
            {"--headless", "--seed", "1", "--online", "--setting", "DevMode=1", "--script",
             LULLWICK_PURCHASE_SCRIPT, "--data-dir", data_.string(), "--log", log.string()},
            root_ / "game.txt");
        EXPECT_GT(pid, 0) << "cannot start " << LULLWICK_APP;
        return pid;
    };
    // Whether the store holds only whole purchases; "" when it does.
    auto split = [&]() -> std::string {
        auto folder = DataFolder::Acquire(data_);
        if (!folder.folder) return folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        if (store->MovedAside()) return "the store was found unreadable";
        int mom = store->GetInt("DressMomLock"), baby = store->GetInt("DressBabyLock");
        int toys = store->GetInt("BathToysLock"), videos = store->GetInt("BathToysLocktotalVideo");
        int paid = kWallet - store->GetInt("TotalCoin");
        std::string state = "mum " + std::to_string(mom) + ", baby " + std::to_string(baby) +
                            ", coins paid " + std::to_string(paid) + ", toys " +
                            std::to_string(toys) + " with " + std::to_string(videos) +
                            " videos to go";
        if (paid != 50 * mom + 100 * baby) return state;
        if (toys == 1 ? videos != 0 : videos < 1 || videos > 3) return state;
        return "";
    };

    reset();
    const fs::path log = root_ / "purchase.log";
    pid_t pid = start(log);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the purchase script failed on its own; see " << root_ / "game.txt";
    ASSERT_EQ(split(), "");
    const auto whole = static_cast<std::intmax_t>(fs::file_size(log));

    const int rounds = EnvInt("LULLWICK_PURCHASE_ROUNDS", 300);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("LULLWICK_SOAK_SEED", static_cast<int>(std::random_device{}() >> 1)));
    std::printf("purchase soak: %d kills in runs logging %jd bytes, LULLWICK_SOAK_SEED=%u\n",
                rounds, whole, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::intmax_t> share(0, whole);
    int killed = 0, whole_purchases = 0;
    for (int round = 0; round < rounds; ++round) {
        reset();
        const std::intmax_t at = share(rng);
        fs::remove(log);
        pid = start(log);
        ASSERT_GT(pid, 0);
        status = KillOnceLogReaches(pid, log, at);
        if (WIFSIGNALED(status)) {
            ++killed;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " ended by itself and failed";
        }
        std::string problem = split();
        ASSERT_EQ(problem, "") << "round " << round << ", killed after " << at
                               << " bytes of log: a purchase was split";
        if (StoredSettings::Open(data_ / "settings.db")->GetInt("BathToysLock") == 1)
            ++whole_purchases;
    }
    std::printf("purchase soak: %d of %d runs killed, %d of them after the last purchase\n", killed,
                rounds, whole_purchases);
    EXPECT_GT(killed, rounds / 2) << "most runs ended before their kill";
}

// Gifts opened on the shelf, killed at random moments, the store reset between rounds: the
// stars paid are always the prices of the gifts stored as opened, however the kill fell
// between the balance and the gift, and no gift holds a state it cannot have.
// LULLWICK_GIFT_ROUNDS (100) sets the number of kills; LULLWICK_SOAK_SEED replays.
TEST_F(Soak, KillingGiftPurchasesAtRandomMomentsNeverTakesStarsForNothing) {
    constexpr int kStars = 20;
    const int prices[] = {1, 2, 3, 4, 6, 8, 10, 12};  // src/activities/gifts/make-gifts.py
    auto reset = [&] {
        auto folder = DataFolder::Acquire(data_);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        ASSERT_TRUE(store->DeleteAll());
        ASSERT_TRUE(store->SetInt("SkillStarCount", kStars));
    };
    auto start = [&](const fs::path& log) {
        pid_t pid = SpawnGame(
            {"--headless", "--seed", "1", "--scene", "GiftScene", "--setting", "DevMode=1",
             "--script", LULLWICK_GIFT_SCRIPT, "--data-dir", data_.string(), "--log", log.string()},
            root_ / "game.txt");
        EXPECT_GT(pid, 0) << "cannot start " << LULLWICK_APP;
        return pid;
    };
    // Whether the stars paid match the gifts opened; "" when they do. Also counts the opened.
    int opened = 0;
    auto mismatch = [&]() -> std::string {
        auto folder = DataFolder::Acquire(data_);
        if (!folder.folder) return folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        if (store->MovedAside()) return "the store was found unreadable";
        int paid = 0;
        opened = 0;
        std::string state;
        for (int i = 0; i < 8; ++i) {
            const int g = store->GetInt("Gift_" + std::to_string(i + 1));
            if (g < 0 || g > 2)
                return "Gift_" + std::to_string(i + 1) + " holds " + std::to_string(g);
            if (g == 1) paid += prices[i], ++opened;
            state += std::to_string(g);
        }
        const int stars = store->GetInt("SkillStarCount");
        if (kStars - stars != paid)
            return "gifts " + state + " cost " + std::to_string(paid) + ", stars left " +
                   std::to_string(stars);
        return "";
    };

    reset();
    const fs::path log = root_ / "gifts.log";
    pid_t pid = start(log);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the gift script failed on its own; see " << root_ / "game.txt";
    ASSERT_EQ(mismatch(), "");
    ASSERT_EQ(opened, 4);
    const auto whole = static_cast<std::intmax_t>(fs::file_size(log));

    const int rounds = EnvInt("LULLWICK_GIFT_ROUNDS", 100);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("LULLWICK_SOAK_SEED", static_cast<int>(std::random_device{}() >> 1)));
    std::printf("gift soak: %d kills in runs logging %jd bytes, LULLWICK_SOAK_SEED=%u\n", rounds,
                whole, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::intmax_t> share(0, whole);
    int killed = 0, some_opened = 0;
    for (int round = 0; round < rounds; ++round) {
        reset();
        const std::intmax_t at = share(rng);
        fs::remove(log);
        pid = start(log);
        ASSERT_GT(pid, 0);
        status = KillOnceLogReaches(pid, log, at);
        if (WIFSIGNALED(status)) {
            ++killed;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " ended by itself and failed";
        }
        ASSERT_EQ(mismatch(), "") << "round " << round << ", killed after " << at
                                  << " bytes of log: stars and gifts disagree";
        some_opened += opened > 0 && opened < 4;
    }
    std::printf("gift soak: %d of %d runs killed, %d of them between the first and the last gift\n",
                killed, rounds, some_opened);
    EXPECT_GT(killed, rounds / 2) << "most runs ended before their kill";
}

}  // namespace
}  // namespace lullwick::test
