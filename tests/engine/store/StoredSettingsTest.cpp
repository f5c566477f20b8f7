#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <sqlite3.h>

#include "engine/store/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"
#include "support/FifoGuard.h"
#include "support/SmallDisk.h"

namespace lullwick {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/lullwick-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

struct StoredSettingsTest : ::testing::Test {
    StoredSettingsTest() { Log::SetStderr(false); }
    TempDir dir;
    fs::path file = dir.path / "settings.db";
};

TEST_F(StoredSettingsTest, ValuesSurviveARestart) {
    {
        auto s = StoredSettings::Open(file);
        ASSERT_TRUE(s->Persistent());
        EXPECT_EQ(s->GetInt("TotalCoin"), 0);  // absent reads 0
        EXPECT_EQ(s->GetFloat("SkillBarValue"), 0.0f);
        EXPECT_FALSE(s->HasKey("TotalCoin"));
        EXPECT_TRUE(s->SetInt("TotalCoin", 100));
        EXPECT_TRUE(s->SetInt("TotalCoin", 101));
        EXPECT_TRUE(s->SetFloat("SkillBarValue", 0.1f * 3));
        EXPECT_TRUE(s->SetString("AdsSettings_Key", "{\"interstitial\": 2}"));
        EXPECT_TRUE(s->SetInt("RateUs", 1));
        EXPECT_TRUE(s->DeleteKey("RateUs"));
        // Keys are data, never SQL.
        EXPECT_TRUE(s->SetInt("x'); DROP TABLE settings; --", 7));
        EXPECT_TRUE(s->SetString("emoji \xF0\x9F\x90\xA4", std::string("a\0b", 3)));
        EXPECT_TRUE(s->SetTogether({{"SkillStarCount", 3}, {"Bar", 0.5f}, {"Note", "x"}}));
        EXPECT_EQ(s->GetInt("SkillStarCount"), 3);
    }
    auto s = StoredSettings::Open(file);
    EXPECT_EQ(s->MovedAside(), std::nullopt);
    EXPECT_EQ(s->GetInt("TotalCoin"), 101);
    EXPECT_EQ(s->GetFloat("SkillBarValue"), 0.1f * 3);  // bit for bit
    EXPECT_EQ(s->GetString("AdsSettings_Key"), "{\"interstitial\": 2}");
    EXPECT_FALSE(s->HasKey("RateUs"));
    EXPECT_EQ(s->GetInt("x'); DROP TABLE settings; --"), 7);
    EXPECT_EQ(s->GetString("emoji \xF0\x9F\x90\xA4"), std::string("a\0b", 3));
    EXPECT_EQ(s->GetInt("SkillStarCount"), 3);
    EXPECT_EQ(s->GetFloat("Bar"), 0.5f);
    EXPECT_EQ(s->GetString("Note"), "x");
    // A key of another type reads as the fallback.
    EXPECT_EQ(s->GetInt("SkillBarValue", -1), -1);
    EXPECT_EQ(s->GetString("TotalCoin", "none"), "none");
    EXPECT_TRUE(s->DeleteAll());
    EXPECT_EQ(s->Size(), 0u);
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(StoredSettingsTest, UnreadableStoresAreMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"garbage", [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a')); }},
        {"truncated",
         [](const fs::path& p) {
             {
                 auto s = StoredSettings::Open(p);
                 for (int i = 0; i < 2000; ++i)
                     s->SetString("key" + std::to_string(i), std::string(100, 'v'));
                 s->Save();
             }
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"our mark on another table",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE settings(name TEXT); PRAGMA application_id=1280071499; "
                          "PRAGMA user_version=1",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a schema format SQLite refuses",
         [](const fs::path& p) {
             { StoredSettings::Open(p)->SetInt("TotalCoin", 5); }
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(44);  // the header's schema format number: 1 to 4 are known
             f.write("\0\0\0\x0e", 4);
         }},
        {"a newer version's store, kept for that version",
         [](const fs::path& p) {
             { StoredSettings::Open(p)->SetInt("TotalCoin", 5); }
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"foreign schema",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        fs::path f = d.path / "settings.db";
        c.spoil(f);
        LogCapture log;
        auto s = StoredSettings::Open(f);
        ASSERT_TRUE(s->MovedAside().has_value());
        EXPECT_TRUE(fs::exists(*s->MovedAside()));
        EXPECT_NE(s->MovedAside()->filename().string().find("settings.db.unreadable-"),
                  std::string::npos);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(f.string()), std::string::npos);
        EXPECT_NE(log.Lines()[0].find(s->MovedAside()->string()), std::string::npos);
        EXPECT_EQ(s->Size(), 0u);
        EXPECT_TRUE(s->SetInt("TotalCoin", 100));
        auto again = StoredSettings::Open(f);  // the fresh store is a good one
        EXPECT_EQ(again->GetInt("TotalCoin"), 100);
        EXPECT_EQ(again->MovedAside(), std::nullopt);
    }
}

// A key index out of step with its table (a torn write, a bad copy) sends writes to the wrong
// row: the coin total written over whatever row the index names. It is rebuilt from the table
// at open, the table being what the values were read from.
TEST_F(StoredSettingsTest, AKeyIndexOutOfStepIsRebuiltAndEveryValueKept) {
    {
        auto s = StoredSettings::Open(file);
        s->SetInt("SkillStarCount", 2);
        s->SetInt("TotalCoin", 5);
    }
    std::string bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The table is page 2 and the key index page 3: the table's row is renamed, and the index
    // still sends "TotalCoin" to it.
    size_t at = bytes.find("TotalCoin", 4096);
    ASSERT_LT(at, 2u * 4096);
    bytes[at + 8] = 'm';
    WriteFile(file, bytes);

    LogCapture log;
    {
        auto s = StoredSettings::Open(file);
        EXPECT_EQ(s->MovedAside(), std::nullopt);
        EXPECT_TRUE(log.Contains("index was out of step"));
        EXPECT_EQ(s->GetInt("TotalCoim"), 5);
        EXPECT_TRUE(s->SetInt("TotalCoin", 7));
    }
    auto s = StoredSettings::Open(file);
    EXPECT_EQ(s->GetInt("TotalCoin"), 7);
    EXPECT_EQ(s->GetInt("TotalCoim"), 5);  // not written over
    EXPECT_EQ(s->GetInt("SkillStarCount"), 2);
}

TEST_F(StoredSettingsTest, AStoreThatCannotBeOpenedIsLeftAloneAndKeptInMemory) {
    if (geteuid() == 0) {
        // root ignores permissions: a directory in the file's place cannot be opened either.
        fs::create_directory(file);
    } else {
        WriteFile(file, "");
        fs::permissions(file, fs::perms::none);
    }
    LogCapture log;
    auto s = StoredSettings::Open(file);
    EXPECT_FALSE(s->Persistent());
    EXPECT_EQ(s->MovedAside(), std::nullopt);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(s->SetInt("TotalCoin", 5));  // reported, not pretended
    EXPECT_EQ(s->GetInt("TotalCoin"), 5);     // but the run goes on with it
    EXPECT_TRUE(log.Contains("memory only"));
}

// A store that can be read but not written (its folder read-only, a full disk) shows what it
// holds: a child who sees 100 coins and locked items has lost nothing, but thinks so. Writes
// fail, are said once, and hold for the run; the file is left as it was.
TEST_F(StoredSettingsTest, AStoreThatCannotBeWrittenStillShowsWhatItHolds) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> block, unblock;
        bool needsPermissions;
    } cases[] = {
        {"its write-ahead log cannot be made",
         [](const fs::path& d) { fs::create_directory(d / "settings.db-wal"); },
         [](const fs::path& d) { fs::remove(d / "settings.db-wal"); }, false},
        {"its shared-memory index cannot be made",
         [](const fs::path& d) { fs::create_directory(d / "settings.db-shm"); },
         [](const fs::path& d) { fs::remove(d / "settings.db-shm"); }, false},
        {"a read-only folder",
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); },
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && geteuid() == 0) continue;  // root writes anyway
        TempDir d;
        fs::path f = d.path / "settings.db";
        {
            auto s = StoredSettings::Open(f);
            s->SetInt("TotalCoin", 321);
            s->SetInt("DressMomLock", 1);
            s->SetFloat("SkillBarValue", 0.4f);
        }
        c.block(d.path);
        {
            LogCapture log;
            auto s = StoredSettings::Open(f);
            EXPECT_EQ(s->MovedAside(), std::nullopt);
            EXPECT_EQ(s->GetInt("TotalCoin"), 321);
            EXPECT_EQ(s->GetInt("DressMomLock"), 1);
            EXPECT_FLOAT_EQ(s->GetFloat("SkillBarValue"), 0.4f);
            size_t before = log.Lines().size();
            EXPECT_FALSE(s->SetInt("TotalCoin", 300));
            EXPECT_FALSE(s->SetTogether({{"TotalCoin", 250}, {"DressBabyLock", 1}}));
            EXPECT_FALSE(s->SetInt("TotalCoin", 200));
            EXPECT_EQ(s->GetInt("TotalCoin"), 200);
            EXPECT_EQ(s->GetInt("DressBabyLock"), 1);
            EXPECT_EQ(log.Lines().size(), before + 1) << "a failed write is said once";
        }
        c.unblock(d.path);
        auto s = StoredSettings::Open(f);
        EXPECT_EQ(s->GetInt("TotalCoin"), 321);
        EXPECT_EQ(s->MovedAside(), std::nullopt);
    }
}

