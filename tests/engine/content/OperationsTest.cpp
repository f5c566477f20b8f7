/*
 * Exercises operations that a behaviour registers by name: called at once, after a delay, as a
 * message to an object, or as the completion of a tween. The tests schedule or send a call, move
 * time on with Frame or Advance, and then read what the two small behaviours recorded. Strict
 * entry points throw OperationError at the call, while failures that surface during a frame go to
 * the log and the run continues. The last test covers work posted to the engine from another
 * thread, which waits for the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/time/Tween.h"

namespace lullwick {
namespace {

// Registers an operation for each argument kind used here (none, text, int, float, object) and one
// that throws. Each of the others appends a line to calls, so a test can check order and arguments
// together. NeverRegistered stays out of Describe on purpose: registering it would defeat the test
// that expects its member pointer to be refused.
class Shower : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Shower";
    static void Describe(TypeBuilder<Shower>& t) {
        t.Op("ActiveShower", &Shower::ActiveShower)
            .Op("PlaySound", &Shower::PlaySound)
            .Op("AddDrops", &Shower::AddDrops)
            .Op("SetVolume", &Shower::SetVolume)
            .Op("Follow", &Shower::Follow)
            .Op("Break", &Shower::Break);
    }
    std::vector<std::string> calls;
    // The frame number shows when a delayed call ran: a 2.0 second delay is expected at frame 120,
    // which is 60 frames a second.
    void ActiveShower() { calls.push_back("ActiveShower@" + std::to_string(Time().FrameCount())); }
    void PlaySound(std::string name) { calls.push_back("PlaySound " + name); }
    void AddDrops(int n) { calls.push_back("AddDrops " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, hence "SetVolume 1.000000" in the
    // expectations.
    void SetVolume(float v) { calls.push_back("SetVolume " + std::to_string(v)); }
    void Follow(ObjectRef o) { calls.push_back("Follow " + o->Name()); }
    void Break() { throw std::runtime_error("hose burst"); }
    void NeverRegistered() {}
};

class Duck : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Duck";
    // Quack is registered under the name Shower also uses, so one message can reach both types,
    // and a lookup by member must give the registered name.
    static void Describe(TypeBuilder<Duck>& t) { t.Op("AddDrops", &Duck::Quack); }
    int quacks = 0;
    void Quack(int n) { quacks += n; }
};

// Members are built in declaration order and each initialiser uses the one before it, so engine,
// object and shower must stay in this order.
struct Fixture : ::testing::Test {
    Fixture() { Log::SetStderr(false); }
    Engine engine;
    GameObject& object = engine.CreateObject("Shower");
    Shower& shower = object.AddComponent<Shower>();
};

using NamedOperations = Fixture;

TEST_F(NamedOperations, ResolveToTypedCalls) {
    const TypeInfo& type = shower.Type();
    EXPECT_EQ(type.Name(), "Shower");
    ASSERT_NE(type.FindOperation("PlaySound"), nullptr);
    EXPECT_EQ(type.FindOperation("PlaySound")->arg, ArgType::Text);
    EXPECT_EQ(type.FindOperation("Follow")->arg, ArgType::Object);
    // Names are matched with their case.
    EXPECT_EQ(type.FindOperation("playsound"), nullptr);
    EXPECT_EQ(TypeRegistry::Global().Find("Shower"), &type);

    shower.Call("PlaySound", std::string("take shower"));
    shower.Call("AddDrops", 10);
    shower.Call("SetVolume", 1);  // an int fits a float operation
    shower.Call("Follow", object.Ref());
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("PlaySound take shower", "AddDrops 10",
                                                     "SetVolume 1.000000", "Follow Shower"));
    // A wrong argument type, a missing argument and an unknown name all raise the same error.
    EXPECT_THROW(shower.Call("AddDrops", std::string("ten")), OperationError);
    EXPECT_THROW(shower.Call("AddDrops"), OperationError);
    EXPECT_THROW(shower.Call("Nope"), OperationError);
}

TEST_F(NamedOperations, DelayedCallsRunByNameAfterTheirDelay) {
    shower.Invoke("ActiveShower", 2.0f);
    shower.Invoke("AddDrops", 0.0f, 3);  // no delay: still the next frame
    EXPECT_TRUE(shower.IsInvoking("ActiveShower"));
    engine.Frame();
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("AddDrops 3"));
    engine.Advance(2.0);
    // The delay counts from Invoke, so the single frame already run is part of the 120.
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("AddDrops 3", "ActiveShower@120"));
    EXPECT_FALSE(shower.IsInvoking("ActiveShower"));
}

TEST_F(NamedOperations, DelayedCallsCancelAndEndWithTheirObject) {
    shower.Invoke("ActiveShower", 0.5f);
    shower.Invoke("PlaySound", 0.5f, std::string("shower"));
    shower.CancelInvoke("ActiveShower");
    object.SetActive(false);  // delayed calls survive deactivation
    engine.Advance(1.0);
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("PlaySound shower"));

    shower.InvokeRepeating("AddDrops", 0.1f, 0.5f, 1);
    engine.Advance(1.2);  // at 0.1, 0.6 and 1.1
    EXPECT_EQ(std::count(shower.calls.begin(), shower.calls.end(), "AddDrops 1"), 3);
    // Without a name it cancels whatever is pending on this behaviour. The repeats due at 1.6 and
    // 2.1 fall within the next second, so the count would pass 3 if the call were still alive.
    shower.CancelInvoke();
    engine.Advance(1.0);
    EXPECT_EQ(std::count(shower.calls.begin(), shower.calls.end(), "AddDrops 1"), 3);

    shower.Invoke("ActiveShower", 0.5f);
    engine.Destroy(object);
    engine.Advance(1.0);
    EXPECT_EQ(engine.Calls().Count(), 0u);
}

// The check happens in Invoke itself, not when the delay ends, and a refused call leaves nothing
// queued.
TEST_F(NamedOperations, DelayedCallsCheckNameAndArgumentWhenAsked) {
    EXPECT_THROW(shower.Invoke("ActivShower", 1.0f), OperationError);
    EXPECT_THROW(shower.Invoke("AddDrops", 1.0f, std::string("x")), OperationError);
    EXPECT_EQ(engine.Calls().Count(), 0u);
}

TEST_F(NamedOperations, AFailingDelayedCallIsLoggedAndTheRunGoesOn) {
    LogCapture log;
    shower.Invoke("Break", 0.1f);
    // Same delay as the failing call and queued after it, so it proves that the exception does not
    // stop the calls behind it.
    shower.Invoke("ActiveShower", 0.1f);
    engine.Advance(0.5);
    EXPECT_TRUE(log.Contains("Shower (Shower) delayed Break failed: hose burst"));
    EXPECT_EQ(shower.calls.size(), 1u);
}

TEST_F(NamedOperations, MessagesReachEveryBehaviourThatHasTheOperation) {
    Duck& duck = object.AddComponent<Duck>();
    object.SendMessage("AddDrops", 2);
    object.SendMessage("NoSuchOperation");  // needs no receiver
    object.SendMessage("AddDrops");         // the int operations want an argument: skipped
    EXPECT_EQ(duck.quacks, 2);
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("AddDrops 2"));
    // Only Shower has this operation, so its list grows from one entry to two.
    object.SendMessage("ActiveShower", 5);  // an operation without argument ignores the value
    EXPECT_EQ(shower.calls.size(), 2u);
}

// C++ names operations by member, so a misspelt one does not compile; what it calls is the
// registered operation of that member, with its name, delay and argument rules.
TEST_F(NamedOperations, DelayedCallsAndCompletionsTakeTheMember) {
    shower.Invoke(&Shower::ActiveShower, 0.5f);
    // First run at 0.1, the next only at 10.1: one entry appears before ActiveShower at 0.5, and
    // the call is still pending when it is cancelled below.
    shower.InvokeRepeating(&Shower::AddDrops, 0.1f, 10, 4);
    EXPECT_TRUE(shower.IsInvoking("ActiveShower"));
    EXPECT_TRUE(shower.IsInvoking(&Shower::AddDrops));
    engine.Advance(0.6);
    EXPECT_THAT(shower.calls, ::testing::ElementsAre("AddDrops 4", ::testing::StartsWith("ActiveShower@")));
    shower.CancelInvoke(&Shower::AddDrops);
    // Scheduled and cancelled by member but queried by name: both forms refer to the same pending
    // call.
    EXPECT_FALSE(shower.IsInvoking("AddDrops"));
    EXPECT_EQ(OperationName(&Shower::SetVolume), "SetVolume");
    EXPECT_EQ(OperationName(&Duck::Quack), "AddDrops");  // the name it was registered under
    // A member nobody registered is refused at the call, by name of the type.
    EXPECT_THROW(shower.Invoke(&Shower::NeverRegistered, 1), OperationError);
    EXPECT_EQ(Binding::To(shower, &Shower::PlaySound, std::string("x")).operation, "PlaySound");

    engine.Tweens().MoveTo(object, TweenParams::To({1, 0, 0}, 0.2f).WithCompletion(&Shower::PlaySound, {}, std::string("splash")));
    // Past the 0.2 second tween, so its completion has run; back() skips the entries left by the
    // calls above.
    engine.Advance(0.3);
    EXPECT_EQ(shower.calls.back(), "PlaySound splash");
}

// A completion or a required message that no behaviour takes is an error in the log naming
// the sender, the message and the object, not a silent no-op.
TEST_F(NamedOperations, AMessageWithoutItsReceiverIsALoggedError) {
    LogCapture log;
    GameObject& empty = engine.CreateObject("Bare");
    // Unlike Invoke, the tween accepts an unknown name without throwing; the mistake shows only
    // when it ends. With no target given, the message goes to the moved object.
    engine.Tweens().MoveTo(object, TweenParams::To({1, 0, 0}, 0.2f).WithCompletion("ActivShower"));
    engine.Advance(0.3);
    EXPECT_TRUE(log.Contains("tween on Shower: message ActivShower to Shower has no receiver"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(empty.SendMessageRequired("OnClick_Lock", "Shop button"));
    EXPECT_TRUE(log.Contains("Shop button: message OnClick_Lock to Bare has no receiver"));
    EXPECT_TRUE(object.SendMessageRequired("AddDrops", "Shop button", 1));
    EXPECT_FALSE(empty.SendMessage("OnClick_Lock"));  // the plain message needs none
    // One from the tween and one from the required message to the bare object; the delivered
    // message and the plain one add none.
    EXPECT_EQ(log.Count("has no receiver"), 2u);
}

// Posting only queues the work. The callbacks run inside Frame on the test's own thread, so order
// needs no lock.
TEST(Dispatcher, WorkPostedFromOtherThreadsRunsOnTheFrameInOrder) {
    Engine engine;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            engine.GetDispatcher().Post([&order, i] { order.push_back(i); });
    });
    // Joining first puts the worker's 100 items ahead of the two posted below, which fixes the
    // expected order.
    worker.join();
    // Placed before the last item, so 101 entries prove that a throwing callback does not drop the
    // work after it.
    engine.GetDispatcher().Post([] { throw std::runtime_error("late callback"); });
    engine.GetDispatcher().Post([&order] { order.push_back(100); });
    Log::SetStderr(false);
    engine.Frame();
    // Must be an ASSERT: the loop reads up to order[100], which would be out of bounds in a
    // shorter vector.
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
}  // namespace lullwick
