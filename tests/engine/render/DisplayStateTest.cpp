// The drawing state the engine keeps for the renderer: animators, particles, textures, UI layout.
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/render/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Ui.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace lullwick::test {
namespace {

// Journals the animation events it hears.
class Listener : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Listener";
    // Registers the method under the name that the scene's animation event uses to call it.
    static void Describe(TypeBuilder<Listener>& t) { t.Op("OnStep", &Listener::OnStep); }
    int steps = 0;
    void OnStep() { ++steps; }
};

// Idle moves x from 0 to 2 over its one second, so x is twice the time into the loop, and its
// event falls at 0.5. Hop does not loop and ends at its last key, 0.5. Late starts disabled with
// two empty states, for the test of a first enabling.
constexpr const char* kDuck = R"({"objects": [{"name": "Duck",
  "components": [
    {"type": "SpriteRenderer", "sprite": "idle.png"},
    {"type": "Listener"},
    {"type": "Animator", "bools": ["hot"], "triggers": ["hop"],
     "states": [
       {"name": "Idle", "tracks": [
          {"property": "position", "keys": [[0, [0, 0]], [1, [2, 0]]]},
          {"path": "Face", "property": "sprite", "keys": [[0, "a.png"], [0.5, "b.png"]]}],
        "events": [[0.5, "OnStep"]]},
       {"name": "Hot", "tracks": [{"property": "color", "keys": [[0, "#ff0000"]]}]},
       {"name": "Hop", "loop": false, "tracks": [{"property": "scale", "keys": [[0, [1, 1]], [0.5, [2, 2]]]}]}],
     "transitions": [
       {"from": "Idle", "to": "Hot", "bool": "hot"},
       {"from": "Hot", "to": "Idle", "bool": "hot", "value": false},
       {"from": "any", "to": "Hop", "trigger": "hop"},
       {"from": "Hop", "to": "Idle", "atEnd": true}]}],
  "children": [{"name": "Face", "components": [{"type": "SpriteRenderer"}]}]},
 {"name": "Late", "components": [{"type": "Animator", "enabled": false,
   "states": [{"name": "A", "tracks": []}, {"name": "B", "tracks": []}]}]}]})";

class AnimatorFlow : public ::testing::Test {
  protected:
    // Listener is registered inside the content's initializer, by the comma expression, so that
    // the type is known before the content that names it is opened.
    AnimatorFlow()
        : dir({{"build.json", R"({"scenes": ["Bath"]})"}, {"scenes/Bath.json", kDuck}}),
          content((TypeRegistry::Global().Register<Listener>(), Content::Open(dir.Root()))) {
        engine.GetSceneManager().SetContent(content.get());
        engine.GetSceneManager().LoadNow("Bath");
        duck = engine.Find("Duck");
        anim = duck->GetComponent<Animator>();
    }
    // The order of these members matters: content opens the folder that dir made, and the engine
    // is given a bare pointer to content, so it has to be built after content and destroyed before
    // it.
    TempContent dir;
    std::unique_ptr<Content> content;
    Engine engine;
    GameObject* duck;
    Animator* anim;
};

TEST_F(AnimatorFlow, TracksInterpolateStepAndLoopWithEventsOncePerLoop) {
    // A quarter of the way through, x is 2 * 0.25 = 0.5. The sprite is not blended: it keeps its
    // first key until the second is reached.
    engine.Advance(0.25);
    EXPECT_NEAR(duck->LocalPosition().x, 0.5f, 0.02f);
    EXPECT_EQ(duck->FindChild("Face")->GetComponent<SpriteRenderer>()->sprite, "a.png");
    // Now at 0.75, so x is 1.5, and both the second sprite key and the event at 0.5 have been
    // passed.
    engine.Advance(0.5);
    EXPECT_NEAR(duck->LocalPosition().x, 1.5f, 0.02f);
    EXPECT_EQ(duck->FindChild("Face")->GetComponent<SpriteRenderer>()->sprite, "b.png");
    EXPECT_EQ(duck->GetComponent<Listener>()->steps, 1);
    // The total is 1.75, past the second loop's event at 1.5 but short of the third's at 2.5.
    engine.Advance(1.0);  // the second loop passes the event again
    EXPECT_EQ(duck->GetComponent<Listener>()->steps, 2);
}