// The first start makes the store in one commit: made in steps, a kill between them left a
// table without its marks, which the next start moved aside as unreadable. Each commit is a
// frame of the write-ahead log whose header names the database's size.
TEST_F(StoredSettingsTest, TheFirstStartMakesTheStoreInOneCommit) {
    auto s = StoredSettings::Open(file);
    ASSERT_TRUE(s->Persistent());
    std::ifstream in(fs::path(file.string() + "-wal"), std::ios::binary);
    std::string wal(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(wal.size(), 32u);
    auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(wal[at])) << 24 | uint32_t(uint8_t(wal[at + 1])) << 16 |
               uint32_t(uint8_t(wal[at + 2])) << 8 | uint32_t(uint8_t(wal[at + 3]));
    };
    const size_t page = be32(8);
    int commits = 0;
    for (size_t at = 32; at + 24 + page <= wal.size(); at += 24 + page) commits += be32(at + 4) != 0;
    EXPECT_EQ(commits, 1);
}

// A child process writes increasing values and reports each one after its write returned; it
// is killed at a random moment. Every reported value must be there after reopening.
TEST_F(StoredSettingsTest, AKilledWriterLosesNothingThatWasWritten) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 8; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto folder = DataFolder::Acquire(dir.path);
            if (!folder.folder) _exit(3);
            auto s = StoredSettings::Open(folder.folder->SettingsFile());
            int start = s->GetInt("TotalCoin");
            for (int i = start + 1;; ++i) {
                if (!s->SetInt("TotalCoin", i) || !s->SetFloat("SkillBarValue", i * 0.001f))
                    _exit(4);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(5);
            }
        }
        close(pipeFds[1]);
        // The kill comes at a random moment after the first write returned, however slow the
        // machine is to get the writer going.
        int last = 0, v;
        ASSERT_EQ(read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + rng() % 60));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with " << WEXITSTATUS(status);
        while (read(pipeFds[0], &v, sizeof v) == sizeof v) last = v;
        close(pipeFds[0]);
        ASSERT_GT(last, 0);
        auto folder = DataFolder::Acquire(dir.path);  // the killed writer's lock is gone
        ASSERT_TRUE(folder.folder) << folder.error;
        auto s = StoredSettings::Open(folder.folder->SettingsFile());
        EXPECT_EQ(s->MovedAside(), std::nullopt);
        int stored = s->GetInt("TotalCoin");
        // The write after the last report may or may not have landed; none before it is lost.
        EXPECT_GE(stored, last);
        EXPECT_LE(stored, last + 1);
    }
}

