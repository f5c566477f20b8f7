/*
 * Looks for layout faults in built content: things to press or see under kept-out rectangles,
 * buttons without their sign, labels too faint on their button, and texts too big for their
 * rectangle. Each check has two forms. The one taking an Engine walks the objects already in it
 * and returns messages; the one taking a Content uses EachScene to build file after file in a
 * scratch engine and gathers what the first form finds. An empty result means nothing was found,
 * but files that fail to build are passed over here.
 */
#include "engine/content/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Ui.h"

namespace lullwick {

namespace {

constexpr Vec2 kReference{1280, 720};

// Corners in reference pixels, the unit of the KeepOutRects it is compared with.
struct Box {
    Vec2 min, max;
};

// One source of presses is enough, and a failed test falls through to the next: a Button that is
// not interactable still counts if the object has, say, an enabled SpriteButton.
bool TakesPress(const GameObject& o, const KeepOutCheck& check) {
    if (auto* b = o.GetComponent<Button>(); b != nullptr && b->Enabled() && b->interactable) return true;
    if (auto* b = o.GetComponent<SpriteButton>(); b != nullptr && b->Enabled()) return true;
    if (auto* t = o.GetComponent<EventTrigger>(); t != nullptr && t->Enabled()) {
        // An EventTrigger counts if at least one of these four lists has a binding; with all four
        // empty it has nothing to do on a press.
        if (!t->onPointerDown.empty() || !t->onPointerUp.empty() || !t->onPointerClick.empty() ||
            !t->onDrag.empty())
            return true;
    }
    for (Behaviour* b : o.GetComponents<Behaviour>()) {
        if (!b->Enabled()) continue;
        if (std::find(check.pressTypes.begin(), check.pressTypes.end(), b->TypeName()) != check.pressTypes.end())
            return true;
    }
    return false;
}

// A picture shown at or under an object the check names.
bool MustBeSeen(const GameObject& o, const KeepOutCheck& check) {
    // With no names to look for, the walk up the parents is spared for each object.
    if (check.seeNames.empty()) return false;
    auto* image = o.GetComponent<Image>();
    if (image == nullptr || !image->Enabled() || image->sprite.empty()) return false;
    // The walk starts at the object itself and goes up to the root, so naming "Badge" also covers
    // a picture at "Badge/Icon".
    for (const GameObject* p = &o; p != nullptr; p = p->Parent())
        if (std::find(check.seeNames.begin(), check.seeNames.end(), p->Name()) != check.seeNames.end())
            return true;
    return false;
}

// Where a press on the object lands, in reference pixels: a UI rectangle on a screen canvas,
// else the bounds of its collider seen through the main camera.
std::optional<Box> PressBox(const Engine& engine, const GameObject& o) {
    // Screen pixels per reference pixel. Results are multiplied by 1 / scale: at a scale of 1.5, a
    // screen x of 960 becomes 640.
    const float scale = Canvas::ScaleFactor(engine);
    if (auto* rt = o.GetComponent<RectTransform>()) {
        Canvas* canvas = rt->GetCanvas();
        // An overlay canvas is laid out straight on the screen, so its rectangle needs no camera.
        if (canvas != nullptr && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            ScreenRect r = rt->Rect();
            return Box{r.min * (1 / scale), r.max * (1 / scale)};
        }
    }
    Vec2 lo, hi;
    if (auto* c = o.GetComponent<Collider2D>(); c != nullptr && c->Enabled()) {
        auto shape = c->WorldShape();
        lo = shape.min, hi = shape.max;
    } else if (auto* rt = o.GetComponent<RectTransform>()) {
        // A world canvas's rectangle: its corners through the camera, as a sprite's.
        ScreenRect r = rt->Rect();
        return Box{r.min * (1 / scale), r.max * (1 / scale)};
    } else {
        // With neither a RectTransform nor an enabled collider there is no area to compare, and
        // CheckKeepOut skips the object.
        return std::nullopt;
    }
    // Where the player sees it: through the camera that draws its layer, as presses find it.
    auto toScreen = [&](Vec2 w) {
        if (Camera* cam = Camera::Showing(engine, o.Layer()))
            return cam->WorldToScreenPoint({w.x, w.y, 0});
        return Camera::WorldToScreen(engine, {w.x, w.y, 0});
    };
    Vec3 a = toScreen(lo);
    Vec3 b = toScreen(hi);
    // Smaller and larger are sorted out again after the projection, because the lower world corner
    // may come out with the larger screen y: with a.y = 500 and b.y = 300 the box runs from 300 to
    // 500.
    return Box{Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} * (1 / scale),
               Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} * (1 / scale)};
}

