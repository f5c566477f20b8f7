// Every kind of file the game reads, damaged one at a time in a copy of the real content or
// data folder: the game says clearly what it refused, goes on with the defaults or the last
// good state, and keeps every value a child earned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/store/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kContent = LULLWICK_GAME_CONTENT_DIR;
constexpr const char* kGoodAdsSettings =
    R"({"ShowInternetPopup":true,"ShowMediationOn2GB":false,"AppOpenAfterXInterstitials":2,)"
    R"("AppOpenAfterXRewarded":3,"NextInterstitialDelay":25})";

void Write(const fs::path& file, const std::string& bytes) {
    fs::remove(file);  // a link into the real content: replaced, never written through
    std::ofstream(file, std::ios::binary) << bytes;
}

// The promotion tile's cache as a visit leaves it (one app, its icon), with showAds on, so the
// next launch reads it; `descriptor` and `icon` in place of the good ones when given.
void PromotionCache(const fs::path& data, const std::string& descriptor, const std::string& icon) {
    StoredSettings::Open(data / "settings.db")->SetString("showAds", "true");
    Write(data / "SelfCrossPromo.json",
          !descriptor.empty() ? descriptor
                              : R"({"Version": 1, "AppsList-Android": [{"AppTitle": "Farm", )"
                                R"("IconUrl": "http://127.0.0.1:9/farm.png", "Id": "org.pelm.farm"}]})");
    Write(data / "SelfCrossPromo_0.png", !icon.empty() ? icon : ReadText(kContent / "art/star.png"));
}
// Offline, so only the cache is read; the address is never asked.
const std::vector<std::string> kPromoArgs = {"--offline", "--setting", "CrossPromoUrl=http://127.0.0.1:9/apps.json",
                                             "--seconds", "10"};

// The first `keep` bytes of the real file, as a download or a copy cut short leaves it.
void Truncate(const fs::path& file, size_t keep) {
    std::string bytes = ReadText(file).substr(0, keep);
    Write(file, bytes);
}

struct Case {
    const char* name;
    // Damages the copy of the content folder or the seeded data folder.
    std::function<void(const fs::path& content, const fs::path& data)> damage;
    std::vector<std::string> args;
    int status;           // how the game must end
    const char* message;  // what it must say
    bool storeKept;       // the seeded values must all be there afterwards
};

class BadInput : public ::testing::Test {
  protected:
    BadInput() {
        Log::SetStderr(false);
        char tmpl[] = "/tmp/lullwick-bad-input-XXXXXX";
        root_ = mkdtemp(tmpl);
    }
    ~BadInput() override { fs::remove_all(root_); }

    // A folder of links to the real content, and a data folder with a child's progress in it.
    void Prepare(const fs::path& content, const fs::path& data) {
        for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
            fs::path copy = content / fs::relative(entry.path(), kContent);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_directories(copy.parent_path());
                fs::create_symlink(entry.path(), copy);
            }
        }
        auto folder = DataFolder::Acquire(data);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        store->SetInt("TotalCoin", 321);
        store->SetInt("SkillStarCount", 2);
        store->SetFloat("SkillBarValue", 0.4f);
        store->SetInt("DressMomLock", 1);
        store->SetInt("PrivacyPolicy", 1);  // the ad networks start with the main menu
        store->SetString("AdsSettings_Key", kGoodAdsSettings);
    }

    void ExpectProgressKept(const fs::path& data, bool adsSettingsKept) {
        auto folder = DataFolder::Acquire(data);
        ASSERT_TRUE(folder.folder) << folder.error;
        auto store = StoredSettings::Open(folder.folder->SettingsFile());
        EXPECT_EQ(store->MovedAside(), std::nullopt);
        EXPECT_EQ(store->GetInt("TotalCoin"), 321);
        EXPECT_EQ(store->GetInt("SkillStarCount"), 2);
        EXPECT_FLOAT_EQ(store->GetFloat("SkillBarValue"), 0.4f);
        EXPECT_EQ(store->GetInt("DressMomLock"), 1);
        if (adsSettingsKept) {
            EXPECT_EQ(store->GetString("AdsSettings_Key"), kGoodAdsSettings);
        }
    }

    fs::path root_;
};