TEST_F(StoredSettingsTest, ASecondProcessOnTheSameDataFolderRefusesToStart) {
    auto held = DataFolder::Acquire(dir.path);
    ASSERT_TRUE(held.folder) << held.error;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    if (child == 0) {
        auto second = DataFolder::Acquire(dir.path);
        std::string msg = second.folder ? "acquired" : second.error;
        (void)!write(pipeFds[1], msg.data(), msg.size());
        _exit(0);
    }
    close(pipeFds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    char buf[512] = {};
    (void)!read(pipeFds[0], buf, sizeof buf - 1);
    close(pipeFds[0]);
    std::string msg = buf;
    EXPECT_NE(msg.find("another Lullwick (process " + std::to_string(getpid()) +
                       ") is using the data folder"),
              std::string::npos)
        << msg;
    held.folder.reset();  // released: now a new start gets it
    EXPECT_TRUE(DataFolder::Acquire(dir.path).folder);
}

TEST_F(StoredSettingsTest, AStaleLockFileDoesNotBlockTheNextStart) {
    WriteFile(dir.path / "lullwick.lock", "999999\n");  // left by a process long gone
    auto folder = DataFolder::Acquire(dir.path);
    ASSERT_TRUE(folder.folder) << folder.error;
}

// The data folder on a nearly full disk: the write-ahead log grew a page a commit until the
// disk was full, and from then on every write was lost, a run keeping 666 of 711 coins while
// showing them all. The log stays small; a write that still finds no room stays in memory
// and goes with the next write or at quit, said once.
TEST_F(StoredSettingsTest, ANearlyFullDiskLosesNothingTheRunShows) {
    test::SmallDisk disk(dir.path / "small", 1 << 20);
    ASSERT_TRUE(disk.Mounted()) << disk.error;
    const fs::path store = dir.path / "small" / "settings.db";
    {
        auto s = StoredSettings::Open(store);
        for (int i = 0; i < 40; ++i) s->SetString("Lock" + std::to_string(i), "open");
        s->SetInt("TotalCoin", 100);
    }
    disk.Fill(64 << 10);
    LogCapture log;
    int coins = 100, stars = 0;
    float bar = 0;
    {
        auto s = StoredSettings::Open(store);
        ASSERT_TRUE(s->Persistent());
        for (int play = 0; play < 40; ++play) {
            for (int coin = 0; coin < 26; ++coin) EXPECT_TRUE(s->SetInt("TotalCoin", ++coins));
            bar += 0.25f;
            if (bar >= 1) {
                bar = 0;
                EXPECT_TRUE(s->SetTogether({{"SkillStarCount", ++stars}, {"SkillBarValue", bar}}));
            } else {
                EXPECT_TRUE(s->SetFloat("SkillBarValue", bar));
            }
        }
        EXPECT_FALSE(log.Contains("failed")) << "64 KB free is room enough";

        // No room at all: the writes hold in memory, are said once, and go with the next write
        // once there is room again; what is still unwritten at quit goes then.
        disk.Fill(0, "filler2");
        EXPECT_FALSE(s->SetString("Diary", std::string(8000, 'd')));
        for (int coin = 0; coin < 30; ++coin) s->SetInt("TotalCoin", ++coins);
        s->SetTogether({{"SkillStarCount", ++stars}, {"SkillBarValue", 0.5f}});
        EXPECT_EQ(s->GetInt("TotalCoin"), coins);
        EXPECT_EQ(log.Count("stored settings:"), 1u) << "said once";
        fs::remove(dir.path / "small" / "filler2");
        EXPECT_TRUE(s->SetString("Name", "Lulu"));
        EXPECT_EQ(StoredSettings::Open(store)->GetInt("TotalCoin"), coins);
        fs::remove(dir.path / "small" / "filler");  // room for more than the log could hold
        disk.Fill(0, "filler3");
        EXPECT_FALSE(s->SetString("Diary", std::string(100000, 'e')));
        for (int coin = 0; coin < 5; ++coin) s->SetInt("TotalCoin", ++coins);
        fs::remove(dir.path / "small" / "filler3");
    }
    auto again = StoredSettings::Open(store);
    EXPECT_EQ(again->GetInt("TotalCoin"), coins);
    EXPECT_EQ(again->GetInt("SkillStarCount"), stars);
    EXPECT_FLOAT_EQ(again->GetFloat("SkillBarValue"), 0.5f);
    EXPECT_EQ(again->GetString("Name"), "Lulu");
    EXPECT_TRUE(again->GetString("Diary") == std::string(100000, 'e'));
    EXPECT_EQ(again->GetString("Lock39"), "open");
}

// Every file of the data folder the game opens must be a file of its own: a link under the
// lock's name had the store it pointed at overwritten with a pid, and a FIFO under any of
// these names hung every start.
TEST_F(StoredSettingsTest, LinksAndFifosInTheDataFolderAreRefusedAndNothingBlocks) {
    {
        auto s = StoredSettings::Open(file);
        ASSERT_TRUE(s->SetInt("TotalCoin", 555));
    }
    const auto before = fs::file_size(file);
    fs::create_symlink(file, dir.path / "lullwick.lock");
    auto linked = DataFolder::Acquire(dir.path);
    EXPECT_FALSE(linked.folder);
    EXPECT_NE(linked.error.find("lullwick.lock is a symbolic link"), std::string::npos) << linked.error;
    EXPECT_EQ(fs::file_size(file), before);
    EXPECT_EQ(StoredSettings::Open(file)->GetInt("TotalCoin"), 555);
    fs::remove(dir.path / "lullwick.lock");
    {
        test::FifoGuard fifo(dir.path / "lullwick.lock");
        ASSERT_TRUE(fifo.Made());
        auto piped = DataFolder::Acquire(dir.path);
        EXPECT_FALSE(fifo.Blocked());
        EXPECT_FALSE(piped.folder);
        EXPECT_NE(piped.error.find("is not a regular file"), std::string::npos) << piped.error;
    }
    fs::remove(dir.path / "lullwick.lock");

    // The store and its side files: changes kept in memory for the run, the thing in the way
    // untouched; with the main file sound, what it holds still shows.
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        SCOPED_TRACE(name);
        TempDir other;
        fs::path store = other.path / "settings.db";
        if (name != std::string("settings.db")) fs::copy_file(file, store);
        LogCapture log;
        {
            test::FifoGuard fifo(other.path / name);
            ASSERT_TRUE(fifo.Made());
            auto s = StoredSettings::Open(store);
            EXPECT_FALSE(fifo.Blocked());
            EXPECT_FALSE(s->Persistent());
            EXPECT_FALSE(s->MovedAside());
            EXPECT_EQ(s->GetInt("TotalCoin"), name == std::string("settings.db") ? 0 : 555);
            EXPECT_TRUE(log.Contains("is not a regular file"));
        }
        EXPECT_TRUE(fs::is_fifo(other.path / name));
    }
    TempDir other;
    fs::create_symlink(file, other.path / "settings.db");
    auto s = StoredSettings::Open(other.path / "settings.db");
    EXPECT_FALSE(s->Persistent());
    EXPECT_FALSE(s->SetInt("TotalCoin", 1));
    EXPECT_EQ(StoredSettings::Open(file)->GetInt("TotalCoin"), 555);
}

