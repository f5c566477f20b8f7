/*
 * Puts small visual effects on plain objects, moves the engine clock on, and compares rotation,
 * position, colour, fill or text with values worked out for that moment. Each test builds its own
 * Scratch world, so no tween or elapsed time carries over. Components start in the first frame,
 * which is why references and options are set before it. The last test sends touches through a
 * camera and a collider to a small receiver that counts the messages reaching it.
 */
#include <gtest/gtest.h>

#include "support/GameWorld.h"
#include "game/ads/ClickedDetactorAds.h"
#include "game/effects/FillEffects.h"
#include "game/effects/FrameEffects.h"
#include "game/effects/LoopingMotions.h"
#include "game/effects/TextEnable.h"
#include "game/effects/TweenHelpers.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/rewards/JellyEffect.h"

namespace lullwick::test {
namespace {

// An active scene with no game content. The member w is built before the constructor body runs, so
// the body can already create the scene in it.
struct Scratch {
    Scratch() {
        Engine& e = w.E();
        e.SetActiveScene(e.CreateScene("Effects"));
    }
    GameObject& Make(const char* name = "Thing") { return w.E().CreateObject(name); }
    void Run(double s) { w.E().Advance(s); }
    GameWorld w{kNoContent};
};

// Folds an angle above 180 to its negative twin, so a small tilt to either side of zero compares
// without a jump: 355 becomes -5, while exactly 180 stays as it is.
float Z(const GameObject& o) {
    float z = o.LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(Motions, StartWithTheirTurnAndSwingOrBobAsTheySay) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float firstZ;  // right after the start
        double leg;    // seconds of one way
        float midZ;    // rotation half a leg in
        Vec2 end;      // position at the end of the first leg (started at (1, 1))
    };
    // The argument carries just a type. The null pointer is never dereferenced; decltype reads its
    // type and the returned function adds a component of it.
    auto add = [](auto* type) {
        return [](GameObject& o) { o.AddComponent<std::remove_pointer_t<decltype(type)>>(); };
    };
    std::vector<Case> cases{
        {"niddle", add((niddle*)nullptr), -5, 0.7, 0, {1, 1}},
        {"niddleNew", add((niddleNew*)nullptr), -3, 0.7, 0, {1, 1}},
        {"CranEffect", add((CranEffect*)nullptr), -3, 1.0, 0, {1, 1}},
        {"rotateMyOBj", add((rotateMyOBj*)nullptr), 0, 0.7, -2, {1, 1}},
        {"ButtonEffect", add((ButtonEffect*)nullptr), 5, 10.0 / 45, 0, {1, 1}},
        {"DownArrowEffect", add((DownArrowEffect*)nullptr), 0, 0.5, 0, {1, 0.8f}},
        {"rightarrow", add((rightarrow*)nullptr), 0, 0.5, 0, {0.8f, 1}},
        {"LeftArrowEffect", add((LeftArrowEffect*)nullptr), 0, 0.5, 0, {1.2f, 1}},
        {"arrowneweffect", add((arrowneweffect*)nullptr), 0, 0.5, 0, {0.8f, 0.8f}},
    };
    for (auto& c : cases) {
        Scratch s;
        GameObject& o = s.Make();
        o.SetPosition({1, 1, 0});
        c.add(o);
        s.w.E().Frame();  // start; the tween moves from the next frame
        EXPECT_NEAR(Z(o), c.firstZ, 1e-3f) << c.name;
        // Half a leg after the start a swing passes its middle: ButtonEffect goes from 5 to 0 in
        // 5/45 s. The other half ends the leg, where a bob is at its far point and a pure rotation
        // must not have shifted the object from (1, 1).
        s.Run(c.leg / 2);
        EXPECT_NEAR(Z(o), c.midZ, 0.5f) << c.name;
        s.Run(c.leg / 2);
        EXPECT_NEAR(o.Position().x, c.end.x, 0.01f) << c.name;
        EXPECT_NEAR(o.Position().y, c.end.y, 0.01f) << c.name;
    }
}

TEST(Motions, SpinsKeepTheirSpeed) {
    Scratch s;
    GameObject& loop = s.Make("Loop");
    loop.AddComponent<LoopRotate>();
    GameObject& flower = s.Make("Flower");
    flower.AddComponent<FlowerRotate>().IsRightRotate = false;
    s.w.E().Frame();
    s.Run(1);
    EXPECT_NEAR(Z(loop), -45, 1);           // 45 degrees a second
    // From 5 to 1600 is 1595 degrees in five seconds, 319 of them in the first; 5 + 319 = 324,
    // which Z folds to -36.
    EXPECT_NEAR(Z(flower), 5 + 1595.0f / 5 - 360, 1.5f);  // 1600 in 5 s, from +5
}

TEST(Blink, StoppedInAWaitStaysOpaque) {
    Scratch s;
    GameObject& eye = s.Make("Eye");
    auto& sprite = eye.AddComponent<SpriteRenderer>();
    auto& blink = eye.AddComponent<BlinkEffect>();
    s.w.E().Frame();
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    blink.StopBlinking();
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    // Stopping must also end the pending wait. These three seconds would reveal a sequence that
    // ran on and changed the colour again.
    s.Run(3);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
}

TEST(Frames, ThreeFramesShowTheExtraOnlyWithTheThird) {
    Scratch s;
    auto frame = [&](const char* n) {
        GameObject& o = s.Make(n);
        o.AddComponent<SpriteRenderer>();
        return o.Ref();
    };
    auto& tree = s.Make("Tree").AddComponent<TreeEffectForThree>();
    // The three frames are told apart by alpha, so each needs a sprite; the extra is switched by
    // its active state and has none.
    tree.Go1 = frame("A"), tree.Go2 = frame("B"), tree.Go3 = frame("C");
    tree.Go4 = s.Make("Extra").Ref();
    s.w.E().Frame();
    auto shown = [](const ObjectRef& r) { return r->Require<SpriteRenderer>().color.a == 1; };
    // The second pass starts after three seconds and shows that the third frame gives way to the
    // first and that the extra goes off again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_TRUE(shown(tree.Go1) && !shown(tree.Go2) && !shown(tree.Go3));
        EXPECT_FALSE(tree.Go4->ActiveSelf());
        s.Run(1);
        EXPECT_TRUE(!shown(tree.Go1) && shown(tree.Go2) && !shown(tree.Go3));
        EXPECT_FALSE(tree.Go4->ActiveSelf());
        s.Run(1);
        EXPECT_TRUE(!shown(tree.Go1) && !shown(tree.Go2) && shown(tree.Go3));
        EXPECT_TRUE(tree.Go4->ActiveSelf());
        s.Run(1);
    }
}

