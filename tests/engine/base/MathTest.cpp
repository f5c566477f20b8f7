/*
 * Pins down the math helpers where they are easy to get wrong: angle wrap-around, zero-length
 * vectors, clamping and quaternion conversions.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace lullwick {
namespace {

TEST(Math, AngleHelpers) {
    // delta is the shorter signed turn in degrees: 350 to 10 is -340, plus 360, so 20. Half a turn
    // is +180 either way, and whole turns vanish.
    struct {
        float from, to, delta;
    } deltas[] = {{0, 90, 90},    {350, 10, 20},          {10, 350, -20}, {0, 180, 180},
                  {0, -180, 180}, {182.18f, -96, 81.82f}, {0, 720, 0},    {-1080, 0, 0}};
    for (auto d : deltas)
        EXPECT_NEAR(math::DeltaAngle(d.from, d.to), d.delta, 1e-3) << d.from << "->" << d.to;
    EXPECT_NEAR(math::PolarAngle({1, 0}), 0, 1e-4);
    EXPECT_NEAR(math::PolarAngle({0, 1}), 90, 1e-4);
    EXPECT_NEAR(math::PolarAngle({-1, 0}), 180, 1e-4);
    EXPECT_NEAR(math::PolarAngle({0, -1}), 270, 1e-4);
    // In float, -1e-9 + 360 rounds to 360 itself, which is the same angle as 0, and 0 is the form
    // expected.
    EXPECT_EQ(math::Repeat360(-1e-9f), 0.0f);
}

TEST(Math, InterpolationClampsAndZeroVectorsStayZero) {
    EXPECT_EQ(math::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(math::Lerp(2, 4, -1), 2);
    EXPECT_EQ(math::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Vec3().Normalized(), Vec3());
    EXPECT_EQ(Vec2().Normalized(), Vec2());
    EXPECT_NEAR(Vec3(3, 4, 0).Normalized().x, 0.6f, 1e-6);
    EXPECT_TRUE(math::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(math::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(math::Approximately(1.0f, 1.001f));
}

TEST(Math, EulerAnglesRoundTripThroughQuaternions) {
    for (Vec3 e :
         {Vec3{0, 0, 56}, Vec3{0, 0, 270}, Vec3{30, 0, 0}, Vec3{10, 20, 30}, Vec3{0, 300, 45}}) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Compared as a turn, since an angle may come back as its equal 360 degrees away.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(math::DeltaAngle(back[i], e[i]), 0, 1e-3) << i;
    }
    // The angle is read back without a sign, so -96 becomes 360 - 96 = 264.
    EXPECT_NEAR(Quat::FromZ(-96).ZAngle(), 264, 1e-3);
    Vec3 r = Quat::FromZ(90).Rotate({1, 0, 0});
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(Math, ColoursAreNeverClampedWhenSet) {
    Color c = Color::White(0.4f);
    c.a += 0.7f;
    EXPECT_FLOAT_EQ(c.a, 1.1f);
    c.a -= 1.5f;
    EXPECT_LT(c.a, 0);
}

}  // namespace
}  // namespace lullwick

namespace lullwick {
namespace {
TEST(Quat, FacingZTurnsTheXAxisOntoTheDirection) {
    for (float deg : {0.0f, 30.0f, 90.0f, 179.0f, 180.0f, 200.0f, 270.0f, 359.0f}) {
        float r = deg * kDegToRad;
        // A length of 2.5 shows that the direction need not be normalised.
        Vec2 d{std::cos(r) * 2.5f, std::sin(r) * 2.5f};
        Vec3 x = Quat::FacingZ(d).Rotate({1, 0, 0});
        EXPECT_NEAR(x.x, std::cos(r), 1e-4f) << deg;
        EXPECT_NEAR(x.y, std::sin(r), 1e-4f) << deg;
    }
}
}  // namespace
}  // namespace lullwick
