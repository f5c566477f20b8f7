/*
 * Drives the one-finger touch helpers with simulated fingers over two overlapping box colliders
 * that differ in sorting order. A touch is fed in with Down, Move or Up and reaches the helpers
 * with the next Frame, so the checks on a touch come after one. The helpers keep state per engine,
 * such as the last single-finger position, which stays readable once a second finger lands.
 */
#include <gtest/gtest.h>

#include "support/GameWorld.h"
#include "game/base/TouchHelpers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::test {
namespace {

class SingleTouchHelpers : public ::testing::Test {
  protected:
    SingleTouchHelpers() : w(kNoContent) {
        back = &Box("Back", 0);
        front = &Box("Front", 5);
        // Both boxes are 2 wide, so Back covers x from -1 to 1 and Front from 0 to 2. A touch at x
        // = -0.5 hits Back alone, one at 0.5 hits both.
        front->SetPosition({1, 0, 0});
    }
    GameObject& Box(const char* name, int order) {
        GameObject& o = w.E().CreateObject(name);
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        o.AddComponent<SpriteRenderer>().sortingOrder = order;
        return o;
    }
    Collider2D& Of(GameObject* o) { return *o->GetComponent<Collider2D>(); }
    GameWorld w;
    GameObject* back;
    GameObject* front;
};

TEST_F(SingleTouchHelpers, AnswerOnlyForExactlyOneFinger) {
    Engine& e = w.E();
    EXPECT_EQ(GameUtility::getPositionVector2(e), Vec2{});  // before any touch
    EXPECT_FALSE(GameUtility::isTouched(e));

    w.Down({-0.5f, 0.5f, 0});
    e.Frame();
    EXPECT_TRUE(GameUtility::isTouched(e));
    Vec2 one = Utility::getPositionVector2(e);
    EXPECT_NEAR(one.x, -0.5f, 1e-3f);
    EXPECT_NEAR(one.y, 0.5f, 1e-3f);
    EXPECT_EQ(Utility::getTouched_Phase2D(e, 0), TouchPhase::Began);
    EXPECT_TRUE(Utility::isClicked_2D(Of(back)));
    // The two classes keep their own statics.
    EXPECT_EQ(GameUtility::State(e).vector2D_getPositonVector2, Vec2{});

    w.Down({4, 4, 0}, 1);  // a second finger
    // The first finger moves as well, so the old position reported below cannot be its current
    // one.
    w.Move({-2, -2, 0});
    e.Frame();
    EXPECT_FALSE(GameUtility::isTouched(e));
    EXPECT_FALSE(Utility::isClicked_2D(Of(back)));
    EXPECT_FALSE(Utility::isClicked_2D(Of(front)));
    EXPECT_EQ(Utility::getPositionVector2(e), one);  // the last single-finger position
    EXPECT_EQ(Utility::getTouched_Phase2D(e, 1), TouchPhase::Began);
}

TEST_F(SingleTouchHelpers, ATapCountsInTheFrameItLandsOnTheTopmostColliderOnly) {
    Engine& e = w.E();
    w.Down({0.5f, 0, 0});  // both boxes are under the finger; Front is on top
    e.Frame();
    EXPECT_TRUE(Utility::isClicked_2D(Of(front)));
    EXPECT_FALSE(Utility::isClicked_2D(Of(back)));
    // Back was asked about last, and status holds false after that even though Front had just
    // counted as clicked.
    EXPECT_FALSE(Utility::State(e).status);
    e.Frame();  // held
    EXPECT_FALSE(Utility::isClicked_2D(Of(front)));
    w.Up({0.5f, 0, 0});
    e.Frame();
    EXPECT_FALSE(Utility::isClicked_2D(Of(front)));
}

}  // namespace
}  // namespace lullwick::test
