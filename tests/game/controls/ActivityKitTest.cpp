// The kit's helpers as the activities call them: with the real kit, and in a scene without it.
#include <gtest/gtest.h>

#include "support/KitWorld.h"
#include "game/controls/ActivityKit.h"
#include "engine/physics/Physics2D.h"

namespace lullwick::test {
namespace {

TEST(StarPair, EachOrderPaysItsCoinAndItsStars) {
    struct Case {
        StarOrder order;
        float bar;         // the skill bar after the flights: one step or two
        int rainCoinsBroken;
    };
    for (Case c : {Case{StarOrder::SimpleThenSkill, 0.1f, 0}, Case{StarOrder::SkillThenSimple, 0.1f, 0},
                   Case{StarOrder::SkillThenRainCoin, 0.2f, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.order));
        KitWorld k;
        EXPECT_TRUE(StarPair(k.E(), k.spot->Ref(), c.order));
        k.Run(2.6);
        EXPECT_EQ(k.Wallet(), 101);
        EXPECT_FLOAT_EQ(k.Bar(), c.bar);
        EXPECT_EQ(k.coins->_CountStar, c.rainCoinsBroken);
    }
}

TEST(EndLevel, OpensTheLevelCompletePopUpWithItsCoinRain) {
    KitWorld k;
    ASSERT_FALSE(k.At("LevelComplete").ActiveSelf());
    EXPECT_TRUE(EndLevel(k.E()));
    EXPECT_TRUE(k.At("LevelComplete").ActiveSelf());
}

// A scene that lost its kit: each helper says so once, naming the scene, and the caller goes
// on (nothing thrown out of the child's move).
TEST(ActivityKit, WithoutTheKitEachHelperLogsOneLineNamingTheSceneAndGoesOn) {
    GameWorld w;
    Engine& e = w.E();
    e.SetActiveScene(e.CreateScene("NoKitScene", 3));
    GameObject& spot = e.CreateObject("Spot");
    e.Frame();

    EXPECT_FALSE(StarPair(e, spot.Ref()));
    EXPECT_EQ(w.log.Count("StarPair: scene 'NoKitScene' has no CoinHandler"), 1u);
    EXPECT_FALSE(EndLevel(e));
    EXPECT_EQ(w.log.Count("EndLevel: scene 'NoKitScene' has no PopUpHandler"), 1u);
}

TEST(SetBoxesWithTag, SwitchesEveryTaggedBoxAndNamesAnObjectWithout) {
    GameWorld w;
    Engine& e = w.E();
    e.SetActiveScene(e.CreateScene("Boxes", 3));
    GameObject& a = e.CreateObject("A");
    GameObject& b = e.CreateObject("B");
    GameObject& other = e.CreateObject("Other");
    for (GameObject* o : {&a, &b, &other}) o->AddComponent<BoxCollider2D>();
    a.SetTag("spot");
    b.SetTag("spot");
    SetBoxesWithTag(e, "spot", false);
    EXPECT_FALSE(a.Require<BoxCollider2D>().Enabled());
    EXPECT_FALSE(b.Require<BoxCollider2D>().Enabled());
    EXPECT_TRUE(other.Require<BoxCollider2D>().Enabled());

    e.CreateObject("Bare").SetTag("spot");
    EXPECT_THROW(SetBoxesWithTag(e, "spot", true), MissingReference);
}

}  // namespace
}  // namespace lullwick::test
