#include <gtest/gtest.h>

#include <functional>

#include "support/GameWorld.h"
#include "activities/bath/BathDragRules.h"
#include "activities/cleaning/CleaningDragRules.h"
#include "activities/decoration/DecorationDragRules.h"
#include "activities/hair/HairDragRules.h"
#include "game/base/Drag.h"
#include "game/base/DragRules.h"
#include "game/base/GameManager.h"
#include "game/base/SoundHalper.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "game/ads/AdOverlay.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::test {
using namespace lullwick::bath;
using namespace lullwick::cleaning;
using namespace lullwick::decoration;
using namespace lullwick::hair;
namespace {

// Stand-ins for the managers of the scenes whose names the rules meet.
class FakeManagers : public Behaviour, public DragBins, public DragCleaningIndicators,
                     public DragShampooIndicator, public DragHairStyle {
  public:
    static constexpr std::string_view kTypeName = "FakeManagers";
    // Raw pointers to objects the world owns. The fixture's constructor sets them, and the
    // accessors below dereference them unchecked.
    GameObject* stickerBin = nullptr;
    GameObject* toyBin = nullptr;
    // Used from 1 to 3, as the fixture fills it; slot 0 stays null.
    GameObject* indicators[4] = {};
    GameObject* shampooIndicator = nullptr;
    bool workingDone = false;
    bool nowMouseUp = false;
    GameObject& StickerBin() override { return *stickerBin; }
    GameObject& ToyBin() override { return *toyBin; }
    GameObject& Indicator(int i) override { return *indicators[i]; }
    GameObject& ShampooIndicator() override { return *shampooIndicator; }
    // Counts each call whatever the tool, so a test compares running totals.
    void ToolTaken(const GameObject&) override { ++hintsHidden; }
    int hintsHidden = 0;
    bool IsWorkingDone() const override { return workingDone; }
    void SetNowMouseUp() override { nowMouseUp = true; }
};

// Each test gets a fresh world, managers and hints, so a moved corner or a changed flag does not
// reach the next test.
class DragRules : public ::testing::Test {
  protected:
    explicit DragRules(const char* scene = "Bath") : w(kNoContent) {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene(scene));
        managers = &e.CreateObject("Managers").AddComponent<FakeManagers>();
        managers->stickerBin = &Hidden("StickerBin");
        managers->toyBin = &Hidden("ToyBin");
        // All three share one name, so the tests reach them through the managers' array and not by
        // a lookup.
        for (int i = 1; i <= 3; ++i) managers->indicators[i] = &e.CreateObject("Indicator");
        managers->shampooIndicator = &e.CreateObject("ShampooHint");
        e.CreateObject("Sounds").AddComponent<SoundHalper>();
        e.CreateObject("vacuum_loop").AddComponent<AudioSource>().clip = "water.ogg";
        e.CreateObject("scissor-cut").AddComponent<AudioSource>().clip = "water.ogg";
        // Each area is spanned by three points. The x of the second point is the right edge and
        // its y the top; the y of the third is the bottom. So a sticker meets its right edge at 4,
        // a toy its top at 2 and the cleaning drag its bottom at -2.
        Corner("BoardPos1", {-4, 0}), Corner("BoardPos2", {4, 3}), Corner("BoardPos3", {0, -3});
        Corner("Clean_Pos1", {-2, 0}), Corner("Clean_Pos2", {2, 2}), Corner("Clean_Pos3", {0, -2});
        // The hints start with alpha 0, so a test sees both the lighting and the return to dark.
        for (std::string hint : {"Dress3", "tapping-hand-3", "clip_C2", "tapping-hand-2 (1)",
                                 "toy_Arr4"})
            e.CreateObject(hint).AddComponent<SpriteRenderer>().color = {1, 1, 1, 0};
        e.GetAudio().SetClipFolder(GameContentDir() / "audio");
    }
    GameObject& Hidden(const char* name) {
        GameObject& o = w.E().CreateObject(name);
        o.SetActive(false);
        return o;
    }
    void Corner(const char* name, Vec2 at) { w.E().CreateObject(name).SetPosition({at.x, at.y, 0}); }
    // Gives the tool a box one unit wide and high around its centre, so Carry's press 0.1 off the
    // centre lands on it. Sorting order 3 is the value the picture toy must get back after its
    // drop.
    GameObject& Tool(const std::string& name, const char* tag = "Untagged", Vec2 at = {0, 0},
                     float angle = 0) {
        GameObject& o = w.E().CreateObject(name);
        o.SetTag(tag);
        o.SetPosition({at.x, at.y, 0});
        o.SetEulerAngles({0, 0, angle});
        o.AddComponent<SpriteRenderer>().sortingOrder = 3;
        o.AddComponent<BoxCollider2D>().size = {1, 1};
        o.AddComponent<Drag>();
        // A frame passes before the first press, so the new tool has been through one update when
        // the finger comes.
        w.E().Frame();
        return o;
    }
    // Down on the tool, then the finger through `path`; `during` runs while it is held.
    void Carry(GameObject& tool, std::vector<Vec2> path, const std::function<void()>& during = {}) {
        Vec3 at = tool.Position();
        w.Down({at.x + 0.1f, at.y + 0.1f, 0});
        w.E().Frame();
        // Starts at the press point, so with an empty path the finger lifts where it went down.
        Vec2 last{at.x + 0.1f, at.y + 0.1f};
        for (Vec2 p : path) {
            w.Move({p.x, p.y, 0});
            // One frame for each point, so every point is handled as a move of its own and none is
            // skipped over.
            w.E().Frame();
            last = p;
        }
        // Runs after the last point's frame and before the lift, so its checks see the tool where
        // the path left it.
        if (during) during();
        w.Up({last.x, last.y, 0});
        w.E().Frame();
    }
    float Alpha(const char* name) { return w.Find(name).GetComponent<SpriteRenderer>()->color.a; }
    // Brings the angle into the range above -180 up to 180, so a tilt of -12 that reads back as
    // 348 compares as -12.
    float AngleOf(GameObject& o) {
        float z = o.EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    GameWorld w;
    // Points into w and is valid as long as w lives.
    FakeManagers* managers;
};

TEST_F(DragRules, AToolFollowsTheFingerWithItsTweensHeldAndFliesBack) {
    GameObject& soap = Tool("Soap", "Untagged", {1, 1});
    // The tween moves the tool straight up, so x tells whether the tool came back and y whether
    // the tween runs.
    w.E().Tweens().MoveTo(soap, TweenParams::To2D({1, 4}, 10));
    w.E().Frame();
    Vec3 pickedAt = soap.Position();
    Carry(soap, {{3, 0}, {5, -1}}, [&] {
        // The finger held the tool 0.1 right of and above its centre: so it still does.
        EXPECT_NEAR(soap.Position().x, 4.9f, 1e-3f);
        EXPECT_NEAR(soap.Position().y, -1.1f, 1e-3f);
        EXPECT_EQ(GameManager::Of(w.E()).is_old_position, pickedAt);
        Vec3 held = soap.Position();
        // The finger rests for this frame, so a tween still running would show as a change in y.
        w.E().Frame();
        EXPECT_EQ(soap.Position(), held);  // its tween waits
    });
    // Just x is compared, since the tween may already have moved y again in the frame of the drop.
    EXPECT_EQ(soap.Position().x, pickedAt.x);
    w.E().Advance(1);
    EXPECT_GT(soap.Position().y, pickedAt.y);  // and runs on after the drop
}

// Guards against one drag's saved start being used for the next: the second tool must not fly to
// the first one's place.
TEST_F(DragRules, TwoToolsEachReturnToTheirOwnStart) {
    GameObject& a = Tool("Sponge", "Untagged", {-3, 0});
    GameObject& b = Tool("Soap", "Untagged", {3, 0});
    Carry(a, {{0, 2}});
    Carry(b, {{0, -2}});
    EXPECT_EQ(a.Position(), Vec3(-3, 0, 0));
    EXPECT_EQ(b.Position(), Vec3(3, 0, 0));
}

// What stays where it was dropped, and what is refused beyond the bounds.
TEST_F(DragRules, StickersToysAndTheCleaningDragStayInsideTheirBounds) {
    struct Case {
        const char* name;
        const char* tag;
        // Finger points, not tool centres. Each pair differs in one axis, so the second point
        // breaks a single bound: the finger at x 4.5 asks for a centre at 4.4, past the board's 4.
        Vec2 inside, beyond;
        GameObject* bin;
    };
    // A marker no drag here would produce. If it survives, these three drags leave the shared old
    // position alone.
    GameManager::Of(w.E()).is_old_position = {9, 9, 9};
    for (Case c : {Case{"Star", "Sticker", {2, 1}, {4.5f, 1}, managers->stickerBin},
                   Case{"Ball", "Toy", {1, 1}, {1, 2.5f}, managers->toyBin},
                   Case{"CleanDrag", "Untagged", {-1, -1}, {-1, -2.5f}, nullptr}}) {
        // The press falls at (0.1, 0.6), clear of what the earlier cases leave behind: the star
        // rests near (1.9, 0.9), and its box begins at x 1.4.
        GameObject& tool = Tool(c.name, c.tag, {0, 0.5f});
        Vec3 held;
        Carry(tool, {c.inside, c.beyond}, [&] {
            held = tool.Position();
            EXPECT_NEAR(held.x, c.inside.x - 0.1f, 1e-3f) << c.name;
            EXPECT_NEAR(held.y, c.inside.y - 0.1f, 1e-3f) << c.name;
            if (c.bin) {
                EXPECT_TRUE(c.bin->ActiveSelf()) << c.name;
            }
        });
        // No flight back: the tool rests at the last accepted point, not at its start.
        EXPECT_EQ(tool.Position(), held) << c.name;
        if (c.bin) {
            EXPECT_FALSE(c.bin->ActiveSelf()) << c.name;
        }
        EXPECT_EQ(GameManager::Of(w.E()).is_old_position, Vec3(9, 9, 9)) << c.name;
    }
}

TEST_F(DragRules, ATargetExactlyOnABoundIsRefused) {
    GameObject& sticker = Tool("Star", "Sticker", {0, 0.5f});
    Carry(sticker, {{3, 1}});
    // The bound is taken from a measured drop and not computed as 3 - 0.1, because the test needs
    // exact equality and float rounding could put the sum on either side.
    Vec3 onBound = sticker.Position();  // where this finger path puts it
    sticker.SetPosition({0, 0.5f, 0});
    w.Find("BoardPos2").SetPosition({onBound.x, 3, 0});
    // The first point is accepted and leaves the sticker near x 1.9; the second lands exactly on
    // the moved corner. If a bound let equality through, the sticker would end at onBound.x.
    Carry(sticker, {{2, 1}, {3, 1}});
    EXPECT_LT(sticker.Position().x, onBound.x);
}

TEST_F(DragRules, TheShampooTiltsAndPoursWhileHeldAndStaysWhereDropped) {
    GameObject& bottle = Tool("shampoo", "Untagged", {0, 0});
    GameObject& stream = w.E().CreateObject("Stream", &bottle);
    auto& ps = stream.AddComponent<ParticleSystem>();
    // Off at the start, so a playing stream can only come from the lift.
    ps.playOnAwake = false;
    w.E().Frame();
    Carry(bottle, {{2, 2}}, [&] {
        EXPECT_NEAR(AngleOf(bottle), 56, 1e-3f);
        EXPECT_TRUE(ps.IsPlaying());
        EXPECT_EQ(managers->hintsHidden, 1);  // the child has it: its hand goes
    });
    EXPECT_NEAR(AngleOf(bottle), 0, 1e-3f);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_NEAR(bottle.Position().x, 1.9f, 1e-3f);

    for (const char* tool : {"SoapHandler", "SpongeHandler"}) {
        Carry(Tool(tool, "Untagged", {0, 0}), {{1, 1}});
    }
    // One from the bottle's first carry and one each from the soap and the sponge.
    EXPECT_EQ(managers->hintsHidden, 3);

    // Let go past the window's corner or over the banner: it rests where the child still sees it.
    const Vec2 px = w.E().ScreenSize();
    for (Vec2 past : {Vec2{40, -20}, Vec2{-40, 20}}) {
        // Carry presses where the bottle now lies, so the second round starts from the rest place
        // of the first.
        Carry(bottle, {{past.x, past.y}});
        const Vec3 seen = Camera::WorldToScreen(w.E(), bottle.Position());
        EXPECT_GT(seen.x, 0.05f * px.x) << past.x;
        EXPECT_LT(seen.x, 0.95f * px.x) << past.x;
        // The lower margin is the banner's height, scaled from a screen 720 high, plus 5 percent.
        // On a 720 pixel screen that is the banner plus 36 pixels.
        EXPECT_GT(seen.y, px.y * AdOverlay::kBannerSize.y / 720 + 0.05f * px.y) << past.y;
        EXPECT_LT(seen.y, 0.95f * px.y) << past.y;
    }
}

// Hints that light while a named thing is carried, and go dark when it is dropped.
TEST_F(DragRules, LaundryClipsAndToysLightTheirOwnHints) {
    struct Case {
        const char* name;
        const char* tag;
        std::vector<std::pair<const char*, float>> lit;  // hint, alpha while held
        float startAngle;
        float endAngle;
    };
    // The number in the item's name picks its hints: B_Dress3 lights Dress3 and tapping-hand-3.
    // The matching shape goes to 0.4 and the hand, where there is one, to full.
    for (Case c : {Case{"B_Dress3", "DryCoth", {{"Dress3", 0.4f}, {"tapping-hand-3", 1}}, 20, 20},
                   // Tilted where they lie: straight while carried, their tilt back when dropped.
                   Case{"clip (2)", "Untagged", {{"clip_C2", 0.4f}, {"tapping-hand-2 (1)", 1}},
                        15, 15},
                   Case{"ToyPic4", "Untagged", {{"toy_Arr4", 0.4f}}, -12, -12}}) {
        GameObject& item = Tool(c.name, c.tag, {0, 0}, c.startAngle);
        Carry(item, {{1, 1}}, [&] {
            EXPECT_NEAR(AngleOf(item), 0, 1e-3f) << c.name;
            for (auto [hint, alpha] : c.lit) EXPECT_FLOAT_EQ(Alpha(hint), alpha) << hint;
        });
        for (auto [hint, alpha] : c.lit) EXPECT_FLOAT_EQ(Alpha(hint), 0) << hint;
        EXPECT_NEAR(AngleOf(item), c.endAngle, 1e-3f) << c.name;
        // The next item starts at the same spot, so this one has to be gone before the press.
        w.E().Destroy(item);
        w.E().Frame();
    }
}

TEST_F(DragRules, ALiftedPictureToyDrawsOnTopUntilDropped) {
    GameObject& toy = Tool("Bear", "PicToy", {0, 0});
    Carry(toy, {{1, 0}}, [&] { EXPECT_EQ(toy.GetComponent<SpriteRenderer>()->sortingOrder, 550); });
    EXPECT_EQ(toy.GetComponent<SpriteRenderer>()->sortingOrder, 3);
}

TEST_F(DragRules, TheScissorsSilenceTheirCutWhenLetGo) {
    GameObject& scissors = Tool("ScissorHandler");
    auto& cut = w.Find("scissor-cut").Require<AudioSource>();
    // The test starts the sound itself, so the silence afterwards is the drop's doing.
    Carry(scissors, {{1, 0}}, [&] { cut.Play(); });
    EXPECT_FALSE(cut.IsPlaying());
    // Holds when the cursor is visible after the drop.
    EXPECT_FALSE(w.E().GetInput().CursorVisible() == false);
}

class CleaningRoom : public DragRules {
  protected:
    CleaningRoom() : DragRules("RoomCleaning") {}
};

TEST_F(CleaningRoom, TheVacuumHumsWhileHeldAndEachToolHidesItsIndicator) {
    GameObject& vacuum = Tool("vacumeCleaner");
    auto& hum = w.Find("vacuum_loop").Require<AudioSource>();
    Carry(vacuum, {{1, 0}}, [&] {
        EXPECT_TRUE(hum.IsPlaying());
        // Checked while held; the other two indicators are checked after the drop, so they must
        // stay hidden once the tool is let go.
        EXPECT_FALSE(managers->indicators[1]->ActiveSelf());
    });
    EXPECT_FALSE(hum.IsPlaying());
    Carry(Tool("Dustingcloth", "Untagged", {-3, 0}), {{-2, 0}});
    Carry(Tool("SpiderRemover", "Untagged", {3, 0}), {{2, 0}});
    EXPECT_FALSE(managers->indicators[2]->ActiveSelf());
    EXPECT_FALSE(managers->indicators[3]->ActiveSelf());
}

class HairSalon : public DragRules {
  protected:
    HairSalon() : DragRules("HairStyle") {}
};

TEST_F(HairSalon, TheStylingSceneHearsTheLiftOnceItsWorkIsDone) {
    GameObject& comb = Tool("Comb");
    Carry(comb, {{1, 0}});
    // The lift is logged even while the work is unfinished, but the manager hears of it only in
    // the second carry, with workingDone set.
    EXPECT_TRUE(w.log.Contains("Mouse Up"));
    EXPECT_FALSE(managers->nowMouseUp);
    managers->workingDone = true;
    Carry(comb, {{1, 0}});
    EXPECT_TRUE(managers->nowMouseUp);
}

// Two activities that pick one rule name: the second is refused, both named, and the first
// keeps working; the same activity registering again replaces its own rule, never doubling it.
TEST(DragRuleNames, AnotherActivitysNameIsRefusedNamingBothAndOwnRulesAreReplaced) {
    LogCapture log;
    DragRuleTable table;
    // Matches every object, so For() returns whatever rules the table really holds.
    auto all = [](const GameObject&, const Engine&) { return true; };
    EXPECT_TRUE(table.From("bath").Add({.name = "Soap", .order = 1, .matches = all}));
    EXPECT_FALSE(table.From("pet").Add({.name = "Soap", .order = 2, .matches = all}));
    EXPECT_TRUE(log.Contains("drag rule 'Soap' of activity 'pet' refused: activity 'bath' holds that name"));
    EXPECT_TRUE(table.From("bath").Add({.name = "Soap", .order = 3, .matches = all}));

    GameWorld w(kNoContent);
    GameObject& tool = w.E().CreateObject("Tool");
    auto rules = table.For(tool, w.E());
    // One rule shows that the refused one was not kept and that the second bath rule did not pile
    // up; order 3 shows that the newer one won. The assert also keeps rules[0] from being read on
    // an empty list.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->order, 3);
}

}  // namespace
}  // namespace lullwick::test