TEST_F(AnimatorFlow, BoolsTriggersAndEndOfStateSwitch) {
    anim->SetBool("hot", true);
    engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Hot");
    EXPECT_EQ(duck->GetComponent<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
    // Its transition is from "any", so the trigger works from Hot although Hot names no way to
    // Hop.
    anim->SetTrigger("hop");
    engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Hop");
    engine.Advance(0.6);  // Hop ends; hot is still set, so Idle passes on to Hot
    // Either state is right here, since the way back goes through Idle and how far it has got
    // depends on the frame.
    EXPECT_THAT(anim->CurrentState(), ::testing::AnyOf("Idle", "Hot"));
    anim->SetBool("hot", false);
    engine.Advance(0.1);
    EXPECT_EQ(anim->CurrentState(), "Idle");
    anim->Rebind();
    EXPECT_FALSE(anim->GetBool("hot"));
    EXPECT_EQ(anim->StateTime(), 0);
}

// A completion animation is shown once a visit: enabled, it plays to its event; enabled again
// (after its own disabling or its object's) it plays from the start and the event comes back.
TEST_F(AnimatorFlow, EnabledAgainItStartsOverButNotOnItsFirstEnabling) {
    Listener* listener = duck->GetComponent<Listener>();
    struct Case {
        const char* how;
        std::function<void(bool)> set;
    } cases[] = {
        {"the animator", [&](bool on) { anim->SetEnabled(on); }},
        {"its object", [&](bool on) { duck->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Both cases share one listener, so steps are counted from here and not from zero.
        int before = listener->steps;
        anim->SetBool("hot", true);
        engine.Advance(0.3);  // Hot now; back to Idle would carry on from where it stopped
        c.set(false);
        engine.Frame();
        c.set(true);
        // Checked before another frame runs: the enabling call itself has to reset the state, the
        // parameters and the clock.
        EXPECT_EQ(anim->CurrentState(), "Idle");
        EXPECT_FALSE(anim->GetBool("hot"));
        EXPECT_EQ(anim->StateTime(), 0);
        // At 0.3 the event at 0.5 is still ahead; a clock that had carried on from an earlier time
        // could fire it too soon.
        engine.Advance(0.3);
        EXPECT_EQ(listener->steps, before);
        engine.Advance(0.3);  // the event at 0.5 of the fresh start
        EXPECT_EQ(listener->steps, before + 1);
    }

    // Enabled for the first time after Awake: what code set meanwhile stays.
    Animator& late = *engine.Find("Late")->GetComponent<Animator>();
    EXPECT_FALSE(late.Enabled());
    // B is not the state an animator starts in, so a restart on the first enabling would show as
    // A.
    late.Play("B");
    late.SetEnabled(true);
    EXPECT_EQ(late.CurrentState(), "B");
}

TEST_F(AnimatorFlow, UnknownParametersAreLoggedAndIgnored) {
    LogCapture log;
    anim->SetBool("cold", true);
    anim->SetTrigger("jump");
    engine.Frame();
    EXPECT_EQ(anim->CurrentState(), "Idle");
    // One message for each call; the frame run in between adds none.
    EXPECT_EQ(log.Count("does not exist"), 2u);
}

TEST(AnimatorContent, BadStatesAreContentErrors) {
    struct Case {
        const char* animator;
        const char* message;
    };
    // Each animator breaks one rule: a path to a child that is not there, an unknown property,
    // keys running from 1 back to 0, and a transition with no condition.
    const Case cases[] = {
        {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"path": "Nope", "property": "sprite", "keys": [[0, "x.png"]]}]}]})",
         "no child 'Nope'"},
        {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"property": "size", "keys": [[0, 1]]}]}]})",
         "size"},
        {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"property": "position", "keys": [[1, [0, 0]], [0, [1, 1]]]}]}]})",
         "time order"},
        {R"({"type": "Animator", "transitions": [{"to": "A"}]})", "needs a bool, a trigger or atEnd"},
    };
    for (const Case& c : cases) {
        TempContent dir({{"build.json", R"({"scenes": ["S"]})"},
                         {"scenes/S.json", std::string(R"({"objects": [{"name": "O", "components": [)") +
                                               c.animator + "]}]}"}});
        auto content = Content::Open(dir.Root());
        auto errors = content->CheckAll();
        // Exactly one error is expected, so a broken state must not set off further complaints.
        // The message also has to name the object and the component, for whoever edits the scene.
        ASSERT_EQ(errors.size(), 1u) << c.animator;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(c.message));
        EXPECT_THAT(errors[0], ::testing::HasSubstr("object 'O': Animator."));
    }
}

