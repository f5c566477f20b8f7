#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/SpriteButton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals the pointer events it hears as "<object>:<event>".
class PointerLog : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "PointerLog";
    explicit PointerLog(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("beginDrag"); }
    void OnEndDrag(const PointerEvent&) override { Note("endDrag"); }

  private:
    void Note(const char* e) { out_->push_back(Object().Name() + ":" + e); }
    std::vector<std::string>* out_;
};

GameObject& Box(Engine& engine, const char* name, Vec2 at, Vec2 size = {2, 2}, int order = 0) {
    GameObject& o = engine.CreateObject(name);
    o.SetPosition({at.x, at.y, 0});
    o.AddComponent<BoxCollider2D>().size = size;
    o.AddComponent<SpriteRenderer>().sortingOrder = order;
    return o;
}

// Screen point of a world point through the default camera (size 5, 1280 x 720).
Vec2 Screen(Engine& engine, Vec2 world) {
    Vec3 s = Camera::WorldToScreen(engine, {world.x, world.y, 0});
    return {s.x, s.y};
}

TEST(PointQuery, TopmostBySortingOrderThenHierarchy) {
    Engine engine;
    GameObject& low = Box(engine, "Low", {0, 0}, {2, 2}, 0);
    GameObject& high = Box(engine, "High", {0.5f, 0}, {2, 2}, 5);
    Physics2D& physics = engine.Physics();
    EXPECT_EQ(&physics.OverlapPoint({0.2f, 0})->Object(), &high);
    EXPECT_EQ(&physics.OverlapPoint({-0.8f, 0})->Object(), &low);
    auto all = physics.OverlapPointAll({0.2f, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[1]->Object(), &low);

    // Equal keys: later in the hierarchy is on top, a child above its parent.
    high.GetComponent<SpriteRenderer>()->sortingOrder = 0;
    engine.Frame();
    EXPECT_EQ(&physics.OverlapPoint({0.2f, 0})->Object(), &high);
    GameObject& child = Box(engine, "Child", {0, 0});
    child.SetParent(&low);
    GameObject& last = Box(engine, "Last", {5, 5});
    child.SetSiblingIndex(0);
    engine.Frame();
    EXPECT_EQ(&physics.OverlapPoint({0.2f, 0})->Object(), &high);
    high.SetActive(false);
    EXPECT_EQ(&physics.OverlapPoint({0.2f, 0})->Object(), &child);
    (void)last;
}

TEST(PointQuery, FootprintsFollowTheTransformAndDisabledOnesAreNeverHit) {
    Engine engine;
    GameObject& box = Box(engine, "Box", {0, 0}, {2, 1});
    Physics2D& physics = engine.Physics();
    box.SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 2 tall
    engine.Frame();
    EXPECT_NE(physics.OverlapPoint({0, 0.9f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.9f, 0}), nullptr);
    box.SetLocalScale({0, 0, 1});  // legal, and hits nothing
    engine.Frame();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    box.SetLocalScale({1, 1, 1});
    box.GetComponent<BoxCollider2D>()->SetEnabled(false);
    engine.Frame();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);

    // A U shape: the notch between its arms is outside it.
    GameObject& u = engine.CreateObject("U");
    u.SetPosition({10, 0, 0});
    u.AddComponent<PolygonCollider2D>().points = {
        {-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
    engine.Frame();
    EXPECT_NE(physics.OverlapPoint({10.75f, 0.5f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({10, 0.5f}), nullptr);
    EXPECT_NE(physics.OverlapPoint({10, -0.75f}), nullptr);

    // A circle grows with the larger scale; a destroyed collider leaves the world.
    GameObject& ball = engine.CreateObject("Ball");
    ball.SetPosition({-10, 0, 0});
    ball.SetLocalScale({1, 3, 1});
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    engine.Frame();
    EXPECT_NE(physics.OverlapPoint({-10, 1.4f}), nullptr);
    EXPECT_NE(physics.OverlapPoint({-11.4f, 0}), nullptr);
    engine.Destroy(ball);
    engine.Frame();
    EXPECT_EQ(physics.OverlapPoint({-10, 0}), nullptr);
}

TEST(ScreenAndWorld, ThroughTheMainANamedOrTheDefaultCamera) {
    Engine engine;
    // No camera: one of size 5 at the origin sees x -8.89..8.89, y -5..5.
    Vec3 corner = Camera::ScreenToWorld(engine, {0, 0, 10});
    EXPECT_NEAR(corner.x, -8.8889f, 1e-3);
    EXPECT_NEAR(corner.y, -5, 1e-5);
    EXPECT_NEAR(corner.z, 0, 1e-5);  // 10 in front of the camera at z -10
    GameObject& cam = engine.CreateObject("Zoom");
    cam.SetPosition({2, 1, -10});
    cam.AddComponent<Camera>().orthographicSize = 2.5f;
    EXPECT_EQ(Camera::Main(engine), cam.GetComponent<Camera>());
    EXPECT_EQ(Camera::Named(engine, "Zoom"), cam.GetComponent<Camera>());
    EXPECT_EQ(Camera::Named(engine, "Other"), nullptr);
    Vec3 centre = Camera::ScreenToWorld(engine, {640, 360, 0});
    EXPECT_NEAR(centre.x, 2, 1e-5);
    EXPECT_NEAR(centre.y, 1, 1e-5);
    Vec3 top = Camera::ScreenToWorld(engine, {640, 720, 0});
    EXPECT_NEAR(top.y, 3.5f, 1e-5);
    Vec3 back = Camera::WorldToScreen(engine, top);
    EXPECT_NEAR(back.x, 640, 1e-3);
    EXPECT_NEAR(back.y, 720, 1e-3);
    GameObject& main = engine.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), main.GetComponent<Camera>());  // the tag wins
}

TEST(RayQuery, FirstHitAlongTheRayAndOriginsInside) {
    Engine engine;
    Box(engine, "Near", {3, 0});
    Box(engine, "Far", {6, 0});
    GameObject& ball = engine.CreateObject("Ball");
    ball.SetPosition({0, 5, 0});
    ball.AddComponent<CircleCollider2D>().radius = 1;
    Physics2D& physics = engine.Physics();
    auto hit = physics.Raycast({0, 0}, {2, 0}, 20);  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Near");
    EXPECT_NEAR(hit->distance, 2, 1e-5);
    EXPECT_NEAR(hit->point.x, 2, 1e-5);
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 1.5f));  // too short
    auto inside = physics.Raycast({3, 0}, {1, 0}, 5);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->Object().Name(), "Near");
    EXPECT_FLOAT_EQ(inside->distance, 0);
    auto up = physics.Raycast({0, 0}, {0, 1}, 10);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->collider->Object().Name(), "Ball");
    EXPECT_NEAR(up->distance, 4, 1e-5);
    engine.Find("Near")->SetActive(false);
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 20)->collider->Object().Name(), "Far");
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 20));
}

