/*
 * Runs an Engine frame by frame and checks the order of behaviour hooks, the moment at which
 * destroyed objects and removed components go, what lookups return and how transforms combine
 * along the parent chain. Most hook tests attach a Recorder, which appends "object:hook" lines to
 * a journal owned by the test, and then compare the whole journal, so an extra hook fails as
 * surely as a missing or misplaced one. The lifecycle cases are rows of one table run by a single
 * parameterized test. The later tests build their own small scenes, some with behaviours that
 * throw, destroy themselves or create objects while they are being destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "support/Recorder.h"

namespace lullwick {
namespace {

using test::Recorder;
using ::testing::ElementsAreArray;

// One row of the lifecycle table. The setup gets the engine and journal of the running test, so
// callbacks it installs may keep references to both for as long as the frames run.
struct LifecycleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Builds the scene (before any frame) and may act during frames through the hooks.
    std::function<void(Engine&, std::vector<std::string>&)> setup;
    // How many times Frame is called after the setup. The expected journal needs exactly as many
    // "-- frame" lines.
    int frames;
    std::vector<std::string> expected;
};

// Empty on purpose: it only carries the row to the test body through GetParam.
class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

// The setup runs before the first marker, so the Awake and OnEnable lines it causes stand ahead of
// "-- frame". Each marker is written before its Frame call, so whatever follows it up to the next
// marker happened in that frame.
TEST_P(LifecycleOrder, HooksRunInEngineOrder) {
    Log::SetStderr(false);
    Engine engine;
    std::vector<std::string> journal;
    GetParam().setup(engine, journal);
    for (int i = 0; i < GetParam().frames; ++i) {
        journal.push_back("-- frame");
        engine.Frame();
    }
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

// Outside an awake batch, Awake and OnEnable have already run when this returns. A callback the
// caller then puts into onUpdate is still in time, because Update first runs in the next frame.
Recorder& Add(Engine& e, std::vector<std::string>& j, const char* name) {
    return e.CreateObject(name).AddComponent<Recorder>(&j);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LifecycleCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

const LifecycleCase kCases[] = {
    {"created_before_the_first_frame",
     [](Engine& e, auto& j) { Add(e, j, "A"); },
     2,
     {"A:Awake", "A:OnEnable", "-- frame", "A:Start", "A:Update", "A:LateUpdate", "-- frame",
      "A:Update", "A:LateUpdate"}},
    {"awake_batch_awakes_in_creation_order_when_it_closes",
     [](Engine& e, auto& j) {
         // An open batch holds back Awake and OnEnable, which is why "batch closes" is the first
         // line expected. On closing, each object gets both hooks before the next object gets
         // either: A:Awake, A:OnEnable, then B's pair.
         e.BeginAwakeBatch();
         Add(e, j, "A");
         Add(e, j, "B");
         j.push_back("batch closes");
         e.EndAwakeBatch();
     },
     1,
     {"batch closes", "A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "-- frame", "A:Start",
      "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}},
    {"disabled_behaviour_awakes_but_does_not_start_until_enabled",
     [](Engine& e, auto& j) {
         GameObject& o = e.CreateObject("A");
         auto& r = o.AddComponent<Recorder>(&j);
         // The component was enabled when it was added, so Awake and OnEnable have already run,
         // and switching it off here adds the OnDisable line before any frame.
         r.SetEnabled(false);
         // FrameCount is 1 during the first frame, so this fires in the second. A's OnEnable runs
         // at once, inside B's Update, but A has not started yet: it gets no LateUpdate in that
         // frame, and Start comes at the beginning of the third. Capturing r by reference binds to
         // the component, not to the local name, so it stays valid after the setup returns.
         Add(e, j, "B").onUpdate = [&r](Recorder& self) {
             if (self.Time().FrameCount() == 2) r.SetEnabled(true);
         };
     },
     3,
     {"A:Awake", "A:OnEnable", "A:OnDisable", "B:Awake", "B:OnEnable", "-- frame", "B:Start",
      "B:Update", "B:LateUpdate", "-- frame", "B:Update", "A:OnEnable", "B:LateUpdate", "-- frame",
      "A:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}},
    {"inactive_object_awakes_on_activation",
     [](Engine& e, auto& j) {
         GameObject& o = e.CreateObject("A");
         // Must come before AddComponent: on an inactive object the new component gets neither
         // Awake nor OnEnable. Both run later, inside the SetActive(true) that B calls.
         o.SetActive(false);
         o.AddComponent<Recorder>(&j);
         Add(e, j, "B").onUpdate = [&o](Recorder& self) {
             if (self.Time().FrameCount() == 1) o.SetActive(true);
         };
     },
     2,
     {"B:Awake", "B:OnEnable", "-- frame", "B:Start", "B:Update", "A:Awake", "A:OnEnable",
      "B:LateUpdate", "-- frame", "A:Start", "A:Update", "B:Update", "A:LateUpdate",
      "B:LateUpdate"}},
    {"object_created_mid_frame_updates_from_the_next_frame",
     [](Engine& e, auto& j) {
         // New awakes and is enabled inside A's Update, yet is left out of the LateUpdate pass of
         // that same frame. In the second frame its Start comes before A's Update, since pending
         // starts run ahead of all updates.
         Add(e, j, "A").onUpdate = [&e, &j](Recorder& self) {
             if (self.Time().FrameCount() == 1) Add(e, j, "New");
         };
     },
     2,
     {"A:Awake", "A:OnEnable", "-- frame", "A:Start", "A:Update", "New:Awake", "New:OnEnable",
      "A:LateUpdate", "-- frame", "New:Start", "A:Update", "New:Update", "A:LateUpdate",
      "New:LateUpdate"}},
    {"destroy_is_deferred_to_the_end_of_the_frame",
     [](Engine& e, auto& j) {
         Recorder& a = Add(e, j, "A");
         // B is created after A, so A's Update in frame 1 is already done when B destroys it.
         Add(e, j, "B").onUpdate = [&a, &e](Recorder& self) {
             if (self.Time().FrameCount() == 1) e.Destroy(a.Object());
         };
     },
     2,
     // A updated before B destroyed it; it gets no late update, then goes at the frame's end.
     {"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "-- frame", "A:Start", "B:Start",
      "A:Update", "B:Update", "B:LateUpdate", "A:OnDisable", "A:OnDestroy", "-- frame", "B:Update",
      "B:LateUpdate"}},
    {"deactivate_and_reactivate_do_not_repeat_awake_or_start",
     [](Engine& e, auto& j) {
         Recorder& a = Add(e, j, "A");
         // The condition holds in frame 1 only. When A is active again in frame 3 it must not
         // switch itself off a second time.
         a.onUpdate = [](Recorder& self) {
             if (self.Time().FrameCount() == 1) self.Object().SetActive(false);
         };
         // B's turn comes after A's, so when A is reactivated in frame 2 the Update pass has
         // already gone by it. It has started before, though, so it joins the LateUpdate pass of
         // the same frame, unlike a behaviour that still waits for Start.
         Add(e, j, "B").onUpdate = [&a](Recorder& self) {
             if (self.Time().FrameCount() == 2) a.Object().SetActive(true);
         };
     },
     3,
     {"A:Awake",  "A:OnEnable",   "B:Awake",      "B:OnEnable",   "-- frame",     "A:Start",
      "B:Start",  "A:Update",     "A:OnDisable",  "B:Update",     "B:LateUpdate", "-- frame",
      "B:Update", "A:OnEnable",   "A:LateUpdate", "B:LateUpdate", "-- frame",     "A:Update",
      "B:Update", "A:LateUpdate", "B:LateUpdate"}},
    {"destroying_a_parent_takes_its_children_parent_first",
     [](Engine& e, auto& j) {
         GameObject& p = e.CreateObject("P");
         p.AddComponent<Recorder>(&j);
         e.CreateObject("C", &p).AddComponent<Recorder>(&j);
         // Destroyed before any frame, so neither object gets Start or Update; the frame only
         // takes them down. P finishes both OnDisable and OnDestroy before C gets its first.
         e.Destroy(p);
     },
     1,
     {"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "-- frame", "P:OnDisable", "P:OnDestroy",
      "C:OnDisable", "C:OnDestroy"}},
};

// The generator names each test after its row, so a failure shows the case and not just an index.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails in Update once its victim is gone. The counter goes up before the victim is touched, so it
// counts failed updates too.
class Thrower : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Thrower";
    int updates = 0;
    ObjectRef victim;
    void Update() override {
        ++updates;
        victim->SetTag("Touched");  // throws once the victim is gone
    }
};

// The victim is destroyed between frames 1 and 2 but freed only at the end of frame 2. Frames 1
// and 2 therefore succeed and frames 3 and 4 throw, which gives four updates and two log lines.
TEST(FrameLoop, HookThatUsesADestroyedObjectIsLoggedAndTheLoopGoesOn) {
    Log::SetStderr(false);
    LogCapture log;
    Engine engine;
    std::vector<std::string> journal;
    GameObject& victim = engine.CreateObject("Soap");
    auto& thrower = engine.CreateObject("Manager").AddComponent<Thrower>();
    thrower.victim = victim.Ref();
    Add(engine, journal, "After");
    engine.Frame();
    engine.Destroy(victim);
    engine.Frame();  // victim still exists during this frame
    EXPECT_FALSE(log.Contains("MissingReference"));
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(thrower.updates, 4);
    EXPECT_EQ(log.Count("Manager (Thrower) Update failed: MissingReference: the object 'Soap' has "
                        "been destroyed"),
              2u);
    // The behaviour after the failing one still updated every frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "After:Update"), 4);
}

TEST(FrameLoop, EmptyReferenceAndMissingComponentThrowMissingReference) {
    Engine engine;
    ObjectRef empty;
    EXPECT_FALSE(empty);
    // The arrow operator itself throws on an empty reference, so Name is never reached.
    EXPECT_THROW(empty->Name(), MissingReference);
    GameObject& o = engine.CreateObject("Duck");
    try {
        o.Require<Thrower>();
        FAIL();
    } catch (const MissingReference& e) {
        EXPECT_STREQ(e.what(), "MissingReference: 'Duck' has no Thrower component");
    }
    auto ref = o.AddComponent<Thrower>().RefAs<Thrower>();
    o.RemoveComponent<Thrower>();
    EXPECT_TRUE(ref);  // removal takes effect at the frame's end
    engine.Frame();
    EXPECT_FALSE(ref);
    // The throw comes from the arrow, before the increment, so no memory of the removed component
    // is touched.
    EXPECT_THROW(ref->updates++, MissingReference);
    o.RemoveComponent<Thrower>();  // absent: nothing happens
}

// The new object sits at the same index as the old one, so an index alone cannot tell them apart.
// The old reference must still read as gone and must not come back to life pointing at B.
TEST(FrameLoop, DestroyedSlotIsNotConfusedWithItsReuse) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    ObjectRef old = a.Ref();
    engine.Destroy(a);
    engine.Frame();
    GameObject& b = engine.CreateObject("B");  // takes the freed slot
    EXPECT_EQ(b.Ref().Id().index, old.Id().index);
    EXPECT_FALSE(old);
    EXPECT_TRUE(b.Ref());
}

// Destroying only marks the object: B stays at index 1 while A still holds its place and moves to
// 0 when the frame frees A. Code that walks children by index is thus not shifted in mid-frame.
TEST(FrameLoop, MarkedObjectKeepsItsSiblingIndexUntilTheFrameEnds) {
    Engine engine;
    GameObject& parent = engine.CreateObject("P");
    GameObject& a = engine.CreateObject("A", &parent);
    GameObject& b = engine.CreateObject("B", &parent);
    engine.Destroy(a);
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_TRUE(a.MarkedForDestroy());
    EXPECT_EQ(engine.Find("A"), nullptr);  // but no longer found
    engine.Frame();
    EXPECT_EQ(b.SiblingIndex(), 0);
}

TEST(FrameLoop, LiveObjectsCopyWithComponentsAndChildren) {
    Log::SetStderr(false);
    Engine engine;
    std::vector<std::string> journal;
    GameObject& original = engine.CreateObject("Coin");
    original.SetTag("Coin");
    original.SetLocalPosition({1, 2, 0});
    original.AddComponent<Recorder>(&journal);
    engine.CreateObject("Shine", &original).AddComponent<Recorder>(&journal);
    // Drops the hooks of the original and its child, so that the journal then holds only those of
    // the copy.
    journal.clear();
    GameObject& copy = engine.Instantiate(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.Tag(), "Coin");
    EXPECT_EQ(copy.LocalPosition(), (Vec3{1, 2, 0}));
    ASSERT_EQ(copy.ChildCount(), 1u);
    EXPECT_NE(copy.GetComponent<Recorder>(), original.GetComponent<Recorder>());
    // The copied Recorders write to the same journal, so the journal pointer is copied with the
    // component. The lines also show that the copies keep their names and awake parent first.
    EXPECT_THAT(journal,
                ElementsAreArray({"Coin:Awake", "Coin:OnEnable", "Shine:Awake", "Shine:OnEnable"}));
}

// The kept-alive pattern: a sound keeper that survives scene loads, and a scene that brings
// its own copy each time it loads again.
class Keeper : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Keeper";
    // Only an instance that has already awoken counts as the earlier one, so of several loaded
    // together the first to awake stays. The return matters: without it the duplicate would go on
    // to be moved to the kept-alive scene.
    void Awake() override {
        for (Keeper* k : GetEngine().FindObjectsOfType<Keeper>()) {
            if (k != this && k->Awoken()) {
                GetEngine().Destroy(Object());  // the later duplicate goes
                return;
            }
        }
        GetEngine().DontDestroyOnLoad(Object());
    }
};

TEST(FrameLoop, ALaterDuplicateOfAKeptObjectRunsNoHookAfterTheAwakeThatDestroysIt) {
    Engine engine;
    std::vector<std::string> journal;
    // The batch makes sure both components exist before any Awake runs. Keeper then awakes first
    // and can destroy the object while the Recorder beside it is still waiting for its own Awake.
    auto load = [&] {
        engine.BeginAwakeBatch();
        GameObject& music = engine.CreateObject("Music");
        music.AddComponent<Keeper>();
        music.AddComponent<Recorder>(&journal);
        engine.EndAwakeBatch();
    };
    load();
    engine.Frame();
    load();  // the scene again: its Music is a duplicate
    engine.Frame();
    engine.Frame();
    // The three frames give the first Music three updates. The second Music leaves no line at all,
    // not even OnDisable or OnDestroy, because its Recorder never awoke.
    EXPECT_THAT(journal,
                ElementsAreArray({"Music:Awake", "Music:OnEnable", "Music:Start", "Music:Update",
                                  "Music:LateUpdate", "Music:Update", "Music:LateUpdate",
                                  "Music:Update", "Music:LateUpdate"}));
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(engine.FindObjectOfType<Keeper>()->Object().GetScene(), &engine.PersistentScene());
}

TEST(FrameLoop, ABehaviourRemovingItselfFinishesItsCallbackAndGetsNoFurtherEvents) {
    Engine engine;
    std::vector<std::string> journal;
    Recorder& r = Add(engine, journal, "Soap");
    // Removal waits for the end of the frame, so the Recorder that holds this very callback
    // outlives the call. It gets no LateUpdate afterwards, only OnDisable and OnDestroy.
    r.onUpdate = [&journal](Recorder& self) {
        self.Object().RemoveComponent<Recorder>();
        journal.push_back("still running");
    };
    engine.Frame();
    engine.Frame();
    EXPECT_THAT(journal,
                ElementsAreArray({"Soap:Awake", "Soap:OnEnable", "Soap:Start", "Soap:Update",
                                  "still running", "Soap:OnDisable", "Soap:OnDestroy"}));
    EXPECT_EQ(engine.Find("Soap")->GetComponent<Recorder>(), nullptr);
}

class Spawner : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Spawner";
    void OnDestroy() override {
        // Leaves a spark behind, under itself and at the root.
        GetEngine().CreateObject("Spark", &Object());
        // Has no parent, so the destruction of Basket does not reach it. It is the one object left
        // in the test's count.
        GetEngine().CreateObject("Loose");
        Object().SetParent(nullptr);  // refused: it is being destroyed
    }
};

TEST(FrameLoop, ObjectsMadeByOnDestroyUnderTheDyingObjectGoWithIt) {
    Log::SetStderr(false);
    Engine engine;
    GameObject& parent = engine.CreateObject("Basket");
    engine.CreateObject("Ball", &parent).AddComponent<Spawner>();
    // Two objects at this point, Basket and Ball, so the count after the frame must be 2 - 2 + 1 =
    // 1.
    size_t before = engine.ObjectCount();
    engine.Destroy(parent);
    engine.Frame();
    EXPECT_EQ(engine.ObjectCount(), before - 2 + 1);  // Basket, Ball and Spark gone; Loose stays
    EXPECT_NE(engine.Find("Loose"), nullptr);
    engine.Frame();
}

// Behaviours that override only some of the frame hooks: the frame walks each hook's own list,
// so these show that a type is found in the right lists (an inherited override and one
// declared private count) and that the lists keep creation order as behaviours go.
class LateOnly : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "LateOnly";
    explicit LateOnly(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    // Uses the journal unchecked, so an instance that lives through a frame must have been given
    // one.
    void LateUpdate() override { journal_->push_back(Object().Name() + ":LateUpdate"); }

  protected:
    std::vector<std::string>* journal_;
};
class InheritsLate : public LateOnly {
  public:
    static constexpr std::string_view kTypeName = "InheritsLate";
    using LateOnly::LateOnly;
};
class PrivateFixed : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PrivateFixed";
    explicit PrivateFixed(std::vector<std::string>* journal) : journal_(journal) {}

  private:
    // Access is checked against the static type of a call, so a call through Behaviour can reach
    // this override, while naming PrivateFixed::FixedUpdate from outside the class would not
    // compile.
    void FixedUpdate() override { journal_->push_back(Object().Name() + ":FixedUpdate"); }
    std::vector<std::string>* journal_;
};
class NoFrameHooks : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "NoFrameHooks";
};

// Each hook is a pass of its own over all behaviours: every FixedUpdate, then every Update, then
// every LateUpdate, each in creation order. The first frame also runs the Start hooks, so the
// journal is cleared after it and an ordinary frame is compared.
TEST(FrameLoop, EachFrameHookReachesTheTypesThatHaveItInCreationOrder) {
    Log::SetStderr(false);
    Engine engine;
    std::vector<std::string> j;
    engine.CreateObject("Quiet").AddComponent<NoFrameHooks>();
    engine.CreateObject("A").AddComponent<LateOnly>(&j);
    GameObject& b = engine.CreateObject("B");
    b.AddComponent<test::Recorder>(&j);
    engine.CreateObject("C").AddComponent<InheritsLate>(&j);
    engine.CreateObject("D").AddComponent<PrivateFixed>(&j);
    engine.CreateObject("E").AddComponent<test::Recorder>(&j);
    engine.Frame();
    j.clear();
    engine.Frame();
    EXPECT_THAT(j, ElementsAreArray({"D:FixedUpdate", "B:Update", "E:Update", "A:LateUpdate",
                                     "B:LateUpdate", "C:LateUpdate", "E:LateUpdate"}));
    // B goes at the end of the frame; a new F comes after everyone, whatever slot B leaves.
    engine.Destroy(b);
    // Frees B before F is created, so F can take over B's slot. A walk in slot order could then
    // put F ahead of C, whereas creation order puts it last.
    engine.Frame();
    engine.CreateObject("F").AddComponent<LateOnly>(&j);
    engine.Frame();
    j.clear();
    engine.Frame();
    EXPECT_THAT(j, ElementsAreArray({"D:FixedUpdate", "E:Update", "A:LateUpdate", "C:LateUpdate",
                                     "E:LateUpdate", "F:LateUpdate"}));
}

// Two objects are called "remover" and three carry the tag "Toy", but one of each is the inactive
// hidden object, which the engine-wide lookups must pass over.
TEST(Finding, ByNamePathTagAndTypeInHierarchyOrder) {
    Engine engine;
    GameObject& room = engine.CreateObject("Room");
    GameObject& candy = engine.CreateObject("Candy", &room);
    GameObject& remover = engine.CreateObject("remover", &candy);
    remover.SetTag("Toy");
    GameObject& hidden = engine.CreateObject("remover");
    hidden.SetTag("Toy");
    hidden.SetActive(false);
    GameObject& second = engine.CreateObject("Ball");
    second.SetTag("Toy");
    second.AddComponent<Thrower>();
    EXPECT_EQ(engine.Find("remover"), &remover);
    EXPECT_EQ(engine.Find("Candy/remover"), &remover);
    EXPECT_EQ(engine.Find("/Room/Candy/remover"), &remover);
    // The leading slash ties the first name to a root. Candy lies under Room, so this finds
    // nothing although "Candy/remover" does.
    EXPECT_EQ(engine.Find("/Candy/remover"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Toy"), &remover);
    EXPECT_THAT(engine.FindAllWithTag("Toy"), ElementsAreArray({&remover, &second}));
    EXPECT_EQ(room.FindChild("Candy/remover"), &remover);
    // Switches off Candy only. The remover's own flag stays on, but it is no longer active in the
    // hierarchy, and that is what Find goes by.
    candy.SetActive(false);
    EXPECT_EQ(engine.Find("remover"), nullptr);            // inactive ones are not found ...
    EXPECT_EQ(room.FindChild("Candy/remover"), &remover);  // ... except below an object
    EXPECT_EQ(engine.FindObjectOfType<Thrower>(), second.GetComponent<Thrower>());
    second.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Thrower>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Thrower>(true), second.GetComponent<Thrower>());
}

// The child's local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0)
// and moved by the parent's position to (10, 2, 0).
TEST(Transform, WorldValuesFollowTheParentChain) {
    Engine engine;
    GameObject& parent = engine.CreateObject("P");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = engine.CreateObject("C", &parent);
    child.SetLocalPosition({1, 0, 0});
    Vec3 world = child.Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    // Runs the same steps backwards: the offset from the parent is (-10, 0, 0), turned back by 90
    // degrees it is (0, 10, 0), and divided by the scale of 2 it is (0, 5, 0).
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.LocalPosition().y, 5, 1e-5);
    EXPECT_NEAR(child.EulerAngles().z, 90, 1e-3);
    // Re-parenting keeps the world position.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
    // A scale of 0 is legal.
    parent.SetLocalScale({0, 0, 0});
    GameObject& flat = engine.CreateObject("F", &parent);
    // With a parent scale of 0, no local position can reach this point. The exact comparison below
    // also shows that no infinity or NaN was stored, since 0 times either is NaN and would not
    // compare equal.
    flat.SetPosition({3, 3, 0});
    EXPECT_EQ(flat.Position(), parent.Position());
}

// World values are cached against the transform version. Whatever changed on the way to the
// root since the last read, the cached values must be the very ones a fresh walk gives: those
// of a copy of the chain built afresh at the same local values.
TEST(Transform, CachedWorldValuesFollowEveryChangeAboveThem) {
    Engine engine;
    GameObject& room = engine.CreateObject("Room");
    GameObject& shelf = engine.CreateObject("Shelf", &room);
    GameObject& duck = engine.CreateObject("Duck", &shelf);
    GameObject& tub = engine.CreateObject("Tub");
    room.SetLocalPosition({1, 0, 0});
    shelf.SetLocalPosition({0, 2, 0});
    shelf.SetLocalEulerAngles({0, 0, 90});
    duck.SetLocalPosition({1, 0.5f, 0});
    // Rebuilds the chain from the root down to the object with the same local values and returns
    // the copy of the object itself. The copies are new at each call, so nothing read earlier can
    // be remembered for them.
    auto fresh = [&](const GameObject& o) {
        std::vector<const GameObject*> chain;
        for (const GameObject* at = &o; at != nullptr; at = at->Parent())
            chain.insert(chain.begin(), at);
        GameObject* parent = nullptr;
        for (const GameObject* at : chain) {
            GameObject& copy = engine.CreateObject("Fresh", parent);
            copy.SetLocalPosition(at->LocalPosition());
            copy.SetLocalRotation(at->LocalRotation());
            copy.SetLocalScale(at->LocalScale());
            parent = &copy;
        }
        return parent;
    };
    // The changes add up: each one starts from the hierarchy the previous one left, so their order
    // matters. The tub's turn, for example, reaches the duck only because the shelf was moved
    // under the tub first.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the root moves",
         [&] {
             room.SetLocalPosition({5, -1, 0});
         }},
        {"the parent turns",
         [&] {
             shelf.SetLocalEulerAngles({0, 0, 180});
         }},
        {"the root grows",
         [&] {
             room.SetLocalScale({2, 3, 1});
         }},
        {"the object itself moves in world space",
         [&] {
             duck.SetPosition({0, 0, 0});
         }},
        {"the parent moves to another root", [&] { shelf.SetParent(&tub, false); }},
        {"the new root turns",
         [&] {
             tub.SetEulerAngles({0, 0, 45});
         }},
        {"the object goes up a level", [&] { duck.SetParent(&tub, false); }},
        {"the object becomes a root", [&] { duck.SetParent(nullptr, true); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)duck.Position(), (void)duck.Rotation(), (void)duck.LossyScale();  // cached now
        change();
        // Must be built after the change, because it copies the local values as they are at this
        // moment.
        GameObject& expected = *fresh(duck);
        // Exact equality is meant here: both sides are worked out from the same local values, so
        // even a difference in the last bit would betray an outdated cached value.
        EXPECT_EQ(duck.Position(), expected.Position());
        EXPECT_EQ(duck.Rotation(), expected.Rotation());
        EXPECT_EQ(duck.LossyScale(), expected.LossyScale());
        EXPECT_EQ(duck.TransformPoint({0.3f, 0.7f, 0}), expected.TransformPoint({0.3f, 0.7f, 0}));
    }
    // And by hand for one chain: the root at 5, -1 turned 45 degrees, nothing else on it.
    GameObject& cup = engine.CreateObject("Cup", &tub);
    cup.SetLocalPosition({1, 0, 0});
    (void)cup.Position();
    tub.SetPosition({5, -1, 0});
    // Turned 45 degrees, the local (1, 0, 0) becomes about (0.707, 0.707), so with the tub at (5,
    // -1) the cup lies near (5.707, -0.293). The position was read once before the tub moved, so
    // an outdated cache would fail here.
    EXPECT_NEAR(cup.Position().x, 5 + std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(cup.Position().y, -1 + std::sqrt(0.5f), 1e-5);
}

}  // namespace
}  // namespace lullwick