class ParticleFlow : public ::testing::Test {
  protected:
    ParticleFlow() {
        engine.GetRandom().Seed(7);
        GameObject& o = engine.CreateObject("Sparkles");
        // The system plays on awake, so its object is inactive while the component is added. Tests
        // can then set every field first and start it by activating the object.
        o.SetActive(false);
        ps = &o.AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        // Lifetime and speed are ranges; equal ends leave nothing to chance, so each particle
        // lives one second and starts at speed 2.
        ps->lifetime = {1, 1};
        ps->speed = {2, 2};
        ps->spread = 0;  // straight up
    }
    Engine engine;
    ParticleSystem* ps;
};

TEST_F(ParticleFlow, BurstsRateAndLifetime) {
    // Each burst is a time and a count: 5 at the start and 3 after half a second.
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->rateOverTime = 10;
    ps->Object().SetActive(true);  // plays on awake
    // The burst at time 0 comes with the activation, before any frame has run.
    EXPECT_EQ(ps->Particles().size(), 5u);
    engine.Advance(0.5);
    EXPECT_EQ(ps->Particles().size(), 5u + 3u + 5u);  // both bursts and half a second of rate
    engine.Advance(0.55);  // the first burst has lived its second
    // At 1.05 the rate has given 10 particles, and the oldest of them, born at about 0.1, lives
    // until about 1.1. Only the first burst of 5 has gone.
    EXPECT_EQ(ps->Particles().size(), 3u + 10u);
    // Stopping ends the emission only; particles in flight live out their second, so the system
    // counts as alive until the last one is gone.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    engine.Advance(1.05);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleFlow, MotionGravitySizeAndColourOverLife) {
    ps->gravity = 4;
    ps->startSize = {1, 1};
    ps->endSizeScale = 0;
    ps->startColor = {1, 1, 1, 1};
    ps->endColor = {1, 0, 0, 0};
    ps->Object().SetActive(true);
    // With no bursts and a rate of 0, this is the only particle, and half a second is half its
    // life.
    ps->Emit(1);
    engine.Advance(0.5);
    // A reference into the system's own list, so it is used only before the Emit below, which may
    // move the particles.
    const Particle& p = ps->Particles().front();
    // That is 1 - 0.5 = 0.5.
    EXPECT_NEAR(p.position.y, 2 * 0.5 - 0.5 * 4 * 0.25, 0.05);  // rose, slowing
    EXPECT_NEAR(ps->SizeOf(p), 0.5f, 0.02f);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.02f);
    ps->maxParticles = 3;
    // One particle is alive and the cap is 3, so only two of the ten are added.
    ps->Emit(10);
    EXPECT_EQ(ps->Particles().size(), 3u);
}

TEST_F(ParticleFlow, AOneShotSystemStopsAfterItsDurationAndReplays) {
    ps->looping = false;
    ps->duration = 1;
    ps->bursts = {{0, 2}};
    ps->Object().SetActive(true);
    engine.Advance(1.1);
    EXPECT_FALSE(ps->IsPlaying());
    // The first burst died at 1.0, before this replay at 1.1, so the two particles counted below
    // come from the replay's own burst at time 0.
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->Particles().size(), 2u);
}

TEST(Texture, ChangesBecomeOneUploadRectangleOnApply) {
    Texture2D t(64, 32);
    EXPECT_EQ(t.TakeChanged(), (PixelRect{0, 0, 64, 32}));  // a new texture goes up whole
    uint64_t v = t.Version();
    t.SetPixel(3, 4, {255, 0, 0, 255});
    // A rectangle is x, y, width, height, so this one needs 4 * 2 = 8 colours.
    t.SetPixels({10, 20, 4, 2}, std::vector<Color32>(8, Color32{0, 255, 0, 255}));
    t.SetPixel(-1, 5, {1, 1, 1, 1});  // outside: nothing
    EXPECT_EQ(t.Version(), v);        // nothing shows before Apply
    t.Apply();
    EXPECT_GT(t.Version(), v);
    // The smallest rectangle round both changes: x from 3 to 14 and y from 4 to 22, which is 11 by
    // 18. Taking it also resets it, as the next line checks.
    EXPECT_EQ(t.TakeChanged(), (PixelRect{3, 4, 11, 18}));
    EXPECT_TRUE(t.TakeChanged().Empty());
    EXPECT_EQ(t.GetPixel(11, 21), (Color32{0, 255, 0, 255}));
    // Reading outside gives the default colour, just as writing outside does nothing.
    EXPECT_EQ(t.GetPixel(100, 0), Color32{});
    t.Apply();  // nothing new
    EXPECT_TRUE(t.TakeChanged().Empty());
}

