/*
 * Runs the bath scene up to the soap, touches its spots under one long press and checks that the
 * soap leaves.
 */
#include <gtest/gtest.h>

#include "BathWorld.h"
#include "core/Drag.h"
#include "platform/Tween.h"

namespace lullwick::test {
namespace {

TEST(BathChain, SoapLeavesAfterItsEightiethSpotEvenWhileStillHeld) {
    BathWorld b;
    b.Run(3);
    b.bath->MoveBackShower();
    b.Run(3);
    GameObject& soap = b.Find("SoapHandler");
    ASSERT_NE(soap.GetComponent<Drag>(), nullptr);
    Vec3 at = soap.Position();
    b.w.Down(at);
    b.E().Frame();
    b.TouchAll("SoapHandler", "soapBubble");
    b.Run(2);
    // The pointer stays down through TouchAll and the next two seconds, so the last spot is
    // reached while held.
    b.w.Up(soap.Position());
    b.Run(1.5);
    EXPECT_EQ(soap.GetComponent<Drag>(), nullptr);
    EXPECT_GT(soap.LocalPosition().x, 14.9f);
}

}  // namespace
}  // namespace lullwick::test