bool Overlaps(const Box& a, const KeepOutRect& b) {
    // The comparisons are strict, so a box that ends at x = 100 does not overlap a rectangle that
    // starts there. The last two tests drop boxes without width or height, which could otherwise
    // count as lying inside a rectangle.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
           a.max.x > a.min.x && a.max.y > a.min.y;
}

}  // namespace

std::vector<std::string> CheckKeepOut(const Engine& engine, const std::string& file,
                                      const KeepOutCheck& check) {
    std::vector<std::string> errors;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy() || !(TakesPress(o, check) || MustBeSeen(o, check))) return;
        std::optional<Box> box = PressBox(engine, o);
        if (!box) return;
        // An object gets one message per rectangle it overlaps, so it can appear more than once.
        for (const KeepOutRect& r : check.rects) {
            if (!Overlaps(*box, r)) continue;
            errors.push_back(fmt::format(
                "{}: object '{}' at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies under {} at ({:.0f}, "
                "{:.0f})-({:.0f}, {:.0f})",
                file, o.Path(), box->min.x, box->min.y, box->max.x, box->max.y, r.what, r.min.x,
                r.min.y, r.max.x, r.max.y));
        }
    });
    return errors;
}

namespace {

// Each scene of the build list built at the reference size, for the checks of its objects;
// with `templates`, then each template on its own (the ones the game makes while it runs, as
// the grown-ups' gate, are in no scene).
template <class Fn>
std::vector<std::string> EachScene(Content& content, Fn check, bool templates = false,
                                   Vec2 screen = kReference) {
    std::vector<std::string> errors;
    auto run = [&](const std::string& file, auto build) {
        // A new engine for each file keeps the objects of one out of the check of the next.
        Engine scratch;
        scratch.SetScreenSize(screen);
        // Opened before the build, as Content asks of its caller, and still open when `check`
        // runs, so the check sees the objects before they awake.
        scratch.BeginAwakeBatch();
        try {
            build(scratch);
        } catch (const ContentError&) {
            return;  // CheckAll reports it
        }
        std::vector<std::string> found = check(scratch, file);
        errors.insert(errors.end(), found.begin(), found.end());
    };
    for (const std::string& name : content.BuildList()) {
        run("scenes/" + name + ".json",
            [&](Engine& e) { content.BuildScene(e, name, e.CreateScene(name)); });
    }
    if (!templates) return errors;
    for (const std::string& name : content.TemplateNames()) {
        run("templates/" + name + ".json", [&](Engine& e) {
            // BuildTemplateAlone puts its objects at the root of the active scene, so a scene has
            // to exist and be active first.
            e.SetActiveScene(e.CreateScene(name));
            content.BuildTemplateAlone(e, name);
        });
    }
    return errors;
}

// Searches the object and its whole subtree for an Image with exactly this sprite name; whether
// the Image is enabled or its object active plays no part.
bool ShowsSprite(const GameObject& o, const std::string& sprite) {
    for (Image* i : o.GetComponents<Image>())
        if (i->sprite == sprite) return true;
    for (GameObject* c : o.Children())
        if (ShowsSprite(*c, sprite)) return true;
    return false;
}

}  // namespace

std::vector<std::string> CheckKeepOut(Content& content, const KeepOutCheck& check) {
    // Templates are left out here, unlike in the other checks, as `templates` keeps its default of
    // false.
    return EachScene(content, [&](const Engine& e, const std::string& file) {
        return CheckKeepOut(e, file, check);
    });
}

std::vector<std::string> CheckSigns(const Engine& engine, const std::string& file,
                                    const SignCheck& check) {
    std::vector<std::string> errors;
    engine.ForEachObject([&](GameObject& o) {
        auto* b = o.GetComponent<Button>();
        if (b == nullptr) return;
        // One matching binding among several is enough to require the sign. Type and operation
        // must both match; target and argument are not compared.
        bool calls = std::any_of(b->onClick.begin(), b->onClick.end(), [&](const Binding& x) {
            return x.type == check.type && x.operation == check.operation;
        });
        if (calls && !ShowsSprite(o, check.sprite))
            errors.push_back(fmt::format("{}: button '{}' calls {}.{} but shows no {} ({})", file,
                                         o.Path(), check.type, check.operation, check.what,
                                         check.sprite));
    });
    return errors;
}

