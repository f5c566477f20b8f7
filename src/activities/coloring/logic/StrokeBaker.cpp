/*
 * Paints finished strokes into textures, so that a run of consecutive strokes is shown by one
 * sprite. Finished puts a line into a run; Update then drops destroyed lines, repaints runs whose
 * picture is out of date and paints newly settled strokes by way of Mapping, Meshes and Paint. In
 * a run, the first `baked` members are in the picture, and `shown` holds one flag for each of
 * them. Painted lines stay alive on the lens layer, and ShowPage chooses between them and the
 * pictures.
 */
#include "activities/coloring/logic/StrokeBaker.h"

#include <algorithm>
#include <cmath>

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/Line.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/SceneManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"

namespace lullwick::coloring::logic {

namespace {

// Drips are children of their line, so they have to change layer with it or they would be drawn
// apart from it.
void SetLayerDeep(GameObject& o, int layer) {
    o.SetLayer(layer);
    for (GameObject* child : o.Children()) SetLayerDeep(*child, layer);
}

// A destroyed object counts as hidden.
bool Shown(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    return o != nullptr && o->ActiveSelf();
}

PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle is left out rather than merged, since its origin would stretch the result
    // to a place where nothing is drawn.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(PixelRect outer, PixelRect inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The pixels the mesh can touch.
PixelRect Bounds(const LineMesh& mesh) {
    // The limits start inside out, so a mesh without vertices leaves x0 above x1 and yields an
    // empty rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto* list : {&mesh.plain, &mesh.textured})
        for (const LineVertex& v : *list) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
    if (x0 > x1) return {};
    // Leaves a margin of at least one pixel on each side. For x from 10.2 to 14.6, ix0 is 9 and
    // the width 15 + 2 - 9 = 8, which covers pixels 9 to 16.
    int ix0 = int(std::floor(x0)) - 1, iy0 = int(std::floor(y0)) - 1;
    return {ix0, iy0, int(std::ceil(x1)) + 2 - ix0, int(std::ceil(y1)) + 2 - iy0};
}

}  // namespace

void StrokeBaker::Describe(TypeBuilder<StrokeBaker>&) {}

// Searches from the object itself upwards, so the nearest baker wins; null when no ancestor has
// one.
StrokeBaker* StrokeBaker::Of(GameObject& drawn) {
    for (GameObject* up = &drawn; up != nullptr; up = up->Parent())
        if (auto* baker = up->GetComponent<StrokeBaker>()) return baker;
    return nullptr;
}

void StrokeBaker::ShowPage(Camera& camera, float startSize) {
    // The pictures are painted at the start size's resolution, so at another zoom the live lines
    // are shown instead. One layer goes on as the other goes off, or strokes would appear twice.
    bool zoomed = std::abs(camera.orthographicSize - startSize) > 1e-4f;
    int lens = 1 << kLensLayer, baked = 1 << kBakedLayer;
    camera.cullingMask = zoomed ? (camera.cullingMask | lens) & ~baked
                                : (camera.cullingMask | baked) & ~lens;
}

GameObject* StrokeBaker::RunObject(size_t i) const {
    return i < runs_.size() ? runs_[i].object.Get() : nullptr;
}

// Removes destroyed strokes and reports whether one of them was in the picture, which then needs
// repainting. With members A, B, C and `baked` 2, losing B leaves A, C with `baked` 1 and returns
// true; losing C instead returns false.
bool StrokeBaker::Prune(Run& run) {
    bool changed = false;
    for (size_t i = 0; i < run.members.size();) {
        if (run.members[i].Get() != nullptr) {
            ++i;
            continue;
        }
        if (i < run.baked) {
            --run.baked;
            // Flags and members share their index, so both entries must go together.
            run.shown.erase(run.shown.begin() + ptrdiff_t(i));
            changed = true;
        }
        run.members.erase(run.members.begin() + ptrdiff_t(i));
    }
    return changed;
}

void StrokeBaker::DropEmptyRuns() {
    for (size_t r = 0; r < runs_.size();) {
        Run& run = runs_[r];
        bool repaint = Prune(run);
        GameObject* o = run.object.Get();
        if (o == nullptr || run.members.empty()) {
            if (o != nullptr) GetEngine().Destroy(*o);
            runs_.erase(runs_.begin() + ptrdiff_t(r));
            continue;
        }
        // The repaint itself is left to Update, which reads and clears this mark.
        if (repaint) run.dirty = true;
        ++r;
    }
}

// The line should already be in the history pool: its neighbour there decides the run. A line that
// is not found, or is the first entry, starts a new run.
void StrokeBaker::Finished(GameObject& line) {
    DropEmptyRuns();
    // It joins the newest run when the entry before its own is that run's last stroke.
    History* history = Object().GetComponent<History>();
    const Element* before = nullptr;
    if (history != nullptr) {
        const auto& pool = history->Pool();
        for (size_t i = 0; i < pool.size(); ++i) {
            if (pool[i].transform.Get() == &line) {
                before = i > 0 ? &pool[i - 1] : nullptr;
                break;
            }
        }
    }
    // A run's picture has a single sorting order, so a stroke may join only when nothing else came
    // between it and the run's last stroke. Otherwise the picture would put it below or above that
    // other thing wrongly.
    if (!runs_.empty() && before != nullptr && before->type == EType::Object &&
        runs_.back().object.Get() != nullptr && !runs_.back().members.empty() &&
        runs_.back().members.back() == before->transform) {
        runs_.back().members.push_back(line.Ref());
        return;
    }
    Run run;
    GameObject& o = GetEngine().CreateObject("Strokes", &Object());
    o.SetLayer(kBakedLayer);
    auto& sprite = o.AddComponent<SpriteRenderer>();
    if (auto* display = line.GetComponent<LineRenderer>()) {
        // The first stroke sets the order for the whole run; strokes that join later do not change
        // it.
        sprite.sortingLayer = display->sortingLayer;
        sprite.sortingOrder = display->sortingOrder;
    }
    run.object = o.Ref();
    run.members.push_back(line.Ref());
    runs_.push_back(std::move(run));
}

// Gives the screen size, camera position and pixels per world unit for painting. On false,
// `camera` and `ppu` are not filled in and must not be used.
bool StrokeBaker::Mapping(Vec2& screen, Vec3& camera, float& ppu) const {
    const Engine& engine = GetEngine();
    GameManager* manager = GameManager::Current(engine);
    Camera* cam = manager ? manager->drawCamera.Get() : nullptr;
    float size = Coloring(engine).pageCameraStartSize;
    screen = engine.ScreenSize();
    if (cam == nullptr || size <= 0 || screen.x <= 0 || screen.y <= 0) return false;
    camera = cam->Object().Position();
    // The orthographic size is half the visible height: a screen 1080 high with size 5 gives 108
    // pixels per unit. The start size is used, so the current zoom does not alter the resolution.
    ppu = screen.y / (2 * size);
    return true;
}

bool StrokeBaker::Ready(GameObject& line) const {
    if (line.GetComponent<Line>() != nullptr) return false;  // still being drawn
    for (GameObject* child : line.Children()) {
        // A drip still running would be frozen halfway in the picture, so its whole stroke waits.
        auto* drip = child->GetComponent<PaintLine>();
        if (drip != nullptr && drip->isLerping) return false;
    }
    return true;
}

const LinePattern* StrokeBaker::Pattern(const std::string& art) {
    auto it = patterns_.find(art);
    // An entry of width 0 records a failed read, so a missing or unreadable image is not tried
    // again for each stroke.
    if (it != patterns_.end()) return it->second.width > 0 ? &it->second : nullptr;
    LinePattern& p = patterns_[art];
    const Content* content = GetEngine().GetSceneManager().GetContent();
    PngImage png;
    if (content != nullptr && ReadPng(content->Root() / "art" / art, png)) {
        p.width = int(png.width);
        p.height = int(png.height);
        p.rgba = std::move(png.rgba);
    }
    return p.width > 0 ? &p : nullptr;
}

LineMesh StrokeBaker::MeshOf(const LineRenderer& line, Vec2 screen, Vec3 camera, float ppu,
                             const LinePattern*& pattern) {
    pattern = nullptr;
    // A runtime texture takes precedence: the named art is looked up only without one, and with
    // neither the mesh is built without a pattern.
    if (line.material.runtimeTexture == nullptr && !line.material.mainTexture.empty())
        pattern = Pattern(line.material.mainTexture);
    auto toPixels = [&](Vec3 p) {
        // World y points up and pixel y down, hence the opposite signs. With a 1000 by 800 screen,
        // 100 pixels per unit and the camera at the origin, (1, 1) lands on (600, 300).
        return Vec2{(p.x - camera.x) * ppu + screen.x / 2, screen.y / 2 - (p.y - camera.y) * ppu};
    };
    // The whole page may hold the stroke, not only what the camera sees now.
    return BuildLineMesh(line, toPixels, ppu, screen.x, screen.y, pattern != nullptr);
}

void StrokeBaker::PlaceSprite(Run& run, Vec2 screen, Vec3 camera, float ppu) {
    GameObject* o = run.object.Get();
    if (o == nullptr || run.texture == nullptr) return;
    auto* sprite = o->GetComponent<SpriteRenderer>();
    if (sprite == nullptr) return;
    sprite->runtimeSprite =
        Sprite::Create(run.texture, {0, 0, run.rect.width, run.rect.height}, {0.5f, 0.5f}, ppu);
    // A quarter pixel in from the corner: the picture's texels land on the screen's pixels
    // whether the renderer rounds or cuts its corner.
    float cx = float(run.rect.x) + float(run.rect.width) / 2 + 0.25f;
    float cy = float(run.rect.y) + float(run.rect.height) / 2 + 0.25f;
    Vec3 scale = o->Parent() ? o->Parent()->LossyScale() : Vec3::One();
    // Cancels the parent's scale, so one texel stays one screen pixel at the start size. A zero
    // scale cannot be inverted and is replaced by 1.
    o->SetLocalScale({scale.x != 0 ? 1 / scale.x : 1, scale.y != 0 ? 1 / scale.y : 1, 1});
    // The inverse of the mapping in MeshOf, applied to the centre because the sprite's pivot is
    // its middle.
    o->SetPosition({camera.x + (cx - screen.x / 2) / ppu, camera.y + (screen.y / 2 - cy) / ppu, 0});
    o->SetEulerAngles({});
}

// Builds the meshes of members `from` up to but not including `to`, in drawing order. `bounds` is
// widened, not reset, so the caller's starting area stays included.
std::vector<StrokeBaker::Item> StrokeBaker::Meshes(const Run& run, size_t from, size_t to,
                                                   Vec2 screen, Vec3 camera, float ppu,
                                                   PixelRect& bounds) {
    std::vector<Item> items;
    for (size_t i = from; i < to; ++i) {
        GameObject* line = run.members[i].Get();
        // Hidden strokes stay out of the picture, which is why Update repaints a run when one is
        // hidden or shown again.
        if (line == nullptr || !line->ActiveSelf()) continue;
        std::vector<const LineRenderer*> displays;
        if (auto* d = line->GetComponent<LineRenderer>()) displays.push_back(d);
        // Its drips lie above it, as children draw after their parent.
        for (GameObject* child : line->Children())
            if (auto* d = child->GetComponent<LineRenderer>(); d && child->ActiveSelf())
                displays.push_back(d);
        for (const LineRenderer* d : displays) {
            if (!d->Enabled()) continue;
            Item item;
            item.mesh = MeshOf(*d, screen, camera, ppu, item.pattern);
            if (item.mesh.Empty()) continue;
            bounds = Union(bounds, Bounds(item.mesh));
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Adds a range of strokes to the run's picture. While they fit, they are drawn over what is there;
// otherwise a new texture is made and the strokes before `from` are drawn into it first, to keep
// the order.
void StrokeBaker::Paint(Run& run, size_t from, size_t to) {
    Vec2 screen;
    Vec3 camera;
    float ppu = 0;
    if (!Mapping(screen, camera, ppu)) return;
    PixelRect wanted{};
    std::vector<Item> items = Meshes(run, from, to, screen, camera, ppu, wanted);
    bool fits = run.texture != nullptr && run.screen == screen && Contains(run.rect, wanted);
    if (!fits) {
        // A new picture, or a bigger one: what was painted before is painted again first.
        PixelRect all = wanted;
        std::vector<Item> earlier = Meshes(run, 0, from, screen, camera, ppu, all);
        // With nothing visible, a single pixel still gives the run a valid texture.
        if (all.Empty()) all = {0, 0, 1, 1};
        // A run's first picture is just big enough (most runs keep one stroke: a fill or a
        // stamp comes next); one that has had to grow keeps room to grow more.
        int slack = run.texture != nullptr ? kSlack : 0;
        run.rect = {all.x - slack, all.y - slack, std::min(all.width + 2 * slack, Texture2D::kMaxSide),
                    std::min(all.height + 2 * slack, Texture2D::kMaxSide)};
        run.texture = std::make_shared<Texture2D>(run.rect.width, run.rect.height);
        run.screen = screen;
        // Needs the new rectangle and texture, so it comes after both are set.
        PlaceSprite(run, screen, camera, ppu);
        for (const Item& item : earlier)
            DrawLineInto(*run.texture, item.mesh, item.pattern, float(run.rect.x), float(run.rect.y));
    }
    for (const Item& item : items)
        DrawLineInto(*run.texture, item.mesh, item.pattern, float(run.rect.x), float(run.rect.y));
    run.texture->Apply();
}

void StrokeBaker::Repaint(Run& run) {
    // Without a texture Paint finds no fit, so it starts afresh at the exact size, without slack.
    run.texture.reset();
    run.shown.assign(run.baked, 0);
    for (size_t i = 0; i < run.baked; ++i) run.shown[i] = Shown(run.members[i]) ? 1 : 0;
    Paint(run, 0, run.baked);
}

void StrokeBaker::Update() {
    Vec2 screen;
    Vec3 camera;
    float ppu = 0;
    bool mapped = Mapping(screen, camera, ppu);
    // Strokes destroyed (drawn over after an undo, or by the trash) leave their runs, and a
    // run left with none goes.
    DropEmptyRuns();
    for (size_t r = 0; r < runs_.size();) {
        Run& run = runs_[r];
        // A new screen size changes the pixels per unit, so the old picture no longer matches.
        bool again = (mapped && run.texture != nullptr && run.screen != screen) || run.dirty;
        run.dirty = false;
        for (size_t i = 0; i < run.baked && !again; ++i)
            again = (Shown(run.members[i]) ? 1 : 0) != run.shown[i];
        if (again) Repaint(run);
        // Strokes finished and settled are painted in order; one still dripping holds back
        // those after it, so the picture never covers a stroke drawn before one of its own.
        size_t from = run.baked, to = from;
        while (to < run.members.size() && Ready(*run.members[to].Get())) ++to;
        if (to > from && mapped) {
            Paint(run, from, to);
            for (size_t i = from; i < to; ++i) {
                GameObject* line = run.members[i].Get();
                run.shown.push_back(Shown(run.members[i]) ? 1 : 0);
                // Once in the picture, the live line must leave its layer, or it would be drawn a
                // second time over the picture at the start size.
                if (line != nullptr) SetLayerDeep(*line, kLensLayer);
            }
            // Moved on only after a flag was pushed for each painted stroke, which keeps `shown`
            // as long as `baked`.
            run.baked = to;
        }
        ++r;
    }
}

}  // namespace lullwick::coloring::logic
