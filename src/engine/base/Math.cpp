/*
 * Implements the vector and quaternion arithmetic that the header only declares, plus the angle
 * helpers. Rotations are built by multiplying single-axis quaternions, applied by Rotate and read
 * back by EulerAngles, so these must keep to one axis order. Nothing here holds state.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <limits>

namespace lullwick {

Vec2 Vec2::Normalized() const {
    float len = Length();
    if (len < 1e-5f) return {};
    return {x / len, y / len};
}

Vec3 Vec3::Normalized() const {
    float len = Length();
    if (len < 1e-5f) return {};
    return {x / len, y / len, z / len};
}

float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// The Hamilton product: rotating by a * b turns by b first and then by a, so swapping the operands
// changes the result.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The axis must have unit length, or the result is not a unit quaternion.
static Quat AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = v + 2w (u x v) + 2 u x (u x v)
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Vec3 Quat::EulerAngles() const {
    // Rotation matrix entries of M = Ry * Rx * Rz.
    float m12 = 2 * (y * z - w * x);
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m20 = 2 * (x * z - w * y);
    float m00 = 1 - 2 * (y * y + z * z);
    Vec3 e;
    // Rounding can push the entry just past 1, where asin would give NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    e.x = std::asin(sx);
    if (std::fabs(sx) < 0.9999f) {
        e.y = std::atan2(m02, m22);
        e.z = std::atan2(m10, m11);
    } else {
        // With x at 90 or 270 degrees, y and z turn about the same line and cannot be told apart,
        // so z is set to 0 and y takes the whole turn.
        e.y = std::atan2(-m20, m00);
        e.z = 0;
    }
    return {math::Repeat360(e.x * kRadToDeg), math::Repeat360(e.y * kRadToDeg),
            math::Repeat360(e.z * kRadToDeg)};
}

namespace math {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float d = Repeat360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}

float PolarAngle(Vec2 v) {
    return Repeat360(std::atan2(v.y, v.x) * kRadToDeg);
}

bool Approximately(float a, float b) {
    float scale = std::max(std::max(std::fabs(a), std::fabs(b)), 1.0f);
    return std::fabs(a - b) <= 1e-6f * scale + std::numeric_limits<float>::epsilon() * 8;
}

}  // namespace math
Quat Quat::FacingZ(Vec2 direction) {
    float len = direction.Length();
    float c = direction.x / len;  // cos of the angle; the half angle's from it
    // For (0, 2), c is 0 and both z and w come to about 0.707, a quarter turn. The max keeps
    // rounding from putting a negative number under the root.
    float z = std::sqrt(std::max(0.0f, (1 - c) / 2));
    return {0, 0, direction.y < 0 ? -z : z, std::sqrt(std::max(0.0f, (1 + c) / 2))};
}

}  // namespace lullwick
