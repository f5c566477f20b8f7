#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include "engine/object/Services.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsManager.h"
#include "game/base/GrownUpGate.h"
#include "support/GameWorld.h"
#include "support/GrownUpAnswer.h"

namespace lullwick::test {
namespace {

GrownUpGate* Gate(GameWorld& w) {
    return w.E().FindObjectOfType<GrownUpGate>();
}

const std::vector<std::string>& Opened(GameWorld& w) {
    return w.E().GetServices().OpenedLinks();
}

int FromWords(const std::string& words) {
    for (int n = 0; n < 100; ++n)
        if (GrownUpGate::InWords(n) == words) return n;
    return -1;
}

// The question must be one only a reader can answer, and its answer one the pad can take.
void ExpectAnswerable(GrownUpGate& gate) {
    std::smatch m;
    const std::string question = gate._Question->text;
    ASSERT_TRUE(std::regex_match(question, m, std::regex("Grown-ups: what is ([a-z-]+) plus ([a-z-]+)\\?")))
        << question;
    int a = FromWords(m[1]), b = FromWords(m[2]);
    EXPECT_GE(a, 2) << question;
    EXPECT_GE(b, 2) << question;
    EXPECT_EQ(a + b, gate.Answer()) << question;
    EXPECT_TRUE(GrownUpGate::Allowed(gate.Answer())) << gate.Answer();
}

TEST(GrownUpGateWords, NumbersAreWrittenAsAGrownUpReadsThem) {
    EXPECT_EQ(GrownUpGate::InWords(7), "seven");
    EXPECT_EQ(GrownUpGate::InWords(13), "thirteen");
    EXPECT_EQ(GrownUpGate::InWords(40), "forty");
    EXPECT_EQ(GrownUpGate::InWords(97), "ninety-seven");
    int allowed = 0;
    for (int n = 0; n < 120; ++n) allowed += GrownUpGate::Allowed(n);
    EXPECT_EQ(allowed, GrownUpGate::kAnswers);
}

struct Gated : ::testing::Test {
    Gated() { w.E().SetActiveScene(w.E().CreateScene("Menu")); }
    GrownUpGate& Ask(const std::string& url) {
        OpenLinkOutside(w.E(), url);
        w.E().Frame();
        GrownUpGate* gate = Gate(w);
        if (gate == nullptr) throw MissingReference("no gate");
        return *gate;
    }
    GameWorld w;
};

// A wrong answer leaves the gate asking (a new question), the close button leaves the child in
// the game; only the right answer opens the waiting link, and only once.
TEST_F(Gated, OnlyTheRightAnswerOpensTheWaitingLinkOnce) {
    GrownUpGate& first = Ask("https://lullwick.org/privacy");
    ExpectAnswerable(first);
    AnswerGrownUpGate(w.E(), false);
    w.E().Frame();
    ASSERT_EQ(Gate(w), &first) << "one wrong answer: the gate asks again";
    ExpectAnswerable(first);
    EXPECT_THAT(first._Note->text, ::testing::HasSubstr("2 tries left"));
    first.Dismiss();
    w.E().Frame();
    EXPECT_EQ(Gate(w), nullptr);
    EXPECT_TRUE(Opened(w).empty());

    GrownUpGate& second = Ask("https://lullwick.org/privacy");
    ExpectAnswerable(second);
    // Scripts pass it through the hook: nothing before the gate listens, then the next digit.
    EXPECT_FALSE(second._RightAnswer);
    w.E().Frame(GrownUpGate::kDeafSeconds);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(second._RightAnswer);
        second._RightAnswer->Require<Button>().Press();
    }
    w.E().Frame();
    EXPECT_EQ(Gate(w), nullptr);
    EXPECT_THAT(Opened(w), ::testing::ElementsAre("https://lullwick.org/privacy"));
}

TEST_F(Gated, ASecondRequestReplacesTheWaitingLink) {
    GrownUpGate& gate = Ask("https://lullwick.org/privacy");
    int answer = gate.Answer();
    OpenLinkOutside(w.E(), "https://play.google.com/store/apps/dev?id=lullwick");
    w.E().Frame();
    EXPECT_EQ(Gate(w), &gate) << "one gate";
    EXPECT_EQ(gate.Answer(), answer) << "the same question";
    AnswerGrownUpGate(w.E());
    EXPECT_THAT(Opened(w), ::testing::ElementsAre("https://play.google.com/store/apps/dev?id=lullwick"));
}

// Three wrong answers close the gate; for 30 s (of real time: the pause menu stops game time)
// it only says so, in this scene or the next, and even the right digits open nothing.
TEST_F(Gated, ThreeWrongAnswersCloseItAndItRestsThirtySeconds) {
    Ask("https://lullwick.org/privacy");
    for (int i = 0; i < GrownUpGate::kTries; ++i) AnswerGrownUpGate(w.E(), false);
    w.E().Frame();
    EXPECT_EQ(Gate(w), nullptr);
    w.E().SetActiveScene(w.E().CreateScene("Other"));
    w.E().GetClock().SetTimeScale(0);
    GrownUpGate& resting = Ask("https://lullwick.org/privacy");
    w.E().Frame(1);
    EXPECT_FALSE(resting._Keypad->ActiveSelf());
    EXPECT_FALSE(resting.Listening());
    EXPECT_FALSE(resting._RightAnswer);
    EXPECT_THAT(resting._Note->text, ::testing::HasSubstr("again in 2"));
    for (int d = 0; d < 10; ++d) resting.Press(d);
    w.E().Frame(GrownUpGate::kRestSeconds - 2.5);
    EXPECT_FALSE(resting.Listening()) << "still resting after 28.5 s";
    w.E().Frame(2);
    EXPECT_TRUE(resting._Keypad->ActiveSelf()) << "the same gate asks once the rest is over";
    ExpectAnswerable(resting);
    EXPECT_FALSE(resting.Listening()) << "deaf for half a second, as when it opened";
    EXPECT_TRUE(Opened(w).empty());
    AnswerGrownUpGate(w.E());
    EXPECT_EQ(Opened(w).size(), 1u);
}

// --- A child at the gate, through real touches ---------------------------------------------

struct Opener : Behaviour {
    static constexpr std::string_view kTypeName = "GateOpener";
    static void Describe(TypeBuilder<Opener>& t) { t.Op("Open", &Opener::Open); }
    void Open() {
        AskGrownUp(GetEngine(), [this] { ++passed; });
    }
    int passed = 0;
};

// A screen with one button that asks the gate, at a place chosen per seed anywhere on screen.
struct ChildAtTheGate {
    ChildAtTheGate() {
        TypeRegistry::Global().Register<Opener>();
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Menu"));
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& full = canvas.AddComponent<RectTransform>();
        full.anchorMin = {0, 0}, full.anchorMax = {1, 1}, full.sizeDelta = {0, 0};
        button = &e.CreateObject("Accept", &canvas);
        button->AddComponent<RectTransform>().sizeDelta = {220, 90};
        button->AddComponent<Image>();
        opener = &button->AddComponent<Opener>();
        button->AddComponent<Button>().AddListener(Binding::To(*opener, "Open"));
        e.Frame();
    }
    Vec2 Place(double fx, double fy) {
        button->SetLocalPosition({float((fx - 0.5) * 1100), float((fy - 0.5) * 600), 0});
        w.E().Frame();
        return button->Require<RectTransform>().Rect().Center();
    }
    void Tap(Vec2 at, double after = Engine::kFixedStep) {
        Input& in = w.E().GetInput();
        in.TouchDown(0, at);
        w.E().Frame();
        in.TouchUp(0, at);
        w.E().Frame(after);
    }
    // Taps those keys 0.3 s apart while the gate is up.
    void TapKeys(const std::vector<int>& keys) {
        for (int digit : keys) {
            GrownUpGate* gate = w.E().FindObjectOfType<GrownUpGate>();
            if (gate == nullptr) return;
            Tap(KeyAt(*gate, digit), 0.3);
        }
    }
    Vec2 KeyAt(GrownUpGate& gate, int digit) {
        return gate._Keys[size_t(digit)]->Require<RectTransform>().Rect().Center();
    }
    GameWorld w;
    GameObject* button;
    Opener* opener;
};

// Over 1,000 seeds: whatever a child does without reading, the gate opens no more often than
// its design allows. Each round opens the gate with a real tap on a button placed anywhere, then
// plays one way of tapping until the gate closes or 6 seconds pass, then waits out any rest.
TEST(GrownUpGateChild, NoDoubleTapEarlyTapOrPatternPassesMoreThanChanceAllows) {
    enum Way { DoubleTap, EarlyRightKeys, SamePlace, SameKeyEachTime, FixedGuess, RandomKeys, kWays };
    const char* names[] = {"double tap", "early right keys", "same place", "same key",
                           "fixed guess", "random keys"};
    // The most passes each way may have in 1,000 rounds: never, where the design rules it out;
    // otherwise three tries at its odds (1 in 81 for one fixed answer, 1 in 100 for random
    // digits) with four standard deviations to spare.
    const int allowed[] = {0, 0, 0, 0, 60, 52};
    const int kSeeds = 1000;
    int passed[kWays] = {};
    ChildAtTheGate c;
    Engine& e = c.w.E();
    for (int seed = 0; seed < kSeeds; ++seed) {
        std::mt19937 child(uint32_t(seed) * 7919u + 1);
        std::uniform_real_distribution<double> unit(0, 1);
        Vec2 at = c.Place(unit(child), unit(child));
        for (int way = 0; way < kWays; ++way) {
            e.GetRandom().Seed(uint64_t(seed) * 31 + uint64_t(way));
            int before = c.opener->passed;
            c.Tap(at, 0.1);  // the tap that opens the gate
            GrownUpGate* gate = e.FindObjectOfType<GrownUpGate>();
            ASSERT_NE(gate, nullptr);
            for (int d = 0; d < 10; ++d)
                ASSERT_FALSE(gate->_Keys[size_t(d)]->Require<RectTransform>().Rect().Contains(at))
                    << "key " << d << " under the opening tap, seed " << seed;
            switch (Way(way)) {
                case DoubleTap:
                    // The second tap of a double tap, then the same tap once the gate listens.
                    c.Tap(at, 0.5);
                    c.Tap(at);
                    ASSERT_EQ(e.FindObjectOfType<GrownUpGate>(), gate) << "a slow double tap closed it";
                    EXPECT_EQ(gate->_Entry->text, "_ _") << "a tap where the opener was typed a digit";
                    break;
                case EarlyRightKeys: {
                    // Even the right digits, tapped in the first half second, count for nothing.
                    int n = gate->Answer();
                    c.Tap(c.KeyAt(*gate, n / 10), 0.1);
                    c.Tap(c.KeyAt(*gate, n % 10), 0.1);
                    break;
                }
                case SamePlace:
                    for (int i = 0; i < 12; ++i) c.Tap(at, 0.3);
                    break;
                case SameKeyEachTime:
                    c.TapKeys(std::vector<int>(12, int(child() % 10)));
                    break;
                case FixedGuess:
                    c.TapKeys({4, 7, 4, 7, 4, 7});
                    break;
                case RandomKeys: {
                    std::vector<int> keys;
                    for (int i = 0; i < 6; ++i) keys.push_back(int(child() % 10));
                    c.TapKeys(keys);
                    break;
                }
                case kWays: break;
            }
            passed[way] += c.opener->passed - before;
            if (GrownUpGate* open = e.FindObjectOfType<GrownUpGate>()) open->Close();
            e.Frame(GrownUpGate::RestLeft(e) + 0.01);  // a grown-up comes back after any rest
        }
    }
    for (int way = 0; way < kWays; ++way)
        EXPECT_LE(passed[way], allowed[way]) << names[way] << " passed " << passed[way] << " of " << kSeeds;
    // Random digits do pass now and then: the gate is not simply shut.
    EXPECT_GT(passed[RandomKeys] + passed[FixedGuess], 0);
}

// The promotion tile's cache with one app in it, as a first visit leaves it, offline.
void PromotionCached(GameWorld& w) {
    const auto dir = std::filesystem::temp_directory_path() / ("lullwick-gate-promo-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "SelfCrossPromo.json") << R"({"Version": 1, "AppsList-Android": [)"
        R"({"AppTitle": "Farm", "IconUrl": "https://example.org/farm.png", "Id": "org.pelm.farm"}]})";
    std::filesystem::copy_file(GameContentDir() / "art/star.png", dir / "SelfCrossPromo_0.png",
                               std::filesystem::copy_options::overwrite_existing);
    Services& services = w.E().GetServices();
    services.SetFolders(dir.string(), "");
    services.ForceReachability(false);
    services.SetGameSetting("CrossPromoUrl", "https://example.org/apps.json");
    w.Settings().SetInt("PrivacyPolicy", 1);
    w.Settings().SetString("showAds", "true");
}

// Every button that leads out of the game, in the scenes that have it.
TEST(GrownUpGateButtons, EveryLinkOutAsksFirstAndOpensOnlyAfterTheRightAnswer) {
    struct Case {
        const char* scene;
        const char* type;
        const char* op;
        const char* link;  // what opens, from the ad service's settings
        const char* at = nullptr;  // the button's object, where several make the same call
        void (*prepare)(GameWorld&) = nullptr;  // before the scene starts
    };
    const std::string store = "https://play.google.com/store/apps/details?id=org.lullwick.babycare";
    const char* farm = "https://play.google.com/store/apps/details?id=org.pelm.farm";
    for (Case c : {Case{"MainMenu", "MainMenuButton", "ShowPrivacyPolicy", "https://lullwick.org/privacy"},
                   Case{"MainMenu", "MainMenuButton", "GoingToStore", store.c_str()},
                   Case{"MainMenu", "MainMenuButton", "MoreGames", "https://play.google.com/store/apps/dev?id=lullwick"},
                   Case{"MainMenu", "SplashPopup", "VisitWebsite", "https://lullwick.org/privacy"},
                   Case{"MainMenu", "RateUs", "GoingToStore", store.c_str()},
                   Case{"Playground", "Paused_Menu", "GoingToStore", store.c_str()},
                   Case{"Playground", "Paused_Menu", "More_Page", "https://play.google.com/store/apps/dev?id=lullwick"},
                   Case{"MainMenu", "SelfCrossPromotionHandler", "OpenPromotedApp", farm, "PlayBtn", PromotionCached},
                   Case{"MainMenu", "SelfCrossPromotionHandler", "OpenPromotedApp", farm, "OkBtn", PromotionCached}}) {
        GameWorld w;
        w.Load(c.scene);
        w.E().CreateObject("Ads").AddComponent<AdsManager>();
        if (c.prepare) c.prepare(w);
        w.E().Frame();
        const Button* button = nullptr;
        w.E().ForEachObject([&](GameObject& o) {
            if (c.at && o.Name() != c.at) return;
            if (auto* b = o.GetComponent<Button>(); b && !button) {
                for (const Binding& binding : b->onClick)
                    if (binding.Calls(c.type, c.op)) button = b;
            }
        });
        ASSERT_NE(button, nullptr) << c.scene << " has no button for " << c.type << "." << c.op;
        for (const Binding& binding : button->onClick) binding.Invoke();  // wherever it hides
        w.E().Advance(1);  // the pause menu's "more" waits half a second
        GrownUpGate* gate = Gate(w);
        ASSERT_NE(gate, nullptr) << c.type << "." << c.op;
        EXPECT_TRUE(Opened(w).empty()) << c.type << "." << c.op;
        AnswerGrownUpGate(w.E());
        EXPECT_THAT(Opened(w), ::testing::ElementsAre(c.link)) << c.type << "." << c.op;
    }
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("lullwick-gate-promo-" + std::to_string(getpid())));
}

}  // namespace
}  // namespace lullwick::test
