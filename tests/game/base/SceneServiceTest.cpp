#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"

namespace lullwick {
namespace {

class Manager : public Behaviour, public SceneService<Manager> {
  public:
    static constexpr std::string_view kTypeName = "SlotManager";
    void Awake() override { MakeCurrent(*this); }
};

// A service known by the interface it implements (as the coin rain knows its host).
class Host : public SceneService<Host> {
  public:
    virtual ~Host() = default;
};
class HostManager : public Behaviour, public Host {
  public:
    static constexpr std::string_view kTypeName = "HostManager";
    void Awake() override { MakeCurrent(*this); }
};

// Two runs side by side (the tests, two engines in one process) share no scene service and no
// run state: each sees its own, and a destroyed one reads as absent, never as the other's.
TEST(SceneService, EachEngineSeesItsOwnServiceAndNoStaleOne) {
    Log::SetStderr(false);
    Engine a, b;
    Manager& inA = a.CreateObject("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::Current(b), nullptr);
    Manager& inB = b.CreateObject("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::Current(a), &inA);
    EXPECT_EQ(Manager::Current(b), &inB);
    a.Destroy(inA.Object());
    a.Frame();
    EXPECT_EQ(Manager::Current(a), nullptr);
    EXPECT_EQ(Manager::Current(b), &inB);
    EXPECT_THROW(RequireCurrent<Manager>(a), MissingReference);
    EXPECT_EQ(&RequireCurrent<Manager>(b), &inB);

    struct Count {
        int n = 0;
    };
    a.State<Count>().n = 3;
    EXPECT_EQ(&a.State<Count>(), &a.State<Count>());
    EXPECT_EQ(b.State<Count>().n, 0);
}

TEST(SceneService, AServiceIsFoundByItsInterfaceAndAnotherTypeIsNotMistakenForIt) {
    Log::SetStderr(false);
    Engine e;
    HostManager& m = e.CreateObject("H").AddComponent<HostManager>();
    EXPECT_EQ(Host::Current(e), &m);
    EXPECT_EQ(Manager::Current(e), nullptr);
}

}  // namespace
}  // namespace lullwick