TEST(Fills, RestartWhenEnabledAndTheTwoSidedBarAlternates) {
    Scratch s;
    GameObject& up = s.Make("Up");
    up.AddComponent<RectTransform>();
    auto& image = up.AddComponent<Image>();
    up.AddComponent<FillUp>();
    s.Run(200.0 / 60 + 0.05);
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
    up.SetActive(false);
    up.SetActive(true);
    // Read before another frame runs, so the reset has to happen in the switching itself, not in a
    // later update.
    EXPECT_FLOAT_EQ(image.fillAmount, 0);

    GameObject& both = s.Make("Both");
    auto& main = both.AddComponent<Image>();
    GameObject& child = s.w.E().CreateObject("Child", &both);
    auto& second = child.AddComponent<Image>();
    auto& fx = both.AddComponent<filAmountBothOrigen>();
    // Counts the frames until b_start has the wanted value. If it never changes, the limit of 1000
    // ends the loop and the comparison with 200 fails.
    auto framesUntil = [&](bool draining) {
        int frames = 0;
        while (fx.b_start != draining && frames < 1000) {
            s.w.E().Frame();
            ++frames;
        }
        return frames;
    };
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_NEAR(framesUntil(true), 200, 2);  // filled from the left ...
        EXPECT_EQ(main.fillOrigin, 1);           // ... and now drains towards the right
        EXPECT_FLOAT_EQ(second.fillAmount, 1);   // the child bar filled once
        EXPECT_NEAR(framesUntil(false), 200, 2);
        EXPECT_EQ(main.fillOrigin, 0);
        EXPECT_FLOAT_EQ(main.fillAmount, 0);
    }
}

TEST(CountingText, RunsUpThenSnapsToItsEndValue) {
    struct Case {
        int start;
        const char* before;  // shown at 0.9 s
    };
    for (Case c : {Case{0, "0"}, Case{-3, "-3"}, Case{10, "14"}}) {
        Scratch s;
        GameObject& o = s.Make("Count");
        auto& text = o.AddComponent<Text>();
        auto& fx = o.AddComponent<TextEnable>();
        fx.startVal = c.start, fx.endVal = 42, fx.i_wait = 1;
        // Switching the object off and on after the fields are set makes the enabling happen with
        // these values.
        o.SetActive(false);
        o.SetActive(true);
        // The samples fall at 0.9, 1.05, 1.35 and 2.35 s. With i_wait at 1, the second lies just
        // past the wait, where the text is blank before the end value appears.
        s.Run(0.9);
        EXPECT_EQ(text.text, c.before) << c.start;
        s.Run(0.15);
        EXPECT_EQ(text.text, "") << c.start;
        s.Run(0.3);
        EXPECT_EQ(text.text, "42") << c.start;
        s.Run(1);
        EXPECT_EQ(text.text, "42") << c.start;  // no flicker afterwards
    }
}

