/*
 * Checks how command lines become run options, how unused component types are found, and how
 * forced reachability and game settings answer. Valid command lines are compared field by field,
 * and bad ones by the text of the exception they raise. The type search runs over a small
 * temporary content tree, after the types have been registered. No state passes from one test to
 * another through a shared fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Modules.h"
#include "Runner.h"
#include "support/ContentFixture.h"
#include "engine/object/Services.h"

namespace lullwick::test {
namespace {

using ::testing::HasSubstr;

RunOptions Parse(std::vector<const char*> args) {
    // ParseArgs gets an argv-style array, so a program name goes in at index 0. The vector is a
    // by-value copy, so the caller's list stays as it was.
    args.insert(args.begin(), "lullwick");
    return ParseArgs(static_cast<int>(args.size()), args.data());
}

TEST(RunnerArgs, EveryFlagIsRead) {
    RunOptions o = Parse({"--headless", "--scene", "MainMenu", "--data-dir", "/tmp/d", "--seed", "42",
                          "--script", "s.txt", "--seconds", "2.5", "--screenshot", "a.png", "--log",
                          "l.txt", "--offline", "--setting", "AdmobFill=0", "--setting", "Url=http://x/?a=b",
                          "--remote-config", "ads.json", "--content", "c"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.logFile, "l.txt");
    // online is an optional: comparing it with false passes only if --offline set it, as an empty
    // optional does not equal false.
    EXPECT_EQ(o.online, false);
    // An assertion, because the next lines index the second entry.
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[1].first, "Url");
    EXPECT_EQ(o.settings[1].second, "http://x/?a=b");  // only the first '=' splits
    EXPECT_EQ(o.remoteConfig, "ads.json");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(Parse({"--online"}).online, true);
    EXPECT_FALSE(Parse({}).online.has_value());
    EXPECT_TRUE(Parse({"--check-content"}).checkContent);
    EXPECT_TRUE(Parse({"--check-content", "--unused"}).listUnused);
}

TEST(RunnerArgs, BadCommandLinesSayWhy) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--seed", "-3"}, "not a seed: -3"},
        {{"--seed", "many"}, "not a seed: many"},
        {{"--seconds", "soon"}, "not a time in seconds: soon"},
        {{"--setting", "NoEquals"}, "--setting wants NAME=VALUE"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--unused"}, "--unused goes with --check-content"},
    };
    for (auto& [args, message] : cases) {
        try {
            Parse(args);
            // Reached only when Parse accepted the bad line; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

// A type counts as used when a scene names it, a template names it (also inside an override),
// or code adds it; a file that does not parse hides nothing.
TEST(UnusedTypes, LeavesOutWhatContentNamesOrCodeAdds) {
    RegisterAllTypes();
    TempContent dir({{"scenes/A.json", R"({"objects": [{"name": "A", "components": [{"type": "CoinHandler"}]}]})"},
                     {"templates/T.json", R"({"name": "T", "children": [{"use": "X", "set": {"Y": {"add": [{"type": "PopUpHandler"}]}}}]})"},
                     {"scenes/Broken.json", R"({"objects": [{"type": "LevelCompleteManager")"}});
    const auto unused = UnusedTypes(dir.Root());
    auto listed = [&](const char* t) { return std::find(unused.begin(), unused.end(), t) != unused.end(); };
    EXPECT_FALSE(listed("CoinHandler"));
    EXPECT_FALSE(listed("PopUpHandler"));
    EXPECT_FALSE(listed("jellyeffect"));  // only ever added by code
    // Named only in Broken.json, whose brackets are never closed, so that mention does not count
    // as a use.
    EXPECT_TRUE(listed("LevelCompleteManager"));
    EXPECT_TRUE(listed("TaskBarHandler"));
    EXPECT_TRUE(std::is_sorted(unused.begin(), unused.end()));
}

TEST(Reachability, ForcedOnOrOffWinsOverTheSystem) {
    Services services;
    services.ForceReachability(true);
    EXPECT_TRUE(services.InternetReachable());
    services.ForceReachability(false);
    EXPECT_FALSE(services.InternetReachable());
    services.SetGameSetting("AdmobFill", "0");
    EXPECT_EQ(services.GameSetting("AdmobFill", "1"), "0");
    // A name that was not set gives back the fallback passed in, while AdmobFill above ignores its
    // fallback "1".
    EXPECT_EQ(services.GameSetting("Other", "1"), "1");
}

}  // namespace
}  // namespace lullwick::test
