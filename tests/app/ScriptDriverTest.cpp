/*
 * Runs input scripts against a real engine and checks what the scene, the stored settings and the
 * input state look like afterwards. Text is parsed into commands, a driver plays them by calling
 * back for each engine frame, and the result is a status plus a failure message naming the script
 * line. Small behaviours attached to scene objects record the pointer, trigger and input events
 * that the commands cause. Other tests build their own engine to compare seeded runs, or stop at
 * the parser to check how bad scripts are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "support/ContentFixture.h"
#include "Script.h"
#include "ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/StoredSettings.h"

namespace lullwick::test {
namespace {

using ::testing::HasSubstr;

// Notes where the pressed object was dragged, and rolls the run's dice on each press.
class Tracker : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Tracker";
    std::vector<Vec3> drags;
    std::string rolls;
    // Each press draws one number from the run's random source, so the recorded text depends on
    // both the seed and the number and order of draws before it.
    void OnPointerDown(const PointerEvent&) override {
        rolls += std::to_string(Rand().Range(0, 1000)) + " ";
    }
    void OnPointerDrag(const PointerEvent& e) override { drags.push_back(e.world); }
};

// The test scene, driven in-process.
class Driven : public ::testing::Test {
  protected:
    // The order matters: types are registered before content that names them is opened, and the
    // engine has its settings and content before the scene loads. A failed load ends the test
    // here, since the tests look up objects in that scene.
    void SetUp() override {
        RegisterTestTypes();
        content = Content::Open(TestContentDir());
        engine.SetSettings(settings.get());
        engine.GetSceneManager().SetContent(content.get());
        ASSERT_TRUE(engine.GetSceneManager().LoadNow("ScriptTest"));
    }
    // Plays a script and returns its status: 0 when every command held, 1 when one failed, with
    // the reason in driver->Failure(). Each call makes a new driver on the same engine, so changes
    // to the scene and settings carry over to the next call, but the earlier failure text does
    // not. The stopped callback, when given, can end the run early.
    int Play(const std::string& text, std::function<bool()> stopped = {}) {
        driver = std::make_unique<ScriptDriver>(
            engine, log, ScriptDriver::Hooks{[this] { engine.Frame(); }, {}, stopped, {}});
        return driver->Run(Script::Parse(text, "test.txt"));
    }
    // Members are destroyed in reverse order: the driver goes before the engine and log it was
    // built on, and the engine before the content and settings it was given as raw pointers. Keep
    // that order when adding members.
    LogCapture log;
    std::unique_ptr<StoredSettings> settings = StoredSettings::InMemory();
    std::unique_ptr<Content> content;
    Engine engine;
    std::unique_ptr<ScriptDriver> driver;
};

TEST_F(Driven, AFailedExpectationNamesItsLineAndWhatWasFound) {
    EXPECT_EQ(
        Play("expect text Status \"ready\"\n\n# a comment\nexpect text Status \"done\"\nwait 1\n"),
        1);
    EXPECT_EQ(driver->Failure(), "test.txt:4: expect text Status \"done\": found \"ready\"");
    EXPECT_EQ(Play("until active Panel 0.5"), 1);
    EXPECT_THAT(driver->Failure(), HasSubstr("not so after 0.5 s: 'Canvas/Panel' is inactive"));
    // A key that is not stored reads as 0, so "> 3" fails, and the message says the 0 was not a
    // stored value.
    EXPECT_EQ(Play("expect pref TotalCoin > 3"), 1);
    EXPECT_THAT(driver->Failure(), HasSubstr("found 0 (the key is not stored)"));
    EXPECT_EQ(Play("tap Panel"), 1);
    EXPECT_THAT(driver->Failure(), HasSubstr("nothing to tap: 'Canvas/Panel' is inactive"));
}

TEST_F(Driven, TapOnAButtonOverAWorldColliderClicksOnlyTheButton) {
    EXPECT_EQ(Play("tap Cover\nexpect text Status \"cover\""), 0) << driver->Failure();
    // Off the button, the same collider takes the touch.
    EXPECT_EQ(Play("tap path:Under\nexpect text Status \"under\""),
              1);  // its centre is under the button
    // With the button inactive, the tap that it took a moment ago reaches the collider beneath.
    engine.Find("Canvas/Cover")->SetActive(false);
    EXPECT_EQ(Play("tap Under\nexpect text Status \"under\""), 0) << driver->Failure();
}

TEST_F(Driven, SelectorsFindByNameTagPathFieldAndBoundOperation) {
    // Borrows the parser to turn text into a selector: "expect active" takes one as its first
    // argument, which is then matched without running the command. Returns the path of the first
    // match, or "none".
    auto first = [&](const std::string& text) {
        Script script = Script::Parse("expect active " + text, "t");
        auto m = driver->Matches(script.commands.at(0).a);
        return m.empty() ? std::string("none") : m.front()->Path();
    };
    // An empty script does nothing to the scene, but Play creates the driver that the lambda above
    // uses.
    Play("");
    EXPECT_EQ(first("Label"), "BadgeA/Label");
    EXPECT_EQ(first("tag:Badge"), "BadgeA");
    EXPECT_EQ(first("path:BadgeB/Label"), "BadgeB/Label");
    EXPECT_EQ(first("field:Canvas.worldCamera"), "Main Camera");
    // The part after the last colon is the argument bound to the call, so the same operation with
    // 1 and with 0 selects different buttons.
    EXPECT_EQ(first("op:GameObject.SetActive:1"), "Canvas/ShowPanel");
    EXPECT_EQ(first("op:GameObject.SetActive:0"), "none");  // the close button is inactive
    EXPECT_EQ(first("op:Text.SetText:cover"), "Canvas/Cover");
    // Listeners added at run time are found too.
    Probe& probe = engine.Find("Box")->AddComponent<Probe>();
    // Bound in code instead of in the scene file; the tap below must find this button by its new
    // listener and run the call with 5.
    engine.Find("Canvas/Cover")->GetComponent<Button>()->AddListener(Binding::To(probe, "Add", 5));
    EXPECT_EQ(first("op:Probe.Add:5"), "Canvas/Cover");
    EXPECT_EQ(Play("tap op:Probe.Add:5"), 0);
    EXPECT_EQ(probe.count, 5);
}

TEST_F(Driven, DragEndsOnTheTargetAndRubSweepsAcrossIt) {
    auto& tracker = engine.Find("Box")->AddComponent<Tracker>();
    ASSERT_EQ(Play("drag Box to Target 1"), 0);
    // Stops here if no drag was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(tracker.drags.empty());
    EXPECT_NEAR(tracker.drags.back().x, 4, 0.05);
    EXPECT_NEAR(tracker.drags.back().y, 0, 0.05);

    // Drops the points of the first drag, so the checks below see only the rub.
    tracker.drags.clear();
    ASSERT_EQ(Play("rub Box on Target 2"), 0);
    // Target is 3 units wide at x 4: the finger crosses it from side to side many times.
    int crossings = 0;
    // Tells which side the finger was last on. A crossing counts only after passing x 5 and then x
    // 3 in turn, so jitter between them adds nothing: x going 2, 4, 5.2, 4, 2.8 counts two. The
    // approach from the left is the first crossing.
    bool left = true;
    for (Vec3 p : tracker.drags) {
        EXPECT_LE(p.x, 5.5f);
        // The target spans x 2.5 to 5.5 and y -1.5 to 1.5. Points left of it belong to the
        // approach from the box, so height is checked only within its width.
        if (p.x > 2.5f && p.x < 5.5f && std::fabs(p.y) > 1.5f) ADD_FAILURE() << "off the target";
        if (left && p.x > 5) left = false, ++crossings;
        if (!left && p.x < 3) left = true, ++crossings;
    }
    EXPECT_GE(crossings, 6);
    ASSERT_EQ(engine.GetInput().TouchCount(), 1);  // lifted in the last frame
    EXPECT_EQ(engine.GetInput().GetTouch(0).phase, TouchPhase::Ended);
}

// A tool that follows the finger and notes each small target its trigger box meets.
class Comb : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Comb";
    std::set<std::string> touched;
    std::string order;
    // Moving the object itself takes its trigger box along with the finger, which is what makes it
    // meet the spots.
    void OnPointerDrag(const PointerEvent& e) override {
        Object().SetPosition({e.world.x, e.world.y, 0});
    }
    void OnTriggerEnter(Collider2D& other) override {
        const std::string& name = other.Object().Name();
        // rfind with position 0 matches only at the start of the name, so other colliders in the
        // scene are ignored.
        if (name.rfind("Spot", 0) != 0) return;
        // The set counts each spot once, while the text keeps repeated entries too, and so shows
        // the path taken.
        touched.insert(name);
        order += name + " ";
    }
};

// Target (3 x 3 units at x 4) strewn with a 5 x 5 grid of spots 0.2 units wide, the outer
// ones at its edges, and a comb whose box is 0.5 units tall.
Comb& SpotsAndComb(Engine& engine) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            GameObject& spot = engine.CreateObject(fmt::format("Spot{}{}", row, col));
            // Centres run from x 2.6 to 5.4 and y 1.4 to -1.4. With a half width of 0.1 the
            // outermost spots end exactly at the target's edges, 2.5 to 5.5 and 1.5 to -1.5.
            // Spot00 is at the top left and Spot44 at the bottom right.
            spot.SetLocalPosition({2.6f + 0.7f * col, 1.4f - 0.7f * row, 0});
            auto& box = spot.AddComponent<BoxCollider2D>();
            box.size = {0.2f, 0.2f};
            box.isTrigger = true;
        }
    GameObject& comb = engine.CreateObject("Comb");
    // Starts to the left of the grid: the box reaches x 0.25 and the first spots begin at 2.5, so
    // no spot is met before the drag.
    comb.SetLocalPosition({0, 1, 0});
    auto& box = comb.AddComponent<BoxCollider2D>();
    box.size = {0.5f, 0.5f};
    box.isTrigger = true;
    return comb.AddComponent<Comb>();
}

TEST_F(Driven, SweepRowsCloserThanTheToolTouchEveryPartOfTheArea) {
    Comb& comb = SpotsAndComb(engine);
    ASSERT_EQ(Play("sweep Comb over Target 2"), 0) << driver->Failure();  // 8 rows, 0.43 apart
    // Eight rows over 3 units leave 7 gaps of 3 / 7 = 0.43, less than the comb's height of 0.5.
    // Neighbouring passes overlap, so no spot can lie between them.
    EXPECT_EQ(comb.touched.size(), 25u) << comb.order;
    ASSERT_EQ(engine.GetInput().TouchCount(), 1);  // lifted in the last frame
    EXPECT_EQ(engine.GetInput().GetTouch(0).phase, TouchPhase::Ended);
    Vec3 end = comb.Object().Position();  // 8 rows: the last runs right to left
    EXPECT_NEAR(end.x, 2.5f, 0.05f);
    EXPECT_NEAR(end.y, -1.5f, 0.05f);

    // Two rows, at the top and bottom edges, pass over only the outer rows of spots; one row
    // runs through the middle.
    for (auto [rows, touched] : {std::pair{2, 10u}, {1, 5u}}) {
        // Puts the comb back at its start and forgets the spots met, so each row count is measured
        // alone. The order text is not cleared; it only feeds the failure message. With one row at
        // y 0 the comb covers -0.25 to 0.25, and the next spots begin at 0.6, which leaves the
        // middle five.
        comb.Object().SetPosition({0, 1, 0});
        comb.touched.clear();
        ASSERT_EQ(Play(fmt::format("sweep Comb over Target 2 rows {}", rows)), 0);
        EXPECT_EQ(comb.touched.size(), touched) << rows << " rows: " << comb.order;
    }
}

// The same seed sweeps the same way: same spots in the same order, on the same frames.
TEST(ScriptDeterminism, SweepsRepeat) {
    RegisterTestTypes();
    // Everything a run uses is built anew inside the lambda, so two runs have only the seed in
    // common.
    auto run = [](uint64_t seed) {
        auto content = Content::Open(TestContentDir());
        auto settings = StoredSettings::InMemory();
        LogCapture log;
        Engine engine;
        engine.SetSettings(settings.get());
        // Seeded before the scene loads, so that draws made during loading would follow the seed
        // as well.
        engine.GetRandom().Seed(seed);
        engine.GetSceneManager().SetContent(content.get());
        engine.GetSceneManager().LoadNow("ScriptTest");
        Comb& comb = SpotsAndComb(engine);
        ScriptDriver driver(engine, log, {[&] { engine.Frame(); }, {}, {}, {}});
        driver.Run(Script::Parse("sweep Comb over Target 1.5 rows 12", "d"));
        // The frame count is appended so that runs meeting the same spots at a different pace
        // still compare as different.
        return comb.order + std::to_string(engine.GetClock().FrameCount());
    };
    std::string first = run(7);
    // Shows that the sweep reached the last corner; otherwise two runs that touched nothing would
    // compare equal.
    EXPECT_THAT(first, HasSubstr("Spot44"));
    EXPECT_EQ(first, run(7));
}

TEST_F(Driven, PrefsAreWrittenAndCompared) {
    // Without an operator the comparison is for equality. The values 49 and 50 sit on either side
    // of the limit, so "<" and ">=" are both tried at the boundary.
    EXPECT_EQ(Play("set pref TotalCoin 49\nexpect pref TotalCoin < 50\nset pref TotalCoin 50\n"
                   "expect pref TotalCoin >= 50\nset pref Vol 0.25\nexpect pref Vol 0.25\n"
                   "set pref Who \"Lulu Bear\"\nexpect pref Who \"Lulu Bear\""),
              0)
        << driver->Failure();
    // Reads the store directly, so the check does not rest on the script's own reading of what it
    // wrote.
    EXPECT_EQ(settings->GetInt("TotalCoin"), 50);
    EXPECT_EQ(settings->GetString("Who"), "Lulu Bear");
}

// A stored key is read as the kind it holds: a float of 0.6 read as an int is 0, and "expect
// pref Vol 0" failed with "found 0".
TEST_F(Driven, PrefsAreComparedByTheKindTheKeyHolds) {
    settings->SetFloat("Vol", 0.6f);
    settings->SetInt("Coins", 3);
    settings->SetString("Name", "Lulu");
    // Numbers compare by value across kinds: an int 3 equals 3.0 but is not below 2.5. A text
    // never matches the number 0, and a missing key passes as 0. The failure text mentions the
    // kinds where they differ.
    const struct {
        const char* line;
        const char* failure;  // "" when it holds
    } cases[] = {
        {"expect pref Vol 0", "found 0.6 (the key holds a float, the script gave an int)"},
        {"expect pref Vol > 0", ""},
        {"expect pref Vol 0.6", ""},
        {"expect pref Coins 3.0", ""},
        {"expect pref Coins < 2.5", "found 3 (the key holds an int, the script gave a float)"},
        {"expect pref Name 0", "found \"Lulu\" (the key holds a text, the script gave an int)"},
        {"expect pref Missing 0", ""},
        {"expect pref Missing 1", "found 0 (the key is not stored)"},
    };
    for (const auto& c : cases) {
        int status = Play(c.line);
        // An empty failure text is falsy at its first character, so that row expects status 0 and
        // the others 1.
        EXPECT_EQ(status, *c.failure ? 1 : 0) << c.line << ": " << driver->Failure();
        if (*c.failure) {
            EXPECT_THAT(driver->Failure(), HasSubstr(c.failure)) << c.line;
        }
    }
    // The comparison held although the kinds differ, so the mismatch shows up in the log instead
    // of as a failure.
    EXPECT_TRUE(log.Contains("expect pref Coins 3.0 (the key holds an int, the script gave a float)"));
}

// What the frame's input looks like to a game: keys, the wheel, the mouse and fingers.
class InputWatch : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "InputWatch";
    std::vector<std::string> keys;
    float wheel = 0;
    Vec2 wheelAt;
    int mostTouches = 0;
    std::vector<float> spreads;  // the distance between two fingers, frame by frame
    // Samples the input once per frame. Down and up are tested separately, so a key that did both
    // in one frame would give both entries, in that order.
    void Update() override {
        Input& in = GetEngine().GetInput();
        const std::pair<Key, const char*> named[] = {
            {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"}, {Key::Down, "down"},
            {Key::Back, "back"}};
        for (auto& [k, name] : named) {
            if (in.GetKeyDown(k)) keys.push_back(std::string(name) + " down");
            if (in.GetKeyUp(k)) keys.push_back(std::string(name) + " up");
        }
        // Steps are summed over frames, and the pointer position is taken only in frames where the
        // wheel moved, so later pointer moves do not overwrite it.
        if (in.ScrollDelta() != 0) {
            wheel += in.ScrollDelta();
            wheelAt = in.MousePosition();
        }
        mostTouches = std::max(mostTouches, in.TouchCount());
        // Only the horizontal distance is measured, so the values checked later assume the two
        // fingers lie side by side.
        if (in.TouchCount() == 2)
            spreads.push_back(std::fabs(in.GetTouch(1).position.x - in.GetTouch(0).position.x));
    }
};

TEST_F(Driven, KeysHoverTheWheelAndTwoFingers) {
    // Added before the script plays, so that it sees the input of the frames the script runs.
    InputWatch& watch = engine.CreateObject("Watch").AddComponent<InputWatch>();
    // A collider only the zoomed camera draws is tapped where that camera shows it.
    EXPECT_EQ(Play("tap Sticker\nexpect text Status \"sticker up\"\n"
                   "hover Pad\nexpect text Status \"pad entered\"\n"
                   "hover Box\nexpect text Status \"pad left\"\n"
                   "key left\nkey back\nscroll Pad -2\npinch Box 100 300 0.5\n"
                   "expect text Status \"pad left\""),
              0)
        << driver->Failure();
    // One key command gives both a press and a release, and the first key is up before the second
    // goes down.
    EXPECT_EQ(watch.keys, (std::vector<std::string>{"left down", "left up", "back down", "back up"}));
    EXPECT_EQ(watch.wheel, -2);
    Vec2 pad = engine.Find("Canvas/Pad")->GetComponent<RectTransform>()->Rect().Center();
    // Scrolling puts the pointer on the centre of the pad's rectangle, which is compared exactly.
    EXPECT_EQ(watch.wheelAt, pad);
    EXPECT_EQ(watch.mostTouches, 2);
    // Enough samples to show a gradual pinch instead of a jump; it also guards front() and back()
    // below.
    ASSERT_GE(watch.spreads.size(), 20u);
    EXPECT_NEAR(watch.spreads.front(), 100, 1e-3);
    EXPECT_NEAR(watch.spreads.back(), 300, 1e-3);
    // The fingers may only move apart on the way from 100 to 300; a single step back would break
    // the sorting.
    EXPECT_TRUE(std::is_sorted(watch.spreads.begin(), watch.spreads.end()));
    // The point to tap must come from the camera that draws the object, so it is compared with the
    // zoomed camera's own projection.
    Vec2 sticker = driver->PointOf(*engine.Find("Sticker"));
    Vec3 zoomed = Camera::Named(engine, "Zoom Camera")->WorldToScreenPoint({7, -3.5f, 0});
    EXPECT_EQ(sticker, (Vec2{zoomed.x, zoomed.y}));
}

TEST(ScriptParse, BadScriptsNameTheirLine) {
    // Type names in field: and op: selectors are checked while parsing, with no engine present, so
    // the types must already be known.
    RegisterTestTypes();
    const std::pair<const char*, const char*> cases[] = {
        {"jump Box", "unknown command 'jump'"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "'soon' is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"tap field:Nope._x", "there is no type 'Nope'"},
        {"tap field:Canvas.sortingOrder", "Canvas.sortingOrder holds no object"},
        {"tap op:Button.Explode", "Button has no operation 'Explode'"},
        {"expect text Status \"open", "a quote is not closed"},
        {"expect pref Coins ~ 3", "compare with =, >, >=, < or <="},
        {"set pref Name Lulu", "'Lulu' is not an int, a float or a \"quoted text\""},
        {"drag Box onto Target 1", "usage: drag SELECTOR to SELECTOR SECONDS"},
        {"sweep Comb on Target 2", "usage: sweep SELECTOR over SELECTOR SECONDS [rows N]"},
        {"sweep Comb over Target 2 rows", "usage: sweep"},
        {"sweep Comb over Target 2 lines 4", "usage: sweep"},
        {"sweep Comb over Target 0", "a sweep takes more than 0 seconds"},
        {"sweep Comb over Target -2", "'-2' is not a number of seconds"},
        {"sweep Comb over Target 2 rows 0", "'0' is not a number of rows from 1 to 100"},
        {"sweep Comb over Target 2 rows 101", "'101' is not a number of rows"},
        {"sweep Comb over Target 2 rows 2.5", "'2.5' is not a number of rows"},
        {"expect colour Box", "expect what?"},
        {"key space", "usage: key left|right|up|down|back"},
        {"hover", "usage: hover SELECTOR"},
        {"scroll Pad up", "'up' is not a wheel step"},
        {"pinch Box 100 0.5", "usage: pinch SELECTOR FROM TO SECONDS"},
        {"pinch Box -5 100 0.5", "'-5' is not a distance"},
        // Times are capped as --seconds is: these ran until killed.
        {"wait 1e30", "'1e30' is more seconds than a run may last (1e+07)"},
        {"until scene MainMenu 1e30", "more seconds than a run may last"},
        {"drag Box to Target 1e30", "more seconds than a run may last"},
        // An int out of range was stored as a float.
        {"set pref Coins 99999999999999999999", "'99999999999999999999' is out of range for an int"},
        {"expect pref Coins > -99999999999999999999", "out of range for an int"},
        // Numbers are decimal: strtof read this as 16 seconds.
        {"wait 0x10", "'0x10' is not a number of seconds"},
        {"set pref Speed 0x1p4", "'0x1p4' is not an int, a float"},
    };
    for (auto& [text, message] : cases) {
        try {
            Script::Parse(std::string("wait 1\n") + text, "x.txt");
            ADD_FAILURE() << text;
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
            EXPECT_THAT(e.what(), HasSubstr("x.txt:2:")) << text;
        }
    }
}

// What a script file may be: a cap on its size, a byte-order mark skipped, no empty script,
// every scene it waits for or expects in the build list, and a huge bad word shown cut.
TEST(ScriptParse, FilesAreCappedCheckedAndShownShort) {
    RegisterTestTypes();
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("lullwick-script-" + std::to_string(::getpid()) + ".txt");
    // Writes the text, loads it back and returns the error message, or "" if the script is
    // accepted. The temporary stream is closed at the end of its statement, so the bytes are on
    // file before Load reads them. Binary mode keeps them unchanged.
    auto load = [&](const std::string& text) -> std::string {
        std::ofstream(file, std::ios::binary) << text;
        try {
            Script::Load(file).CheckScenes({"ScriptTest", "Second"});
            return "";
        } catch (const ScriptError& e) {
            return e.what();
        }
    };
    EXPECT_EQ(load("\xEF\xBB\xBFwait 1\nuntil scene Second 5\nexpect scene ScriptTest\n"), "");
    EXPECT_THAT(load(""), HasSubstr("the script has no commands"));
    EXPECT_THAT(load("# only a comment\n\n"), HasSubstr("the script has no commands"));
    EXPECT_THAT(load("wait 1\nuntil scene Typo 10000000\n"),
                HasSubstr(":2: no scene 'Typo' in the build list"));
    EXPECT_THAT(load("expect scene Secnod\n"), HasSubstr(":1: no scene 'Secnod'"));
    EXPECT_THAT(load("wait 1\n# " + std::string(kMaxScriptBytes, 'a') + "\n"),
                HasSubstr("more than the 1048576 bytes a script may have"));
    // 500000 bytes is under the size cap, so the file loads and the word itself is refused. The
    // message gives its length in place of the full text and stays under 300 bytes.
    const std::string shown = load("wait \"" + std::string(500000, 'z') + "\"\n");
    EXPECT_THAT(shown, HasSubstr("... (500000 bytes)' is not a number of seconds"));
    EXPECT_LT(shown.size(), 300u);
    // Failed EXPECT checks do not leave the test, so the file is removed after them too.
    std::filesystem::remove(file);
}

// Two runs of one script with one seed end alike.
TEST(ScriptDeterminism, SameSeedSameResult) {
    RegisterTestTypes();
    // Returns the rolls, the number of drag events and the frame count as one text, so a
    // difference in chance, input or timing shows up.
    auto run = [](uint64_t seed) {
        auto content = Content::Open(TestContentDir());
        auto settings = StoredSettings::InMemory();
        LogCapture log;
        Engine engine;
        engine.SetSettings(settings.get());
        engine.GetRandom().Seed(seed);
        engine.GetSceneManager().SetContent(content.get());
        engine.GetSceneManager().LoadNow("ScriptTest");
        auto& tracker = engine.Find("Box")->AddComponent<Tracker>();
        ScriptDriver driver(engine, log, {[&] { engine.Frame(); }, {}, {}, {}});
        driver.Run(Script::Parse("tap Box\nrub Box on Target 0.5\ntap Box\ntap Box", "d"));
        return tracker.rolls + std::to_string(tracker.drags.size()) + " " +
               std::to_string(engine.GetClock().FrameCount());
    };
    EXPECT_EQ(run(7), run(7));
    // Without this, a run that ignored its seed would pass the check above.
    EXPECT_NE(run(7), run(8));
}

// Closing the window ends a script that waits, instead of waiting on a window that is gone.
TEST_F(Driven, AClosedWindowEndsTheScript) {
    EXPECT_EQ(Play("wait 1\nwait 100\n", [this] { return engine.GetClock().FrameCount() >= 60; }),
              1);
    EXPECT_THAT(driver->Failure(), HasSubstr("test.txt:2: wait 100: the window was closed"));
    // Ten frames of slack after the signal: the wait must end almost at once instead of lasting
    // its 100 seconds.
    EXPECT_LT(engine.GetClock().FrameCount(), 70u);
}

}  // namespace
}  // namespace lullwick::test
