// The activities played headless from the selection screen on one data folder, as a child
// plays them one after another: on a nearly full disk every coin and star the run shows is
// kept; and killed at random moments, again and again, no star is ever missing.
//
// LULLWICK_ACTIVITY_ROUNDS (60) sets the number of kills and LULLWICK_SOAK_SEED replays the
// moments of a failed run; the seed is printed at the start.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "engine/base/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoredSettings.h"
#include "support/SmallDisk.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;

// Each from the selection screen back to it, paying coins and skill steps on the way; the
// kills play each in a run of its own.
const char* const kActivities[] = {"teeth",        "sleeping",     "mom_eating",
                                   "pet_bathroom", "baby_feeding", "coloring"};
// Six in one run. Mum's meal first: its script follows the wishes seed 1 draws from the start,
// as the colouring book's follows the page it draws, so that one stays out (dressing mum,
// bought with coins, is the sixth).
const char* const kOneRun[] = {"mom_eating",   "teeth",        "sleeping",
                               "pet_bathroom", "baby_feeding", "dress_mom"};

struct Progress {
    int coins = 0;
    int stars = 0;
    float bar = 0;
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Progress& p) {
    return os << p.coins << " coins, " << p.stars << " stars, bar " << p.bar;
}

class Activities : public ::testing::Test {
  protected:
    Activities() {
        Log::SetStderr(false);
        char tmpl[] = "/tmp/lullwick-activities-XXXXXX";
        root_ = mkdtemp(tmpl);
    }
    ~Activities() override {
        disk_.reset();
        fs::remove_all(root_);
    }

    // The script's taps and waits without its checks, which are written for a fresh store (its
    // coins, the colouring book's first page): so scripts can follow one another on one store.
    // Each activity keeps its scripts in its own tests folder.
    static std::string Script(const char* name) {
        fs::path file;
        for (const auto& folder : fs::directory_iterator(LULLWICK_ACTIVITY_TESTS_DIR)) {
            if (fs::exists(folder.path() / (std::string(name) + ".txt")))
                file = folder.path() / (std::string(name) + ".txt");
        }
        std::ifstream in(file);
        EXPECT_TRUE(in) << "no script " << name << ".txt under " << LULLWICK_ACTIVITY_TESTS_DIR;
        std::string text, line;
        while (std::getline(in, line)) {
            if (line.rfind("expect ", 0) == 0) continue;
            text += line + "\n";
        }
        return text;
    }

    // A store on disk before the first start, as a child's would be.
    static void Seed(const fs::path& data) {
        auto folder = DataFolder::Acquire(data);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        ASSERT_TRUE(store->SetTogether({{"TotalCoin", 100}, {"PrivacyPolicy", 1}}));
    }

    pid_t Start(const fs::path& data, const fs::path& script, const fs::path& log) {
        pid_t pid = SpawnGame(
            {"--headless", "--seed", "1", "--scene", "SelectionScene", "--script", script.string(),
             "--setting", "DevMode=1", "--data-dir", data.string(), "--log", log.string()},
            root_ / "game.txt");
        EXPECT_GT(pid, 0) << "cannot start " << LULLWICK_APP;
        return pid;
    }

    // The store as the next start finds it: it must open as it was left.
    static Progress Read(const fs::path& data) {
        auto folder = DataFolder::Acquire(data);
        EXPECT_TRUE(folder.folder) << folder.error;
        if (!folder.folder) return {};
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(store->MovedAside(), std::nullopt) << "the store was found unreadable";
        return {store->GetInt("TotalCoin"), store->GetInt("SkillStarCount"),
                store->GetFloat("SkillBarValue")};
    }

    fs::path root_;
    std::unique_ptr<SmallDisk> disk_;
};

