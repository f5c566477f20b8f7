// The promotion tile against a real web server on the loopback interface: what it downloads,
// what it keeps in the data folder and what it shows, launch after launch on one folder, and
// every kind of hostile answer refused with the cache left byte for byte as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/content/Fields.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsKeys.h"
#include "game/ads/AdsWorld.h"
#include "game/ads/SelfCrossPromotionHandler.h"
#include "game/base/GrownUpGate.h"
#include "support/PromoServer.h"

namespace lullwick::test {
namespace {

namespace fs = std::filesystem;
using Handler = SelfCrossPromotionHandler;
using ::testing::HasSubstr;

constexpr const char* kOurs = "org.lullwick.babycare";

uint32_t Crc(const std::string& bytes) {
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string Be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG signature and a well-formed header that claims `w` x `h`, and nothing after it.
std::string PngHeaderOnly(uint32_t w, uint32_t h) {
    std::string ihdr = "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc(ihdr));
}

std::string WithVersion(std::string text, int version) {
    size_t at = text.find("\"Version\": 1");
    return text.replace(at, 12, "\"Version\": " + std::to_string(version));
}

// One launch of the menu on a data folder: the ad service, the stored switches a grown-up and
// the remote settings left, and the tile of the real template.
struct Launch {
    struct Options {
        bool online = true;
        bool privacy = true;
        std::string showAds = "true";
        bool adService = true;
        uint64_t seed = 1;
        bool settle = true;  // run until the downloads and the pick are over
    };
    Launch(const fs::path& data, const std::string& url) : Launch(data, url, Options{}) {}
    Launch(const fs::path& data, const std::string& url, Options o) {
        Engine& e = w.E();
        e.GetRandom().Seed(o.seed);
        e.SetActiveScene(e.CreateScene("MainMenu"));
        e.GetServices().SetFolders(data.string(), "");
        e.GetServices().ForceReachability(o.online);
        if (!url.empty()) e.GetServices().SetGameSetting("CrossPromoUrl", url);
        if (o.privacy) w.Settings().SetInt(keys::PrivacyPolicy, 1);
        w.Settings().SetString(keys::ShowAds, o.showAds);
        if (o.adService) MakeAdService(e);
        canvas = &e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        Visit(o.settle);
    }
    // The tile made anew, as a later scene of the same run brings it.
    void Visit(bool settle = true) {
        if (tile) w.E().Destroy(*tile);
        tile = &w.E().Instantiate(TemplateRef{"CrossPromo"}, canvas);
        handler = tile->GetComponent<Handler>();
        if (settle) Settle();
        else w.E().Frame();
    }
    // Frames until the tile's downloads and its pick are over.
    void Settle() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        w.E().Frame();
        while (handler->RunningSequences() > 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            w.E().Frame();
        }
        ASSERT_EQ(handler->RunningSequences(), 0u) << "the tile never settled";
    }
    bool Showing() const { return handler->Showing(); }
    GameWorld w;
    GameObject* canvas = nullptr;
    GameObject* tile = nullptr;
    Handler* handler = nullptr;
};

class CrossPromo : public ::testing::Test {
  protected:
    CrossPromo() {
        char tmpl[] = "/tmp/lullwick-promo-XXXXXX";
        data = mkdtemp(tmpl);
    }
    ~CrossPromo() override { fs::remove_all(data); }
    // Every file of the cache and its bytes.
    std::map<std::string, std::string> Cache() const {
        std::map<std::string, std::string> all;
        for (auto& f : fs::directory_iterator(data)) all[f.path().filename().string()] = ReadFile(f.path());
        return all;
    }
    std::string Icon(size_t i) const { return ReadFile(data / Handler::IconFile(i)); }
    bool HasIcon(size_t i) const { return fs::exists(data / Handler::IconFile(i)); }
    size_t IconsAsked() {
        size_t n = 0;
        for (auto& p : server.Asked()) n += p.starts_with("/icons/");
        return n;
    }
    void Serve(const std::string& text) { server.Put("/promo/apps.json", text); }
    std::string Url() const { return server.Url("/promo/apps.json"); }