TEST(Wobble, SquashesOnceThenWobblesBetweenTheTwoShapesForGood) {
    Scratch s;
    GameObject& coin = s.Make("Coin");
    coin.AddComponent<jellyeffect>();
    bool wide = false, tall = false;
    for (int frame = 0; frame < 300; ++frame) {
        s.w.E().Frame();
        Vec3 k = coin.LocalScale();
        EXPECT_GT(k.x, 0.8f);
        EXPECT_LT(k.x, 1.1f);
        // The moment of each extreme is not fixed here, so the flags remember whether either shape
        // was seen in the 300 frames.
        wide |= k.x > 0.99f && k.y < 0.91f;
        tall |= k.x < 0.91f && k.y > 0.99f;
    }
    EXPECT_TRUE(wide && tall);
    EXPECT_EQ(s.w.E().Tweens().CountOn(coin), 1u);  // one wobble, not a pile of them
}

TEST(MoveHelper, APlayOnceHelperStaysPutUntilAsked) {
    Scratch s;
    EXPECT_TRUE(TweenMoveHelper::playTweenForOnce(s.w.E()));
    GameObject& a = s.Make("A");
    auto& still = a.AddComponent<TweenMoveHelper>();
    still.playOnce = true;
    still.EndPoint = {3, 0, 0};
    GameObject& b = s.Make("B");
    b.AddComponent<TweenMoveHelper>().EndPoint = {0, 2, 0};
    s.Run(1.1);
    EXPECT_FALSE(TweenMoveHelper::playTweenForOnce(s.w.E()));
    EXPECT_FLOAT_EQ(a.Position().x, 0);
    EXPECT_NEAR(b.Position().y, 2, 1e-4f);
    // Started by hand, the helper reaches its end point in about a second and is back at its
    // starting place 2.1 s later.
    still.StartSequence(still.PlayTweenForOnce());
    s.Run(1.05);
    EXPECT_NEAR(a.Position().x, 3, 1e-4f);
    s.Run(2.1);
    EXPECT_NEAR(a.Position().x, 0, 1e-4f);
}

// Describe publishes Hit under a text name, because the detector is given its message as text; the
// two spellings must match.
struct Receiver : Behaviour {
    static constexpr std::string_view kTypeName = "TapReceiver";
    static void Describe(TypeBuilder<Receiver>& t) { t.Op("Hit", &Receiver::Hit); }
    void Hit() { ++hits; }
    int hits = 0;
};

TEST(TapDetector, ANewTouchOnItSendsItsMessageAndATouchMovingOntoItDoesNot) {
    TypeRegistry::Global().Register<Receiver>();
    Scratch s;
    GameObject& cam = s.Make("Main Camera");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    auto& receiver = s.Make("Target").AddComponent<Receiver>();
    GameObject& button = s.Make("Button");
    button.SetPosition({2, 0, 0});
    auto& tap = button.AddComponent<ClickedDetactorAds>();
    tap.TragetObject = receiver.Object().Ref();
    tap.SendMessageToTraget = "Hit";
    s.w.E().Frame();
    ASSERT_NE(button.GetComponent<BoxCollider2D>(), nullptr);  // it made its own

    s.w.Down({2, 0, 0});
    s.w.E().Frame();
    s.w.Up({2, 0, 0});
    s.w.E().Frame();
    EXPECT_EQ(receiver.hits, 1);

    // This touch begins beside the button and slides onto it before it lifts, so the count must
    // stay at 1.
    s.w.Down({-3, 0, 0});
    s.w.E().Frame();
    s.w.Move({2, 0, 0});
    s.w.E().Frame();
    s.w.Up({2, 0, 0});
    s.w.E().Frame();
    EXPECT_EQ(receiver.hits, 1);

    // Repeats the first tap, which did count, with the detector disabled.
    tap.SetEnabled(false);
    s.w.Down({2, 0, 0});
    s.w.E().Frame();
    s.w.Up({2, 0, 0});
    s.w.E().Frame();
    EXPECT_EQ(receiver.hits, 1);
}

}  // namespace
}  // namespace lullwick::test