class Pointer : public ::testing::Test {
  protected:
    Pointer() {
        RegisterTestTypes();
        Box(engine, "Soap", {-4, 0}).AddComponent<PointerLog>(&log);
        Box(engine, "Baby", {4, 0}).AddComponent<PointerLog>(&log);
        engine.Frame();
    }
    Input& input() { return engine.GetInput(); }
    Vec2 At(Vec2 world) { return Screen(engine, world); }
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(Pointer, DragAndUpFollowThePressedObjectWherever) {
    input().TouchDown(0, At({-4, 0}));
    engine.Frame();
    input().TouchMove(0, At({4, 0}));  // over the baby now
    engine.Frame();
    engine.Frame();  // held still: still a drag
    input().TouchUp(0, At({4, 0}));
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Soap:down", "Soap:drag", "Soap:drag", "Soap:up"));
}

// A click quicker than a frame still lands in one frame and lifts in the next.
TEST_F(Pointer, ALiftQueuedWithItsLandingWaitsAFrame) {
    input().TouchDown(0, At({-4, 0}));
    input().TouchUp(0, At({-4, 0}));
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_THAT(log, ElementsAre("Soap:down", "Soap:up"));

    input().KeyChange(Key::Back, true);
    input().KeyChange(Key::Back, false);
    engine.Frame();
    EXPECT_TRUE(input().BackPressed());
    engine.Frame();
    EXPECT_FALSE(input().GetKey(Key::Back));
}

TEST_F(Pointer, ASecondFingerPicksUpNothing) {
    input().TouchDown(0, At({10, 4}));  // on nothing
    engine.Frame();
    input().TouchDown(1, At({-4, 0}));
    engine.Frame();
    EXPECT_EQ(input().TouchCount(), 2);
    input().TouchUp(0, At({10, 4}));
    input().TouchUp(1, At({-4, 0}));
    engine.Frame();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Pointer, ARemovedBehaviourGetsNoUpAndANewOneNoStrayEvents) {
    input().TouchDown(0, At({-4, 0}));
    engine.Frame();
    GameObject* soap = engine.Find("Soap");
    soap->RemoveComponent<PointerLog>();
    std::vector<std::string> late;
    soap->AddComponent<PointerLog>(&late);
    engine.Frame();
    input().TouchUp(0, At({-4, 0}));
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Soap:down"));
    EXPECT_THAT(late, IsEmpty());
}

TEST_F(Pointer, TouchPhasesAndTheLastPointerPosition) {
    Vec2 p = At({0, 3});
    input().TouchDown(0, p);
    engine.Frame();
    ASSERT_EQ(input().TouchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    input().TouchMove(0, {p.x + 10, p.y});
    engine.Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input().GetTouch(0).deltaPosition.x, 10);
    input().TouchUp(0, {p.x + 10, p.y});
    engine.Frame();
    ASSERT_EQ(input().TouchCount(), 1);  // listed in the frame it ended
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    engine.Frame();
    EXPECT_EQ(input().TouchCount(), 0);
    EXPECT_FLOAT_EQ(input().PointerPosition().x, p.x + 10);
    EXPECT_THROW(input().GetTouch(0), std::out_of_range);

    input().KeyChange(Key::Back, true);
    engine.Frame();
    EXPECT_TRUE(input().BackPressed());
    engine.Frame();
    EXPECT_FALSE(input().BackPressed());
}

// UI sits above the world: a tap on a button over a collider clicks the button only, and a
// button clicks only when the finger lifts over it. UI hears the finger come and go.
TEST_F(Pointer, AButtonAboveAColliderTakesTheTap) {
    GameObject& counter = engine.CreateObject("Counter");
    Probe& probe = counter.AddComponent<Probe>();
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = engine.CreateObject("Button", &canvas);
    button.SetLocalPosition({-4 * 72, 0, 0});  // over the soap: 72 reference pixels a unit
    button.AddComponent<RectTransform>().sizeDelta = {100, 100};
    button.AddComponent<Image>();
    button.AddComponent<Button>().AddListener(Binding::To(probe, "Bump"));
    button.AddComponent<PointerLog>(&log);
    engine.Frame();

    input().TouchDown(0, At({-4, 0}));
    engine.Frame();
    input().TouchUp(0, At({-4, 0}));
    engine.Frame();
    EXPECT_EQ(probe.count, 1);
    EXPECT_THAT(log, ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click",
                                 "Button:exit"));
    EXPECT_TRUE(engine.GetInput().IsPointerOverUi());