TEST(Texture, LoadsPngWithTheBottomRowFirstAndRefusesHugeOnes) {
    TempContent dir({});
    std::filesystem::create_directories(dir.Root());
    // PNG rows run from the top down: two red pixels, then two blue ones. The texture counts y
    // from the bottom, so loading turns the rows over.
    PngImage img{2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    ASSERT_TRUE(WritePng(dir.Root() / "two.png", img));
    auto t = Texture2D::Load(dir.Root() / "two.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetPixel(0, 0), (Color32{0, 0, 255, 255}));  // the PNG's bottom row is blue
    EXPECT_EQ(t->GetPixel(0, 1), (Color32{255, 0, 0, 255}));
    PngImage read;
    std::string error;
    EXPECT_FALSE(ReadPng(dir.Root() / "two.png", read, 1, &error));
    EXPECT_THAT(error, ::testing::HasSubstr("more than the 1 a side allowed"));
    EXPECT_TRUE(read.rgba.empty());
}

// The gallery as a developer meets it: its button sounds, makes the duck jump and sparkles.
TEST(GalleryScene, ThePlayButtonSoundsJumpsAndSparkles) {
    RegisterEngineTypes();
    auto content = Content::Open(LULLWICK_GAME_CONTENT_DIR);
    Engine engine;
    engine.GetAudio().SetClipFolder(std::filesystem::path(LULLWICK_GAME_CONTENT_DIR) / "audio");
    engine.GetSceneManager().SetContent(content.get());
    ASSERT_TRUE(engine.GetSceneManager().LoadNow("Gallery"));
    engine.Advance(0.5);
    auto* sparkles = engine.Find("Sparkles")->GetComponent<ParticleSystem>();
    // Sparkles may have particles of its own by now, so the press is measured by what it adds.
    size_t before = sparkles->Particles().size();
    engine.Find("Canvas/PlayButton")->GetComponent<Button>()->Press();
    EXPECT_TRUE(engine.Find("Pop")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(engine.Find("Giggle")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_GE(sparkles->Particles().size(), before + 30);
    // The sounds and particles are there as soon as Press returns, but the animator changes state
    // only when a frame runs.
    engine.Frame();
    EXPECT_EQ(engine.Find("SwimmingDuck")->GetComponent<Animator>()->CurrentState(), "Jump");
    engine.Advance(1);
    EXPECT_EQ(engine.Find("SwimmingDuck")->GetComponent<Animator>()->CurrentState(), "Swim");
    EXPECT_FALSE(engine.Find("Pop")->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace lullwick::test

namespace lullwick::test {
namespace {

GameObject& UiBox(Engine& engine, const char* name, GameObject* parent, Vec3 at, Vec2 size) {
    GameObject& o = engine.CreateObject(name, parent);
    o.SetLocalPosition(at);
    o.AddComponent<RectTransform>().sizeDelta = size;
    o.AddComponent<Image>();
    return o;
}

TEST(UiLayout, ChildrenInheritTheScaleOfTheRectanglesAboveThem) {
    Engine engine;
    engine.SetScreenSize({1920, 1080});  // 1.5 screen pixels a reference pixel
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& popup = UiBox(engine, "Popup", &canvas, {0, 0, 0}, {400, 400});
    GameObject& close = UiBox(engine, "Close", &popup, {100, 0, 0}, {80, 80});
    popup.SetLocalScale({0.5f, 0.5f, 1});
    auto placed = close.GetComponent<RectTransform>()->Place();
    // The popup sits at the middle of the screen, x 960. The button's offset takes the canvas
    // scale and the popup's: 100 * 1.5 * 0.5 = 75, so its centre is at 1035, and its width is 80 *
    // 0.75 = 60.
    EXPECT_FLOAT_EQ(placed.rect.Center().x, 960 + 100 * 1.5f * 0.5f);
    EXPECT_FLOAT_EQ(placed.rect.max.x - placed.rect.min.x, 80 * 1.5f * 0.5f);
    EXPECT_FLOAT_EQ(placed.unit.x, 0.75f);
}

TEST(UiLayout, AWorldCanvasStandsInTheSceneAndMovesWithWorldTweens) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Logo");
    canvas.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    canvas.AddComponent<RectTransform>().sizeDelta = {1000, 600};
    canvas.SetPosition({2, 1, 0});
    canvas.SetLocalScale({0.01f, 0.01f, 1});  // a reference pixel is a sprite pixel
    GameObject& arrow = UiBox(engine, "Arrow", &canvas, {100, 0, 0}, {170, 130});
    // Worked out afresh at each call, since the tween moves the arrow between the checks.
    auto at = [&] {
        Vec3 s = Camera::WorldToScreen(engine, arrow.Position());
        return Vec2{s.x, s.y};
    };
    // The canvas stands at x 2 and scales by 0.01, so an offset of 100 adds one world unit.
    EXPECT_NEAR(arrow.Position().x, 3, 1e-5f);
    ScreenRect r = arrow.GetComponent<RectTransform>()->Rect();
    EXPECT_NEAR(r.Center().x, at().x, 1e-3f);
    EXPECT_NEAR(r.max.x - r.min.x, 170 * 0.72f, 1e-3f);  // 72 screen pixels a world unit
    engine.Tweens().MoveTo(arrow, TweenParams::To2D({-1.5f, 0}, 1));
    engine.Advance(1.1);
    r = arrow.GetComponent<RectTransform>()->Rect();
    EXPECT_NEAR(r.Center().x, at().x, 1e-2f);
    EXPECT_NEAR(r.Center().y, at().y, 1e-2f);
    EXPECT_EQ(UiHit(engine, at()), &arrow);
}

// A camera into a texture is not the main camera, converts its own texture's pixels, and its
// raw image catches touches like any image.
TEST(TextureCamera, IsNotTheMainCameraAndItsRawImageCatchesTouches) {
    Engine engine;
    auto& lens = engine.CreateObject("Lens").AddComponent<Camera>();
    lens.targetSize = {256, 128};
    lens.orthographicSize = 1;
    lens.Object().SetPosition({10, 0, -10});
    EXPECT_EQ(Camera::Main(engine), nullptr);  // the default camera converts touches
    // The middle of the screen is world x 0. Were the lens used for this, the answer would lie
    // near its own x of 10.
    EXPECT_NEAR(Camera::ScreenToWorld(engine, {640, 360, 10}).x, 0, 1e-4f);
    auto& main = engine.CreateObject("Main").AddComponent<Camera>();
    main.Object().SetPosition({0, 0, -10});
    EXPECT_EQ(Camera::Main(engine), &main);
    // Drawn after the main camera, yet presses never go through it: they land on its image.
    lens.depth = 5;
    EXPECT_EQ(Camera::PressOrder(engine), std::vector<Camera*>{&main});
    EXPECT_EQ(Camera::Showing(engine, 0), &main);
    // 2 units high and 4 across in 256 x 128 pixels: its corner is (8, -1).
    Vec3 corner = lens.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, 8, 1e-4f);
    EXPECT_NEAR(corner.y, -1, 1e-4f);
    // World x 10 is straight ahead of the lens, so it falls in the middle of the 256 pixels.
    EXPECT_NEAR(lens.WorldToScreenPoint({10, 0, 0}).x, 128, 1e-3f);
    lens.targetSize = {1e6f, 0.4f};  // clamped to whole pixels, 1 .. 4096; under 1: the screen
    EXPECT_FALSE(lens.RendersToTexture());
    lens.targetSize = {1e6f, 1.2f};
    EXPECT_EQ(lens.PixelSize(), (Vec2{4096, 1}));

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& glass = engine.CreateObject("Glass", &canvas);
    glass.AddComponent<RectTransform>().sizeDelta = {200, 200};
    auto& raw = glass.AddComponent<RawImage>();
    raw.camera = lens.RefAs<Camera>();
    EXPECT_EQ(UiHit(engine, {640, 360}), &glass);
    raw.raycastTarget = false;
    // The canvas has no image of its own, so with the glass no longer catching touches nothing is
    // hit.
    EXPECT_EQ(UiHit(engine, {640, 360}), nullptr);
}

}  // namespace
}  // namespace lullwick::test
