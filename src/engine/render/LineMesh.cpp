/*
 * Turns a line's points into triangles in picture pixels, and paints such triangles into a texture
 * on the CPU. BuildLineMesh drops coinciding points, widens the rest into pairs of edge vertices
 * and adds caps as fans. For a textured line TexturedStrip then reads those pairs back and cuts
 * them at the repeats, so the pairs must stand first in the plain vertices, before any cap.
 * DrawLineInto hands the finished mesh to Triangles, which tests each pixel centre and blends the
 * covered ones through Over.
 */
#include "engine/render/LineMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace lullwick {

namespace {

struct P {
    float x, y;
};

Color Mix(Color a, Color b, float t) {
    return {math::LerpUnclamped(a.r, b.r, t), math::LerpUnclamped(a.g, b.g, t),
            math::LerpUnclamped(a.b, b.b, t), math::LerpUnclamped(a.a, b.a, t)};
}

LineVertex Vertex(P p, Color c, float u = 0, float v = 0) {
    return {p.x, p.y, LineByte(c.r), LineByte(c.g), LineByte(c.b), LineByte(c.a), u, v};
}

// The textured strip: the texture once across the width (v from the strip's left edge, seen
// along the line, to its right) and along the length once over the line (Stretch) or once per
// world unit times mainTextureScale.x (Tile), cut at every repeat.
void TexturedStrip(const LineRenderer& line, const std::vector<P>& pts,
                   const std::vector<LineVertex>& pairs, const std::vector<float>& at, float k,
                   LineMesh& mesh) {
    size_t n = pts.size();
    std::vector<float> u(n, 0.0f);
    // Distance along the line in world units: pixels divided by k, the pixels per unit. The first
    // value stays 0.
    for (size_t i = 1; i < n; ++i)
        u[i] = u[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y) / k;
    float total = u.back();
    bool tile = line.textureMode == LineTextureMode::Tile;
    for (float& x : u) x = tile ? x * line.material.mainTextureScale.x : (total > 0 ? x / total : 0);
    // A negative texture scale makes u fall along the line, hence the absolute value.
    float span = std::abs(u.back() - u.front());
    // Scaling every value keeps the repeats even: a span of 8192 is halved to 4096. As u starts at
    // 0, this also bounds the number of cuts made below.
    if (tile && span > kMaxLineRepeats) {
        mesh.squeezedRepeats = span;
        for (float& x : u) x *= kMaxLineRepeats / span;
    }
    auto colour = [&](float t) { return Mix(line.startColor, line.endColor, t); };
    auto lerp = [](const LineVertex& a, const LineVertex& b, float t) {
        return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    auto& v = mesh.textured;
    auto& index = mesh.texturedIndex;
    v.reserve(n * 4);
    index.reserve(n * 6);
    // Emits the part of segment i between the fractions f0 and f1 as a quad of its own.
    // Neighbouring pieces share no vertices, because u jumps between 1 and 0 at a cut.
    auto piece = [&](size_t i, float f0, float f1) {
        float ua = math::LerpUnclamped(u[i], u[i + 1], f0), ub = math::LerpUnclamped(u[i], u[i + 1], f1);
        // The middle of the piece picks the repeat, so both ends land in 0 .. 1 whichever way u
        // runs: from 2 down to 1 the middle 1.5 gives base 1 and coordinates 1 to 0, where the
        // floor of the start would give 0 to -1.
        float base = std::floor((ua + ub) / 2);
        const LineVertex &l0 = pairs[2 * i], &r0 = pairs[2 * i + 1];
        const LineVertex &l1 = pairs[2 * i + 2], &r1 = pairs[2 * i + 3];
        Color ca = colour(math::LerpUnclamped(at[i], at[i + 1], f0));
        Color cb = colour(math::LerpUnclamped(at[i], at[i + 1], f1));
        int b = int(v.size());
        v.push_back(Vertex(lerp(l0, l1, f0), ca, ua - base, 1));
        v.push_back(Vertex(lerp(r0, r1, f0), ca, ua - base, 0));
        v.push_back(Vertex(lerp(l0, l1, f1), cb, ub - base, 1));
        v.push_back(Vertex(lerp(r0, r1, f1), cb, ub - base, 0));
        index.insert(index.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    };
    std::vector<float> cuts;
    for (size_t i = 0; i + 1 < n; ++i) {
        float ua = u[i], ub = u[i + 1];
        // A tiling scale of 0 gives all points the same u; the division by ub - ua below must not
        // be reached then.
        if (ua == ub) {
            piece(i, 0, 1);
            continue;
        }
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        float f = 0;
        cuts.clear();
        // The whole numbers strictly inside the segment, as fractions of it: u from 0.5 to 2.25 is
        // cut at 1 and 2, at about 0.29 and 0.86. A stretched line stays within 0 .. 1 and gets no
        // cuts.
        for (float cut = std::floor(lo) + 1; cut < hi; cut += 1) cuts.push_back((cut - ua) / (ub - ua));
        // When u falls, the lowest cut lies farthest along the segment; the pieces need rising
        // fractions.
        if (ub < ua) std::reverse(cuts.begin(), cuts.end());
        for (float g : cuts) {
            piece(i, f, g);
            f = g;
        }
        piece(i, f, 1);
    }
}

}  // namespace

uint8_t LineByte(float v) {
    // The half added before the cut to an integer rounds to nearest: 0.5 becomes 128. Clamping
    // first keeps the result within a byte.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

LineMesh BuildLineMesh(const LineRenderer& line, const std::function<Vec2(Vec3)>& toPixels,
                       float k, float width, float height, bool textured) {
    LineMesh mesh;
    std::vector<Vec3> world = line.WorldPositions();
    std::vector<P> pts;
    std::vector<float> at;  // 0..1 along the point list, for width and colour
    for (size_t i = 0; i < world.size(); ++i) {
        Vec2 q = toPixels(world[i]);
        P p{q.x, q.y};
        // Compared with the last point kept, so slow creeping still adds up to a new point.
        // Coinciding points would give a segment of length 0, by which addStrip would divide.
        if (!pts.empty() && std::abs(p.x - pts.back().x) < 0.01f &&
            std::abs(p.y - pts.back().y) < 0.01f)
            continue;
        pts.push_back(p);
        // The fraction follows the place in the original list, not the length, so a dropped point
        // shifts no other: five points without the third keep 0, 0.25, 0.75 and 1.
        at.push_back(world.size() > 1 ? float(i) / float(world.size() - 1) : 0);
    }
    if (pts.empty()) return mesh;
    {
        // Half the width times the mitre limit of 4 is twice the width, plus a pixel to spare: 0.1
        // units at 100 pixels per unit reach 21 pixels.
        float reach = std::max(std::abs(line.startWidth), std::abs(line.endWidth)) * k * 2 + 1;
        float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
        for (P p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x1 + reach < 0 || y1 + reach < 0 || x0 - reach > width || y0 - reach > height)
            return mesh;
    }
    auto halfWidth = [&](float t) {
        return math::LerpUnclamped(line.startWidth, line.endWidth, t) * k / 2;
    };
    auto colour = [&](float t) { return Mix(line.startColor, line.endColor, t); };
    std::vector<LineVertex>& v = mesh.plain;
    std::vector<int>& index = mesh.plainIndex;
    // Held apart from the cap triangles: a textured line drops these, a plain one appends them
    // last, so they are painted over the caps.
    std::vector<int> strip;
    // A centre and segments + 1 rim vertices make `segments` triangles; each rim vertex after the
    // first closes one with the vertex before it.
    auto fan = [&](P c, float r, float fromAngle, float sweep, int segments, Color col) {
        int centre = int(v.size());
        v.push_back(Vertex(c, col));
        for (int s = 0; s <= segments; ++s) {
            float a = fromAngle + sweep * float(s) / float(segments);
            v.push_back(Vertex({c.x + r * std::cos(a), c.y + r * std::sin(a)}, col));
            if (s > 0) index.insert(index.end(), {centre, centre + s, centre + s + 1});
        }
    };
    int caps = std::clamp(line.numCapVertices, 0, 32);
    // The strip through p (with the fractions a along the line), caps at the ends asked for.
    auto addStrip = [&](const std::vector<P>& p, const std::vector<float>& a, bool capStart,
                     bool capEnd) {
        // Needs at least two points. All pairs go in before the caps, since the indices below
        // count back four vertices to reach the previous pair.
        for (size_t i = 0; i < p.size(); ++i) {
            auto dir = [&](size_t from, size_t to) {
                float dx = p[to].x - p[from].x, dy = p[to].y - p[from].y;
                float len = std::sqrt(dx * dx + dy * dy);
                return P{dx / len, dy / len};
            };
            P d = i == 0 ? dir(0, 1) : (i + 1 == p.size() ? dir(i - 1, i) : dir(i - 1, i));
            P n{-d.y, d.x};
            float miter = 1;
            if (i > 0 && i + 1 < p.size()) {
                P d2 = dir(i, i + 1);
                P m{-(d.y + d2.y), d.x + d2.x};
                float len = std::sqrt(m.x * m.x + m.y * m.y);
                // Where the line turns straight back the two normals cancel out; the joint then
                // keeps the incoming normal and its plain width.
                if (len > 1e-3f) {
                    m = {m.x / len, m.y / len};
                    float dot = m.x * n.x + m.y * n.y;
                    // The dot product is the cosine of half the turn, so dividing by it keeps both
                    // segments at full width: a right angle gives about 1.41. Sharper turns stop
                    // at 4.
                    miter = std::min(1 / std::max(dot, 0.25f), 4.0f);
                    n = m;
                }
            }
            float r = halfWidth(a[i]) * miter;
            Color c = colour(a[i]);
            v.push_back(Vertex({p[i].x + n.x * r, p[i].y + n.y * r}, c));
            v.push_back(Vertex({p[i].x - n.x * r, p[i].y - n.y * r}, c));
            if (i > 0) {
                int b = int(v.size()) - 4;
                strip.insert(strip.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
            }
        }
        if (caps > 0) {
            auto angleOf = [](P from, P to) { return std::atan2(to.y - from.y, to.x - from.x); };
            // Half circles that start a quarter turn before the outward direction; caps + 1
            // segments put `caps` vertices between the strip's two corners.
            if (capStart)
                fan(p[0], halfWidth(a.front()), angleOf(p[1], p[0]) - kPi / 2, kPi, caps + 1,
                    colour(a.front()));
            if (capEnd)
                fan(p.back(), halfWidth(a.back()), angleOf(p[p.size() - 2], p.back()) - kPi / 2,
                    kPi, caps + 1, colour(a.back()));
        }
    };
    if (pts.size() == 1) {  // a dot
        // A single given point shows only with caps, while several points that fell together
        // always do. The circle has as many segments as two caps, but at least 8.
        if (caps > 0 || world.size() > 1)
            fan(pts[0], halfWidth(0), 0, 2 * kPi, std::max(8, caps * 2 + 2), colour(0));
    } else if (textured) {
        // Nothing is left out here: TexturedStrip expects a pair for every point of the line.
        addStrip(pts, at, true, true);
    } else {
        // A plain line's pieces wholly outside the picture are left out (a magnifier sees a
        // little of a long stroke): the runs of pieces that reach in are drawn, each with the
        // point beyond either end, so every joint that shows is mitred as in the whole line.
        float reach = std::max(std::abs(line.startWidth), std::abs(line.endWidth)) * k * 2 + 1;
        size_t n = pts.size();
        // One flag per piece, piece i joining points i and i + 1.
        std::vector<char> in(n - 1);
        bool all = true;
        for (size_t i = 0; i + 1 < n; ++i) {
            float x0 = std::min(pts[i].x, pts[i + 1].x), x1 = std::max(pts[i].x, pts[i + 1].x);
            float y0 = std::min(pts[i].y, pts[i + 1].y), y1 = std::max(pts[i].y, pts[i + 1].y);
            in[i] = !(x1 + reach < 0 || y1 + reach < 0 || x0 - reach > width || y0 - reach > height);
            all = all && in[i];
        }
        if (all) {
            addStrip(pts, at, true, true);
        } else {
            std::vector<P> p;
            std::vector<float> a;
            for (size_t s = 0; s + 1 < n;) {
                if (!in[s]) {
                    ++s;
                    continue;
                }
                size_t e = s;
                while (e + 1 < n - 1 && in[e + 1]) ++e;
                // Pieces s to e use points s to e + 1, and one more is taken on either side where
                // there is one: pieces 3 and 4 of a long line give points 2 to 6. Caps are added
                // only if the run reaches the line's real ends.
                size_t from = s > 0 ? s - 1 : 0, to = std::min(n - 1, e + 2);
                p.assign(pts.begin() + ptrdiff_t(from), pts.begin() + ptrdiff_t(to) + 1);
                a.assign(at.begin() + ptrdiff_t(from), at.begin() + ptrdiff_t(to) + 1);
                addStrip(p, a, from == 0, to == n - 1);
                s = e + 1;
            }
        }
    }
    // A textured line that shrank to a dot stays plain. Otherwise the plain vertices keep the
    // pairs, but only the caps are indexed there.
    if (textured && pts.size() > 1) {
        mesh.hasTexture = true;
        TexturedStrip(line, pts, v, at, k, mesh);
    } else {
        index.insert(index.end(), strip.begin(), strip.end());
    }
    return mesh;
}

namespace {

// Edge function of (a, b) at p: positive on the left of a -> b in y-down pixels.
float Edge(const LineVertex& a, const LineVertex& b, float px, float py) {
    // Twice the signed area of a, b and p. Inside a triangle the three edge values add up to its
    // own area, which makes them weights once divided by it.
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Top or left edge of a triangle wound so its area is positive.
// The edges a pixel centre on them belongs to, as the software renderer decides.
bool TopLeft(const LineVertex& a, const LineVertex& b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    // Triangles on both sides of a shared edge run along it in opposite directions, so just one
    // owns a pixel centre on it and translucent colour is not blended twice.
    return (dy == 0 && dx > 0) || dy < 0;
}

void Over(Color32& d, float sr, float sg, float sb, float sa) {
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    // Nothing visible remains, and the division by oa below would be by zero.
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    auto ch = [&](float s, uint8_t dc) {
        float v = (s * sa + dc / 255.0f * da * (1 - sa)) / oa;
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    d = {ch(sr, d.r), ch(sg, d.g), ch(sb, d.b), LineByte(oa)};
}

constexpr float kSampleAt = 0.5f;
// The software renderer takes the texel half a texel before the interpolated coordinate.
constexpr float kTexelShift = -0.5f;

void Triangles(Texture2D& target, const std::vector<LineVertex>& vertices,
               const std::vector<int>& index, const LinePattern* pattern, float ox, float oy) {
    int w = target.Width(), h = target.Height();
    // Corners are copied because they are moved and swapped. The offset comes off after the cut to
    // whole pixels: 2.6 with offset 3 gives -1, not 0.
    for (size_t t = 0; t + 2 < index.size(); t += 3) {
        LineVertex a = vertices[size_t(index[t])], b = vertices[size_t(index[t + 1])],
                   c = vertices[size_t(index[t + 2])];
        // The software renderer puts each corner on a whole pixel, cutting toward zero.
        for (LineVertex* q : {&a, &b, &c}) q->x = std::trunc(q->x) - ox, q->y = std::trunc(q->y) - oy;
        float area = Edge(a, b, c.x, c.y);
        // Thin triangles can collapse once their corners are cut; the weights are divided by this
        // area.
        if (area == 0 || !std::isfinite(area)) continue;
        if (area < 0) {
            std::swap(b, c);
            area = -area;
        }
        int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(w - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(h - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        if (x0 > x1 || y0 > y1) continue;
        bool tlA = TopLeft(b, c), tlB = TopLeft(c, a), tlC = TopLeft(a, b);
        // Texture rows count from the bottom: with a height of 100, rows 10 to 19 of the mesh are
        // texels 80 to 89.
        PixelView view = target.Edit({x0, h - 1 - y1, x1 - x0 + 1, y1 - y0 + 1});
        if (view.Rect().width <= 0) continue;
        for (int y = y0; y <= y1; ++y) {
            float py = y + kSampleAt;
            Color32* row = view.Row(h - 1 - y);
            for (int x = x0; x <= x1; ++x) {
                float px = x + kSampleAt;
                // Each value belongs to the corner opposite its edge, and is greatest at that
                // corner.
                float wa = Edge(b, c, px, py), wb = Edge(c, a, px, py), wc = Edge(a, b, px, py);
                if (wa < 0 || wb < 0 || wc < 0) continue;
                if ((wa == 0 && !tlA) || (wb == 0 && !tlB) || (wc == 0 && !tlC)) continue;
                wa /= area, wb /= area, wc /= area;
                float r = (a.r * wa + b.r * wb + c.r * wc) / 255.0f;
                float g = (a.g * wa + b.g * wb + c.g * wc) / 255.0f;
                float bl = (a.b * wa + b.b * wb + c.b * wc) / 255.0f;
                float al = (a.a * wa + b.a * wb + c.a * wc) / 255.0f;
                if (pattern != nullptr && pattern->width > 0) {
                    float u = a.u * wa + b.u * wb + c.u * wc, v = a.v * wa + b.v * wb + c.v * wc;
                    // With 4 texels, u = 0.5 gives 1.5 and so texel 1; the clamp keeps both ends
                    // inside the pattern.
                    int tx = std::clamp(int(u * float(pattern->width) + kTexelShift), 0, pattern->width - 1);
                    int ty = std::clamp(int(v * float(pattern->height) + kTexelShift), 0, pattern->height - 1);
                    const uint8_t* s = &pattern->rgba[(size_t(ty) * size_t(pattern->width) + size_t(tx)) * 4];
                    r *= s[0] / 255.0f, g *= s[1] / 255.0f, bl *= s[2] / 255.0f, al *= s[3] / 255.0f;
                }
                Over(row[x - view.Rect().x], r, g, bl, al);
            }
        }
    }
}

}  // namespace

void DrawLineInto(Texture2D& target, const LineMesh& mesh, const LinePattern* pattern, float ox,
                  float oy) {
    // The strip is painted first, so the plain caps blend over its ends. Without a pattern a
    // textured strip is not painted.
    if (mesh.hasTexture && pattern != nullptr)
        Triangles(target, mesh.textured, mesh.texturedIndex, pattern, ox, oy);
    Triangles(target, mesh.plain, mesh.plainIndex, nullptr, ox, oy);
}

}  // namespace lullwick