    log.clear();
    input().TouchDown(0, At({-4, 0}));
    engine.Frame();
    input().TouchMove(0, At({4, 0}));
    engine.Frame();
    input().TouchUp(0, At({4, 0}));
    engine.Frame();
    EXPECT_EQ(probe.count, 1);  // lifted away: no click
    EXPECT_THAT(log, ElementsAre("Button:enter", "Button:down", "Button:exit", "Button:beginDrag",
                                 "Button:drag", "Button:up", "Button:endDrag"));

    button.GetComponent<Button>()->interactable = false;
    input().TouchDown(0, At({-4, 0}));
    engine.Frame();
    input().TouchUp(0, At({-4, 0}));
    engine.Frame();
    EXPECT_EQ(probe.count, 1);
}

class Presses : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "Presses";
    static void Describe(TypeBuilder<Presses>& t) { t.Op("Count", &Presses::Count); }
    void Count() { ++count; }
    int count = 0;
};

TEST_F(Pointer, ASpriteButtonCallsOnAReleaseOverItselfWhileSwitchedOn) {
    TypeRegistry::Global().Register<Presses>();
    GameObject& gear = Box(engine, "Gear", {0, 3});
    auto& presses = gear.AddComponent<Presses>();
    auto& button = gear.AddComponent<SpriteButton>();
    button.onClick.push_back(Binding::To(presses, "Count"));
    engine.Frame();
    auto tap = [&](Vec2 down, Vec2 up) {
        input().TouchDown(0, At(down));
        engine.Frame();
        input().TouchMove(0, At(up));
        engine.Frame();
        input().TouchUp(0, At(up));
        engine.Frame();
    };
    tap({0, 3}, {0.5f, 3});
    EXPECT_EQ(presses.count, 1);
    tap({0, 3}, {4, 0});  // slid off before lifting
    tap({4, 0}, {0, 3});  // pressed elsewhere
    EXPECT_EQ(presses.count, 1);
    button.SetEnabled(false);
    tap({0, 3}, {0, 3});
    EXPECT_EQ(presses.count, 1);
}


