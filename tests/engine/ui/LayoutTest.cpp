// Grid layouts and the horizontal scroll view of an album.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/ContentFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"

namespace lullwick::test {
namespace {

// A screen canvas (1280 x 720: one reference pixel a screen pixel) with a rectangle.
struct Page {
    Page() {
        RegisterTestTypes();
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        root = &engine.CreateObject("Page", &canvas);
        root->AddComponent<RectTransform>().sizeDelta = {800, 600};
    }
    GameObject& Cell(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent ? parent : root);
        o.AddComponent<RectTransform>();
        return o;
    }
    // The upper left corner of a rectangle, from the page's upper left corner, y down.
    Vec2 Corner(const GameObject& o) const {
        ScreenRect page = root->GetComponent<RectTransform>()->Rect();
        ScreenRect r = o.GetComponent<RectTransform>()->Rect();
        return {r.min.x - page.min.x, page.max.y - r.max.y};
    }
    Engine engine;
    GameObject* root;
};

TEST(GridLayout, PlacesActiveChildrenInCellsFromTheUpperLeft) {
    Page p;
    auto& grid = p.root->AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    grid.padding = {5, 0, 7, 0};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 12; ++i) cells.push_back(&p.Cell("T" + std::to_string(i)));
    cells[4]->SetActive(false);  // leaves no hole
    p.engine.Frame();
    auto expectAt = [&](GameObject* o, int column, int row) {
        SCOPED_TRACE(o->Name());
        Vec2 c = p.Corner(*o);
        EXPECT_NEAR(c.x, 5 + column * 110, 1e-3);
        EXPECT_NEAR(c.y, 7 + row * 100, 1e-3);
        ScreenRect r = o->GetComponent<RectTransform>()->Rect();
        EXPECT_NEAR(r.max.x - r.min.x, 100, 1e-3);
        EXPECT_NEAR(r.max.y - r.min.y, 80, 1e-3);
    };
    expectAt(cells[0], 0, 0);
    expectAt(cells[2], 2, 0);
    expectAt(cells[3], 0, 1);
    expectAt(cells[5], 1, 1);
    expectAt(cells[11], 1, 3);

    // A child coming back is laid out in the frame it came; a field change too.
    cells[4]->SetActive(true);
    p.engine.Frame();
    expectAt(cells[4], 1, 1);
    expectAt(cells[11], 2, 3);
    grid.constraintCount = 4;
    p.engine.Frame();
    expectAt(cells[11], 3, 2);

    // Switched off, it leaves positions alone.
    grid.SetEnabled(false);
    cells[0]->SetLocalPosition({0, 0, 0});
    cells[1]->SetActive(false);
    p.engine.Frame();
    EXPECT_EQ(cells[0]->LocalPosition(), (Vec3{0, 0, 0}));
    expectAt(cells[2], 2, 0);
}

TEST(GridLayout, AFixedRowOfOneAndAFlexibleWidth) {
    Page p;
    auto& row = p.root->AddComponent<GridLayoutGroup>();
    row.cellSize = {200, 600};
    row.constraint = GridConstraint::FixedRowCount;
    row.constraintCount = 1;
    std::vector<GameObject*> pages;
    for (int i = 0; i < 5; ++i) pages.push_back(&p.Cell("P" + std::to_string(i)));
    p.engine.Frame();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Corner(*pages[size_t(i)]), (Vec2{200.0f * i, 0}));

    // Flexible: as many columns as fit the 800 wide page, here 3 of 250 with 20 between.
    row.constraint = GridConstraint::Flexible;
    row.cellSize = {250, 100};
    row.spacing = {20, 0};
    p.engine.Frame();
    EXPECT_EQ(p.Corner(*pages[3]), (Vec2{0, 100}));
    // Its own size changing lays it out again: 1100 wide fits 4.
    p.root->GetComponent<RectTransform>()->sizeDelta = {1100, 600};
    p.engine.Frame();
    EXPECT_EQ(p.Corner(*pages[3]), (Vec2{810, 0}));
}