    fs::path data;
    PromoServer server;
};

TEST_F(CrossPromo, AFirstLoadCachesTheDescriptorAndIconsAndShowsAnAppNotOurs) {
    const std::string v1 = server.Fixture("descriptor-v1.json");
    Serve(v1);
    Launch l(data, Url());
    ASSERT_TRUE(l.Showing());
    EXPECT_EQ(ReadFile(data / "SelfCrossPromo.json"), v1);  // byte for byte
    EXPECT_EQ(Icon(0), server.Get("/icons/moon.png"));
    EXPECT_EQ(Icon(1), server.Get("/icons/star.png"));
    EXPECT_EQ(Icon(2), server.Get("/icons/heart.png"));
    EXPECT_FALSE(HasIcon(3));
    EXPECT_THAT(server.Asked(), ::testing::Not(::testing::Contains("/icons/ours.png")));
    EXPECT_THAT(l.handler->id, ::testing::AnyOf("org.pelm.moonnights", "org.pelm.starpainter", "org.pelm.hughearts"));
    const Image& icon = *l.handler->PromoImage.Get();
    ASSERT_TRUE(icon.runtimeSprite);
    EXPECT_EQ(icon.runtimeSprite->rect.width, 256);
    // Round corners: the corner pixel is see-through, the middle opaque.
    EXPECT_EQ(icon.runtimeSprite->texture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(icon.runtimeSprite->texture->GetPixel(128, 128).a, 255);
}

// Launch after launch on one folder: the same version changes nothing, a newer one with fewer
// apps deletes the surplus and fetches every icon again, a lower one is never taken; a second
// visit in a run asks the server nothing; offline the cache shows.
TEST_F(CrossPromo, VersionsVisitsAndOffline) {
    Serve(server.Fixture("descriptor-v1.json"));
    { Launch l(data, Url()); }
    const auto first = Cache();
    server.Forget();
    {
        Launch same(data, Url());
        EXPECT_TRUE(same.w.log.Contains("SelfCrossPromo: Downloaded version is not new."));
        EXPECT_TRUE(same.Showing());
        EXPECT_EQ(IconsAsked(), 0u);
        server.Forget();
        same.Visit();  // the next scene of the run
        EXPECT_TRUE(same.Showing());
        EXPECT_TRUE(server.Asked().empty()) << "a second pass of the run asks nothing";
    }
    EXPECT_EQ(Cache(), first);
    {
        Launch offline(data, Url(), {.online = false});
        EXPECT_TRUE(offline.Showing());
        EXPECT_TRUE(server.Asked().size() == 0u);
    }
    const std::string v2 = server.Fixture("descriptor-v2.json");
    Serve(v2);
    server.Forget();
    {
        Launch newer(data, Url());
        EXPECT_TRUE(newer.Showing());
        EXPECT_EQ(newer.handler->id, "org.pelm.hughearts2");
        EXPECT_EQ(IconsAsked(), 1u);
    }
    EXPECT_EQ(ReadFile(data / "SelfCrossPromo.json"), v2);
    EXPECT_EQ(Icon(0), server.Get("/icons/heart.png"));
    EXPECT_FALSE(HasIcon(1));
    EXPECT_FALSE(HasIcon(2));
    const auto second = Cache();
    Serve(server.Fixture("descriptor-v1.json"));  // a lower version
    {
        Launch lower(data, Url());
        EXPECT_TRUE(lower.w.log.Contains("SelfCrossPromo: Downloaded version is not new."));
    }
    EXPECT_EQ(Cache(), second);
}

// Nothing shows without an app to promote that has its icon: only our own app, an empty list,
// or a newer list whose icon fails (the old icon under that index is gone, so the tile never
// shows one app and leads to another). An app whose icon failed is never picked.
TEST_F(CrossPromo, NoAppWithAStoredIconHidesTheTile) {
    Serve(server.Descriptor(R"({"Version": 1, "AppsList-Android": [
        {"AppTitle": "Lullwick", "IconUrl": "{server}/icons/ours.png", "Id": "org.lullwick.babycare"}]})"));
    {
        Launch ours(data, Url());
        EXPECT_FALSE(ours.Showing());
        EXPECT_TRUE(ours.w.log.Contains("SelfCrossPromo: no app to promote"));
        EXPECT_TRUE(ours.handler->id.empty());
    }
    Serve(R"({"Version": 2, "AppsList-Android": []})");
    {
        Launch none(data, Url());
        EXPECT_FALSE(none.Showing());
    }
    Serve(WithVersion(server.Fixture("descriptor-v1.json"), 3));
    { Launch l(data, Url()); ASSERT_TRUE(l.Showing()); }
    Serve(server.Descriptor(R"({"Version": 4, "AppsList-Android": [
        {"AppTitle": "Gone", "IconUrl": "{server}/icons/missing.png", "Id": "org.pelm.gone"}]})"));
    {
        Launch failed(data, Url());
        EXPECT_TRUE(failed.w.log.Contains("SelfCrossPromo: Failded to load image"));
        EXPECT_FALSE(HasIcon(0)) << "the old app's icon must not stay under the new app's index";
        EXPECT_FALSE(failed.Showing());
        failed.handler->OpenPromotedApp();  // a button of the hidden tile leads nowhere
        failed.w.E().Frame();
        EXPECT_EQ(failed.w.E().FindObjectOfType<GrownUpGate>(), nullptr);
    }
    fs::remove_all(data);
    fs::create_directories(data);
    std::string v1 = server.Fixture("descriptor-v1.json");
    server.Put("/icons/moon.png", "not a picture");
    Serve(v1);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Launch l(data, Url(), {.seed = seed});
        ASSERT_TRUE(l.Showing());
        EXPECT_NE(l.handler->id, "org.pelm.moonnights") << "seed " << seed;
    }
}