// Picture parts: a ring (a hole in the middle) and two islands, given as outlines.
TEST(PointQuery, OutlinesByTheEvenOddRuleWithHolesAndIslands) {
    Engine engine;
    GameObject& ring = engine.CreateObject("Ring");
    ring.AddComponent<PolygonCollider2D>().paths = {
        {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    GameObject& islands = engine.CreateObject("Islands");
    islands.SetPosition({10, 0, 0});
    auto& two = islands.AddComponent<PolygonCollider2D>();
    two.points = {{-50, -50}, {50, -50}, {50, 50}};  // ignored once paths are given
    two.paths = {{{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}}, {{2, -1}, {4, -1}, {4, 1}, {2, 1}}};
    engine.Frame();
    Physics2D& physics = engine.Physics();
    struct PointCase {
        Vec2 at;
        const char* hit;  // "" for nothing
    } points[] = {
        {{1.5f, 0}, "Ring"},      {{0, 0}, ""},  // the hole is not hit
        {{0, -1.5f}, "Ring"},     {{2.5f, 0}, ""},
        {{8, 0}, "Islands"},      {{13, 0}, "Islands"},
        {{10, 0}, ""},  // between the islands
        {{10, 30}, ""},  // inside the ignored points
    };
    for (const PointCase& c : points) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        Collider2D* hit = physics.OverlapPoint(c.at);
        EXPECT_EQ(hit ? hit->Object().Name() : "", c.hit);
    }
    struct RayCase {
        Vec2 origin, direction;
        const char* hit;
        float distance;
    } rays[] = {
        {{0, 0}, {1, 0}, "Ring", 1},          // from the hole to its edge
        {{1.5f, 0}, {1, 0}, "Ring", 0},       // from inside the ring itself
        {{-5, 0}, {1, 0}, "Ring", 3},         // from outside to the outer edge
        {{10.5f, 0}, {1, 0}, "Islands", 1.5f},  // from the gap: the nearer island
        {{9.5f, 0}, {-1, 0}, "Islands", 0.5f},
        {{10, 0}, {0, 1}, "", 0},             // up through the gap: nothing
    };
    for (const RayCase& c : rays) {
        SCOPED_TRACE(testing::Message() << c.origin.x << ", " << c.origin.y);
        auto hit = physics.Raycast(c.origin, c.direction, 4);
        EXPECT_EQ(hit ? hit->collider->Object().Name() : "", c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-5);
        }
    }
    // The bounds are the union of the outlines.
    Collider2D::Shape shape = two.WorldShape();
    EXPECT_EQ(shape.min, (Vec2{7, -1}));
    EXPECT_EQ(shape.max, (Vec2{14, 1}));
    // A small box inside the hole meets nothing; one across the gap meets the islands.
    GameObject& inHole = Box(engine, "InHole", {0, 0}, {1, 1});
    GameObject& across = Box(engine, "Across", {10, 0}, {6, 0.5f});
    Collider2D::Shape hole = inHole.GetComponent<BoxCollider2D>()->WorldShape();
    Collider2D::Shape bar = across.GetComponent<BoxCollider2D>()->WorldShape();
    EXPECT_FALSE(Collider2D::Overlap(ring.GetComponent<PolygonCollider2D>()->WorldShape(), hole));
    EXPECT_TRUE(Collider2D::Overlap(shape, bar));
}