// An album: a view with a row of pages and a button on the first.
struct Album : Page {
    Album() {
        content = &Cell("Pages");
        content->GetComponent<RectTransform>()->sizeDelta = {2400, 600};
        button = &Cell("Thumb", content);
        button->SetLocalPosition({-200, 0, 0});
        button->GetComponent<RectTransform>()->sizeDelta = {200, 200};
        button->AddComponent<Image>();
        button->AddComponent<Button>().AddListener(Binding::To(probe(), "Bump"));
        root->AddComponent<Image>();
        view = &root->AddComponent<ScrollRect>();
        view->content = content->GetComponent<RectTransform>()->RefAs<RectTransform>();
        began = &root->AddComponent<Probe>();
        auto& trigger = root->AddComponent<EventTrigger>();
        trigger.onBeginDrag.push_back(Binding::To(*began, "Bump"));
        trigger.onEndDrag.push_back(Binding::To(*began, "Bump"));
        engine.Frame();
    }
    Probe& probe() {
        if (clicks == nullptr) clicks = &engine.CreateObject("Clicks").AddComponent<Probe>();
        return *clicks;
    }
    Vec2 ButtonAt() const { return button->GetComponent<RectTransform>()->Rect().Center(); }
    // A straight swipe of `dx` screen pixels at one step a frame over `frames` frames; the
    // content's place before the lift (after it, it glides on).
    float Swipe(Vec2 from, float dx, int frames) {
        Input& input = engine.GetInput();
        input.TouchDown(0, from);
        engine.Frame();
        for (int i = 1; i <= frames; ++i) {
            input.TouchMove(0, {from.x + dx * float(i) / float(frames), from.y});
            engine.Frame();
        }
        float held = ContentX();
        input.TouchUp(0, {from.x + dx, from.y});
        engine.Frame();
        return held;
    }
    float ContentX() const { return content->LocalPosition().x; }
    GameObject* content;
    GameObject* button;
    ScrollRect* view;
    Probe* clicks = nullptr;
    Probe* began;
};

TEST(ScrollView, ASwipeMovesTheContentByTheFingersTravelAndFlingsIt) {
    struct Case {
        float dx;
        int frames;
        float speed, tolerance;  // content units a second at the lift
    } cases[] = {
        {-351, 60, -351, 15},  // a second at 60 frames a second
        {351, 60, 351, 15},
        {30, 120, 0, 20},  // slow: near 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Album a;
        float start = a.ContentX();
        float held = a.Swipe({900, 360}, c.dx, c.frames);  // starts off the button
        EXPECT_NEAR(held - start, c.dx, 0.5f);
        EXPECT_NEAR(a.view->velocity.x, c.speed, c.tolerance);
        EXPECT_EQ(a.view->velocity.y, 0);
        EXPECT_EQ(a.began->count, 2);  // the view's trigger heard begin and end
    }
    // Inertia: decelerationRate of the speed is left after a second, the content glides on.
    Album a;
    a.Swipe({900, 360}, -351, 60);
    float v0 = a.view->velocity.x, x0 = a.ContentX();
    a.engine.Advance(1.0);
    EXPECT_NEAR(a.view->velocity.x / v0, 0.135f, 0.02f);
    EXPECT_LT(a.ContentX(), x0 - 100);
    a.view->StopMovement();
    float x1 = a.ContentX();
    a.engine.Advance(0.5);
    EXPECT_EQ(a.ContentX(), x1);
    EXPECT_EQ(a.view->velocity.x, 0);
}

TEST(ScrollView, ATapOnAButtonInsideClicksASwipeFromItDoesNot) {
    Album a;
    Input& input = a.engine.GetInput();
    Vec2 at = a.ButtonAt();
    input.TouchDown(0, at);
    a.engine.Frame();
    input.TouchMove(0, {at.x + 5, at.y});  // within the threshold
    a.engine.Frame();
    input.TouchUp(0, {at.x + 5, at.y});
    a.engine.Frame();
    EXPECT_EQ(a.probe().count, 1);
    EXPECT_EQ(a.ContentX(), 0);

    EXPECT_NEAR(a.Swipe(at, 150, 10), 150, 0.5f);
    EXPECT_EQ(a.probe().count, 1);
    EXPECT_EQ(a.began->count, 2);
}

}  // namespace
}  // namespace lullwick::test
