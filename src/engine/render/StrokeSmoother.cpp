#include "engine/render/StrokeSmoother.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/StrokeMath.h"

namespace lullwick {

namespace {

// Smooth and Append share one arithmetic (StrokeMath.h): their vertices must agree to the bit.
using stroke_math::Dot;
using stroke_math::Normalised;

bool Finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

using Piece = std::array<Vec3, 4>;

// The control points of piece c, from p[c] to p[c + 1], of the points p[0 .. n).
Piece ControlPoints(const Vec3* p, size_t n, size_t c, float s) {
    Vec3 a = p[c], b = p[c + 1];
    Vec3 after, before;
    if (c == 0) {
        after = a + (b - a) * s;
    } else {
        Vec3 dir = Normalised(b - p[c - 1]);
        after = a + dir * (s * std::sqrt(Dot(b - a, b - a)));
    }
    if (c + 2 == n) {
        before = b - (b - a) * s;
    } else {
        Vec3 dir = Normalised(p[c + 2] - a);
        before = b - dir * (s * std::sqrt(Dot(b - a, b - a)));
    }
    return {a, after, before, b};
}

Vec3 At(const Piece& k, float t) {
    float u = 1 - t;
    float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return k[0] * w0 + k[1] * w1 + k[2] * w2 + k[3] * w3;
}

// The vertices strictly between t0 and t1, in order; a = B(t0), b = B(t1).
void Refine(const Piece& k, float t0, float t1, Vec3 a, Vec3 b, int depth, std::vector<Vec3>& out) {
    Vec3 d = a - b;
    if (Dot(d, d) < 0.01f) return;
    float tm = (t0 + t1) / 2;
    if (depth >= StrokeSmoother::kMaxDepth || tm == t0 || tm == t1) return;
    Vec3 m = At(k, tm);
    float bend = Dot(Normalised(a - m), Normalised(b - m));
    if (bend > -0.99f || std::abs(tm - 0.5f) < 0.0001f) {
        Refine(k, t0, tm, a, m, depth + 1, out);
        out.push_back(m);
        Refine(k, tm, t1, m, b, depth + 1, out);
    }
}

// Appends piece c's vertices, without its first one unless it is the first piece.
void AddPiece(const Vec3* p, size_t n, size_t c, float s, std::vector<Vec3>& out) {
    Piece k = ControlPoints(p, n, c, s);
    Vec3 start = At(k, 0), end = At(k, 1);
    if (c == 0) out.push_back(start);
    Refine(k, 0, 1, start, end, 0, out);
    out.push_back(end);
}

}  // namespace

std::vector<Vec3> StrokeSmoother::Smooth(const std::vector<Vec3>& points, float scale) {
    std::vector<Vec3> p;
    p.reserve(points.size());
    for (Vec3 q : points)
        if (Finite(q)) p.push_back(q);
    std::vector<Vec3> out;
    if (p.size() < 2) return out;
    for (size_t c = 0; c + 1 < p.size(); ++c) AddPiece(p.data(), p.size(), c, scale, out);
    return out;
}

size_t StrokeSmoother::Append(Vec3 point) {
    if (!Finite(point)) return vertices_.size();
    points_.push_back(point);
    size_t n = points_.size();
    if (n < 2) return vertices_.size();
    // The piece ending at the point before this one changes (its last control points follow
    // the new direction); the one ending here is new. Everything before them stays.
    size_t first = n >= 3 ? n - 3 : 0;
    size_t keep = first < pieceStart_.size() ? pieceStart_[first] : vertices_.size();
    std::vector<Vec3>& old = replaced_;
    old.assign(vertices_.begin() + ptrdiff_t(keep), vertices_.end());
    vertices_.resize(keep);
    pieceStart_.resize(first);
    for (size_t c = first; c + 1 < n; ++c) {
        pieceStart_.push_back(vertices_.size());
        AddPiece(points_.data(), n, c, scale_, vertices_);
    }
    // The first vertex that differs, byte for byte, from what was there.
    size_t i = 0;
    while (i < old.size() && keep + i < vertices_.size() &&
           std::memcmp(&old[i], &vertices_[keep + i], sizeof(Vec3)) == 0)
        ++i;
    return keep + i;
}

void StrokeSmoother::Clear() {
    replaced_.clear();
    points_.clear();
    vertices_.clear();
    pieceStart_.clear();
}

}  // namespace lullwick
