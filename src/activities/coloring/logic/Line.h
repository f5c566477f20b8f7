// A stroke of a line tool while the finger draws it, and its drips. The line's display shows
// the smoothed curve through the points kept (a point closer than `offsetBetweenPoints` to the
// last one is not kept, from the third on); the paint brush lets a drip run down from the pen
// at most every 0.15 s. When the finger lifts, the manager removes this behaviour: the finished
// line keeps only its display and its drips.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Fields.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/StrokeSmoother.h"

namespace lullwick {
class LineRenderer;
}

namespace lullwick::coloring::logic {

class Line : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Line";
    static void Describe(TypeBuilder<Line>& t);

    static constexpr float kDripEvery = 0.15f;  // seconds between two drips of one line

    Material material;
    std::vector<Color> color{Color::White()};  // the gradient: first key at the start
    ComponentRef<LineRenderer> lineRenderer;
    TemplateRef paintLinePrefab;  // none: no drips
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    float offsetBetweenPoints = 0.05f;
    float pointZPosition = 0;
    int sortingOrder = 0;
    bool useBezier = true;
    bool createPaintLines = false;
    bool roundedEdges = true;  // the tool's: drips of a tool without round ends get none
    std::vector<Vec3> points;
    double previousTime = 0;

    void Awake() override;
    void Init();
    void AddPoint(Vec3 point);
    void SetMaterial(Material m);
    void SetWidth(float start, float end);
    void SetColor(const std::vector<Color>& gradient);
    void SetSortingOrder(int order);
    int GetPointsCount() const { return static_cast<int>(points.size()); }
    void CreatePaintLine(Vec3 position);
    // The display shows the smoothed curve through the kept points.
    void BezierInterpolate();
    const StrokeSmoother& Smoother() const { return smoother_; }

  private:
    StrokeSmoother smoother_;
};

// One drip: a short line from where the pen was, running down to its target and thinning as it
// goes. It stops once it is where it was going (closer than shows), so a page of settled drips
// costs nothing a frame.
class PaintLine : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PaintLine";
    static void Describe(TypeBuilder<PaintLine>& t);

    // Closer than this (world units, about a tenth of a screen pixel) counts as arrived.
    static constexpr float kSettled = 1e-3f;

    ComponentRef<LineRenderer> lineRenderer;
    bool isLerping = false;
    float startWidth = 0, endWidth = 0, targetWidth = 0;
    float widthLerpSpeed = 1, moveLerpSpeed = 1;
    Vec3 firstPoint, secondPoint, targetPoint;

    void Awake() override;
    void Update() override;
    void SetWidthDetails(float start, float target);
    void SetPointsDetails(Vec3 first, Vec3 target);
    void SetMoveLerpSpeed(float speed) { moveLerpSpeed = speed; }
    void SetWidthLerpSpeed(float speed) { widthLerpSpeed = speed; }
    void Begin();
    LineRenderer* GetLineRenderer() const;
};

}  // namespace lullwick::coloring::logic