// A damaged cache is treated as absent: the descriptor is fetched again, an icon that does not
// decode is not shown and is fetched again on the next pass.
TEST_F(CrossPromo, ADamagedCacheIsRepaired) {
    const std::string v1 = server.Fixture("descriptor-v1.json");
    Serve(v1);
    { Launch l(data, Url()); }
    std::ofstream(data / "SelfCrossPromo.json", std::ios::binary) << v1.substr(0, 40);
    {
        Launch repaired(data, Url());
        EXPECT_TRUE(repaired.w.log.Contains("SelfCrossPromo: the cached descriptor is refused"));
        EXPECT_TRUE(repaired.Showing());
    }
    EXPECT_EQ(ReadFile(data / "SelfCrossPromo.json"), v1);
    // Every icon cut short: none can be shown, each is fetched again.
    for (size_t i = 0; i < 3; ++i) {
        std::string good = Icon(i);
        std::ofstream(data / Handler::IconFile(i), std::ios::binary) << good.substr(0, good.size() / 2);
    }
    {
        Launch offline(data, Url(), {.online = false});
        EXPECT_FALSE(offline.Showing());
        EXPECT_TRUE(offline.w.log.Contains("it is fetched again next time"));
    }
    {
        Launch online(data, Url());
        EXPECT_TRUE(online.Showing());
    }
    EXPECT_EQ(Icon(1), server.Get("/icons/star.png"));
}

// Nothing is asked of the server before the privacy policy is accepted, while "showAds" is not
// true, without an address or without the ad service; each says why in the log (the ad
// service's absence and the missing address always).
TEST_F(CrossPromo, NothingIsFetchedUnlessEverySwitchIsOn) {
    Serve(server.Fixture("descriptor-v1.json"));
    struct Case {
        const char* name;
        Launch::Options options;
        bool address;
        const char* log;
    } cases[] = {
        {"policy not accepted", {.privacy = false}, true, "privacy policy is not accepted yet"},
        {"showAds false", {.showAds = "false"}, true, "showAds is off"},
        {"showAds never fetched", {.showAds = ""}, true, "showAds is off"},
        {"no ad service", {.adService = false}, true, "no ad service in this run"},
        {"no address", {}, false, "no descriptor address (the setting CrossPromoUrl); cross-promotion is off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l(data, c.address ? Url() : "", c.options);
        EXPECT_FALSE(l.Showing());
        EXPECT_TRUE(l.w.log.Contains(c.log));
        EXPECT_TRUE(server.Asked().empty());
        EXPECT_TRUE(fs::is_empty(data));
    }
}

// A scene left while its descriptor is still downloading drops the answer, and the next scene
// of the run may ask again.
TEST_F(CrossPromo, ASceneLeftMidDownloadDropsTheAnswer) {
    Launch l(data, server.Url("/stall"), {.settle = false});
    server.http.WaitForStall();
    l.w.E().Destroy(*l.tile);
    l.w.E().Frame();
    server.http.Release();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        l.w.E().Frame();
    }
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_FALSE(l.w.E().State<CrossPromoRun>()._updatesChecked);
}

