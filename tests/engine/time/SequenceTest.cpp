/*
 * Checks coroutine sequences run by a behaviour: when their waits end, how values and errors come
 * out of them, and what stops them. A sequence runs up to its first wait inside StartSequence, and
 * from then on engine.Frame() resumes it, each frame adding 1/60 s. Stepper notes the frame count
 * at each mark, so the tests compare lists of frame numbers, where 0 means before the first frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace lullwick {
namespace {

// Records on which frame each step of its sequences ran.
class Stepper : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Stepper";
    static void Describe(TypeBuilder<Stepper>& t) {
        // Registered operations can be started by name, as in StartSequence("Blink"). Mark is
        // registered too but returns no sequence, which one test needs for its refusal.
        t.Op("Blink", &Stepper::Blink);
        t.Op("Mark", &Stepper::Mark);
    }
    std::vector<uint64_t> frames;
    // It's shared by the steppers of all tests and never reset, so only a difference between two
    // readings means anything.
    static inline int allMarks = 0;  // readable after the behaviour is gone

    void Mark() {
        frames.push_back(Time().FrameCount());
        ++allMarks;
    }

    Sequence<> WaitThenMark(float seconds) {
        co_await Wait(seconds);
        Mark();
    }
    Sequence<> RealWaitThenMark(float seconds) {
        co_await WaitRealtime(seconds);
        Mark();
    }
    // Marks once when started and once in each later frame, so n frames leave n + 1 marks. It has
    // no end of its own and has to be stopped from outside.
    Sequence<> Blink() {
        for (;;) {
            Mark();
            co_await NextFrame();
        }
    }
    Sequence<int> Produce() {
        co_await Wait(0.5f);
        co_return 42;
    }
    // The sequence writes through `out` long after the call returned, so the target must outlive
    // it.
    Sequence<> Consume(int* out) {
        *out = co_await Produce();  // a child sequence under this behaviour
        Mark();
    }
    // Waits one frame first, so that the exception comes out of a frame and not out of
    // StartSequence.
    Sequence<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("soap slipped");
    }
};

struct Fixture : ::testing::Test {
    Fixture() { Log::SetStderr(false); }
    // The engine must stay declared before the two references, as their initializers call into it.
    Engine engine;
    GameObject& object = engine.CreateObject("Bath");
    Stepper& stepper = object.AddComponent<Stepper>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
};

using SequenceWaits = Fixture;

// At 1/60 s a frame, 0.022 s is not reached on frame 1 (0.0167 s) but on frame 2 (0.0333 s). Scale
// 0.5 makes a frame worth 1/120 s, so 0.5 s takes 60 frames. A wait of zero still ends on frame 1,
// not at the start.
TEST_F(SequenceWaits, EndOnTheFirstFrameAtOrAfterTheirTime) {
    struct Case {
        float seconds, timeScale;
        uint64_t frame;  // started before frame 1, at 60 frames a second
    };
    for (Case c : {Case{1.0f, 1, 60}, Case{0.022f, 1, 2}, Case{0.0f, 1, 1}, Case{0.5f, 0.5f, 60},
                   Case{1.0f, 2, 30}}) {
        // A new engine for each case, so that the frame count begins at 0 again.
        Engine e;
        e.GetClock().SetTimeScale(c.timeScale);
        auto& s = e.CreateObject("o").AddComponent<Stepper>();
        s.StartSequence(s.WaitThenMark(c.seconds));
        // The limit of 200 frames turns a wait that never ends into a failed assertion instead of
        // a hang.
        for (int i = 0; i < 200 && s.frames.empty(); ++i) e.Frame();
        ASSERT_EQ(s.frames.size(), 1u);
        EXPECT_EQ(s.frames[0], c.frame) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST_F(SequenceWaits, GameTimeStandsStillAtScaleZeroButRealTimeGoesOn) {
    engine.GetClock().SetTimeScale(0);
    stepper.StartSequence(stepper.WaitThenMark(0.1f));
    stepper.StartSequence(stepper.RealWaitThenMark(0.1f));
    Frames(120);
    ASSERT_EQ(stepper.frames.size(), 1u);
    EXPECT_EQ(stepper.frames[0], 6u);  // 6 x 1/60 s reaches 0.1 s
}

TEST_F(SequenceWaits, NextFrameAndWaitUntilResumeFromTheNextFrameOn) {
    bool open = false;
    // The lambda takes parameters and captures nothing: captures would live in the temporary
    // closure, gone after this statement, while parameters are kept in the coroutine's own frame.
    auto handle = stepper.StartSequence([](Stepper& s, bool& gate) -> Sequence<> {
        s.Mark();
        co_await NextFrame();
        s.Mark();
        auto opened = [&] { return gate; };
        co_await WaitUntil(opened);
        s.Mark();
    }(stepper, open));
    Frames(3);
    open = true;
    Frames(1);
    // Frame 0 is the start and 1 the NextFrame. The gate is still shut on frames 2 and 3, and
    // opened before 4.
    EXPECT_EQ(stepper.frames, (std::vector<uint64_t>{0, 1, 4}));
    EXPECT_TRUE(handle.Succeeded());
}

TEST_F(SequenceWaits, AStoppedWaitReleasesWhatItsPredicateHolds) {
    auto load = std::make_shared<int>(0);
    auto handle = stepper.StartSequence([](std::shared_ptr<int> held) -> Sequence<> {
        // The predicate holds its own copy of the pointer beside the parameter. The value stays 0,
        // so only stopping can end this wait.
        auto ready = [held] { return *held > 0; };
        co_await WaitUntil(ready);
    }(load));
    Frames(2);
    EXPECT_GT(load.use_count(), 1);
    stepper.StopSequence(handle);
    Frames(1);
    EXPECT_EQ(load.use_count(), 1);
}

TEST_F(SequenceWaits, ChildSequenceHandsItsValueToTheParent) {
    int value = 0;
    stepper.StartSequence(stepper.Consume(&value));
    Frames(29);
    EXPECT_EQ(value, 0);
    Frames(2);  // the child ends on frame 30, the parent resumes on the next
    EXPECT_EQ(value, 42);
    EXPECT_EQ(stepper.frames, (std::vector<uint64_t>{31}));
    // A started sequence's value can also be awaited through its handle.
    auto produced = stepper.StartSequence(stepper.Produce());
    Frames(30);
    EXPECT_EQ(produced.Value(), 42);
}

using SequenceEnds = Fixture;

TEST_F(SequenceEnds, WithTheObjectsDeactivationOrDestructionButNotWithDisabling) {
    stepper.StartSequence("Blink");
    Frames(2);
    stepper.SetEnabled(false);  // a disabled behaviour's sequences go on
    Frames(2);
    // Marks at the start and on frames 1 to 4, the last two while disabled.
    EXPECT_EQ(stepper.frames.size(), 5u);
    object.SetActive(false);
    Frames(2);
    EXPECT_EQ(stepper.frames.size(), 5u);
    EXPECT_EQ(stepper.RunningSequences(), 0u);
    object.SetActive(true);  // nothing restarts by itself
    stepper.SetEnabled(true);
    stepper.StartSequence("Blink");
    // Read after StartSequence, because Blink marks at once. The static counter is used since
    // `stepper` may not be touched once its object is destroyed.
    int marks = Stepper::allMarks;
    engine.Destroy(object);
    Frames(3);  // a marked object's sequences take no further steps
    EXPECT_EQ(Stepper::allMarks, marks);
    EXPECT_EQ(engine.Sequences().Running(), 0u);
}

TEST_F(SequenceEnds, StopAllEndsEverySequenceOfTheBehaviour) {
    stepper.StartSequence("Blink");
    // A second start under the same name runs beside the first and doesn't replace it.
    stepper.StartSequence("Blink");
    Frames(1);
    EXPECT_EQ(stepper.RunningSequences(), 2u);
    stepper.StopAllSequences();
    size_t marks = stepper.frames.size();
    Frames(2);
    EXPECT_EQ(stepper.frames.size(), marks);
}

TEST_F(SequenceEnds, ASequenceThatDeactivatesItsOwnObjectStopsSafely) {
    stepper.StartSequence([](Stepper& s) -> Sequence<> {
        co_await NextFrame();
        s.Object().SetActive(false);
        s.Mark();  // the rest of this step still runs ...
        co_await NextFrame();
        s.Mark();  // ... but nothing after the next wait
    }(stepper));
    Frames(3);
    EXPECT_EQ(stepper.frames, (std::vector<uint64_t>{1}));
}

TEST_F(SequenceEnds, AFailingStepIsLoggedAndOthersGoOn) {
    LogCapture log;
    stepper.StartSequence(stepper.Fail(), "Fail");
    stepper.StartSequence("Blink");
    Frames(3);
    EXPECT_TRUE(log.Contains("sequence Fail of Bath (Stepper) failed: soap slipped"));
    // Blink's marks at the start and on frames 1 to 3: the exception on frame 1 cost it no step.
    EXPECT_EQ(stepper.frames.size(), 4u);
}

TEST_F(SequenceEnds, StartingByAnUnknownNameOrOnAnInactiveObjectIsAnError) {
    EXPECT_THROW(stepper.StartSequence("Blinkk"), OperationError);
    EXPECT_THROW(stepper.StartSequence("Mark"), OperationError);  // not a sequence
    object.SetActive(false);
    // The name is valid here, so the inactive object is the reason for the error.
    EXPECT_THROW(stepper.StartSequence("Blink"), OperationError);
}

}  // namespace
}  // namespace lullwick
