/*
 * Checks undo and redo on a colouring page built by hand from two parts, their contents and a
 * history, with no scene loaded. The helpers paint in a fixed order: take a drawing order from the
 * contents, put it on the part or line, then add a history entry that carries the same order. Undo
 * and redo move a pointer over those entries, and the tests compare the parts, the lines, the pool
 * and the two buttons with what the pointer should leave applied. The last tests cover a part's
 * colour fade and the colouring state that belongs to one engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/DrawingContents.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/ShapePart.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "support/GameWorld.h"

namespace lullwick::test {
namespace {

using namespace coloring::logic;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Two parts of a picture (drawing orders 3 and 4), the picture's contents with its history, and
// the two history buttons.
struct Page {
    // With false the two buttons are never created and undo and redo stay null, so a test on such
    // a page must not read them.
    explicit Page(bool buttons = true) {
        w.E().Frame();
        for (auto [name, order] : {std::pair{"cap", 3}, {"stem", 4}}) {
            GameObject& o = w.E().CreateObject(name);
            // These starting orders differ from 1, the order a first fill takes, so a test can
            // tell a part restored to its start from one still painted.
            o.AddComponent<SpriteRenderer>().sortingOrder = order;
            o.AddComponent<ShapePart>();
            parts.push_back(&o);
        }
        GameObject& c = w.E().CreateObject("Cat Contents");
        contents = &c.AddComponent<DrawingContents>();
        history = &c.AddComponent<History>();
        if (buttons) {
            undo = &w.E().CreateObject("UndoButton").AddComponent<Button>();
            redo = &w.E().CreateObject("RedoButton").AddComponent<Button>();
        }
        // A frame runs with the whole page in place before a test acts on it. The history is not
        // handed the buttons here, so their object names matter.
        w.E().Frame();
    }
    ShapePart& Part(int i) { return parts[i]->Require<ShapePart>(); }
    int Order(int i) { return parts[i]->Require<SpriteRenderer>().sortingOrder; }
    // A fill as the bucket makes it: the part's new colour and order, and its entry.
    void Fill(int i, Color c) {
        Part(i).SetColor(c);
        int order = contents->NextPartOrder(parts[i]->Name());
        parts[i]->Require<SpriteRenderer>().sortingOrder = order;
        // The entry repeats the colour and order just applied, because undoing a later fill of
        // this part takes both back from here.
        history->AddToPool({EType::Color, parts[i]->Ref(), c, order});
    }
    GameObject& Stroke() {
        // The line is a child of the contents and has only a renderer, which is enough for the
        // history to hide, show or destroy it.
        GameObject& line = w.E().CreateObject("Line", &contents->Object());
        int order = contents->NextObjectOrder();
        line.AddComponent<LineRenderer>().sortingOrder = order;
        history->AddToPool({EType::Object, line.Ref(), Color::White(), order});
        return line;
    }
    // Declared first, so the world is built before the pointers below are filled and destroyed
    // after them; they borrow objects that live in its engine.
    GameWorld w{kNoContent};
    std::vector<GameObject*> parts;
    DrawingContents* contents = nullptr;
    History* history = nullptr;
    Button* undo = nullptr;
    Button* redo = nullptr;
};

TEST(ColoringHistory, FillsUndoneAndRedoneRestoreColoursOrdersAndButtons) {
    // The pointer is the index of the newest entry still applied, or -1 when there is none. Undone
    // entries stay in the size until a new action drops them. Undo is on while the pointer is at
    // least 0, redo while it is below size - 1: pointer 0 of 2 entries gives both, pointer -1 of 1
    // gives redo alone.
    struct Case {
        const char* name;
        std::function<void(Page&)> act;
        Color cap, stem;
        int capOrder, stemOrder;
        int pointer, size;
        bool undo, redo;
    };
    const Color white = Color::White();
    std::vector<Case> cases{
        {"nothing done: both off", [](Page& p) { p.history->CheckUnDoRedoButtonsStatus(); }, white,
         white, 3, 4, -1, 0, false, false},
        {"one fill", [](Page& p) { p.Fill(0, kRed); }, kRed, white, 1, 4, 0, 1, true, false},
        {"undo of the only fill: white and the first order again",
         [](Page& p) { p.Fill(0, kRed), p.history->UnDo(); }, white, white, 3, 4, -1, 1, false,
         true},
        {"undo past the start does nothing",
         [](Page& p) { p.Fill(0, kRed), p.history->UnDo(), p.history->UnDo(); }, white, white, 3, 4,
         -1, 1, false, true},
        {"redo after undo", [](Page& p) { p.Fill(0, kRed), p.history->UnDo(), p.history->Redo(); },
         kRed, white, 1, 4, 0, 1, true, false},
        {"redo at the newest entry does nothing",
         [](Page& p) { p.Fill(0, kRed), p.history->Redo(); }, kRed, white, 1, 4, 0, 1, true, false},
        {"undo of a second fill of the same part gives back the first",
         [](Page& p) {
             // The entries are red fill, stroke, blue fill at indexes 0 to 2. Undo moves the
             // pointer to 1, but that entry is the stroke, so the cap's look comes from index 0:
             // red at order 1.
             p.Fill(0, kRed);
             p.Stroke();
             p.Fill(0, kBlue);
             p.history->UnDo();
         },
         kRed, white, 1, 4, 1, 3, true, true},
        {"a fill after an undo drops the undone entry",
         [](Page& p) { p.Fill(0, kRed), p.history->UnDo(), p.Fill(1, kBlue); }, white, kBlue, 3, 1,
         0, 1, true, false},
        {"undo in the middle: both buttons",
         [](Page& p) { p.Fill(0, kRed), p.Fill(1, kBlue), p.history->UnDo(); }, kRed, white, 1, 4,
         0, 2, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page for each case, so the pool is empty and the orders start again.
        Page p;
        c.act(p);
        // The target colour changes at once while the sprite fades over later frames, so no time
        // has to pass before these checks.
        EXPECT_EQ(p.Part(0).targetColor, c.cap);
        EXPECT_EQ(p.Part(1).targetColor, c.stem);
        EXPECT_EQ(p.Order(0), c.capOrder);
        EXPECT_EQ(p.Order(1), c.stemOrder);
        EXPECT_EQ(p.history->GetPointer(), c.pointer);
        EXPECT_EQ(p.history->GetPoolSize(), c.size);
        EXPECT_EQ(p.undo->interactable, c.undo);
        EXPECT_EQ(p.redo->interactable, c.redo);
    }
}

TEST(ColoringHistory, DrawnObjectsHideOnUndoToggleOnRedoAndDieWhenOverwritten) {
    Page p;
    GameObject& first = p.Stroke();
    GameObject& second = p.Stroke();
    EXPECT_EQ(second.Require<LineRenderer>().sortingOrder, 2);
    p.history->UnDo();
    EXPECT_FALSE(second.ActiveSelf());
    p.history->Redo();
    EXPECT_TRUE(second.ActiveSelf());
    p.history->UnDo();
    // A ref can be asked whether its object still exists; the plain reference `second` must not be
    // used once the line is destroyed.
    ObjectRef undone = second.Ref();
    p.Fill(0, kRed);  // a new action after an undo
    p.w.E().Frame();
    EXPECT_FALSE(undone) << "the undone line is gone for good";
    EXPECT_TRUE(first.ActiveSelf());
    // The pool now holds the first stroke and the fill. The undone stroke's order 2 is not handed
    // out again: the fill takes 3 and the next stroke 4.
    EXPECT_EQ(p.history->GetPoolSize(), 2);
    EXPECT_EQ(p.Order(0), 3) << "a fill lies above the strokes drawn so far";
    EXPECT_EQ(p.Stroke().Require<LineRenderer>().sortingOrder, 4)
        << "and a stroke after it above the fill";
}

TEST(ColoringHistory, PreviousElementLooksDownFromTheIndexForTheSameObjectAndType) {
    Page p;
    p.Fill(0, kRed);
    p.Fill(1, kBlue);
    p.Fill(0, kBlue);
    // This refers to an entry inside the pool, so it is read only before RemoveLastElement takes
    // that entry away.
    const Element& newest = p.history->Pool()[2];
    ASSERT_NE(p.history->getPreviousElementOf(newest, 1), nullptr);
    // From index 1 the search passes the stem's entry and finds the cap's red fill at 0. The
    // stem's own entry has only the cap's below it, and a start at -1 leaves nothing to look at,
    // so both of those give null.
    EXPECT_EQ(p.history->getPreviousElementOf(newest, 1)->color, kRed);
    EXPECT_EQ(p.history->getPreviousElementOf(p.history->Pool()[1], 0), nullptr);
    EXPECT_EQ(p.history->getPreviousElementOf(newest, -1), nullptr);
    p.history->RemoveLastElement();
    EXPECT_EQ(p.history->GetPoolSize(), 2);
    EXPECT_EQ(p.history->GetPointer(), 1);
    p.history->CleanPool();
    EXPECT_EQ(p.history->GetPointer(), -1);
    EXPECT_FALSE(p.undo->interactable);
    EXPECT_FALSE(p.redo->interactable);
}

TEST(ColoringHistory, WithoutItsButtonsTheHistoryLogsAndKeepsWorking) {
    Page p(false);
    // Both the fill and the undo refresh the buttons' state, and neither may depend on finding
    // them: the part still turns white and the pointer still returns to -1.
    p.Fill(0, kRed);
    p.history->UnDo();
    EXPECT_GE(p.w.log.Count("Undefined Undo/Redo references"), 1u);
    EXPECT_EQ(p.Part(0).targetColor, Color::White());
    EXPECT_EQ(p.history->GetPointer(), -1);
}

TEST(ColoringShapePart, FadesToItsTargetAndStopsThere) {
    Page p;
    p.Part(0).SetColor(kRed);
    p.w.E().Advance(0.05);
    // From white to red the green channel runs from 1 to 0, so a value strictly between shows a
    // fade under way.
    Color mid = p.parts[0]->Require<SpriteRenderer>().color;
    EXPECT_GT(mid.g, 0.05f) << "a fade, not a jump";
    EXPECT_LT(mid.g, 0.95f);
    p.w.E().Advance(2);
    // Exact equality holds only if the fade ends on the target itself and not merely close to it.
    EXPECT_EQ(p.parts[0]->Require<SpriteRenderer>().color, kRed);
    p.Part(0).ApplyInitialColor();
    EXPECT_EQ(p.Part(0).targetColor, Color::White());
}

TEST(ColoringState, EachEngineStartsWithItsOwnBook) {
    GameWorld a{kNoContent};
    Coloring(a.E())._IsCompletePuzzel = true;
    Coloring(a.E()).lastSelectedShape = 7;
    // The second world is made after the first one's state was changed, so a state shared between
    // engines would show up here as true and 7.
    GameWorld b{kNoContent};
    EXPECT_FALSE(Coloring(b.E())._IsCompletePuzzel);
    EXPECT_EQ(Coloring(b.E()).lastSelectedShape, 0);
    Coloring(a.E()).Reset();
    EXPECT_FALSE(Coloring(a.E())._IsCompletePuzzel);
}

}  // namespace
}  // namespace lullwick::test
