#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/physics/Bodies.h"

namespace lullwick {
namespace {

// A rope of `n` links of 0.2 hanging from a kinematic hook at the origin, laid out sideways.
struct Rope {
    Engine e;
    GameObject* hook;
    std::vector<GameObject*> links;
    explicit Rope(int n) {
        RegisterEngineTypes();
        hook = &e.CreateObject("Hook");
        hook->AddComponent<Rigidbody2D>().isKinematic = true;
        auto* previous = &hook->Require<Rigidbody2D>();
        for (int i = 0; i < n; ++i) {
            GameObject& link = e.CreateObject("Link" + std::to_string(i));
            link.SetPosition({0.2f * (i + 1), 0, 0});
            link.AddComponent<Rigidbody2D>();
            link.AddComponent<HingeJoint2D>().Connect(previous->RefAs<Rigidbody2D>());
            previous = &link.Require<Rigidbody2D>();
            links.push_back(&link);
        }
    }
};

TEST(Bodies, ARopeSwingsDownKeepsItsLinksAndFacesWhatItHangsOn) {
    Rope r(5);
    r.e.Advance(6);
    GameObject& end = *r.links.back();
    EXPECT_NEAR(end.Position().x, 0, 0.05f) << "it hangs straight down";
    EXPECT_NEAR(end.Position().y, -1.0f, 0.05f) << "five links of 0.2";
    for (size_t i = 1; i < r.links.size(); ++i)
        EXPECT_NEAR((r.links[i]->Position() - r.links[i - 1]->Position()).Length(), 0.2f, 0.01f);
    EXPECT_NEAR(end.EulerAngles().z, 90, 2) << "a link faces up, to the one above";
}

TEST(Bodies, ARopeAtRestSleepsAndWakesWhenItsHookMoves) {
    Rope r(5);
    r.e.Advance(10);
    GameObject& end = *r.links.back();
    Vec3 still = end.Position();
    EXPECT_LT(end.Require<Rigidbody2D>().Velocity().Length(), BodySolver::kRestingSpeed);
    r.e.Advance(1);
    EXPECT_EQ(end.Position(), still) << "asleep, nothing creeps";
    r.hook->SetPosition({1, 0, 0});
    r.e.Advance(4);
    EXPECT_NEAR(end.Position().x, 1, 0.05f) << "the hook's move woke it";
}

TEST(Bodies, ACopiedLinkMeasuresItsLinkWhereItIsPut) {
    Rope r(1);
    r.e.Frame();
    GameObject& copy = r.e.Instantiate(*r.links[0]);
    copy.SetPosition({0, -0.5f, 0});
    r.e.Frame();
    EXPECT_NEAR(copy.Require<HingeJoint2D>().Length(), 0.5f, 0.02f);
    EXPECT_NEAR(r.links[0]->Require<HingeJoint2D>().Length(), 0.2f, 1e-4);
}

// A joint keeps its own object's body by handle: when that body goes and another comes, the
// joint finds the new one (a kept pointer would reach freed memory; a kept empty handle would
// leave the new body to fall).
TEST(Bodies, AJointWhoseBodyIsReplacedHoldsTheNewOne) {
    Rope r(2);
    r.e.Advance(1);
    GameObject& end = *r.links.back();
    end.RemoveComponent<Rigidbody2D>();
    r.e.Frame();  // the body goes at the end of this frame
    ASSERT_EQ(end.GetComponent<Rigidbody2D>(), nullptr);
    end.AddComponent<Rigidbody2D>();
    end.SetPosition({3, 0, 0});
    r.e.Advance(4);
    EXPECT_NEAR((end.Position() - r.links[0]->Position()).Length(), 0.2f, 0.01f);
}

}  // namespace
}  // namespace lullwick
