#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "engine/object/Services.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsManager.h"
#include "game/base/GrownUpGate.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

GrownUpGate* Gate(GameWorld& w) {
    return w.E().FindObjectOfType<GrownUpGate>();
}

const std::vector<std::string>& Opened(GameWorld& w) {
    return w.E().GetServices().OpenedLinks();
}

// The gate's question must be one only a reader can answer, and its right button must say the
// sum in digits.
void ExpectAnswerable(GrownUpGate& gate) {
    static const std::array<std::string, 10> words{"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};
    std::smatch m;
    const std::string question = gate._Question->text;
    ASSERT_TRUE(std::regex_match(question, m, std::regex("Grown-ups: what is (\\w+) plus (\\w+)\\?")))
        << question;
    int sum = 0;
    for (int k : {1, 2}) {
        auto at = std::find(words.begin(), words.end(), m[k].str());
        ASSERT_NE(at, words.end()) << m[k];
        int n = int(at - words.begin());
        EXPECT_GE(n, GrownUpGate::kSmallest);
        EXPECT_LE(n, GrownUpGate::kLargest);
        sum += n;
    }
    ASSERT_TRUE(gate._RightAnswer);
    EXPECT_EQ(gate._RightAnswer->GetComponentInChildren<Text>(true)->text, std::to_string(sum));
    std::set<std::string> shown;
    for (const ObjectRef& b : gate._Answers) shown.insert(b->GetComponentInChildren<Text>(true)->text);
    EXPECT_EQ(shown.size(), 4u) << "four different answers";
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

// A wrong answer and the close button both leave the child in the game; only the right
// answer opens the waiting link, and only once.
TEST_F(Gated, OnlyTheRightAnswerOpensTheWaitingLinkOnce) {
    enum How { Wrong, Close, Right };
    for (How how : {Wrong, Close, Right}) {
        GrownUpGate& gate = Ask("https://lullwick.org/privacy");
        ExpectAnswerable(gate);
        EXPECT_TRUE(Opened(w).empty());
        if (how == Wrong) gate.Answer(gate.RightIndex() % 4 + 1);
        if (how == Close) gate.Close();
        if (how == Right) gate._RightAnswer->Require<Button>().Press();
        w.E().Frame();
        EXPECT_EQ(Gate(w), nullptr) << "the gate closes whatever the answer";
        EXPECT_EQ(Opened(w).size(), how == Right ? 1u : 0u) << how;
    }
    EXPECT_THAT(Opened(w), ::testing::ElementsAre("https://lullwick.org/privacy"));
}

TEST_F(Gated, ASecondRequestReplacesTheWaitingLink) {
    GrownUpGate& gate = Ask("https://lullwick.org/privacy");
    OpenLinkOutside(w.E(), "https://play.google.com/store/apps/dev?id=lullwick");
    w.E().Frame();
    EXPECT_EQ(Gate(w), &gate) << "one gate, the same question";
    gate.Answer(gate.RightIndex());
    EXPECT_THAT(Opened(w), ::testing::ElementsAre("https://play.google.com/store/apps/dev?id=lullwick"));
}

// Every button that leads out of the game, in the scenes that have it.
TEST(GrownUpGateButtons, EveryLinkOutAsksFirstAndOpensOnlyAfterTheRightAnswer) {
    struct Case {
        const char* scene;
        const char* type;
        const char* op;
        const char* link;  // what opens, from the ad service's settings
    };
    const std::string store = "https://play.google.com/store/apps/details?id=org.lullwick.babycare";
    for (Case c : {Case{"MainMenu", "MainMenuButton", "ShowPrivacyPolicy", "https://lullwick.org/privacy"},
                   Case{"MainMenu", "MainMenuButton", "GoingToStore", store.c_str()},
                   Case{"MainMenu", "MainMenuButton", "MoreGames", "https://play.google.com/store/apps/dev?id=lullwick"},
                   Case{"MainMenu", "SplashPopup", "VisitWebsite", "https://lullwick.org/privacy"},
                   Case{"MainMenu", "RateUs", "GoingToStore", store.c_str()},
                   Case{"Playground", "Paused_Menu", "GoingToStore", store.c_str()},
                   Case{"Playground", "Paused_Menu", "More_Page", "https://play.google.com/store/apps/dev?id=lullwick"}}) {
        GameWorld w;
        w.Load(c.scene);
        w.E().CreateObject("Ads").AddComponent<AdsManager>();
        w.E().Frame();
        const Button* button = nullptr;
        w.E().ForEachObject([&](GameObject& o) {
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
        gate->Answer(gate->RightIndex());
        EXPECT_THAT(Opened(w), ::testing::ElementsAre(c.link)) << c.type << "." << c.op;
    }
}

}  // namespace
}  // namespace lullwick::test
