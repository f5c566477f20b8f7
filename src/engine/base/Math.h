// Small vector, quaternion and colour types of the engine, with the numeric helpers the game's
// behaviours lean on. Angles are degrees at the surface, as in scene data.
#pragma once

#include <cmath>

namespace lullwick {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A zero vector normalises to zero, never to NaN.
    Vec2 Normalized() const;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const;
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
float Distance(Vec3 a, Vec3 b);

// Rotation as a unit quaternion. Euler angles follow the convention of the scene data: a
// rotation about z, then about x, then about y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat FromZ(float degrees) { return Euler({0, 0, degrees}); }
    // The turn about z that takes the x axis onto `direction` (any length but zero), without
    // trigonometry.
    static Quat FacingZ(Vec2 direction);
    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    float ZAngle() const { return EulerAngles().z; }
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
    friend constexpr bool operator==(Quat, Quat) = default;
};

// Colours are plain 32-bit floats and are never clamped when set: rules step alpha past 0 and 1
// and compare it. Only drawing clamps.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
};

namespace math {

float Clamp01(float t);
float Clamp(float v, float lo, float hi);
// Interpolation clamps its factor to 0..1.
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Shortest signed difference from `from` to `to` in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
// Angle of (x, y) from the positive x axis, counter-clockwise, in [0, 360).
float PolarAngle(Vec2 v);
// Approximate comparison: relative tolerance for large values, a tiny absolute one near zero.
bool Approximately(float a, float b);
// Wraps degrees into [0, 360).
float Repeat360(float degrees);

}  // namespace math
}  // namespace lullwick
