/*
 * Turns a list of points into one smooth curve, and the curve into a list of vertices. Interpolate
 * has to run first: it fills controlPoints and curveCount, which GetDrawingPoints2 then walks
 * curve by curve. FindDrawingPoints halves a curve recursively, with the middles from
 * CalculateBezierPoint, and adds vertices where it bends. Neighbouring curves share a control
 * point, so n points give 3n - 2 control points and n - 1 curves.
 */
#include "activities/coloring/logic/BezierPath.h"

#include <cmath>

#include "engine/render/StrokeMath.h"
#include "engine/render/StrokeSmoother.h"

namespace lullwick::coloring::logic {

namespace {

// In the order the stroke smoother works them out, so both give the same vertices.
using stroke_math::Dot;
using stroke_math::Normalised;

float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}

}  // namespace

void BezierPath::Interpolate(const std::vector<Vec3>& segmentPoints, float scale) {
    controlPoints.clear();
    curveCount = 0;
    const auto& p = segmentPoints;
    size_t n = p.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        if (i == 0) {
            controlPoints.push_back(p[0]);
            controlPoints.push_back(p[0] + (p[1] - p[0]) * scale);
        } else if (i == n - 1) {
            controlPoints.push_back(p[n - 1] - (p[n - 1] - p[n - 2]) * scale);
            controlPoints.push_back(p[n - 1]);
        } else {
            // Both handles lie along the line from the previous point to the next, which keeps the
            // joint smooth. At scale 0.5 the points (0,0), (3,0), (3,4) give the direction (0.6,
            // 0.8) and the handles (2.1, -1.2) and (4.2, 1.6).
            Vec3 t = Normalised(p[i + 1] - p[i - 1]);
            controlPoints.push_back(p[i] - t * (scale * Length(p[i] - p[i - 1])));
            controlPoints.push_back(p[i]);
            controlPoints.push_back(p[i] + t * (scale * Length(p[i + 1] - p[i])));
        }
    }
    curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

Vec3 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    size_t i = static_cast<size_t>(curveIndex) * 3;
    if (curveIndex < 0 || i + 3 >= controlPoints.size()) return {};
    float u = 1 - t;
    float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return controlPoints[i] * w0 + controlPoints[i + 1] * w1 + controlPoints[i + 2] * w2 +
           controlPoints[i + 3] * w3;
}

std::vector<Vec3> BezierPath::GetDrawingPoints2() const {
    std::vector<Vec3> all;
    for (int c = 0; c < curveCount; ++c) {
        std::vector<Vec3> points{CalculateBezierPoint(c, 0), CalculateBezierPoint(c, 1)};
        FindDrawingPoints(c, 0, 1, points, 1, 0);
        all.insert(all.end(), points.begin() + (c == 0 ? 0 : 1), points.end());
    }
    return all;
}

// Refines between t0 and t1, inserting before `insertionIndex` (just after the left end).
void BezierPath::FindDrawingPoints(int c, float t0, float t1, std::vector<Vec3>& points,
                                   size_t insertionIndex, int depth) const {
    Vec3 left = CalculateBezierPoint(c, t0), right = CalculateBezierPoint(c, t1);
    Vec3 d = left - right;
    if (Dot(d, d) < MINIMUM_SQR_DISTANCE) return;
    float tm = (t0 + t1) / 2;
    // A piece is halved only so deep: a point far away must not ask for millions of vertices.
    if (depth >= StrokeSmoother::kMaxDepth || tm == t0 || tm == t1) return;
    Vec3 m = CalculateBezierPoint(c, tm);
    float bend = Dot(Normalised(left - m), Normalised(right - m));
    // A straight piece gives -1. The first halving, at 0.5, is forced, since an S-shaped curve can
    // have its middle on the chord and look straight.
    if (bend > DIVISION_THRESHOLD || std::abs(tm - 0.5f) < 0.0001f) {
        size_t before = points.size();
        FindDrawingPoints(c, t0, tm, points, insertionIndex, depth + 1);
        size_t added = points.size() - before;
        // The left half has grown the list, so the middle moves on by as much: from index 1 with
        // two added it goes in at 3, and the right half starts at 4.
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(insertionIndex + added), m);
        FindDrawingPoints(c, tm, t1, points, insertionIndex + added + 1, depth + 1);
    }
}

}  // namespace lullwick::coloring::logic
