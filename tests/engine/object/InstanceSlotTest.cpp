#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/InstanceSlot.h"

namespace lullwick {
namespace {

class Manager : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "SlotManager";
    static inline InstanceSlot<Manager> Instance;
    void Awake() override { Instance.Set(this); }
};

// Two runs side by side (the tests, two engines in one process) share no scene service and no
// run state: each sees its own, and a destroyed one reads as absent, never as the other's.
TEST(InstanceSlot, EachEngineSeesItsOwnServiceAndNoStaleOne) {
    Log::SetStderr(false);
    Engine a, b;
    Manager& inA = a.CreateObject("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.Get(b), nullptr);
    Manager& inB = b.CreateObject("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.Get(a), &inA);
    EXPECT_EQ(Manager::Instance.Get(b), &inB);
    a.Destroy(inA.Object());
    a.Frame();
    EXPECT_EQ(Manager::Instance.Get(a), nullptr);
    EXPECT_EQ(Manager::Instance.Get(b), &inB);

    struct Count {
        int n = 0;
    };
    a.State<Count>().n = 3;
    EXPECT_EQ(&a.State<Count>(), &a.State<Count>());
    EXPECT_EQ(b.State<Count>().n, 0);
}

}  // namespace
}  // namespace lullwick