// The six activities in one run with 64 KB free on the data folder's disk keep what the same
// run keeps on an ordinary disk. With the write-ahead log growing a page a commit, such a run
// kept 666 of 711 coins and 15 of 19 stars, exited 0 and said only that a write failed.
TEST_F(Activities, SixPlaysOnANearlyFullDiskKeepEveryCoinAndStar) {
    const fs::path script = root_ / "six.txt";
    {
        std::ofstream out(script);
        // The selection screen keeps its page for the run: after a tile of page two, the next
        // play starts by turning back to page one.
        for (const char* name : kOneRun) {
            const std::string text = Script(name);
            out << text;
            if (text.find("\ntap Next1\n") != std::string::npos || text.rfind("tap Next1\n", 0) == 0)
                out << "until active Back2 5\ntap Back2\n";
        }
    }
    const fs::path ordinary = root_ / "ordinary", small = root_ / "small" / "data";
    Seed(ordinary);
    ASSERT_EQ(RunGame({"--headless", "--seed", "1", "--scene", "SelectionScene", "--script",
                       script.string(), "--data-dir", ordinary.string()},
                      root_ / "ordinary.txt"),
              0)
        << ReadText(root_ / "ordinary.txt");
    const Progress expected = Read(ordinary);
    // From 100, less 50 for dressing mum.
    ASSERT_GT(expected.coins, 120) << "the six plays paid too little to tell anything";
    std::printf("six plays on an ordinary disk: %d coins, %d stars, bar %g\n", expected.coins,
                expected.stars, expected.bar);

    disk_ = std::make_unique<SmallDisk>(root_ / "small", 1 << 20);
    ASSERT_TRUE(disk_->Mounted()) << disk_->error;
    Seed(small);
    disk_->Fill(64 << 10);
    const fs::path output = root_ / "small.txt";
    ASSERT_EQ(RunGame({"--headless", "--seed", "1", "--scene", "SelectionScene", "--script",
                       script.string(), "--data-dir", small.string()},
                      output),
              0)
        << ReadText(output);
    EXPECT_EQ(Read(small), expected);
    EXPECT_EQ(ReadText(output).find("are lost"), std::string::npos) << ReadText(output);
}

// Kills at random moments of the activities, one script after another on one data folder.
// After every kill the store opens, coins and stars never go back, the bar only empties with a
// star, and it is never stored full: a full bar is a star and the emptied bar, in one write
// (stored apart, a kill between them kept a full bar without its star).
TEST_F(Activities, KillingThePlaysAtRandomMomentsLosesNoStar) {
    const fs::path data = root_ / "data";
    Seed(data);
    // One whole run of each first: it must pass, and the length of its log measures the run.
    std::vector<std::intmax_t> whole;
    std::vector<fs::path> scripts;
    const fs::path log = root_ / "round.log";
    for (const char* name : kActivities) {
        scripts.push_back(root_ / (std::string(name) + ".txt"));
        std::ofstream(scripts.back()) << Script(name);
        fs::remove(log);
        pid_t pid = Start(data, scripts.back(), log);
        ASSERT_GT(pid, 0);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << name << " failed on its own: " << ReadText(root_ / "game.txt");
        whole.push_back(static_cast<std::intmax_t>(fs::file_size(log)));
    }
    Progress first = Read(data);

    const int rounds = EnvInt("LULLWICK_ACTIVITY_ROUNDS", 60);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("LULLWICK_SOAK_SEED", static_cast<int>(std::random_device{}() >> 1)));
    std::printf("activity soak: %d kills, LULLWICK_SOAK_SEED=%u\n", rounds, seed);
    std::mt19937 rng(seed);
    Progress last = first;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        const size_t which = size_t(round) % scripts.size();
        const std::intmax_t at = std::uniform_int_distribution<std::intmax_t>(0, whole[which])(rng);
        fs::remove(log);
        pid_t pid = Start(data, scripts[which], log);
        ASSERT_GT(pid, 0);
        int status = KillOnceLogReaches(pid, log, at);
        if (WIFSIGNALED(status)) {
            ++killed;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round << " ended by itself and failed";
        }
        Progress now = Read(data);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + kActivities[which] +
                     " killed after " + std::to_string(at) + " bytes of log");
        EXPECT_GE(now.coins, last.coins);
        EXPECT_GE(now.stars, last.stars);
        if (now.stars == last.stars) {
            EXPECT_GE(now.bar, last.bar) << "only a star empties the bar";
        }
        EXPECT_GE(now.bar, 0);
        EXPECT_LT(now.bar, 1.0f) << "a full bar stored without its star";
        if (HasFailure()) return;
        last = now;
    }
    std::printf("activity soak: %d of %d runs killed; coins %d -> %d, stars %d -> %d\n", killed,
                rounds, first.coins, last.coins, first.stars, last.stars);
    EXPECT_GE(killed, 50) << "too few runs were killed";
    EXPECT_GT(last.stars, first.stars) << "no killed run earned a star";
}

}  // namespace
}  // namespace lullwick::test
