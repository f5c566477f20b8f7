// The drawing tools on the real page: lines and dots, drips, stamps and stickers, the magic
// wand, and the strokes painted into the page.
#include <gtest/gtest.h>

#include <cmath>

#include "activities/coloring/ColoringWorld.h"
#include "activities/coloring/logic/BezierPath.h"
#include "activities/coloring/logic/Line.h"
#include "activities/coloring/logic/PaintDrag.h"
#include "activities/coloring/logic/StrokeBaker.h"
#include "activities/coloring/logic/Tools.h"
#include "backend/sdl/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/StrokeSmoother.h"

namespace lullwick::test {
namespace {

constexpr int kCat = 0;  // five parts: face, ear_left, whiskers, mouth, ear_right

struct Page : ColoringWorld {
    Page() : ColoringWorld(kCat) { Assemble(); }
    Vec3 Home(size_t part) { return Slot(part).FindChild("Home")->Position(); }
    void Tool(std::string_view name) {
        Press(name);
        E().Frame();
    }
    // A finger down at the first point, through the others a frame each, and up at the last.
    void Stroke(const std::vector<Vec3>& points) {
        w.Down(points.front());
        E().Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            w.Move(points[i]);
            E().Frame();
        }
        w.Up(points.back());
        E().Frame();
    }
    void Tap(Vec3 p) { Stroke({p}); }
    std::vector<GameObject*> Drawn(std::string_view name) {
        std::vector<GameObject*> out;
        for (GameObject* o : M().CurrentContents()->Object().Children())
            if (o->Name() == name) out.push_back(o);
        return out;
    }
    LineRenderer& Display(GameObject& line) { return line.Require<LineRenderer>(); }
};

// Taps and short strokes, with and without round ends: a dot, or nothing and no history.
TEST(DrawingLines, TapsLeaveADotOnlyWithRoundEnds) {
    struct Case {
        bool rounded;
        int points;  // kept by the line
        bool kept;
        size_t vertices;  // of a kept dot
    };
    const Case cases[] = {{true, 0, false, 0}, {true, 1, true, 2},  {true, 2, true, 2},
                          {false, 0, false, 0}, {false, 1, false, 0}, {false, 2, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "rounded " << k.rounded << ", " << k.points << " points");
        Page c;
        c.Tool("CrayonTool");
        c.Find("CrayonTool").Require<coloring::logic::Tool>().roundedEdges = k.rounded;
        GameManager& m = c.M();
        m.LineFeatureOnClickBegan();
        Line* line = m.currentLine.Get();
        ASSERT_NE(line, nullptr);
        GameObject& o = line->Object();
        for (int i = 0; i < k.points; ++i) line->AddPoint(c.Home(0) + Vec3{0.2f * float(i), 0, 0});
        m.LineFeatureOnClickReleased();
        c.E().Frame();
        auto lines = c.Drawn("Line");
        EXPECT_EQ(lines.size(), k.kept ? 1u : 0u);
        EXPECT_EQ(c.H().GetPoolSize(), k.kept ? 1 : 0);
        EXPECT_EQ(m.currentLine.Get(), nullptr);
        if (k.kept) {
            const auto& v = c.Display(o).positions;
            ASSERT_EQ(v.size(), k.vertices);
            EXPECT_NEAR(v[1].x - v[0].x, GameManager::kDotOffset, 1e-6);
            EXPECT_EQ(o.GetComponent<Line>(), nullptr) << "a finished line keeps only its display";
        }
    }
}

// The points kept and the curve shown: close points dropped from the third on, and the display
// exactly the smoothed curve of what was kept, for a short stroke and one that doubles back.
TEST(DrawingLines, KeptPointsAndTheirSmoothedCurve) {
    const std::vector<std::vector<Vec3>> strokes{
        {{-0.5f, 0, 0}, {-0.1f, 0.3f, 0}, {0.3f, 0.1f, 0}},
        {{-0.6f, 0, 0}, {0, 0.1f, 0}, {0.6f, 0, 0}, {0.1f, -0.05f, 0}, {-0.5f, 0.02f, 0}, {0.2f, 0.4f, 0}}};
    for (const auto& stroke : strokes) {
        Page c;
        c.Tool("CrayonTool");
        GameManager& m = c.M();
        m.LineFeatureOnClickBegan();
        Line& line = *m.currentLine;
        Vec3 at = c.Home(0);
        std::vector<Vec3> kept;
        for (size_t i = 0; i < stroke.size(); ++i) {
            line.AddPoint(at + stroke[i]);
            kept.push_back(at + stroke[i]);
            // A point right by the last: kept only while the line has fewer than two.
            line.AddPoint(at + stroke[i] + Vec3{0.03f, 0, 0});
            if (i == 0) kept.push_back(at + stroke[i] + Vec3{0.03f, 0, 0});
        }
        EXPECT_EQ(line.points, kept);
        EXPECT_EQ(c.Display(line.Object()).positions,
                  StrokeSmoother::Smooth(kept, StrokeSmoother::kLineToolScale));
        // The plain smoothing of the whole list gives the same curve.
        BezierPath path;
        path.Interpolate(kept, StrokeSmoother::kLineToolScale);
        EXPECT_EQ(path.GetDrawingPoints2(), StrokeSmoother::Smooth(kept, StrokeSmoother::kLineToolScale));
    }
}

// A second finger stops the stroke where it is; it is not finished (no dot, no painting).
TEST(DrawingLines, ASecondFingerStopsTheLineWithoutEndingIt) {
    Page c;
    c.E().GetInput().SetMobile(true);
    c.Tool("CrayonTool");
    Vec3 a = c.Home(0);
    c.w.Down(a);
    c.E().Frame();
    c.w.Move(a + Vec3{0.3f, 0, 0});
    c.E().Frame();
    Line* line = c.M().currentLine.Get();
    ASSERT_NE(line, nullptr);
    int points = line->GetPointsCount();
    c.w.Down(a + Vec3{1, 1, 0}, 1);
    c.E().Frame();
    EXPECT_EQ(c.M().currentLine.Get(), nullptr);
    c.w.Move(a + Vec3{0.6f, 0, 0});
    c.E().Frame();
    EXPECT_EQ(line->GetPointsCount(), points);
    EXPECT_NE(line->Object().GetComponent<Line>(), nullptr) << "not ended";
    EXPECT_EQ(c.H().GetPoolSize(), 1);
}

// The release frame: ItsWork (the magnifier's and the pan's) before or after the manager ends
// the same stroke once, with the same result, a tap's dot included.
TEST(DrawingLines, ItsWorkOnTheReleaseFrameEndsTheLineOnce) {
    for (bool before : {true, false}) {
        for (int moves : {0, 3}) {
            SCOPED_TRACE(testing::Message() << (before ? "before" : "after") << ", " << moves);
            Page c;
            c.Tool("CrayonTool");
            Vec3 a = c.Home(0);
            c.w.Down(a);
            c.E().Frame();
            for (int i = 1; i <= moves; ++i) {
                c.w.Move(a + Vec3{0.1f * float(i), 0, 0});
                c.E().Frame();
            }
            c.w.Up(a);
            if (before) c.M().ItsWork();
            c.E().Frame();
            if (!before) c.M().ItsWork();
            c.E().Frame();
            auto lines = c.Drawn("Line");
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(c.H().GetPoolSize(), 1);
            EXPECT_EQ(c.H().Pool()[0].transform.Get(), lines[0]);
            EXPECT_EQ(c.Display(*lines[0]).positions.size() >= 2, true);
            EXPECT_EQ(lines[0]->GetComponent<Line>(), nullptr);
        }
    }
}

// A too-short line while the wand colours: its own entry goes, the wand's stay, and undo goes
// all the way back to a white page.
TEST(DrawingLines, ATooShortLineDuringAMagicFillLeavesTheHistoryWhole) {
    Page c;
    c.Tool("CrayonTool");
    c.Find("CrayonTool").Require<coloring::logic::Tool>().roundedEdges = false;
    GameManager& m = c.M();
    m.StartMagicFill();
    m.LineFeatureOnClickBegan();
    GameObject& line = m.currentLine->Object();
    c.Run(0.35);  // the wand's second part, after the line's entry
    m.currentLine->AddPoint(c.Home(0));
    m.LineFeatureOnClickReleased();
    c.Run(3);
    size_t parts = c.Parts().ChildCount();
    ASSERT_EQ(c.H().GetPoolSize(), int(parts));
    for (const Element& e : c.H().Pool()) {
        EXPECT_EQ(e.type, EType::Color);
        EXPECT_NE(e.transform.Get(), &line);
    }
    for (size_t i = 0; i < parts; ++i) c.Press("UndoButton");
    c.Run(2);
    EXPECT_EQ(c.H().GetPointer(), -1);
    for (size_t i = 0; i < parts; ++i) EXPECT_EQ(c.SlotSprite(i).color, Color::White());
    EXPECT_FALSE(c.ButtonOf("UndoButton").interactable);
}

// Drips of the paint brush: one every 0.15 s at most, sized from the seeded random source
// within their ranges, and still once settled, looking as they did.
TEST(DrawingDrips, OneEveryFifteenHundredthsSeededAndStillOnceSettled) {
    auto drips = [](Page& c) {
        c.Tool("PaintBrushTool");
        Vec3 a = c.Home(0);
        c.w.Down(a);
        c.E().Frame();
        for (int i = 0; i < 60; ++i) {  // a second, the finger still
            c.w.Move(a);
            c.E().Frame();
        }
        c.w.Up(a);
        c.E().Frame();
        std::vector<PaintLine*> out;
        for (GameObject* line : c.Drawn("Line"))
            for (GameObject* d : line->Children()) out.push_back(&d->Require<PaintLine>());
        return out;
    };
    Page a, b;
    auto one = drips(a), two = drips(b);
    EXPECT_GE(one.size(), 5u);
    EXPECT_LE(one.size(), 7u);
    ASSERT_EQ(one.size(), two.size());
    float width = a.Drawn("Line")[0]->Require<LineRenderer>().startWidth;
    for (size_t i = 0; i < one.size(); ++i) {
        PaintLine& d = *one[i];
        EXPECT_EQ(d.targetPoint, two[i]->targetPoint) << "seeded";
        EXPECT_EQ(d.targetWidth, two[i]->targetWidth);
        float drop = d.firstPoint.y - d.targetPoint.y;
        EXPECT_GE(drop, 0.2f);
        EXPECT_LE(drop, 1.3f);
        EXPECT_GE(d.startWidth, width * 0.2f - 1e-6f);
        EXPECT_LE(d.startWidth, width * 0.7f + 1e-6f);
        EXPECT_GE(d.targetWidth, width * 0.1f - 1e-6f);
        EXPECT_LE(d.targetWidth, width * 0.4f + 1e-6f);
    }
    a.Run(90);
    for (PaintLine* d : one) {
        EXPECT_FALSE(d->isLerping);
        EXPECT_FALSE(d->Enabled()) << "a settled drip costs no frame";
        const auto& p = d->GetLineRenderer()->positions;
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[1].x, d->targetPoint.x);
        EXPECT_EQ(p[1].y, d->targetPoint.y);
        EXPECT_EQ(d->GetLineRenderer()->endWidth, d->targetWidth);
    }
}

