// The step chain and the hint helper on a small owner of their own: a table of four rows (one
// tool twice) and hands of each look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/Hints.h"
#include "game/controls/StepChain.h"

namespace lullwick::test {
namespace {

// Records what the chain calls on it, with the game time of the call.
class Washer : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "StepsTestWasher";
    static void Describe(TypeBuilder<Washer>& t) {
        // Registers the methods under their names, which is how a row's begin, a plain string,
        // reaches them.
        t.Op("BringSoap", &Washer::BringSoap).Op("BringShower", &Washer::BringShower);
    }
    void BringSoap() { Note("soap in"); }
    void BringShower() { Note("shower in"); }
    void Note(const std::string& what) {
        // Time is noted in tenths of a second. Adding 0.5 before the cut to int rounds to the
        // nearest, so a call at 2.01 s reads "soap in@20".
        calls.push_back(what + "@" + std::to_string(int(Time().Time() * 10 + 0.5)));
    }
    std::vector<std::string> calls;
    StepChain steps;
    Hints hints;
};

// A washer with two hands in a scene of its own: hint 0 is the soap's hand, hint 1 the shower's.
// Tests that add a hint get number 2.
struct Owner {
    Owner() {
        w.E().SetActiveScene(w.E().CreateScene("Steps", 3));
        washer = &w.E().CreateObject("Washer").AddComponent<Washer>();
        for (const char* name : {"SoapHand", "ShowerHand"}) {
            hands.push_back(&w.E().CreateObject(name));
            washer->hints.Add({.object = hands.back()->Ref()});
        }
        washer->hints.Attach(*washer);
        // Spoken lines are collected in said instead of being played, so tests can count them. The
        // callback holds this, so an Owner has to stay where it was built.
        washer->hints.SpeakWith([this](const std::string& line) { said.push_back(line); });
        w.E().Frame();
    }
    void Run(double seconds) { w.E().Advance(seconds); }
    GameWorld w{kNoContent};
    Washer* washer = nullptr;
    std::vector<GameObject*> hands;
    std::vector<std::string> said;
};

TEST(StepChain, RunsTheTableInOrderEachBeginAfterItsWaitAndTheToolsPlaceSaysWhatFollows) {
    Owner o;
    Washer& m = *o.washer;
    StepChain& steps = m.steps;
    steps.Attach(m, &m.hints);
    auto end = [&m](const char* what) { return [&m, what] { m.Note(what); }; };
    // The shower has two rows, the first and the third. Only the soap has a wait, 2 s counted from
    // the end of the row before it, and the third row has no hint.
    steps.Add({.tool = "shower", .begin = "BringShower", .after = 0, .hint = 1, .end = end("shower out")})
        .Add({.tool = "soap", .begin = "BringSoap", .after = 2, .hint = 0, .end = end("soap out")})
        .Add({.tool = "shower", .begin = "BringShower", .after = 0, .end = end("rinse out")})
        .Then([&m] { m.Note("done"); });
    steps.Start();
    EXPECT_EQ(m.calls, (std::vector<std::string>{"shower in@0"})) << "a first row without a wait begins at once";

    m.hints.Show(1);
    EXPECT_TRUE(steps.Finish("shower"));
    EXPECT_FALSE(o.hands[1]->ActiveSelf()) << "the step's hint goes with it";
    // The row number starts at 0 and moves on when a step is finished, not when the next one
    // begins: it is already 1 while the soap still waits.
    EXPECT_EQ(steps.Row(), 1u);
    o.Run(1.9);
    EXPECT_EQ(m.calls.size(), 2u) << "the soap waits its two seconds";
    o.Run(0.2);
    EXPECT_EQ(m.calls.back(), "soap in@20");

    EXPECT_FALSE(steps.Passed("soap"));
    EXPECT_TRUE(steps.Finish("soap"));
    EXPECT_TRUE(steps.Passed("soap"));
    // Finish is matched against the running row and not the first row with that tool, so the same
    // name now ends row 2. That row began at once when the soap ended, at 2.1 s.
    EXPECT_TRUE(steps.Finish("shower")) << "the shower's second row";
    EXPECT_TRUE(steps.Over());
    EXPECT_EQ(m.calls, (std::vector<std::string>{"shower in@0", "shower out@0", "soap in@20", "soap out@21",
                                                 "shower in@21", "rinse out@21", "done@21"}))
        << "each end before what follows it; the last end before the chain's own";
}

// A count that completes out of turn (a tool touched while another's step runs, or a second
// time) must not push the chain on, or the child would skip a step.
TEST(StepChain, AnEndThatIsNotTheRunningStepsChangesNothingAndSaysSo) {
    Owner o;
    Washer& m = *o.washer;
    m.steps.Attach(m);
    // These rows have no begin and no wait, so only their ends leave a note. The chain is also
    // attached without hints, which it must accept.
    m.steps.Add({.tool = "shower", .end = [&m] { m.Note("shower out"); }})
        .Add({.tool = "soap", .end = [&m] { m.Note("soap out"); }});
    m.steps.Start();
    // A refused end returns false, runs no end callback and leaves the shower's row running, which
    // is why the next call still succeeds.
    EXPECT_FALSE(m.steps.Finish("soap"));
    EXPECT_TRUE(o.w.log.Contains("the soap step is not the one running (shower)"));
    EXPECT_TRUE(m.steps.Finish("shower"));
    EXPECT_FALSE(m.steps.Finish("shower")) << "a step ends once";
    EXPECT_TRUE(m.steps.Finish("soap"));
    // Here the chain is past its last row, so the log line is a different one from that of a wrong
    // tool.
    EXPECT_FALSE(m.steps.Finish("soap"));
    EXPECT_TRUE(o.w.log.Contains("all are done"));
    EXPECT_EQ(m.calls, (std::vector<std::string>{"shower out@0", "soap out@0"}));
}

TEST(Hints, TheStepsHintShowsAloneWhateverItsLook) {
    // Pairs each look with the way to read it: the object's active flag, its renderer's enabled
    // flag, or the animator's bool.
    struct Case {
        Hints::Look look;
        std::function<bool(GameObject&)> shown;
    };
    std::vector<Case> cases{
        {Hints::Look::Active, [](GameObject& h) { return h.ActiveSelf(); }},
        {Hints::Look::Sprite, [](GameObject& h) { return h.Require<SpriteRenderer>().Enabled(); }},
        {Hints::Look::Flag, [](GameObject& h) { return h.Require<Animator>().GetBool("StartHand"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        GameWorld w{kNoContent};
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Hands", 3));
        Washer& m = e.CreateObject("Washer").AddComponent<Washer>();
        std::vector<GameObject*> hands;
        for (const char* name : {"A", "B", "C"}) {
            GameObject& h = e.CreateObject(name);
            h.SetActive(false);  // the animator learns its bools as it wakes
            h.AddComponent<SpriteRenderer>();
            h.AddComponent<Animator>().bools = {"StartHand"};
            h.SetActive(true);
            hands.push_back(&h);
            // B by the name it is found by, the others by reference.
            m.hints.Add({.object = name[0] == 'B' ? ObjectRef{} : h.Ref(), .name = name[0] == 'B' ? name : "",
                         .look = c.look, .flag = "StartHand"});
        }
        m.hints.Attach(m);
        e.Frame();
        m.hints.Show(0);
        // No Hide comes between the two calls, so showing hint 1 has to put hint 0 away by itself.
        m.hints.Show(1);
        EXPECT_EQ(c.shown(*hands[0]), false);
        EXPECT_EQ(c.shown(*hands[1]), true);
        EXPECT_EQ(c.shown(*hands[2]), false);
        m.hints.Hide();
        // The hand's own state after Hide is checked for the Sprite and Flag looks; that no hint
        // is current any more is checked for all three.
        if (c.look != Hints::Look::Active) {
            EXPECT_EQ(c.shown(*hands[1]), false);
        }
        EXPECT_FALSE(m.hints.Current().has_value());
    }
}

TEST(Hints, ACoverHidesEveryHintAndTheStepsComesBackWithoutItsLine) {
    Owner o;
    Hints& hints = o.washer->hints;
    // Hint 2 uses the same hand as hint 0, so all the checks on that hand below hold for whichever
    // of the two is current.
    hints.Add({.object = o.hands[0]->Ref(), .voice = "rub the soap"});  // a third, spoken one
    hints.Show(2);
    hints.Cover(true);
    EXPECT_FALSE(o.hands[0]->ActiveSelf());
    hints.Show(0);
    EXPECT_FALSE(o.hands[0]->ActiveSelf()) << "a new step's hint waits under the cover";
    hints.Show(2);
    EXPECT_EQ(o.said, (std::vector<std::string>{"rub the soap", "rub the soap"})) << "its line is still said";
    hints.Cover(false);
    EXPECT_TRUE(o.hands[0]->ActiveSelf());
    // Lifting the cover brings back the hand but not the voice: still the two lines from the two
    // calls of Show(2).
    EXPECT_EQ(o.said.size(), 2u);

    hints.Taken(1);
    EXPECT_TRUE(o.hands[0]->ActiveSelf()) << "another tool taken: the step's hint stays";
    hints.Taken(2);
    EXPECT_FALSE(o.hands[0]->ActiveSelf());
    hints.Cover(true);
    hints.Cover(false);
    EXPECT_FALSE(o.hands[0]->ActiveSelf()) << "a taken hint does not come back with the cover";
}

TEST(Hints, TheRepromptIsOffUntilAskedForAndWaitsForAWholeWhileWithoutProgress) {
    Owner o;
    Hints& hints = o.washer->hints;
    hints.Add({.object = o.hands[1]->Ref(), .voice = "take the shower"});
    hints.Show(2);
    o.Run(30);
    EXPECT_EQ(o.said.size(), 1u) << "off by default";

    hints.RepeatAfter(5);
    // Showing the hint that is already current says its line again, which makes two, and starts
    // the five-second wait.
    hints.Show(2);
    o.Run(4.9);
    EXPECT_EQ(o.said.size(), 2u);
    o.Run(0.2);
    EXPECT_EQ(o.said.size(), 3u) << "five seconds without progress";
    o.Run(3);
    // The 3 s before this call and the 4 s after it exceed the five-second wait together, so the
    // silence shows that the wait began anew here.
    hints.Progress();
    o.Run(4);
    EXPECT_EQ(o.said.size(), 3u) << "progress starts the wait again";
    o.Run(6.1);
    EXPECT_EQ(o.said.size(), 4u);
    o.hands[1]->SetActive(false);  // the child took the tool and the scene hid the hand
    // This leaves no current hint, and the repeat depends on one: 20 s pass without a line.
    hints.Hide();
    o.Run(20);
    EXPECT_EQ(o.said.size(), 4u) << "no step's hint, nothing to repeat";
    EXPECT_FALSE(o.hands[1]->ActiveSelf());

    // The tool taken and dropped somewhere wrong: the step is still on, so its hand comes back.
    hints.Show(2);
    hints.Taken(2);
    EXPECT_FALSE(o.hands[1]->ActiveSelf());
    o.Run(5.1);
    EXPECT_TRUE(o.hands[1]->ActiveSelf()) << "a taken tool's step gets its hint again";
    // Four lines so far, a fifth from Show(2) and a sixth from the repeat, which also brought the
    // hand back.
    EXPECT_EQ(o.said.size(), 6u);
}

TEST(Hints, AHintThatIsNotThereIsSaidAndTheOthersStillHide) {
    Owner o;
    Hints& hints = o.washer->hints;
    // This hint has only a name, and no object in the scene bears it. Showing it must log the
    // failure and still hide the two real hands.
    hints.Add({.name = "NoSuchHand"});
    hints.Show(2);
    EXPECT_TRUE(o.w.log.Contains("hint 2: no object 'NoSuchHand' in the scene"));
    EXPECT_FALSE(o.hands[0]->ActiveSelf());
    EXPECT_FALSE(o.hands[1]->ActiveSelf());
    // Three hints are numbered 0 to 2. A number beyond them is logged and the call returns, with
    // nothing thrown.
    hints.Show(7);
    EXPECT_TRUE(o.w.log.Contains("there is no hint 7 (of 3)"));
}

}  // namespace
}  // namespace lullwick::test