// Journals pointer events with the world position they carry: "<object>:<event>@x,y".
class WorldLog : public Behaviour {
  public:
    static constexpr std::string_view kTypeName = "WorldLog";
    explicit WorldLog(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

  private:
    void Note(const char* what, const PointerEvent& e) {
        out_->push_back(fmt::format("{}:{}@{:.2f},{:.2f}", Object().Name(), what, e.world.x,
                                    e.world.y));
    }
    std::vector<std::string>* out_;
};

// A main camera of size 5 draws layer 0; a zoomed one of size 2.5 at (1, 1), drawn after it,
// draws layer 8. Points are given where the main camera would show them.
class TwoCameras : public ::testing::Test {
  protected:
    TwoCameras() {
        GameObject& main = engine.CreateObject("Main Camera");
        main.SetTag("MainCamera");
        main.SetPosition({0, 0, -10});
        main.AddComponent<Camera>().cullingMask = 1 << 0;
        GameObject& zoom = engine.CreateObject("Zoom");
        zoom.SetPosition({1, 1, -10});
        Camera& z = zoom.AddComponent<Camera>();
        z.orthographicSize = 2.5f;
        z.depth = 1;
        z.cullingMask = 1 << 8;
        Layered("Page", {-3, 0}, {2, 2}, 0);
        Layered("Sticker", {1.5f, 0.5f}, {1, 1}, 8);  // the zoom shows it where main has (1, -1)
        Layered("Ghost", {5, 3}, {2, 2}, 9);           // no camera draws layer 9
        engine.Frame();
    }
    void Layered(const char* name, Vec2 at, Vec2 size, int layer) {
        GameObject& o = Box(engine, name, at, size);
        o.SetLayer(layer);
        o.AddComponent<WorldLog>(&log);
    }
    Vec2 At(Vec2 mainWorld) {
        Vec3 s = Camera::Named(engine, "Main Camera")->WorldToScreenPoint({mainWorld.x, mainWorld.y, 0});
        return {s.x, s.y};
    }
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(TwoCameras, APressGoesThroughTheCameraThatShowsTheCollider) {
    struct Case {
        Vec2 down, to;
        std::vector<std::string> heard;
    } cases[] = {
        // Seen through the zoom: its world positions, for down, drag and up.
        {{1, -1}, {1, -0.5f}, {"Sticker:down@1.50,0.50", "Sticker:drag@1.50,0.75",
                                "Sticker:up@1.50,0.75"}},
        // The zoom shows nothing of its layers there: the main camera's page.
        {{-3, 0}, {-2.5f, 0}, {"Page:down@-3.00,0.00", "Page:drag@-2.50,0.00",
                                "Page:up@-2.50,0.00"}},
        // Where the main camera would put the sticker, and on a layer no camera draws.
        {{1.5f, 0.5f}, {1.5f, 0.5f}, {}},
        {{5, 3}, {5, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << ", " << c.down.y);
        log.clear();
        engine.GetInput().TouchDown(0, At(c.down));
        engine.Frame();
        engine.GetInput().TouchMove(0, At(c.to));
        engine.Frame();
        engine.GetInput().TouchUp(0, At(c.to));
        engine.Frame();
        EXPECT_EQ(log, c.heard);
    }
    // One camera: the point query alone decides, as before.
    engine.Find("Zoom")->SetActive(false);
    engine.Find("Main Camera")->GetComponent<Camera>()->cullingMask = -1;
    log.clear();
    engine.GetInput().TouchDown(0, At({1.5f, 0.5f}));
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Sticker:down@1.50,0.50"));
}

// A see-through drawing area over stickers: both hear the press, only the area clicks.
TEST_F(TwoCameras, AnAreaThatLetsPressesThroughSharesThemWithTheWorldUnderIt) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& area = engine.CreateObject("Area", &canvas);
    area.AddComponent<RectTransform>().sizeDelta = {1280, 720};
    area.AddComponent<Image>().color = {1, 1, 1, 0};
    area.AddComponent<EventTrigger>().passThrough = true;
    area.AddComponent<WorldLog>(&log);
    engine.Frame();
    engine.GetInput().TouchDown(0, At({1, -1}));
    engine.Frame();
    engine.GetInput().TouchMove(0, At({1, -0.5f}));
    engine.Frame();
    engine.GetInput().TouchUp(0, At({1, -0.5f}));
    engine.Frame();
    // UI positions go through the main camera; the sticker's through the zoom.
    EXPECT_THAT(log, ElementsAre("Area:down@1.00,-1.00", "Sticker:down@1.50,0.50",
                                 "Area:drag@1.00,-0.50", "Sticker:drag@1.50,0.75",
                                 "Area:up@1.00,-0.50", "Sticker:up@1.50,0.75",
                                 "Area:click@1.00,-0.50"));
    EXPECT_TRUE(engine.GetInput().IsPointerOverUi());

    // Without the flag the area takes the press alone.
    area.GetComponent<EventTrigger>()->passThrough = false;
    log.clear();
    engine.GetInput().TouchDown(0, At({1, -1}));
    engine.Frame();
    engine.GetInput().TouchUp(0, At({1, -1}));
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Area:down@1.00,-1.00", "Area:up@1.00,-1.00",
                                 "Area:click@1.00,-1.00"));
}