// Stamps and stickers: where the finger is, turned by whole degrees from -15 to 14 (seeded),
// stamps in the content's picture and colour, stickers at scale 50 and never tinted; each
// takes its place in the order above the fills before it.
TEST(DrawingStamps, StampsAndStickersTheirLookTurnAndOrder) {
    Page c;
    c.PickColour("Red");
    c.TapPart(0);
    int fill = c.SlotSprite(0).sortingOrder;
    c.Tool("StampTool");
    c.Press("StampHeart");
    c.E().Frame();
    std::set<int> turns;
    for (int i = 0; i < 40; ++i) c.Tap(c.Home(i % 5));
    auto stamps = c.Drawn("Stamp");
    ASSERT_EQ(stamps.size(), 40u);
    for (GameObject* s : stamps) {
        float z = s->LocalEulerAngles().z;
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, std::round(z), 1e-3) << "whole degrees";
        EXPECT_GE(std::round(z), -15);
        EXPECT_LE(std::round(z), 14);
        turns.insert(int(std::round(z)));
        auto& sprite = s->Require<SpriteRenderer>();
        EXPECT_EQ(sprite.sprite, "stamp-heart.png");
        EXPECT_EQ(sprite.color, c.Find("StampHeart").Require<ToolContent>().ContentColor());
        EXPECT_GT(sprite.sortingOrder, fill);
    }
    EXPECT_GT(turns.size(), 10u) << "turned at random";
    Vec3 at = stamps[0]->Position();
    EXPECT_NEAR(at.x, c.Home(0).x, 1e-3);
    EXPECT_NEAR(at.y, c.Home(0).y, 1e-3);
    // A fill after them covers them; a sticker after the fill lies above it.
    c.Tool("PaintingCanTool");
    c.PickColour("Blue");
    c.TapPart(1);
    int refill = c.SlotSprite(1).sortingOrder;
    EXPECT_GT(refill, stamps.back()->Require<SpriteRenderer>().sortingOrder);
    c.Tool("StickerTool");
    c.Press("StickerFish");
    c.E().Frame();
    c.Tap(c.Home(1));
    auto stickers = c.Drawn("Sticker");
    ASSERT_EQ(stickers.size(), 1u);
    auto& sticker = stickers[0]->Require<SpriteRenderer>();
    EXPECT_EQ(stickers[0]->LocalScale(), (Vec3{50, 50, 1}));
    EXPECT_EQ(sticker.sprite, "sticker-fish.png");
    EXPECT_EQ(sticker.color, Color::White());
    EXPECT_GT(sticker.sortingOrder, refill);
    EXPECT_EQ(c.H().GetPoolSize(), 1 + 40 + 1 + 1);
}