TEST_F(BadInput, EveryFileTheGameReadsMayBeDamaged) {
    const std::string remote = (root_ / "remote-config.json").string();
    const Case cases[] = {
        {"a scene cut short: the splash stays on screen",
         [](auto& content, auto&) { Truncate(content / "scenes/MainMenu.json", 3000); },
         {"--seconds", "12"}, 0, "Scene 'MainMenu' cannot be loaded: scenes/MainMenu.json: not valid JSON",
         true},
        {"a template with a field of the wrong type: the bath goes on without rising bubbles",
         [](auto& content, auto&) {
             Write(content / "templates/BathBubble.json",
                   R"({"name": "BathBubble", "components": [{"type": "SpriteRenderer", "sortingOrder": "front"}]})");
         },
         {"--scene", "BabyBath", "--seconds", "8"}, 0, "templates/BathBubble.json", true},
        {"the build list cut short: nothing to play, said before the store is touched",
         [](auto& content, auto&) { Truncate(content / "build.json", 20); },
         {"--seconds", "1"}, 2, "build.json: not valid JSON", true},
        {"a picture cut short: drawn as nothing",
         [](auto& content, auto&) { Truncate(content / "art/baby.png", 200); },
         {"--scene", "BabyBath", "--seconds", "1", "--screenshot", (root_ / "shot.png").string()},
         0, "picture 'baby.png' cannot be drawn", true},
        {"the font cut short: the texts are not drawn",
         [](auto& content, auto&) { Truncate(content / "fonts/Comfortaa-Bold.ttf", 500); },
         {"--scene", "MainMenu", "--seconds", "1", "--screenshot", (root_ / "menu.png").string()},
         0, "fonts/Comfortaa-Bold.ttf cannot be opened", true},
        {"a sound cut short: it stays silent",
         [](auto& content, auto&) { Truncate(content / "audio/music.ogg", 300); },
         {"--seconds", "2"}, 0, "sound clip 'music.ogg' cannot be read", true},
        {"a remote configuration that is not JSON: the stored ad settings stay",
         [remote](auto&, auto&) { Write(remote, R"({"AdsSettings": {"NextInterstitialDelay": )"); },
         {"--online", "--remote-config", remote, "--seconds", "10"}, 0,
         "remote configuration not used: the answer is not a JSON object", true},
        {"stored ad settings that are not JSON: the defaults are stored again",
         [](auto&, auto& data) {
             StoredSettings::Open(data / "settings.db")->SetString("AdsSettings_Key", "{\"Next");
         },
         {"--seconds", "10"}, 0, "the stored ad settings are refused (not JSON)", false},
        {"the promotion tile's descriptor damaged: refused, fetched again when online",
         [](auto&, auto& data) { PromotionCache(data, "{\"Version\": 1, \"AppsList-Android\": [{\"Ap", ""); },
         kPromoArgs, 0, "SelfCrossPromo: the cached descriptor is refused (not JSON", true},
        {"the promotion tile's icon cut short: not shown, fetched again when online",
         [](auto&, auto& data) { PromotionCache(data, "", ReadText(kContent / "art/star.png").substr(0, 300)); },
         kPromoArgs, 0, "SelfCrossPromo: the stored icon SelfCrossPromo_0.png cannot be shown", true},
        {"a store that cannot be written (here its write-ahead log cannot be made): the child "
         "still sees the progress it holds",
         [](auto&, auto& data) { fs::create_directory(data / "settings.db-wal"); },
         {"--scene", "SelectionScene", "--seconds", "2"}, 0,
         "cannot be written (SELECT count(*) FROM sqlite_master: unable to open database file); "
         "this run shows the 6 values they hold",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = root_ / std::to_string(&c - cases);
        fs::path content = dir / "content", data = dir / "data";
        Prepare(content, data);
        c.damage(content, data);
        std::vector<std::string> args = {"--headless", "--seed", "1", "--setting", "DevMode=1",
                                         "--content", content.string(), "--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        int status = RunGame(args, dir / "output.txt");
        std::string output = ReadText(dir / "output.txt");
        EXPECT_EQ(status, c.status) << output;
        EXPECT_THAT(output, HasSubstr(c.message));
        if (c.status == 0) {
            EXPECT_THAT(output, HasSubstr("lullwick stopped after"));  // it ran to the end
        }
        ExpectProgressKept(data, c.storeKept);
    }
}

// Only a regular file is read as a script or a remote configuration: a FIFO blocked before the
// first frame (deaf to SIGTERM) and a directory passed as an empty script.
TEST_F(BadInput, WhatIsNotARegularFileIsRefused) {
    const fs::path fifo = root_ / "fifo", folder = root_ / "folder";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directories(folder);
    const struct {
        const char* option;
        fs::path path;
    } cases[] = {{"--remote-config", fifo}, {"--remote-config", folder},
                 {"--script", fifo},        {"--script", folder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.path.string());
        int status = RunGame({"--headless", "--seed", "1", "--data-dir", (root_ / "data").string(),
                              "--seconds", "1", c.option, c.path.string()},
                             root_ / "output.txt");
        std::string output = ReadText(root_ / "output.txt");
        EXPECT_EQ(status, 2) << output;
        EXPECT_THAT(output, HasSubstr("not a regular file"));
    }
}

// A script ended by SIGTERM says so, not that a window was closed.
TEST_F(BadInput, ASignalThatEndsAScriptIsNamed) {
    const fs::path script = root_ / "long.txt", log = root_ / "signal.log";
    std::ofstream(script) << "wait 1000000\n";
    pid_t pid = SpawnGame({"--headless", "--data-dir", (root_ / "data").string(), "--log",
                           log.string(), "--script", script.string()},
                          root_ / "output.txt");
    ASSERT_GT(pid, 0);
    while (ReadText(log).find("lullwick started") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string output = ReadText(root_ / "output.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_THAT(output, HasSubstr("long.txt:1: wait 1000000: the game was stopped by SIGTERM"));
}

// The store itself cut short: it is moved aside whole (so nothing is destroyed), the game
// starts from empty settings and saves again from then on.
TEST_F(BadInput, ADamagedStoreIsKeptAsideAndTheGameStartsAfresh) {
    fs::path content = root_ / "content", data = root_ / "data";
    Prepare(content, data);
    fs::path file = data / "settings.db";
    {
        auto store = StoredSettings::Open(file);
        store->Save();  // everything in the main file, so the cut loses pages
    }
    fs::remove(data / "settings.db-wal");
    fs::remove(data / "settings.db-shm");
    Truncate(file, 5000);
    const std::string damaged = ReadText(file);
    int status = RunGame({"--headless", "--seed", "1", "--setting", "DevMode=1", "--content",
                          content.string(), "--data-dir", data.string(), "--scene",
                          "SelectionScene", "--seconds", "2"},
                         root_ / "output.txt");
    std::string output = ReadText(root_ / "output.txt");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("were unreadable"));
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().starts_with("settings.db.unreadable-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), damaged);
    auto store = StoredSettings::Open(file);
    EXPECT_EQ(store->MovedAside(), std::nullopt);
    EXPECT_EQ(store->GetInt("TotalCoin"), 100);  // a new wallet, saved by the selection screen
}

}  // namespace
}  // namespace lullwick::test