// With the mouse, UI enter and exit follow it without a press; a touch comes and goes with
// its press.
TEST_F(Pointer, TheMouseEntersAndLeavesWithoutAPress) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& pad = engine.CreateObject("Pad", &canvas);
    pad.AddComponent<RectTransform>().sizeDelta = {200, 200};
    pad.AddComponent<Image>();
    pad.AddComponent<EventTrigger>();
    pad.AddComponent<PointerLog>(&log);
    engine.Frame();
    Vec2 on{640, 360}, off{100, 100};
    input().MouseMove(off);
    engine.Frame();
    input().MouseMove(on);
    engine.Frame();
    EXPECT_EQ(input().MousePosition(), on);
    input().MouseMove(off);
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Pad:enter", "Pad:exit"));
    EXPECT_EQ(input().MousePosition(), off);

    // A right-button drag (a pan) keeps the mouse moving and presses nothing.
    log.clear();
    input().MouseButton(1, true);
    input().MouseMove({300, 300});
    engine.Frame();
    EXPECT_EQ(input().MousePosition(), (Vec2{300, 300}));
    input().MouseButton(1, false);

    // A click: entered before the press, still entered after the lift while the mouse is there.
    input().MouseMove(on);
    engine.Frame();
    input().TouchDown(0, on);
    engine.Frame();
    input().TouchUp(0, on);
    engine.Frame();
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Pad:enter", "Pad:down", "Pad:up", "Pad:click"));
    EXPECT_EQ(input().MousePosition(), on);

    // On a phone the finger leaves with its lift.
    log.clear();
    input().SetMobile(true);
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Pad:exit"));
    log.clear();
    input().TouchDown(0, on);
    engine.Frame();
    input().TouchUp(0, on);
    engine.Frame();
    EXPECT_THAT(log, ElementsAre("Pad:enter", "Pad:down", "Pad:up", "Pad:click", "Pad:exit"));
    EXPECT_EQ(input().MousePosition(), on);
}

}  // namespace
}  // namespace lullwick::test
