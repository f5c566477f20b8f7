/*
 * Places UI rectangles on screen, picks the pixel size of texts, runs button and event bindings,
 * and finds the UI object under a point. Layout is pulled, not stored: Place walks up through the
 * parents' rectangles to a canvas on each call, so a moved parent or changed screen size shows in
 * the next answer. UiHit builds on that, testing the tracked images, texts and raw images against
 * their placed rectangles and ranking the hits by canvas order and then hierarchy. The attach and
 * remove hooks keep the engine's tracked lists, which UiHit reads, in step with the live
 * components.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/TextMeasure.h"

namespace lullwick {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("renderMode", &Canvas::renderMode,
               {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                {"WorldSpace", RenderMode::WorldSpace}})
        .Field("worldCamera", &Canvas::worldCamera);
}

void Canvas::OnAttached() {
    GetEngine().Track(*this);
}

void Canvas::OnRemoved() {
    GetEngine().Untrack(*this);
}

// Only the width is read, which is enough while the game area stays 16:9: 1920 x 1080 gives 1.5.
float Canvas::ScaleFactor(const Engine& engine) {
    return engine.ScreenSize().x / 1280.0f;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// Starts at the object itself, so a canvas finds itself, and with nested canvases the inner one
// gives the sorting order. A disabled canvas is returned too; UiHit checks for that separately.
Canvas* RectTransform::GetCanvas() const {
    for (GameObject* o = &Object(); o != nullptr; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

// Recursive: each rectangle asks the nearest one above for its placement, so the cost grows with
// depth. On a 1920 x 1080 screen, a default 100 x 100 child directly under a screen canvas has a
// unit of 1.5 and a size of 150, centred at (960, 540), so it spans x 885 to 1035 and y 465 to
// 615.
RectTransform::Placement RectTransform::Place() const {
    const Engine& engine = GetEngine();
    Vec2 screen = engine.ScreenSize();
    float k = Canvas::ScaleFactor(engine);
    Vec3 scale = Object().LocalScale();
    auto around = [&](Vec2 pivotAt, Vec2 size) {
        ScreenRect r{{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y}, {}};
        r.max = {r.min.x + size.x, r.min.y + size.y};
        // A negative scale mirrors the rectangle and turns its corners round: size -100 about a
        // centred pivot at x 200 gives min 250 and max 150. ScreenRect::Contains would reject
        // every point unless they are swapped.
        if (r.min.x > r.max.x) std::swap(r.min.x, r.max.x);
        if (r.min.y > r.max.y) std::swap(r.min.y, r.max.y);
        return r;
    };
    if (auto* canvas = Object().GetComponent<Canvas>()) {
        if (canvas->renderMode == RenderMode::WorldSpace) {
            const Camera* cam = Camera::Main(engine);
            // An orthographic camera sees twice its orthographicSize in height, so a 720 pixel
            // screen at size 5 has 72 pixels per world unit. A canvas scaled by 0.01 then has a
            // unit of 0.72, and its sizeDelta of 1280 covers 921.6 pixels. Without a main camera,
            // size 5 is assumed.
            float perUnit = screen.y / (2 * (cam ? cam->orthographicSize : 5.0f));
            Vec3 lossy = Object().LossyScale();
            Vec2 unit{lossy.x * perUnit, lossy.y * perUnit};
            Vec3 at = Camera::WorldToScreen(engine, Object().Position());
            return {around({at.x, at.y}, {sizeDelta.x * unit.x, sizeDelta.y * unit.y}), unit};
        }
        // A screen canvas fills the game area whatever its own anchors, sizeDelta or scale say.
        return {{{0, 0}, screen}, {k, k}};
    }
    // Stands when no RectTransform is found above. Objects without one are passed over, so their
    // own position and scale do not enter the layout.
    Placement parent{{{0, 0}, screen}, {k, k}};
    for (GameObject* up = Object().Parent(); up != nullptr; up = up->Parent()) {
        if (auto* pr = up->GetComponent<RectTransform>()) {
            parent = pr->Place();
            break;
        }
    }
    const ScreenRect& pr = parent.rect;
    Vec2 psize{pr.max.x - pr.min.x, pr.max.y - pr.min.y};
    Vec2 a0{pr.min.x + anchorMin.x * psize.x, pr.min.y + anchorMin.y * psize.y};
    Vec2 a1{pr.min.x + anchorMax.x * psize.x, pr.min.y + anchorMax.y * psize.y};
    // When both anchors coincide their span is zero and sizeDelta is the whole size. When they are
    // apart it is added to the span: anchors 0 and 1 across a 1280 pixel parent with sizeDelta -20
    // at unit 1 give 1260.
    Vec2 size{((a1.x - a0.x) + sizeDelta.x * parent.unit.x) * scale.x,
              ((a1.y - a0.y) + sizeDelta.y * parent.unit.y) * scale.y};
    Vec3 pos = Object().LocalPosition();
    // The local position is measured in the parent's unit and the pivot lies on the unscaled
    // anchor span, so changing this object's scale grows it about its pivot without moving that
    // point.
    Vec2 pivotAt{a0.x + (a1.x - a0.x) * pivot.x + pos.x * parent.unit.x,
                 a0.y + (a1.y - a0.y) * pivot.y + pos.y * parent.unit.y};
    return {around(pivotAt, size), {parent.unit.x * scale.x, parent.unit.y * scale.y}};
}

void Image::SetNativeSize() {
    Content* content = GetEngine().GetSceneManager().GetContent();
    auto* rect = Object().GetComponent<RectTransform>();
    if (content == nullptr || rect == nullptr || sprite.empty()) return;
    auto size = content->ArtSize(sprite);
    if (!size) return;
    Canvas* canvas = rect->GetCanvas();
    // World canvases are sized in world units at 100 pixels a unit, so a 256 x 128 picture becomes
    // 2.56 x 1.28. Without any canvas above, plain pixels are used.
    bool world = canvas && canvas->renderMode == RenderMode::WorldSpace;
    rect->sizeDelta = world ? *size * 0.01f : *size;
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Names("art", &Image::sprite)
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod,
               {{"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("preserveAspect", &Image::preserveAspect)
        .Op("SetNativeSize", &Image::SetNativeSize);
}

void RawImage::Describe(TypeBuilder<RawImage>& t) {
    t.Field("camera", &RawImage::camera)
        .Field("color", &RawImage::color)
        .Field("raycastTarget", &RawImage::raycastTarget);
}

void RawImage::OnAttached() {
    GetEngine().Track(*this);
}

void RawImage::OnRemoved() {
    GetEngine().Untrack(*this);
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text, AtMost{Text::kMaxCharacters})
        .Field("fontSize", &Text::fontSize, AtMost{Text::kMaxFontSize})
        .Field("color", &Text::color)
        .Field(
            "alignment", &Text::alignment,
            {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}})
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Op("SetText", &Text::SetText);
}

// Returns the set size when best fit is off, nothing can measure, the text already fits or there
// is no smaller size to try. Otherwise it searches down to SmallestSize. Each Fits call measures
// the text again, which is why the range is halved and not stepped through.
int Text::PixelSize(Vec2 box, float unit) const {
    const int set = static_cast<int>(std::lround(fontSize * unit));
    TextMeasure* measure = TextMeasure::Of(GetEngine());
    if (!bestFit || measure == nullptr || set <= 1 || measure->Fits(text, set, box)) return set;
    // The largest size that fits, by halving the range: a smaller size never takes more room.
    int lo = std::max(1, static_cast<int>(std::lround(SmallestSize() * unit)));
    // The set size has just failed, so the search ends one below it.
    int hi = set - 1;
    // Happens when the smallest size rounds to the set size, as with minSize equal to fontSize:
    // there is no range left to search.
    if (lo > hi) return std::min(lo, set);
    // Even the smallest size does not fit, and the text is drawn at it regardless. Past this line
    // lo is known to fit, which the loop relies on.
    if (!measure->Fits(text, lo, box)) return lo;
    // Throughout, lo fits and everything above hi does not. With a range of 20 to 39 where 27 is
    // the largest fit, it tries 30, 25, 27 and 28, and ends at 27.
    while (lo < hi) {
        // Rounds up so that the loop ends: with lo 10 and hi 11, rounding down would try 10 again
        // and again.
        int mid = (lo + hi + 1) / 2;
        if (measure->Fits(text, mid, box))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void Shadow::Describe(TypeBuilder<Shadow>& t) {
    t.Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Presses(&Button::onClick)
        .Op("Press", &Button::Press);
}

// Removes every matching binding, so a listener added twice goes in one call.
void Button::RemoveListener(std::string_view type, std::string_view operation) {
    std::erase_if(onClick, [&](const Binding& b) { return b.Calls(type, operation); });
}

void Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A copy: a listener may change the list (a lock pop-up rebinding its buttons).
    auto calls = onClick;
    // A listener added during this press is first called by the next one, and one removed during
    // it still runs now.
    for (const Binding& b : calls) b.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag)
        .Field("passThrough", &EventTrigger::passThrough)
        .Presses(&EventTrigger::onPointerClick);
}

// A copy: a call may change the list.
void EventTrigger::CallAll(const std::vector<Binding>& list) {
    auto calls = list;
    for (const Binding& b : calls) b.Invoke();
}

void Image::OnAttached() {
    GetEngine().Track(*this);
}

// Must pair with OnAttached: UiHit casts and reads each pointer in the tracked list, so none may
// stay there after its component is gone.
void Image::OnRemoved() {
    GetEngine().Untrack(*this);
}

void Text::OnAttached() {
    GetEngine().Track(*this);
}

void Text::OnRemoved() {
    GetEngine().Untrack(*this);
}

GameObject* UiHit(const Engine& engine, Vec2 screen) {
    // The topmost raycast target under the point: the higher sorting order of its canvas wins,
    // then the later place in the hierarchy (a later canvas tree, or later within one tree).
    GameObject* best = nullptr;
    int bestOrder = 0;
    std::vector<int> bestKey;
    // Keeps the best candidate so far. An object may carry both an Image and a Text, so one that
    // is already the best is skipped; the result is the object, not the component that was hit.
    auto consider = [&](GameObject& o, bool target) {
        if (!target || &o == best || !o.ActiveInHierarchy() || o.MarkedForDestroy()) return;
        auto* rect = o.GetComponent<RectTransform>();
        Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        if (canvas == nullptr || !canvas->Enabled() || !rect->Rect().Contains(screen)) return;
        std::vector<int> key = engine.HierarchyKey(o);
        // Keys compare element by element: {0, 2} beats {0, 1, 5}, and {0, 1, 5} beats its own
        // prefix {0, 1}. Because order and key decide, the sequence of the three passes below does
        // not make texts win over images.
        if (best == nullptr || canvas->sortingOrder > bestOrder ||
            (canvas->sortingOrder == bestOrder && key > bestKey)) {
            best = &o;
            bestOrder = canvas->sortingOrder;
            bestKey = std::move(key);
        }
    };
    for (Component* c : engine.Tracked<Image>()) {
        auto* img = static_cast<Image*>(c);
        consider(img->Object(), img->Enabled() && img->raycastTarget);
    }
    for (Component* c : engine.Tracked<Text>()) {
        auto* txt = static_cast<Text*>(c);
        consider(txt->Object(), txt->Enabled() && txt->raycastTarget);
    }
    for (Component* c : engine.Tracked<RawImage>()) {
        auto* raw = static_cast<RawImage*>(c);
        consider(raw->Object(), raw->Enabled() && raw->raycastTarget);
    }
    return best;
}

}  // namespace lullwick