std::vector<std::string> CheckSigns(Content& content, const SignCheck& check) {
    return EachScene(
        content, [&](const Engine& e, const std::string& file) { return CheckSigns(e, file, check); },
        true);
}

// --- Contrast -------------------------------------------------------------------------------

float RelativeLuminance(Color c) {
    // The sRGB curve undone, with the channel clamped first because a tint may lie outside 0..1. A
    // channel of 0.5 gives (0.555 / 1.055)^2.4, about 0.214.
    auto linear = [](float v) {
        v = math::Clamp01(v);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white gives 1 and black 0. Alpha is not used; callers blend
    // beforehand.
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, two equal colours give 1, and the 0.05 keeps the divisor above
    // zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

namespace {

std::string Hex(Color c) {
    // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, written 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(math::Clamp01(v) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// The colour a picture shows on the whole: the mean of its pixels, each as much as it covers.
std::optional<Color> MeanColour(Content& content, const std::string& sprite,
                                std::map<std::string, std::optional<Color>>& cache) {
    // Failures are cached as well, as nullopt, so an unreadable picture is tried once and not
    // again for each button that uses it.
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    std::optional<Color> mean;
    PngImage png;
    // The name is tested before it is joined to the path, so that it cannot lead out of the art
    // folder.
    if (IsContentName(sprite) && ReadPng(content.Root() / "art" / sprite, png)) {
        double r = 0, g = 0, b = 0, cover = 0;
        for (size_t i = 0; i + 3 < png.rgba.size(); i += 4) {
            double a = png.rgba[i + 3] / 255.0;
            // Weighting by alpha keeps clear pixels from tinting the mean: one opaque red pixel
            // and one fully clear blue pixel give pure red, with a cover of 1.
            r += a * png.rgba[i], g += a * png.rgba[i + 1], b += a * png.rgba[i + 2], cover += a;
        }
        // A fully clear picture has a cover of 0; it keeps no mean, which also avoids dividing by
        // zero.
        if (cover > 0)
            mean = Color{static_cast<float>(r / cover / 255), static_cast<float>(g / cover / 255),
                         static_cast<float>(b / cover / 255), 1};
    }
    return cache[sprite] = mean;
}

// The texts a button's face carries: its own and its children's, not those of a button inside.
void Labels(GameObject& o, bool top, std::vector<GameObject*>& out) {
    // `top` lets the button the search starts from through, though it has a Button itself. A
    // button further down ends the search for its whole subtree; it gets its own turn in
    // CheckContrast.
    if (!top && o.GetComponent<Button>() != nullptr) return;
    if (o.GetComponent<Text>() != nullptr) out.push_back(&o);
    for (GameObject* c : o.Children()) Labels(*c, false, out);
}

}  // namespace

std::vector<std::string> CheckContrast(const Engine& engine, Content& content,
                                       const std::string& file, float minimum) {
    std::vector<std::string> errors;
    std::map<std::string, std::optional<Color>> cache;
    engine.ForEachObject([&](GameObject& o) {
        if (o.GetComponent<Button>() == nullptr) return;
        auto* face = o.GetComponent<Image>();
        // A see-through button's labels stand on whatever is behind it.
        if (face == nullptr || face->color.a < 0.5f) return;
        Color colour = face->color;
        if (!face->sprite.empty()) {
            std::optional<Color> mean = MeanColour(content, face->sprite, cache);
            if (!mean) return;  // CheckAll reports a missing picture
            // The picture's mean is multiplied by the Image's tint, channel by channel: a tint of
            // 0.5 over a mean of 0.8 gives 0.4. Alpha becomes 1, since the face is treated as
            // solid from here on.
            colour = {colour.r * mean->r, colour.g * mean->g, colour.b * mean->b, 1};
        }
        std::vector<GameObject*> labels;
        Labels(o, true, labels);
        for (GameObject* l : labels) {
            const Text& t = *l->GetComponent<Text>();
            if (t.text.empty()) continue;
            // A half see-through label shows partly the face through it.
            Color ink{t.color.r * t.color.a + colour.r * (1 - t.color.a),
                      t.color.g * t.color.a + colour.g * (1 - t.color.a),
                      t.color.b * t.color.a + colour.b * (1 - t.color.a), 1};
            // Compares the blended ink, not the label's raw colour. White at alpha 0.5 on a black
            // face blends to 0.5 grey, and the ratio is 0.264 / 0.05, about 5.3, instead of 21.
            float ratio = ContrastRatio(ink, colour);
            // The small allowance keeps float rounding from failing a label that sits on the
            // limit: 4.4995 passes a minimum of 4.5.
            if (ratio + 1e-3f >= minimum) continue;
            errors.push_back(fmt::format(
                "{}: label '{}' (\"{}\", {}) on button '{}' ({}) has a contrast of {:.1f}:1, "
                "below {:.1f}:1",
                file, l->Path(), t.text, Hex(ink), o.Path(), Hex(colour), ratio, minimum));
        }
    });
    return errors;
}

std::vector<std::string> CheckContrast(Content& content, float minimum) {
    return EachScene(
        content,
        [&](const Engine& e, const std::string& file) { return CheckContrast(e, content, file, minimum); },
        true);
}

// --- Text fit -------------------------------------------------------------------------------

std::vector<std::string> CheckTextFit(Engine& engine, const std::string& file, TextMeasure& measure) {
    std::vector<std::string> errors;
    // Lent to the engine for this check and taken back at the end, because `measure` belongs to
    // the caller and the engine must not keep a pointer to it.
    TextMeasure::Set(engine, &measure);
    // A pop-up waiting at scale 0 pops in to 1: its texts are checked there.
    engine.ForEachObject([](GameObject& o) {
        Vec3 s = o.LocalScale();
        // Replaces just the axes that are 0, so (0, 0.5) becomes (1, 0.5). This is a pass of its
        // own because a parent at scale 0 would flatten its children, and they could be measured
        // before the parent was opened. It alters the objects, so the engine should be one made
        // for checking.
        if (s.x == 0 || s.y == 0) o.SetLocalScale({s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y, s.z});
    });
    const Vec2 screen = engine.ScreenSize();
    engine.ForEachObject([&](GameObject& o) {
        auto* t = o.GetComponent<Text>();
        auto* rt = o.GetComponent<RectTransform>();
        if (t == nullptr || rt == nullptr || t->text.empty()) return;
        auto [r, unit] = rt->Place();
        Vec2 box{r.max.x - r.min.x, r.max.y - r.min.y};
        // The sign is dropped, so a mirrored text is measured like an upright one; a unit of 0
        // leaves nothing to measure and the text is skipped.
        float u = std::abs(unit.y);
        if (u <= 0) return;
        int size = t->PixelSize(box, u);
        if (size < 1 || measure.Fits(t->text, size, box)) return;
        // The width is cut down to whole pixels but kept at 1 or more: a box 0.4 wide would
        // otherwise ask for a width of 0.
        std::optional<Vec2> takes = measure.Measure(t->text, size, std::max(1, static_cast<int>(box.x)));
        if (!takes) return;
        errors.push_back(fmt::format(
            "{}: text '{}' (\"{}\") does not fit its {:.0f} x {:.0f} rectangle at {:.0f} x {:.0f}: "
            "it takes {:.0f} x {:.0f} at {} pixels{}",
            file, o.Path(), t->text, box.x, box.y, screen.x, screen.y, takes->x, takes->y, size,
            t->bestFit ? ", its smallest best fit" : " (no best fit)"));
    });
    TextMeasure::Set(engine, nullptr);
    return errors;
}

std::vector<std::string> CheckTextFit(Content& content, TextMeasure& measure) {
    std::vector<std::string> errors;
    std::set<std::string> seen;  // file and object: the first window size that spills it
    // The sizes run from small to large, and all content is built anew for each, since the layout
    // depends on the screen size.
    for (Vec2 screen : {Vec2{854, 480}, kReference, Vec2{1920, 1080}}) {
        auto found = EachScene(
            content, [&](Engine& e, const std::string& file) { return CheckTextFit(e, file, measure); },
            true, screen);
        for (auto& f : found) {
            // The key is the message up to the object's path, such as "scenes/Room.json: text
            // 'Room/Sign". It leaves out the measured sizes, which differ between windows, and
            // relies on the wording of the message in the other CheckTextFit, so the two must
            // change together.
            std::string key = f.substr(0, f.find("' (\""));
            if (seen.insert(key).second) errors.push_back(std::move(f));
        }
    }
    return errors;
}

}  // namespace lullwick