// A placed sticker held by the finger: it follows by the offset it was held at, only to
// places inside the bounds; while it is held no new sticker comes; on a zoomed page it still
// follows the finger.
TEST(DrawingStickers, DraggedInsideTheBoundsAndNoNewOneWhileHeld) {
    Page c;
    c.Tool("StickerTool");
    c.Tap({0, 0.2f, 0});
    auto stickers = c.Drawn("Sticker");
    ASSERT_EQ(stickers.size(), 1u);
    GameObject& s = *stickers[0];
    PaintDrag& drag = s.Require<PaintDrag>();
    struct Case {
        Vec3 held, to;  // the finger on the sticker (at the origin), and where it goes
        Vec3 want;
    };
    const Case cases[] = {
        {{}, {1.9f, 0, 0}, {1.9f, 0, 0}},    {{}, {1.95f, 0, 0}, {}},  {{}, {-1.56f, 0, 0}, {}},
        {{}, {-1.5f, 2.2f, 0}, {-1.5f, 2.2f, 0}}, {{}, {0, 2.26f, 0}, {}}, {{}, {0, -1.54f, 0}, {}},
        {{0.5f, 0.5f, 0}, {1.5f, 1.5f, 0}, {1, 1, 0}},  // by the offset it was held at
        {{0.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, {}},  // the sticker would pass the edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.to.x << ", " << k.to.y);
        s.SetPosition({0, 0, 0});
        PointerEvent e;
        e.world = k.held;
        drag.OnPointerDown(e);
        e.world = k.to;
        drag.OnPointerDrag(e);
        Vec3 want = k.want;
        EXPECT_NEAR(s.Position().x, want.x, 1e-5);
        EXPECT_NEAR(s.Position().y, want.y, 1e-5);
        drag.OnPointerUp(e);
    }
    // The real finger on a zoomed page: held, the sticker follows; no second one is placed.
    s.SetPosition({0, 0.2f, 0});
    Camera& page = *c.M().drawCamera;
    page.orthographicSize = 2.5f;
    auto screen = [&](Vec3 p) {
        Vec3 q = page.WorldToScreenPoint(p);
        return Vec2{q.x, q.y};
    };
    c.E().GetInput().TouchDown(0, screen({0, 0.2f, 0}));
    c.E().Frame();
    EXPECT_EQ(c.State()._StickerName, "Sticker");
    c.E().GetInput().TouchMove(0, screen({0.6f, 0.5f, 0}));
    c.E().Frame();
    c.E().GetInput().TouchUp(0, screen({0.6f, 0.5f, 0}));
    c.E().Frame();
    EXPECT_NEAR(s.Position().x, 0.6f, 1e-3);
    EXPECT_NEAR(s.Position().y, 0.5f, 1e-3);
    EXPECT_EQ(c.Drawn("Sticker").size(), 1u);
    EXPECT_EQ(c.State()._StickerName, "");
}

// The wand: a part every 0.3 s with a random colour, the next press's run only once the wand
// is free again; two runs may overlap; a run colours the picture it began on even when the
// child turns to another.
TEST(DrawingMagic, StepsApartOverlappingRunsAndAPictureChange) {
    Page c;
    size_t n = c.Parts().ChildCount();
    c.Tool("MagicWandTool");  // the first run starts with the pick
    EXPECT_EQ(c.H().GetPoolSize(), 1);
    c.Run(0.31);
    EXPECT_EQ(c.H().GetPoolSize(), 2);
    c.Tap(c.Home(0));  // a press while the wand is free: a second run
    EXPECT_FALSE(c.M()._IsMegic);
    c.Tap(c.Home(1));  // busy: nothing
    c.Run(3);
    EXPECT_EQ(c.H().GetPoolSize(), int(2 * n));
    EXPECT_TRUE(c.M()._IsMegic);
    for (size_t i = 0; i < n; ++i) EXPECT_NE(c.SlotSprite(i).color, Color::White());
    // A third run, and a picture change in the middle of it.
    History& first = c.H();
    c.Tap(c.Home(0));
    c.Run(0.31);
    c.Press("NextButton");
    c.Run(3);
    EXPECT_EQ(first.GetPoolSize(), int(3 * n)) << "all into the picture it began on";
    EXPECT_EQ(c.H().GetPoolSize(), 0) << "nothing into the new one";
}

// Finished strokes are painted into the page: consecutive ones share a picture, a fill between
// starts another; painted lines move to the lens layer; undo, redo and the trash paint again.
TEST(DrawingBaking, RunsFollowTheOrderAndRepaintOnUndoRedoAndTrash) {
    Page c;
    StrokeBaker& baker = c.M().CurrentContents()->Object().Require<StrokeBaker>();
    c.Tool("CrayonTool");
    c.PickColour("Red");
    Vec3 a = c.Home(0), b = c.Home(2);
    c.Stroke({a, a + Vec3{0.3f, 0, 0}, a + Vec3{0.6f, 0.1f, 0}});
    c.Stroke({b, b + Vec3{0, 0.3f, 0}, b + Vec3{0.2f, 0.6f, 0}});
    c.E().Frame();
    ASSERT_EQ(baker.RunCount(), 1u);
    EXPECT_EQ(baker.PaintedIn(0), 2u);
    for (GameObject* line : c.Drawn("Line")) EXPECT_EQ(line->Layer(), StrokeBaker::kLensLayer);
    c.Tool("PaintingCanTool");
    c.TapPart(1);
    c.Tool("CrayonTool");
    c.Stroke({a, a + Vec3{0, 0.4f, 0}, a + Vec3{0.3f, 0.5f, 0}});
    c.E().Frame();
    ASSERT_EQ(baker.RunCount(), 2u);
    auto& second = baker.RunObject(1)->Require<SpriteRenderer>();
    EXPECT_GT(second.sortingOrder, c.SlotSprite(1).sortingOrder) << "above the fill before it";
    EXPECT_LT(baker.RunObject(0)->Require<SpriteRenderer>().sortingOrder, c.SlotSprite(1).sortingOrder);
    // The page camera shows the pictures, not the lines, at its start size.
    Camera& page = *c.M().drawCamera;
    EXPECT_TRUE(page.Sees(StrokeBaker::kBakedLayer));
    EXPECT_FALSE(page.Sees(StrokeBaker::kLensLayer));
    // The texel under the first stroke's start, painted red; gone with an undo, back with redo.
    auto texel = [&](size_t run) {
        auto& sprite = baker.RunObject(run)->Require<SpriteRenderer>();
        Vec3 p = page.WorldToScreenPoint(a + Vec3{0.3f, 0, 0});
        const auto& s = *sprite.runtimeSprite;
        Vec3 centre = page.WorldToScreenPoint(baker.RunObject(run)->Position());
        int x = int(std::floor(p.x - (centre.x - s.rect.width / 2.0f)));
        int y = int(std::floor(p.y - (centre.y - s.rect.height / 2.0f)));
        return s.texture->GetPixel(x, y);
    };
    EXPECT_GT(texel(0).a, 200);
    EXPECT_GT(texel(0).r, 200);
    c.Press("UndoButton");  // the third stroke
    c.Press("UndoButton");  // the fill
    c.Press("UndoButton");  // the second stroke
    c.Press("UndoButton");  // the first
    c.E().Frame();
    EXPECT_EQ(texel(0).a, 0);
    c.Press("RedoButton");
    c.E().Frame();
    EXPECT_GT(texel(0).a, 200);
    // Drawing after the undos drops the undone strokes for good; the run paints again.
    c.Stroke({b, b + Vec3{0.3f, 0, 0}, b + Vec3{0.6f, 0, 0}});
    c.E().Frame();
    EXPECT_EQ(baker.RunCount(), 1u) << "the second run's stroke is gone, so is its picture's use";
    c.Press("TrashButton");
    c.E().Frame();
    c.Press("YesButton");
    c.E().Frame();
    c.E().Frame();
    EXPECT_EQ(baker.RunCount(), 0u);
}

// What the child sees of the painted page, in the software renderer's pixels: the page camera
// with the painted pictures against the same camera drawing the lines themselves, through
// strokes of two colours, a fill between them, a pattern pen over it, undo, redo and the trash.
// The two rasterisers may part only on a line's edge.
TEST(DrawingBaking, ThePaintedPageLooksAsItsLines) {
    Page c;
    auto screen = sdl::HeadlessScreen::Create({1280, 720}, GameContentDir(), nullptr);
    ASSERT_TRUE(screen);
    Camera& page = *c.M().drawCamera;
    const uint32_t baked = 1u << StrokeBaker::kBakedLayer, lens = 1u << StrokeBaker::kLensLayer;
    auto frame = [&](uint32_t show, uint32_t hide) {
        uint32_t mask = page.cullingMask;
        page.cullingMask = (mask | show) & ~hide;
        screen->GetRenderer().Draw(c.E());
        page.cullingMask = mask;
        PngImage img;
        EXPECT_TRUE(screen->GetRenderer().ReadPixels(img, nullptr));
        return img;
    };
    auto compare = [&](const char* when, bool strokesShown) {
        SCOPED_TRACE(when);
        c.E().Frame();
        PngImage painted = frame(baked, lens), lines = frame(lens, baked), none = frame(0, baked | lens);
        ASSERT_EQ(painted.rgba.size(), lines.rgba.size());
        auto far = [](const PngImage& a, const PngImage& b, int x, int y, int bx, int by) {
            const uint8_t* p = &a.rgba[(size_t(y) * a.width + size_t(x)) * 4];
            const uint8_t* q = &b.rgba[(size_t(by) * b.width + size_t(bx)) * 4];
            return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])}) > 24;
        };
        int lit = 0, off = 0;
        for (int y = 1; y < 719; ++y)
            for (int x = 1; x < 1279; ++x) {
                if (far(lines, none, x, y, x, y)) ++lit;
                if (!far(painted, lines, x, y, x, y)) continue;
                bool edge = far(lines, lines, x, y, x - 1, y) || far(lines, lines, x, y, x + 1, y) ||
                            far(lines, lines, x, y, x, y - 1) || far(lines, lines, x, y, x, y + 1);
                if (!edge) ++off;
            }
        if (strokesShown)
            EXPECT_GT(lit, 500);
        else
            EXPECT_EQ(lit, 0);
        EXPECT_LE(off, lit / 500) << off << " of " << lit << " differ inside the strokes";
    };
    // The face's fill covers the red stroke and the pattern goes over the fill; the blue one
    // on the ear stays in sight.
    Vec3 a = c.Home(0), b = c.Home(4);
    c.Tool("CrayonTool");
    c.PickColour("Red");
    c.Stroke({a, a + Vec3{0.3f, 0, 0}, a + Vec3{0.6f, 0.1f, 0}, a + Vec3{0.9f, -0.2f, 0}});
    c.PickColour("Blue");
    c.Stroke({b + Vec3{-0.3f, -0.3f, 0}, b, b + Vec3{0.2f, 0.3f, 0}});
    c.Tool("PaintingCanTool");
    c.TapPart(0);
    c.Tool("PatternPenTool");
    c.PickColour("PatternStars");
    c.Stroke({a + Vec3{0, 0.2f, 0}, a + Vec3{0.4f, 0.3f, 0}, a + Vec3{0.8f, 0.2f, 0}});
    c.Run(1);  // drips settle, every stroke painted
    compare("strokes, a fill between them, a pattern over it", true);
    c.Press("UndoButton");
    c.Press("UndoButton");
    compare("the pattern and the fill undone", true);
    c.Press("RedoButton");
    compare("the fill back", true);
    c.Press("TrashButton");
    c.E().Frame();
    c.Press("YesButton");
    c.E().Frame();
    compare("the trash", false);
}

}  // namespace
}  // namespace lullwick::test

namespace lullwick::test {
namespace {

// The page's hand: it shows as the tools come, goes while the child draws, and comes back with
// its line after a while without drawing.
TEST(DrawingHint, TheHandAsksAgainAfterAWhileWithoutDrawing) {
    Page c;
    GameObject& hand = *c.M().Object().FindChild("DrawHand");
    EXPECT_TRUE(hand.ActiveSelf());
    c.Tool("StampTool");
    c.Tap(c.Home(0));
    EXPECT_FALSE(hand.ActiveSelf());
    c.Run(GameManager::kHintRepeat - 2);
    c.Tap(c.Home(1));  // still drawing: the wait starts again
    c.Run(GameManager::kHintRepeat - 2);
    EXPECT_FALSE(hand.ActiveSelf());
    // The helper's wait is counted from its last look: the hand comes within two waits.
    double waited = 0;
    while (!hand.ActiveSelf() && waited < GameManager::kHintRepeat * 2) {
        c.Run(0.1);
        waited += 0.1;
    }
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(c.Find("draw on the picture").Require<AudioSource>().IsPlaying()) << "and says it";
}

}  // namespace
}  // namespace lullwick::test
