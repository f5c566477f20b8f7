// A smooth curve through the points of a stroke, built while the finger still draws it. Each
// pair of neighbouring points is joined by a cubic Bezier piece whose inner control points
// lie along the direction through the neighbours (`scale` of the way to the next point, 0.3
// for the line tool), and each piece is cut into straight runs only where it bends:
//   - control points: the first point gives itself and itself + (next - it) * scale; the last
//     gives itself - (it - previous) * scale and itself; an inner point p gives
//     p - dir * scale * |p - previous|, p, p + dir * scale * |next - p|, dir the normalised
//     next - previous (zero when that is zero); piece c runs over control points 3c .. 3c + 3;
//   - a piece starts as its two ends and is halved between t0 and t1 until its ends are less
//     than 0.1 apart, or its middle point lies on the straight run between them (the two
//     directions from the middle meet at a dot product of -0.99 or less); the first halving
//     always happens;
//   - the vertices are the pieces' in order, each piece after the first without its first
//     vertex (the previous piece's last).
// A new point changes only the piece that ends at the point before it and adds one, so an
// append costs the same at the 10th point and the 5,000th; the vertices after any number of
// appends are those Smooth gives for the same points, bit for bit, and once its lists have
// grown an append allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class StrokeSmoother {
  public:
    static constexpr float kLineToolScale = 0.3f;
    // A piece is halved at most this deep. Strokes on screen never come near it (a piece
    // halves about log2(30 x its length in units) times); it keeps a point thousands of units
    // away from asking for millions of vertices.
    static constexpr int kMaxDepth = 16;

    explicit StrokeSmoother(float scale = kLineToolScale) : scale_(scale) {}

    // The whole curve through `points` at once. Fewer than two points give no vertices.
    // Points with a coordinate that is not finite are left out, here and by Append.
    static std::vector<Vec3> Smooth(const std::vector<Vec3>& points, float scale);

    // Adds a point; returns the index of the first vertex that changed (the old vertex count
    // when none did): every vertex before it is as it was.
    size_t Append(Vec3 point);
    void Clear();

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<Vec3>& Points() const { return points_; }
    float Scale() const { return scale_; }

  private:
    float scale_;
    std::vector<Vec3> points_;
    std::vector<Vec3> vertices_;
    std::vector<size_t> pieceStart_;  // where each piece's own vertices begin in vertices_
    std::vector<Vec3> replaced_;      // the rebuilt piece's old vertices, kept to compare
};

}  // namespace lullwick