// Hostile answers on top of a good cache: each is logged, and the cache files and the tile stay
// exactly as they were.
TEST_F(CrossPromo, HostileDescriptorsLeaveTheCacheAsItWas) {
    Serve(server.Fixture("descriptor-v1.json"));
    { Launch l(data, Url()); }
    const auto cache = Cache();
    std::string many = R"({"Version": 9, "AppsList-Android": [)";
    for (int i = 0; i < 33; ++i)
        many += std::string(i ? "," : "") + R"({"AppTitle": "A", "IconUrl": "http://x/a.png", "Id": "a)" +
                std::to_string(i) + "\"}";
    many += "]}";
    const struct {
        const char* name;
        std::string body;  // served at the descriptor address; empty: the address answers 404
        const char* log;
    } cases[] = {
        {"not JSON", "{\"Version\": 9, \"AppsList-Android\": [", "SelfCrossPromo: Json parse error not JSON"},
        {"a list, not an object", "[1, 2]", "SelfCrossPromo: Json parse error not a JSON object"},
        {"no version", R"({"AppsList-Android": []})", "\"Version\" is missing or not an integer"},
        {"a version in words", R"({"Version": "9", "AppsList-Android": []})", "\"Version\" is missing or not an integer"},
        {"a fractional version", R"({"Version": 9.5, "AppsList-Android": []})", "\"Version\" is missing or not an integer"},
        {"a huge version", R"({"Version": 99999999999, "AppsList-Android": []})", "\"Version\" is out of range"},
        {"no list", R"({"Version": 9, "AppsList": []})", "\"AppsList-Android\" is missing or not an array"},
        {"33 entries", many, "\"AppsList-Android\" has 33 entries (at most 32)"},
        {"nine levels deep", R"({"Version": 9, "AppsList-Android": [[[[[[[[1]]]]]]]]})", "nested deeper than 8 levels"},
        {"larger than 64 KiB", R"({"Version": 9, "AppsList-Android": [], "pad": ")" + std::string(70000, 'x') + "\"}",
         "SelfCrossPromo: the descriptor could not be downloaded"},
        {"missing", "", "SelfCrossPromo: the descriptor could not be downloaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.body.empty())
            server.Remove("/promo/apps.json");
        else
            Serve(c.body);
        Launch l(data, Url());
        EXPECT_TRUE(l.w.log.Contains(c.log));
        EXPECT_TRUE(l.Showing());
        EXPECT_EQ(Cache(), cache);
    }
}

// Hostile icons for a new list: each refused with its reason before anything is written, and
// the tile stays hidden rather than show a frame without a picture.
TEST_F(CrossPromo, HostileIconsAreNeverWritten) {
    std::string png = server.Get("/icons/star.png");
    const struct {
        const char* name;
        std::string url;    // {server} for the loopback server
        std::string bytes;  // served at {server}/icons/bad.png
        const char* log;
    } cases[] = {
        {"not a PNG", "{server}/icons/bad.png", "<html>hello</html>", "refused: not a PNG"},
        {"5000 x 5000", "{server}/icons/bad.png", PngHeaderOnly(5000, 5000), "a picture of 5000 x 5000"},
        {"cut short", "{server}/icons/bad.png", png.substr(0, png.size() / 2), "refused"},
        {"larger than 512 KiB", "{server}/icons/bad.png", png + std::string(600 * 1024, '\0'), "could not be downloaded"},
        {"missing", "{server}/icons/none.png", "", "could not be downloaded"},
        {"a file address", "file:///etc/hostname", "", "is not an http or https address"},
        {"another scheme", "ftp://127.0.0.1/a.png", "", "is not an http or https address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        server.Put("/icons/bad.png", c.bytes);
        Serve(server.Descriptor(R"({"Version": 1, "AppsList-Android": [{"AppTitle": "Bad", "IconUrl": ")" + c.url +
                                R"(", "Id": "org.pelm.bad"}]})"));
        Launch l(data, Url());
        EXPECT_TRUE(l.w.log.Contains(c.log));
        EXPECT_TRUE(l.w.log.Contains("SelfCrossPromo: Failded to load image"));
        EXPECT_FALSE(HasIcon(0));
        EXPECT_FALSE(l.Showing());
    }
}

