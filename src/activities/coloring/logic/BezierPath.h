// The curve of a stroke built whole from its points: cubic Bezier pieces between neighbouring
// points, each cut into straight runs only where it bends. The line tool draws with the engine's
// StrokeSmoother, which builds the same vertices a point at a time; this one is the plain form
// of the same rule, kept for the pages that smooth a finished list at once.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace lullwick::coloring::logic {

class BezierPath {
  public:
    static constexpr int SEGMENTS_PER_CURVE = 10;
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    static constexpr float DIVISION_THRESHOLD = -0.99f;

    std::vector<Vec3> controlPoints;
    int curveCount = 0;

    // Control points for a curve through `segmentPoints` (nothing for fewer than two).
    void Interpolate(const std::vector<Vec3>& segmentPoints, float scale);
    // Every curve refined where it bends, each after the first without its first point.
    std::vector<Vec3> GetDrawingPoints2() const;
    Vec3 CalculateBezierPoint(int curveIndex, float t) const;

  private:
    void FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<Vec3>& points,
                           size_t insertionIndex, int depth) const;
};

}  // namespace lullwick::coloring::logic
