/*
 * Builds a stroke point by point and lets paint run down from it. AddPoint filters the points,
 * passes them through the smoother if useBezier is set, and updates the LineRenderer. The setters
 * keep their values on the line as well as on the display, because later drips copy them. A drip
 * is a child object that gets its points, widths and speeds before Begin, then eases to its target
 * in Update and switches itself off.
 */
#include "activities/coloring/logic/Line.h"

#include <cmath>

#include "activities/coloring/logic/ColoringState.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

namespace lullwick::coloring::logic {

void Line::Describe(TypeBuilder<Line>& t) {
    t.Field("paintLinePrefab", &Line::paintLinePrefab)
        .Field("startWidth", &Line::startWidth)
        .Field("endWidth", &Line::endWidth)
        .Field("offsetBetweenPoints", &Line::offsetBetweenPoints)
        .Field("pointZPosition", &Line::pointZPosition)
        .Field("useBezier", &Line::useBezier);
}

void Line::Awake() {
    // The wait for the first drip is counted from here.
    previousTime = Time().Time();
    Init();
}

// Points, smoother and displayed positions are emptied together, because AddPoint rewrites only
// the changed end of the curve and takes the rest as matching. Colour and drawing order are not
// applied again here.
void Line::Init() {
    if (material.shader.empty()) material.shader = Material::kDefaultShader;
    points.clear();
    smoother_.Clear();
    if (auto* display = Object().GetComponent<LineRenderer>()) {
        lineRenderer = display->RefAs<LineRenderer>();
        display->positions.clear();
        display->material = material;
        display->startWidth = startWidth;
        display->endWidth = endWidth;
    }
}

void Line::AddPoint(Vec3 point) {
    LineRenderer* display = lineRenderer.Get();
    if (display == nullptr) return;
    point.z = pointZPosition;
    // The first two points are kept however close they are, so a dot made of two points a hair
    // apart still has both ends. Later ones must lie at least offsetBetweenPoints from the last
    // one kept.
    bool dropped = points.size() >= 2 && Distance(point, points.back()) < offsetBetweenPoints;
    if (!dropped) points.push_back(point);
    // A pen held still still drips.
    double now = Time().Time();
    if (createPaintLines && now - previousTime >= kDripEvery) {
        previousTime = now;
        CreatePaintLine(point);
    }
    if (dropped) return;
    if (!useBezier) {
        display->positions.push_back(point);
        return;
    }
    size_t from = smoother_.Append(point);
    const std::vector<Vec3>& curve = smoother_.Vertices();
    // Only what changed is written: a point costs the same on a long stroke as on a short one.
    display->positions.resize(curve.size());
    for (size_t i = from; i < curve.size(); ++i) display->positions[i] = curve[i];
}

// Smooths all the raw points in one go and leaves smoother_ as it is, so it belongs after the
// stroke's last AddPoint, which builds on what the display already holds.
void Line::BezierInterpolate() {
    LineRenderer* display = lineRenderer.Get();
    if (display == nullptr) return;
    display->positions = StrokeSmoother::Smooth(points, StrokeSmoother::kLineToolScale);
}

void Line::SetMaterial(Material m) {
    material = std::move(m);
    if (LineRenderer* display = lineRenderer.Get()) display->material = material;
}

void Line::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
    if (LineRenderer* display = lineRenderer.Get()) {
        display->startWidth = start;
        display->endWidth = end;
    }
}

void Line::SetColor(const std::vector<Color>& gradient) {
    // An empty gradient becomes white because front() and back() need an element, here and for
    // each drip. Colours between the first and the last do not reach the display.
    color = gradient.empty() ? std::vector<Color>{Color::White()} : gradient;
    if (LineRenderer* display = lineRenderer.Get()) {
        display->startColor = color.front();
        display->endColor = color.back();
    }
}

void Line::SetSortingOrder(int order) {
    sortingOrder = order;
    if (LineRenderer* display = lineRenderer.Get()) display->sortingOrder = order;
}