// The reader's checks, entry by entry: a failing entry is dropped with its reason, the others
// stay in their order; our own app never counts as one to promote but counts in AppsCount.
TEST(CrossPromoReader, EntriesFailingAnyCheckAreDropped) {
    auto entry = [](std::string title, std::string url, std::string id) {
        return nlohmann::json{{"AppTitle", title}, {"IconUrl", url}, {"Id", id}};
    };
    const std::string u = "https://example.org/i.png";
    const struct {
        nlohmann::json node;
        const char* reason;  // nullptr: kept
    } cases[] = {
        {entry("Farm", u, "org.pelm.farm"), nullptr},
        {entry(std::string(60, 'a'), u, "a"), nullptr},
        {entry("Ünïcödé ☀ " + std::string(50, 'b'), u, "A_1.b"), nullptr},  // 60 characters, more bytes
        {entry("Farm", u, std::string(150, 'a')), nullptr},
        {entry(std::string(61, 'a'), u, "org.a"), "AppTitle is longer than 60"},
        {entry("Farm\nmore", u, "org.a"), "control characters"},
        {entry("Farm", u, std::string(151, 'a')), "the Id"},
        {entry("Farm", u, "1org"), "the Id"},
        {entry("Farm", u, "org/../../x"), "the Id"},
        {entry("Farm", u, "org.pelm farm"), "the Id"},
        {entry("Farm", u, ""), "the Id"},
        {entry("Farm", u, "org.pelm.farm?x=1"), "the Id"},
        {entry("Farm", std::string(3000, 'h'), "org.a"), "IconUrl is longer"},
        {nlohmann::json{{"AppTitle", "Farm"}, {"IconUrl", u}}, "\"Id\" is missing or not a text"},
        {nlohmann::json{{"AppTitle", 5}, {"IconUrl", u}, {"Id", "org.a"}}, "\"AppTitle\" is missing or not a text"},
        {nlohmann::json{{"AppTitle", "Farm"}, {"IconUrl", nullptr}, {"Id", "org.a"}}, "\"IconUrl\" is missing"},
        {nlohmann::json("org.a"), "not an object"},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const auto& c : cases) list.push_back(c.node);
    list.push_back(entry("Us", u, kOurs));
    const std::string text = nlohmann::json{{"Version", 4}, {"AppsList-Android", list}}.dump();
    std::string error;
    std::vector<std::string> dropped;
    auto desc = Handler::parseResponse(text, kOurs, &error, &dropped);
    ASSERT_TRUE(desc) << error;
    EXPECT_EQ(desc->Version, 4);
    EXPECT_EQ(desc->AppsCount, int(std::size(cases)) + 1);
    size_t kept = 0, drop = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].reason == nullptr) {
            ASSERT_LT(kept, desc->Items.size());
            EXPECT_EQ(desc->Items[kept++].Id, cases[i].node["Id"].get<std::string>());
        } else {
            ASSERT_LT(drop, dropped.size());
            EXPECT_THAT(dropped[drop], HasSubstr("entry " + std::to_string(i) + " dropped: "));
            EXPECT_THAT(dropped[drop++], HasSubstr(cases[i].reason));
        }
    }
    EXPECT_EQ(kept, desc->Items.size()) << "our own app is never among the apps to promote";
    EXPECT_EQ(drop, dropped.size());
}

// "showAds" comes with the remote settings: kept as "true" or "false" (absent: false), anything
// else logged with the stored value left; only a fetch with the remote origin counts.
TEST(CrossPromoShowAds, TheRemoteBooleanIsKeptForTheNextLaunch) {
    const struct {
        const char* answer;
        const char* stored;  // before: "true"
        bool warned;
    } cases[] = {
        {R"({"showAds": true})", "true", false},
        {R"({"showAds": "false"})", "false", false},
        {R"({"AdsSettings": {}})", "false", false},
        {R"({"showAds": "yes"})", "true", true},
        {R"({"showAds": 1})", "true", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        AdsWorld a;
        a.w.Settings().SetString(keys::ShowAds, "true");
        RemoteConfig& config = RemoteConfig::Of(a.E());
        ASSERT_TRUE(config.Accept(c.answer, nullptr));
        a.ads->RemoteSettings->OnFetchCompleted(ConfigOrigin::Remote);
        EXPECT_EQ(a.w.Settings().GetString(keys::ShowAds), c.stored);
        EXPECT_EQ(a.w.log.Contains("showAds is neither true nor false"), c.warned);
        a.ads->RemoteSettings->OnFetchCompleted(ConfigOrigin::Default);
        EXPECT_EQ(a.w.Settings().GetString(keys::ShowAds), c.stored);
    }
}

}  // namespace
}  // namespace lullwick::test
