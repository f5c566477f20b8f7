// Strokes smoothed while they are drawn: appending point by point gives the whole curve's
// vertices to the bit, and only what a new point changes is reported changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/StrokeSmoother.h"

namespace lullwick::test {
namespace {

const std::string kHere = std::string(LULLWICK_TEST_CONTENT_DIR) + "/../engine/render/";

std::vector<Vec3> RandomWalk(int n, uint32_t seed) {
    std::vector<Vec3> p;
    uint32_t s = seed;
    auto next = [&] {  // a small LCG: the same walk on every machine
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24) - 0.5f;
    };
    Vec3 at{0, 0, 0};
    for (int i = 0; i < n; ++i) {
        at = at + Vec3{next() * 0.6f, next() * 0.6f, 0};
        p.push_back(at);
    }
    return p;
}

std::vector<Vec3> RecordedDrag() {
    std::ifstream in(kHere + "stroke_drag.txt");
    std::vector<Vec3> p;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        float x, y;
        row >> x >> y;
        p.push_back({x, y, 0});
    }
    return p;
}

bool SameBytes(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0);
}

TEST(StrokeSmoother, AppendingPointByPointGivesTheWholeCurveBitForBit) {
    std::vector<Vec3> doublesBack = {{0, 0}, {2, 0}, {4, 0.5f}, {2, 0.1f}, {0, 0}, {2, 0}, {3, 1}};
    std::vector<Vec3> repeated = {{0, 0},    {0, 0},    {0, 0},    {1, 1}, {1, 1}, {2, 0.5f},
                                  {2, 0.5f}, {2, 0.5f}, {2, 0.5f}, {3, 3}, {3, 3}};
    struct Case {
        const char* name;
        std::vector<Vec3> points;
    };
    const Case cases[] = {
        {"no point", {}},
        {"one point", {{1, 2, 3}}},
        {"two points", {{0, 0}, {1, 1}}},
        {"three points", {{0, 0}, {1, 1}, {2, 0, 1}}},
        {"a random walk of 10", RandomWalk(10, 1)},
        {"a random walk of 100", RandomWalk(100, 2)},
        {"a random walk of 1,000", RandomWalk(1000, 3)},
        {"a recorded drag", RecordedDrag()},
        {"a stroke doubling back onto itself", doublesBack},
        {"runs of repeated points", repeated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a recorded drag") {
            ASSERT_GT(c.points.size(), 100u);
        }
        StrokeSmoother smoother;
        std::vector<Vec3> before;
        for (Vec3 p : c.points) {
            size_t changed = smoother.Append(p);
            const std::vector<Vec3>& now = smoother.Vertices();
            // Every vertex before the reported index is the one that was there, to the bit.
            ASSERT_LE(changed, before.size());
            ASSERT_LE(changed, now.size());
            if (changed > 0) {  // memcmp may not be given the null data of an empty list
                ASSERT_EQ(std::memcmp(before.data(), now.data(), changed * sizeof(Vec3)), 0);
            }
            before = now;
        }
        std::vector<Vec3> whole = StrokeSmoother::Smooth(c.points, StrokeSmoother::kLineToolScale);
        EXPECT_TRUE(SameBytes(smoother.Vertices(), whole));
        for (Vec3 v : whole)
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_EQ(whole.empty(), c.points.size() < 2);
        if (c.points.size() >= 2) {  // the curve runs through its first and last points
            EXPECT_EQ(whole.front(), c.points.front());
            EXPECT_EQ(whole.back(), c.points.back());
        }
    }
}

TEST(StrokeSmoother, AFivePointStrokeGivesTheVerticesWorkedOutBesideThisTest) {
    // stroke_golden.py works these out from the rule alone, in double precision.
    const std::vector<Vec3> golden = {
        {0.000000f, 0.000000f, 0.000000f},   {0.420813f, 1.065261f, -0.031948f},
        {0.670289f, 1.592168f, -0.035941f},  {0.822575f, 1.816371f, -0.024460f},
        {1.000000f, 2.000000f, 0.000000f},   {1.437037f, 2.288632f, 0.112222f},
        {1.968397f, 2.508269f, 0.280308f},   {2.515558f, 2.598771f, 0.433241f},
        {2.770527f, 2.576803f, 0.481831f},   {2.889064f, 2.545726f, 0.495273f},
        {3.000000f, 2.500000f, 0.500000f},   {3.223436f, 2.353438f, 0.482464f},
        {3.429162f, 2.152561f, 0.435411f},   {3.766651f, 1.637387f, 0.286095f},
        {3.970816f, 1.053519f, 0.118732f},   {4.009884f, 0.766776f, 0.049120f},
        {4.000000f, 0.500000f, 0.000000f},   {3.973413f, 0.385300f, -0.014685f},
        {3.928419f, 0.274907f, -0.025585f},  {3.791312f, 0.065744f, -0.037595f},
        {3.385333f, -0.315172f, -0.033417f}, {2.500000f, -1.000000f, 0.000000f},
    };
    std::vector<Vec3> stroke = {{0, 0, 0}, {1, 2, 0}, {3, 2.5f, 0.5f}, {4, 0.5f, 0}, {2.5f, -1, 0}};
    std::vector<Vec3> got = StrokeSmoother::Smooth(stroke, 0.3f);
    ASSERT_EQ(got.size(), golden.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, golden[i].x, 1e-5f);
        EXPECT_NEAR(got[i].y, golden[i].y, 1e-5f);
        EXPECT_NEAR(got[i].z, golden[i].z, 1e-5f);
    }
}

TEST(StrokeSmoother, AStraightStrokeIsCutOnceAndShortOnesNotAtAll) {
    // The first halving always happens; a straight middle stops there.
    EXPECT_EQ(StrokeSmoother::Smooth({{0, 0}, {5, 0}}, 0.3f).size(), 3u);
    // Ends closer than 0.1 are never cut; a dot from two equal points is those two.
    EXPECT_EQ(StrokeSmoother::Smooth({{0, 0}, {0.05f, 0}}, 0.3f).size(), 2u);
    EXPECT_EQ(StrokeSmoother::Smooth({{1, 1}, {1, 1}}, 0.3f).size(), 2u);
}

TEST(StrokeSmoother, PointsThatAreNotNumbersOrFarAwayCannotBreakTheStroke) {
    StrokeSmoother s;
    s.Append({0, 0});
    s.Append({NAN, 1});
    s.Append({1, INFINITY});
    s.Append({1, 1});
    EXPECT_EQ(s.Points().size(), 2u);
    EXPECT_TRUE(SameBytes(s.Vertices(), StrokeSmoother::Smooth({{0, 0}, {1, 1}}, 0.3f)));
    // A point a million units away: bounded by the halving depth, not millions of vertices.
    s.Append({1e6f, -1e6f});
    s.Append({0, 0});
    EXPECT_LT(s.Vertices().size(), 2u * (1u << StrokeSmoother::kMaxDepth) + 8);
    for (Vec3 v : s.Vertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    s.Clear();
    EXPECT_TRUE(s.Vertices().empty());
    EXPECT_EQ(s.Append({3, 3}), 0u);
}

}  // namespace
}  // namespace lullwick::test
