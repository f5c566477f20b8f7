/*
 * Checks the tween engine, which moves, scales and turns objects a step further on each
 * engine.Frame() of 1/60 s. Tweens are asked for in two styles: with TweenParams, which give back
 * an id and report to an operation by name, or fluently, through a TweenControl with a callback.
 * The tests count frames to reach a known point of a tween, often halfway, then look at the
 * object, the number of live tweens and the completions noted by the two behaviours below.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {
namespace {

class Listener : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TweenListener";
    static void Describe(TypeBuilder<Listener>& t) {
        // These names are what WithCompletion refers to.
        t.Op("Arrived", &Listener::Arrived).Op("Count", &Listener::Count);
    }
    // The frame count at each completion, so a test can tell when one came and how many there
    // were.
    std::vector<uint64_t> arrivals;
    int counted = 0;
    void Arrived() { arrivals.push_back(Time().FrameCount()); }
    void Count(int n) { counted += n; }
};

// Journals the argument of each completion it receives, in order.
class Journal : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "TweenJournal";
    static void Describe(TypeBuilder<Journal>& t) { t.Op("Note", &Journal::Note); }
    std::vector<int> notes;
    void Note(int n) { notes.push_back(n); }
};

// Names only the z axis. The default easing suits tests that look at the end alone; those that
// check halfway values pass Linear.
TweenParams TurnZ(float z, float time, Ease ease = Ease::OutQuad) {
    TweenParams p;
    p.z = z, p.time = time, p.ease = ease;
    return p;
}

struct Tweens : ::testing::Test {
    Tweens() { Log::SetStderr(false); }
    Engine engine;
    TweenEngine& tweens = engine.Tweens();
    GameObject& soap = engine.CreateObject("Soap");
    // Sits on the tweened object itself, where a completion without a named receiver arrives.
    Listener& listener = soap.AddComponent<Listener>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
};

TEST_F(Tweens, MoveEndsExactlyOnItsTargetAndFollowsItsEasing) {
    soap.SetPosition({0, 0, 0});
    tweens.MoveTo(soap, TweenParams::To({5.14f, -0.425f, 0}, 1)
                            .WithEase(Ease::InOutQuad)
                            .WithCompletion("Arrived"));
    Frames(30);
    EXPECT_NEAR(soap.Position().x, 5.14f * Evaluate(Ease::InOutQuad, 0.5f), 1e-4);
    Frames(30);
    // Exact equality: the last step must set the target itself, not a value interpolated close to
    // it.
    EXPECT_EQ(soap.Position(), (Vec3{5.14f, -0.425f, 0}));
    EXPECT_THAT(listener.arrivals, ::testing::ElementsAre(60u));
    EXPECT_EQ(tweens.CountOn(soap), 0u);
}

TEST_F(Tweens, NamedAxesOnlyTouchThoseAxes) {
    soap.SetPosition({1, 2, 3});
    TweenParams p;
    p.y = -0.38f;
    p.time = 0.2f;
    p.ease = Ease::Linear;
    tweens.MoveTo(soap, p);
    Frames(12);
    EXPECT_EQ(soap.Position(), (Vec3{1, -0.38f, 3}));
    // To2D names x and y only, so the z scale stays 1.
    tweens.ScaleTo(soap, TweenParams::To2D({0, 0}, 0.5f));
    Frames(30);
    EXPECT_EQ(soap.LocalScale(), (Vec3{0, 0, 1}));
}

// A from-tween begins at the given value and ends at the scale the object had. The delay of 0.5 s
// is 30 frames: the object keeps scale 1 through frame 29, jumps to 0.7 on frame 30 and is back at
// 1 on frame 60.
TEST_F(Tweens, DelayCountsFromTheRequestAndFromTweensSwapEnds) {
    soap.SetLocalScale({1, 1, 1});
    tweens.ScaleFrom(soap,
                     TweenParams::To2D({0.7f, 0.7f}, 0.5f).WithDelay(0.5f).WithEase(Ease::Linear));
    Frames(29);
    EXPECT_EQ(soap.LocalScale().x, 1);  // still waiting
    Frames(1);
    EXPECT_NEAR(soap.LocalScale().x, 0.7f, 1e-6);  // starts at the from value
    Frames(30);
    EXPECT_EQ(soap.LocalScale().x, 1);
}

TEST_F(Tweens, LoopRestartsAndPingPongComesBackReportingEveryLeg) {
    GameObject& arrow = engine.CreateObject("Arrow");
    auto& arrowListener = arrow.AddComponent<Listener>();
    tweens.MoveTo(arrow, TweenParams::To({1, 0, 0}, 0.5f)
                             .WithEase(Ease::Linear)
                             .WithLoop(LoopType::PingPong)
                             .WithCompletion("Arrived"));
    tweens.MoveTo(soap,
                  TweenParams::To({1, 0, 0}, 0.5f).WithEase(Ease::Linear).WithLoop(LoopType::Loop));
    // A leg is 30 frames, so frame 45 is halfway through the second one. Both objects are at 0.5
    // there; it's frame 60 that shows the arrow back at 0.
    Frames(45);
    EXPECT_NEAR(arrow.Position().x, 0.5f, 1e-4);  // halfway back
    EXPECT_NEAR(soap.Position().x, 0.5f, 1e-4);   // halfway through the second run
    Frames(15);
    EXPECT_NEAR(arrow.Position().x, 0, 1e-5);
    Frames(30);
    EXPECT_THAT(arrowListener.arrivals, ::testing::ElementsAre(30u, 60u, 90u));
    EXPECT_EQ(tweens.CountOn(arrow), 1u);  // endless
}

TEST_F(Tweens, ANewTweenOfTheSameKindReplacesOneWithOtherArguments) {
    tweens.ScaleTo(soap, TweenParams::To2D({0.9f, 1}, 0.3f).WithLoop(LoopType::PingPong));
    Frames(5);
    // Same arguments: the new request is dropped, the running one goes on undisturbed.
    tweens.ScaleTo(soap, TweenParams::To2D({0.9f, 1}, 0.3f).WithLoop(LoopType::PingPong));
    Frames(1);
    EXPECT_EQ(tweens.CountOn(soap), 1u);
    // Other arguments: the new one takes over when it starts, not when it is asked for.
    tweens.ScaleTo(soap,
                   TweenParams::To2D({1, 0.9f}, 1).WithDelay(0.5f).WithLoop(LoopType::PingPong));
    // The delay is 30 frames. After 10 the old tween still runs beside the waiting one, and after
    // 30 it has been replaced.
    Frames(10);
    EXPECT_EQ(tweens.CountOn(soap), 2u);
    Frames(20);
    EXPECT_EQ(tweens.CountOn(soap), 1u);
    // Other kinds run side by side.
    tweens.RotateTo(soap, TurnZ(90, 0.7f));
    Frames(1);
    EXPECT_EQ(tweens.CountOn(soap), 2u);
}

TEST_F(Tweens, PauseHoldsOnlyTheTweensRunningAtThatMoment) {
    soap.SetPosition({0, 0, 0});
    tweens.MoveTo(soap, TweenParams::To({1, 0, 0}, 1).WithEase(Ease::Linear));
    Frames(30);
    tweens.Pause(soap);  // the finger picked it up
    // Asked for after the pause, so it isn't held: its 30 frames bring it to 56 degrees while the
    // move stands still at 0.5.
    tweens.RotateTo(soap, TurnZ(56, 0.5f));
    Frames(30);
    EXPECT_NEAR(soap.Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(soap.EulerAngles().z, 56, 1e-3);
    // A tween equal to the paused one is not blocked by it.
    tweens.MoveTo(soap, TweenParams::To({1, 0, 0}, 1).WithEase(Ease::Linear));
    Frames(60);
    EXPECT_EQ(soap.Position().x, 1);
    tweens.Resume(soap);
    // The second move has ended on its target; the one left is the first, with half its time still
    // to run.
    EXPECT_EQ(tweens.CountOn(soap), 1u);
    Frames(30);
    EXPECT_EQ(soap.Position().x, 1);
    tweens.Stop(soap);
    EXPECT_EQ(tweens.CountOn(soap), 0u);
}

// From -177.82 to -260 is -82.18 degrees, so halfway lies at -218.91. From 0 to -1080 are three
// whole turns, which pass -540 halfway.
TEST_F(Tweens, RotationsTakeTheShortWayPlusTheTurnsTheTargetNames) {
    struct Case {
        float from, to, halfway;
    } cases[] = {
        {-177.82f, -96, -136.91f}, {-177.82f, -260, -218.91f}, {0, -1080, -540}, {0, 90, 45}};
    for (Case c : cases) {
        Engine e;
        GameObject& nozzle = e.CreateObject("Nozel");
        nozzle.SetEulerAngles({0, 0, c.from});
        e.Tweens().RotateTo(nozzle, TurnZ(c.to, 1, Ease::Linear));
        for (int i = 0; i < 30; ++i) e.Frame();
        // Angles are compared modulo 360. The end of the -1080 case therefore looks like its
        // start, and only the halfway point, equal to 180, proves that the object turned.
        EXPECT_NEAR(math::DeltaAngle(nozzle.EulerAngles().z, c.halfway), 0, 1e-2)
            << c.from << "->" << c.to;
        for (int i = 0; i < 30; ++i) e.Frame();
        EXPECT_NEAR(math::DeltaAngle(nozzle.EulerAngles().z, c.to), 0, 1e-3);
    }
}

TEST_F(Tweens, ARotationBackToZeroEndsOnExactlyNoTurn) {
    // The gear menu tells folded from unfolded by a rotation of exactly zero.
    soap.SetEulerAngles({0, 0, 90});
    tweens.RotateTo(soap, TurnZ(90, 0.5f));
    // 40 frames leave the tween of 30 time to finish before the next is asked for.
    Frames(40);
    tweens.RotateTo(soap, TurnZ(0, 0.5f));
    Frames(40);
    // Compared without tolerance, so a tiny rest from rounding in the last step would fail.
    EXPECT_EQ(soap.Rotation().z, 0.0f);
}

// Inactive frames don't count towards the duration: 30 before and 30 after the break make up the
// full second.
TEST_F(Tweens, InactiveObjectsHoldTheirTweensAndDestroyedOnesLoseThem) {
    soap.SetPosition({0, 0, 0});
    tweens.MoveTo(soap, TweenParams::To({1, 0, 0}, 1).WithEase(Ease::Linear));
    Frames(30);
    soap.SetActive(false);
    Frames(30);
    soap.SetActive(true);
    EXPECT_NEAR(soap.Position().x, 0.5f, 1e-4);
    Frames(30);
    EXPECT_EQ(soap.Position().x, 1);
    tweens.MoveTo(soap, TweenParams::To({2, 0, 0}, 1));
    engine.Destroy(soap);
    Frames(2);
    // Counts over the whole engine, since `soap` can't be asked about once it's destroyed.
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Tweens, FluentTweensDefaultToOutQuadAndCompleteAfterTheirLoops) {
    soap.SetLocalPosition({0, 0, 0});
    int done = 0;
    tweens.LocalMove(soap, {2, 0, 0}, 1).OnComplete([&] { ++done; });
    Frames(30);
    // OutQuad is 0.75 at half time, so x is 1.5 here.
    EXPECT_NEAR(soap.LocalPosition().x, 2 * Evaluate(Ease::OutQuad, 0.5f), 1e-4);
    Frames(30);
    EXPECT_EQ(done, 1);
    // Two loops are one leg out and one back, 60 frames together. The callback comes once, after
    // both, unlike the named completion of an endless ping-pong, which comes after each leg.
    tweens.Scale(soap, {1.2f, 1.2f, 1}, 0.5f).SetLoops(2, LoopType::PingPong).OnComplete([&] {
        ++done;
    });
    Frames(30);
    EXPECT_EQ(done, 1);
    Frames(30);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(soap.LocalScale(), Vec3::One());
}

// Height is 0 at both ends, so only the halfway check can see the jump.
TEST_F(Tweens, FluentJumpLandsOnTargetAndRisesOnTheWay) {
    soap.SetPosition({0, 0, 0});
    tweens.Jump(soap, {2, 0, 0}, 1, 1, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(soap.Position().x, 1, 1e-4);
    EXPECT_NEAR(soap.Position().y, 1, 1e-4);  // the top of the one jump
    Frames(30);
    EXPECT_EQ(soap.Position(), (Vec3{2, 0, 0}));
}

TEST_F(Tweens, AMoveOfNamedWorldAxesRunsBesideAFluentLocalMove) {
    soap.SetPosition({0, 0, 0});
    TweenParams x;
    x.x = 8;
    x.time = 1;
    tweens.MoveTo(soap, x);
    // This target names x as 0 too. The result (8, 3, 0) needs the world move to keep its hold on
    // x and to leave y, which it doesn't name, to this tween.
    tweens.LocalMove(soap, {0, 3, 0}, 1);
    Frames(60);
    EXPECT_EQ(soap.Position(), (Vec3{8, 3, 0}));
}

TEST_F(Tweens, CompletionSendsItsArgumentToTheNamedReceiver) {
    GameObject& bar = engine.CreateObject("CoinBar");
    auto& barListener = bar.AddComponent<Listener>();
    tweens.MoveTo(soap, TweenParams::To({1, 1, 0}, 0.2f).WithCompletion("Count", bar.Ref(), 5));
    Frames(12);
    EXPECT_EQ(barListener.counted, 5);
    // The listener on the tweened object has a Count as well, but a named receiver takes its
    // place.
    EXPECT_EQ(listener.counted, 0);
}

// Ended tweens give their slots to the next ones asked for: whatever is done through an old id
// or control must not reach the tween that took its slot, and what the old one held goes.
TEST_F(Tweens, AnEndedTweensIdNeverReachesTheTweenInItsSlot) {
    // The use count shows whether a callback is still stored: it's back to 1 once the captured
    // copies are destroyed.
    auto held = std::make_shared<int>(0);
    TweenControl old = tweens.LocalMove(soap, {1, 0, 0}, 0.05f).OnComplete([held] { ++*held; });
    uint64_t oldParam = tweens.ScaleTo(soap, TweenParams::To({2, 2, 2}, 0.05f));
    // 0.05 s is 3 frames, so both tweens have ended by the fourth.
    Frames(4);
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1) << "an ended tween lets its callback's captures go";
    EXPECT_FALSE(old.Active());
    EXPECT_FALSE(tweens.Active(oldParam));

    soap.SetLocalPosition({0, 0, 0});
    TweenControl fresh = tweens.LocalMove(soap, {3, 0, 0}, 1).SetEase(Ease::Linear);
    uint64_t freshParam = tweens.ScaleTo(soap, TweenParams::To({1, 1, 1}, 1));
    // The ids name slot and generation: the newcomers sit where the ended ones were.
    auto slot = [](uint64_t id) { return static_cast<uint32_t>(id); };
    // The order doesn't matter, as either newcomer may get either free slot. Without reuse the
    // rest of the test would prove nothing, hence the ASSERT.
    ASSERT_THAT((std::vector{slot(fresh.Id()), slot(freshParam)}),
                ::testing::UnorderedElementsAre(slot(old.Id()), slot(oldParam)));
    // Each setting would show if it got through: InBack and the delay in the halfway position, the
    // endless loop in fresh.Active(), the callback in *held.
    old.SetEase(Ease::InBack).SetDelay(5).SetLoops(-1).OnComplete([held] { *held = 100; });
    old.Kill();
    tweens.Kill(oldParam);
    EXPECT_TRUE(fresh.Active());
    EXPECT_TRUE(tweens.Active(freshParam));
    Frames(30);
    EXPECT_NEAR(soap.LocalPosition().x, 1.5f, 1e-4)
        << "linear, undelayed: the old id changed nothing";
    Frames(30);
    EXPECT_EQ(soap.LocalPosition().x, 3);
    EXPECT_FALSE(fresh.Active()) << "not made endless by the old control";
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

// Completions of one frame come in request order, fluent tweens first, however the pool has
// reused its slots in between.
TEST_F(Tweens, CompletionsOfAFrameKeepRequestOrderAcrossReusedSlots) {
    // The receiver is an object apart from the toys, so that one list holds the completions of all
    // of them in order.
    GameObject& board = engine.CreateObject("Board");
    auto& journal = board.AddComponent<Journal>();
    std::vector<GameObject*> toys;
    for (int i = 0; i < 4; ++i) toys.push_back(&engine.CreateObject("Toy" + std::to_string(i)));
    auto done = [&](int note, float time) {
        return TweenParams::To({1, 0, 0}, time).WithCompletion("Note", board.Ref(), note);
    };
    tweens.MoveTo(*toys[0], done(1, 1));
    tweens.MoveTo(*toys[1], done(2, 0.1f));  // ends first, and its slot is free
    tweens.MoveTo(*toys[2], done(3, 0.5f));  // ends on frame 30
    // 0.1 s is 6 frames, so after 7 the second tween has ended and its slot can be taken.
    Frames(7);
    ASSERT_THAT(journal.notes, ::testing::ElementsAre(2));
    tweens.MoveTo(*toys[3], done(4, 23.0f / 60));  // starts on frame 8, ends on frame 30
    tweens.LocalMove(*toys[1], {0, 1, 0}, 23.0f / 60).OnComplete([&] { journal.Note(5); });
    Frames(23);
    // Notes 5, 3 and 4 all fall on frame 30. The fluent tween reports first although it was asked
    // for last; then 3 comes before 4, by request and not by slot.
    EXPECT_THAT(journal.notes, ::testing::ElementsAre(2, 5, 3, 4));
    Frames(30);
    EXPECT_THAT(journal.notes, ::testing::ElementsAre(2, 5, 3, 4, 1));
}

// Tweens asked for from a completion (the pool grows while a pass runs) start next frame, and
// one killed from a completion goes before it moves.
TEST_F(Tweens, TweensAskedForOrKilledFromACompletionWaitForTheirFrame) {
    GameObject& other = engine.CreateObject("Other");
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 99; ++i) crowd.push_back(&engine.CreateObject("Bubble"));
    // Its delay of 3 frames keeps it waiting when the completion on frame 1 kills it.
    uint64_t victim = tweens.MoveTo(other, TweenParams::To({5, 0, 0}, 1).WithDelay(0.05f));
    // Declared outside the callback, which assigns it by reference, so that the control can still
    // be read after the frame.
    TweenControl chained;
    // Lasts a single frame, so the callback runs inside the first Frame().
    tweens.LocalMove(soap, {1, 0, 0}, 1.0f / 60).OnComplete([&] {
        tweens.Kill(victim);
        chained = tweens.LocalMove(soap, {1, 2, 0}, 1).SetEase(Ease::Linear);
        for (GameObject* bubble : crowd) tweens.LocalMove(*bubble, {0, 1, 0}, 1);
    });
    Frames(1);
    EXPECT_EQ(soap.LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(tweens.Active(victim));
    // The 99 bubbles and the chained tween. The ended one and the killed one no longer count.
    EXPECT_EQ(tweens.Count(), 100u);
    EXPECT_EQ(crowd.back()->LocalPosition(), Vec3{}) << "asked for during the pass: not moved yet";
    Frames(1);
    // The chained tween's first step: 1/60 of the way to 2.
    EXPECT_NEAR(soap.LocalPosition().y, 2.0f / 60, 1e-5);
    EXPECT_GT(crowd.back()->LocalPosition().y, 0);
    EXPECT_EQ(other.Position(), Vec3{});
    EXPECT_TRUE(chained.Active());
}

}  // namespace
}  // namespace lullwick
