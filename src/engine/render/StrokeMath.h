// The vector arithmetic of strokes, spelled out in one order: the stroke smoother and the
// colouring book's curves use it alike, so their vertices agree to the bit.
#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace lullwick::stroke_math {

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 Normalised(Vec3 v) {
    float len = std::sqrt(Dot(v, v));
    if (!(len > 0) || !std::isfinite(len)) return {};
    return {v.x / len, v.y / len, v.z / len};
}

}  // namespace lullwick::stroke_math