void Line::CreatePaintLine(Vec3 p) {
    if (paintLinePrefab.Empty()) return;
    Engine& engine = GetEngine();
    GameObject& o = engine.Instantiate(paintLinePrefab, &Object());
    o.SetName("PaintLine");
    o.SetLocalPosition({});
    PaintLine* drip = o.GetComponent<PaintLine>();
    LineRenderer* display = o.GetComponent<LineRenderer>();
    if (display != nullptr) {
        display->material = material;
        display->startColor = color.front();
        display->endColor = color.back();
        display->sortingOrder = sortingOrder;
        if (!roundedEdges) display->numCapVertices = 0;
    }
    if (drip == nullptr) return;
    Random& random = engine.GetRandom();
    float drop = random.Range(0.2f, 1.3f);
    // Both widths are shares of the line's own: at startWidth 0.5 the drip begins 0.1 to 0.35 wide
    // and its lower end goes to between 0.05 and 0.2, so it can also widen. Fall and width share
    // one speed and so advance in step.
    float width = startWidth * random.Range(0.2f, 0.7f);
    float target = startWidth * random.Range(0.1f, 0.4f);
    float speed = random.Range(0.1f, 6.0f);
    drip->SetWidthDetails(width, target);
    drip->SetPointsDetails(p, {p.x, p.y - drop, p.z});
    drip->SetMoveLerpSpeed(speed);
    drip->SetWidthLerpSpeed(speed);
    drip->Begin();
}

void PaintLine::Describe(TypeBuilder<PaintLine>&) {}

void PaintLine::Awake() {
    if (auto* display = Object().GetComponent<LineRenderer>())
        lineRenderer = display->RefAs<LineRenderer>();
}

void PaintLine::SetWidthDetails(float start, float target) {
    startWidth = start;
    endWidth = start;
    targetWidth = target;
}

void PaintLine::SetPointsDetails(Vec3 first, Vec3 target) {
    firstPoint = first;
    secondPoint = first;
    targetPoint = target;
}

LineRenderer* PaintLine::GetLineRenderer() const {
    return lineRenderer.Get();
}

// Needs both Details setters to have run, since it copies their values to the display. The two
// points are still equal, so the drip starts with no length.
void PaintLine::Begin() {
    if (LineRenderer* display = lineRenderer.Get()) {
        display->positions = {firstPoint, secondPoint};
        display->startWidth = startWidth;
        display->endWidth = startWidth;
    }
    isLerping = true;
}

void PaintLine::Update() {
    if (!isLerping) return;
    LineRenderer* display = lineRenderer.Get();
    float dt = Time().SmoothDelta();
    // Each frame covers a share of what is left: at speed 6 and a delta of 0.02 that is 0.12, so a
    // drop of 1 has 0.88 to go, then about 0.77. The steps keep shrinking, which is why kSettled
    // decides the arrival.
    secondPoint.x = math::Lerp(secondPoint.x, targetPoint.x, moveLerpSpeed * dt);
    secondPoint.y = math::Lerp(secondPoint.y, targetPoint.y, moveLerpSpeed * dt);
    endWidth = math::Lerp(endWidth, targetWidth, widthLerpSpeed * dt);
    // Arrived: the last sliver is put in place and the drip is still from now on.
    bool settled = std::abs(secondPoint.x - targetPoint.x) < kSettled &&
                   std::abs(secondPoint.y - targetPoint.y) < kSettled &&
                   std::abs(endWidth - targetWidth) < kSettled;
    if (settled) {
        secondPoint.x = targetPoint.x;
        secondPoint.y = targetPoint.y;
        endWidth = targetWidth;
        isLerping = false;
    }
    if (display != nullptr) {
        if (display->positions.size() < 2) display->positions.resize(2, firstPoint);
        display->positions[1] = secondPoint;
        display->startWidth = startWidth;
        display->endWidth = endWidth;
    }
    // Comes after the display has been given the final values, which no later frame would write.
    if (!isLerping) SetEnabled(false);
}

}  // namespace lullwick::coloring::logic
