// The promotion tile as a family meets it: four launches of the real game on one data folder,
// with the remote settings saying "showAds" is true and the descriptor address at a loopback
// server. The first launch (the policy accepted in it) fetches nothing; the second fetches in
// the splash and shows the tile, whose button asks the grown-up's question before the store
// page opens; the third, offline, shows the tile from the cache; the fourth is served garbage
// and leaves the cache as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/base/Log.h"
#include "support/PromoServer.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::map<std::string, std::string> CacheFiles(const fs::path& data) {
    std::map<std::string, std::string> all;
    for (auto& f : fs::directory_iterator(data)) {
        std::string name = f.path().filename().string();
        if (name.starts_with("SelfCrossPromo")) all[name] = ReadFile(f.path());
    }
    return all;
}

class CrossPromoLaunches : public ::testing::Test {
  protected:
    CrossPromoLaunches() {
        Log::SetStderr(false);
        char tmpl[] = "/tmp/lullwick-promo-launches-XXXXXX";
        root = mkdtemp(tmpl);
        std::ofstream(root / "remote.json") << R"({"showAds": true})";
    }
    // A failed run keeps its folder: the outputs, the screenshot and its difference.
    ~CrossPromoLaunches() override {
        if (!HasFailure()) fs::remove_all(root);
    }

    // One launch with a script; its output.
    std::string Launch(const char* name, const std::string& script, std::vector<std::string> extra) {
        fs::path file = root / (std::string(name) + ".txt");
        std::ofstream(file) << script;
        std::vector<std::string> args = {"--headless", "--seed", "1", "--setting", "DevMode=1",
                                         "--data-dir", (root / "data").string(),
                                         "--remote-config", (root / "remote.json").string(),
                                         "--setting", "CrossPromoUrl=" + server.Url("/promo/apps.json"),
                                         "--script", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        int status = RunGame(args, root / (std::string(name) + ".out"));
        std::string output = ReadText(root / (std::string(name) + ".out"));
        EXPECT_EQ(status, 0) << name << ":\n" << output;
        return output;
    }

    fs::path root;
    PromoServer server;
};

TEST_F(CrossPromoLaunches, FromTheSecondLaunchTheTileShowsOnlineOrOfflineAndAsksAGrownUp) {
    const std::string v1 = server.Fixture("descriptor-v1.json");
    server.Put("/promo/apps.json", v1);

    // 1: the first launch; a grown-up accepts the policy, the remote settings bring showAds.
    std::string first = Launch("first", R"(until scene MainMenu 12
wait 0.2
tap Accept
until active field:GrownUpGate._RightAnswer 2
tap field:GrownUpGate._RightAnswer
tap field:GrownUpGate._RightAnswer
wait 6
expect pref PrivacyPolicy 1
expect pref showAds "true"
expect inactive path:Canvas/CrossPromo/PromoWindow
)", {"--online"});
    EXPECT_THAT(first, HasSubstr("SelfCrossPromo: the privacy policy is not accepted yet"));
    EXPECT_TRUE(server.Asked().empty()) << "nothing may leave before the policy is accepted";

    // 2: fetched in the splash; the menu shows the tile, its button asks the grown-up first.
    std::string second = Launch("second", R"(until scene MainMenu 12
until active path:Canvas/CrossPromo/PromoWindow 2
tap path:Canvas/CrossPromo/PromoWindow/OkBtn
expect active GrownUpGate
until active field:GrownUpGate._RightAnswer 2
tap field:GrownUpGate._RightAnswer
tap field:GrownUpGate._RightAnswer
wait 0.5
)", {"--online"});
    size_t fetched = second.find("SelfCrossPromo: First time file load");
    ASSERT_NE(fetched, std::string::npos) << second;
    EXPECT_LT(fetched, second.find("Loaded scene 'MainMenu'")) << "the splash fetches";
    std::smatch link;
    ASSERT_TRUE(std::regex_search(second, link,
                                  std::regex(R"(open link: https://play\.google\.com/store/apps/details\?id=([\w.]+))")))
        << second;
    EXPECT_THAT(link[1].str(), ::testing::AnyOf("org.pelm.moonnights", "org.pelm.starpainter", "org.pelm.hughearts"));
    EXPECT_EQ(ReadFile(root / "data/SelfCrossPromo.json"), v1);
    const auto cache = CacheFiles(root / "data");
    EXPECT_EQ(cache.size(), 4u);  // the descriptor and three icons

    // 3: offline, from the cache; the seed fixes the app picked.
    server.Forget();
    Launch("offline", R"(until scene MainMenu 12
until active path:Canvas/CrossPromo/PromoWindow 2
wait 1
)", {"--offline", "--screenshot", (root / "offline.png").string()});
    EXPECT_TRUE(server.Asked().empty());
    const std::string diff = std::string(LULLWICK_IMAGE_DIFF) + " " + LULLWICK_TESTS_DIR + "/golden/cross_promo.png " +
                             (root / "offline.png").string() + " 0.005 " + (root / "diff.png").string();
    EXPECT_EQ(std::system(diff.c_str()), 0) << "see " << (root / "offline.png") << " and " << (root / "diff.png");

    // 4: garbage served: logged, the cache untouched, the tile still there.
    server.Put("/promo/apps.json", "{\"Version\": 99, \"AppsList-Android\": [\x01");
    std::string garbage = Launch("garbage", R"(until scene MainMenu 12
until active path:Canvas/CrossPromo/PromoWindow 2
)", {"--online"});
    EXPECT_THAT(garbage, HasSubstr("SelfCrossPromo: Error parsing downloaded descriptor file"));
    EXPECT_EQ(CacheFiles(root / "data"), cache);
}

}  // namespace
}  // namespace lullwick::test