// A killed run leaves temporaries and damaged stores behind: taking the folder removes the
// temporaries, and of the stores moved aside the newest three stay.
TEST_F(StoredSettingsTest, TakingTheFolderClearsWhatKilledRunsLeft) {
    WriteFile(dir.path / ".icons.json.4194999-0.tmp", std::string(300000, 'x'));
    WriteFile(dir.path / "icons.json", "[]");
    auto folder = DataFolder::Acquire(dir.path);
    ASSERT_TRUE(folder.folder) << folder.error;
    EXPECT_FALSE(fs::exists(dir.path / ".icons.json.4194999-0.tmp"));
    EXPECT_TRUE(fs::exists(dir.path / "icons.json"));

    for (const char* stamp : {"20260101-000000", "20260102-000000", "20260102-000000-1",
                              "20260102-000000-2", "20260102-000000-10"}) {
        WriteFile(dir.path / (std::string("settings.db.unreadable-") + stamp), "old");
        WriteFile(dir.path / (std::string("settings.db.unreadable-") + stamp + "-wal"), "old");
    }
    WriteFile(file, std::string(5000, '\x5a'));
    auto s = StoredSettings::Open(file);
    ASSERT_TRUE(s->MovedAside());
    std::set<std::string> aside;
    for (auto& e : fs::directory_iterator(dir.path)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("settings.db.unreadable-")) aside.insert(name);
    }
    const std::string newest = s->MovedAside()->filename().string();
    EXPECT_EQ(aside, (std::set<std::string>{newest, "settings.db.unreadable-20260102-000000-10",
                                            "settings.db.unreadable-20260102-000000-10-wal",
                                            "settings.db.unreadable-20260102-000000-2",
                                            "settings.db.unreadable-20260102-000000-2-wal"}));
}

}  // namespace
}  // namespace lullwick
