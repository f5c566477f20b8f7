/*
 * Exercises the colouring book from the jigsaw to the coloured page: pieces dragged onto ghost
 * slots, then colours, fills, undo, page turns, the trash and repeat visits. Tests of the page
 * itself open the book on the cat through ColoringWorld and, where they need fills to work, call
 * Assemble first, because a tap on a part does nothing until the jigsaw is done. They then press
 * buttons and let time pass before reading colours and positions, since both move gradually. The
 * catalogue and bad-input tests build their own books or managers to check start-up with short,
 * empty or mismatched content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "activities/coloring/ColoringWorld.h"
#include "activities/coloring/logic/Jigsaw.h"
#include "activities/coloring/logic/SceneHelpers.h"
#include "activities/coloring/logic/Tools.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/store/StoredSettings.h"
#include "game/base/StoredKeys.h"
#include "game/rewards/CoinHandler.h"

namespace lullwick::test {
namespace {

constexpr int kCat = 0;  // five parts: face, ear_left, whiskers, mouth, ear_right

// Takes the wanted colour from the button itself, so the tests hold no colour values of their own
// and go on working if the palette changes.
Color ColourOf(ColoringWorld& c, std::string_view button) {
    return c.Find(button).Require<ToolContent>().ContentColor();
}

TEST(ColoringStartUp, SlotsShowGhostsPiecesTheirPartsAndTheToolsWaitOffScreen) {
    ColoringWorld c(kCat);
    ASSERT_EQ(c.Picture().Name(), "Cat");
    GameObject& parts = c.Parts();
    // The piece in the panel and the part in the picture belong together by index, which the loop
    // below relies on, so the counts must agree first.
    ASSERT_EQ(parts.ChildCount(), 5u);
    for (size_t i = 0; i < parts.ChildCount(); ++i) {
        GameObject& piece = *c.Panel().Child(i);
        auto& drag = piece.Require<OnDragShapePart>();
        EXPECT_EQ(piece.Name(), parts.Child(i)->Name());
        // The same piece supplies both sprites: the slot in the picture wears its ghost while the
        // draggable copy in the panel wears the real one.
        EXPECT_EQ(c.SlotSprite(i).sprite, drag._GhostSprite);
        EXPECT_EQ(piece.Require<Image>().sprite, drag._PartSprite);
    }
    // The picture's second and third children stay hidden during the jigsaw; the next test sees
    // both switched on when it is complete.
    EXPECT_FALSE(c.Picture().Child(1)->Require<Image>().Enabled());
    EXPECT_FALSE(c.Picture().Child(2)->Require<SpriteRenderer>().Enabled());
    // The counter starts one below the number of parts: five parts give 4. It therefore ends at
    // -1, not 0, once the last piece is placed.
    EXPECT_EQ(c.State()._TotalChild, 4);
    EXPECT_FALSE(c.State()._IsCompletePuzzel);
    EXPECT_FLOAT_EQ(c.M()._BottomGrid->LocalPosition().y, GameManager::kBottomGridStartY);
    EXPECT_FLOAT_EQ(c.M()._TopGrid->LocalPosition().y, GameManager::kTopGridStartY);
    EXPECT_EQ(c.Find("ShapeOrder").Require<Text>().text, "1/20");
    EXPECT_EQ(c.State().shapesDrawingContents.size(), 20u);
}

TEST(ColoringJigsaw, EachPlacementPaysThenTheLastBringsTheToolsIn) {
    ColoringWorld c(kCat);
    StoredSettings& store = c.w.Settings();
    int coins = store.GetInt(keys::TotalCoin);
    size_t n = c.Parts().ChildCount();
    // A wrong drop: the face's piece let go over the whiskers flies back as it was.
    GameObject& face = *c.Panel().FindChild("face");
    // Copied before the drag, because position and scale are what the piece must get back when the
    // drop is refused.
    Vec3 at = face.Position(), scale = face.LocalScale();
    c.DragPiece(face, c.Parts().FindChild("whiskers")->FindChild("Home")->Position());
    EXPECT_EQ(face.Position(), at);
    EXPECT_EQ(face.LocalScale(), scale);
    // A refused drop must not count as a placement, so the counter still has its starting value.
    EXPECT_EQ(c.State()._TotalChild, static_cast<int>(n) - 1);
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        c.DragHome(k);
        // For five parts the counter runs 3, 2, 1, 0, -1 as k goes from 0 to 4, while the panel
        // holds 4, 3, 2, 1, 0 pieces.
        EXPECT_EQ(c.State()._TotalChild, static_cast<int>(n - k) - 2) << "one piece fewer to place";
        EXPECT_EQ(c.Panel().ChildCount(), n - k - 1) << "the placed piece is gone";
        bool last = k + 1 == n;
        EXPECT_EQ(c.Parts().Require<Animator>().Enabled(), last)
            << "the bounce waits for the last piece";
    }
    // Ghost sprites carry "-ghost" in their names, so its absence shows that each slot has taken
    // its real sprite.
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(c.SlotSprite(i).sprite.find("-ghost"), std::string::npos);
    EXPECT_TRUE(c.Find("Good2").Require<ParticleSystem>().IsAlive());
    EXPECT_TRUE(c.Find("level_complete").Require<AudioSource>().IsPlaying());
    EXPECT_FALSE(c.State()._IsCompletePuzzel) << "the tools come after the bounce";
    // Long enough for the bounce to end, the bars to slide to their places and the coins to reach
    // the wallet; all of that is read below.
    c.Run(4);
    EXPECT_TRUE(c.State()._IsCompletePuzzel);
    EXPECT_FALSE(c.Parts().Require<Animator>().Enabled());
    EXPECT_NEAR(c.M()._TopGrid->LocalPosition().y, 0, 1e-3);
    // The bar comes to where the pieces' panel stood (the canvas's middle), taken as local values.
    EXPECT_NEAR(c.M()._BottomGrid->LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(c.M().PartsGrid->LocalPosition().y, GameManager::kPartsGridOutY, 1e-3);
    EXPECT_NEAR(c.M()._StartHideButtons[1]->LocalPosition().x, GameManager::kStartHide1X, 1e-3);
    EXPECT_TRUE(c.Picture().Child(1)->Require<Image>().Enabled());
    EXPECT_TRUE(c.Picture().Child(2)->Require<SpriteRenderer>().Enabled());
    // The mask takes the silhouette from the picture's second child, so later strokes are bounded
    // by the shape of this picture.
    EXPECT_EQ(c.M().Mask()->Require<SpriteMask>().sprite,
              c.Picture().Child(1)->Require<Image>().sprite);
    EXPECT_EQ(store.GetInt(keys::TotalCoin), coins + static_cast<int>(n))
        << "a coin per piece reached the wallet";
    // The two values are added so that the check holds whether the gain sits in the bar or has
    // gone into the star count.
    EXPECT_GT(store.GetFloat(keys::SkillBarValue) + store.GetInt(keys::SkillStarCount), 0)
        << "and the stars the bar";
}

// Each case is a list of taps with the state expected after them. The pointer is the index of the
// last fill in effect, or -1 for none, so undo is possible when it is at least 0 and redo when it
// is below size - 1. After two fills and one undo the size is 2 and the pointer 0, and both
// buttons work.
TEST(ColoringFill, FillsUndoAndRedoAsTheChildTapsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // a colour button, "fill N" (part N), "undo", "redo"
        std::vector<std::pair<size_t, const char*>>
            colours;  // part index, colour button ("" white)
        int size, pointer;
        bool undo, redo;
    };
    // The repeated-colour cases mark out when a tap is recorded. Red on part 0 twice running gives
    // one entry, but red on 0, 1 and 0 again gives three, although the last one changes no colour,
    // because only the latest entry counts as a repeat.
    std::vector<Case> cases{
        {"a fill", {"Red", "fill 0"}, {{0, "Red"}, {1, ""}}, 1, 0, true, false},
        {"undo it", {"Red", "fill 0", "undo"}, {{0, ""}}, 1, -1, false, true},
        {"and redo it", {"Red", "fill 0", "undo", "redo"}, {{0, "Red"}}, 1, 0, true, false},
        {"a fill after an undo drops the undone one",
         {"Red", "fill 0", "undo", "Blue", "fill 1"},
         {{0, ""}, {1, "Blue"}},
         1,
         0,
         true,
         false},
        {"the same colour twice adds one entry",
         {"Red", "fill 0", "fill 0"},
         {{0, "Red"}},
         1,
         0,
         true,
         false},
        {"the same colour after another fill adds one",
         {"Red", "fill 0", "fill 1", "fill 0"},
         {{0, "Red"}, {1, "Red"}},
         3,
         2,
         true,
         false},
        {"undo of a refill gives the earlier colour",
         {"Red", "fill 0", "Blue", "fill 0", "undo"},
         {{0, "Red"}},
         2,
         0,
         true,
         true},
        {"nothing tapped", {}, {{0, ""}}, 0, -1, false, false},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new world for each case keeps one history from leaking into the next; Assemble ends
        // the jigsaw so that the fills are accepted.
        ColoringWorld c(kCat);
        c.Assemble();
        for (auto& s : k.steps) {
            // Steps are told apart by their text: "fill 1" taps the part numbered after the
            // five-character prefix, and whatever is not a fill, undo or redo is taken as the name
            // of a colour button.
            if (s.rfind("fill ", 0) == 0)
                c.TapPart(std::stoul(s.substr(5)));
            else if (s == "undo")
                c.Press("UndoButton");
            else if (s == "redo")
                c.Press("RedoButton");
            else
                c.PickColour(s);
        }
        // A part's target colour changes at once while its sprite fades towards it, so the exact
        // comparison of the sprite needs the fade to be over.
        c.Run(2);
        for (auto [part, button] : k.colours) {
            Color want = *button ? ColourOf(c, button) : Color::White();
            EXPECT_EQ(c.Slot(part).Require<ShapePart>().targetColor, want) << c.Slot(part).Name();
            EXPECT_EQ(c.SlotSprite(part).color, want) << "faded all the way";
        }
        EXPECT_EQ(c.H().GetPoolSize(), k.size);
        EXPECT_EQ(c.H().GetPointer(), k.pointer);
        EXPECT_EQ(c.ButtonOf("UndoButton").interactable, k.undo);
        EXPECT_EQ(c.ButtonOf("RedoButton").interactable, k.redo);
    }
}

TEST(ColoringFill, NoFillDuringTheJigsaw) {
    ColoringWorld c(kCat);
    // Picking a colour is allowed, but without Assemble the tap must neither enter the history nor
    // change the part's target colour.
    c.PickColour("Red");
    c.TapPart(0);
    c.Run(1);
    EXPECT_EQ(c.H().GetPoolSize(), 0);
    EXPECT_EQ(c.Slot(0).Require<ShapePart>().targetColor, Color::White());
}

TEST(ColoringTools, EveryFourthPickPaysAndAThicknessForTheBucketChangesNothing) {
    ColoringWorld c(kCat);
    c.Assemble();
    CoinHandler* coins = CoinHandler::Current(c.E());
    ASSERT_NE(coins, nullptr);
    const char* picks[] = {"Red", "Cherry", "Blue", "Yellow", "Navy", "Green", "Leaf", "Black"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(picks[i]);
        c.PickColour(picks[i]);
        // The pick counter goes 1, 2, 3, 0, 1, 2, 3, 0 over the eight picks; each return to 0 is a
        // pick that pays.
        EXPECT_EQ(c.Events()._cointToolContent, (i + 1) % 4);
        EXPECT_EQ(c.M().currentToolContent.Get(), &c.Find(picks[i]).Require<ToolContent>());
        EXPECT_EQ(c.w.log.Count("Color Name: " + std::string(picks[i])), 1u);
    }
    // Read before time runs on, while the coins for picks 4 and 8 are still on their way, so both
    // show up in the difference below.
    int before = c.w.Settings().GetInt(keys::TotalCoin);
    c.Run(4);
    EXPECT_EQ(c.w.Settings().GetInt(keys::TotalCoin), before + 2)
        << "picks 4 and 8 paid a coin each";
    // Picking the bucket again: its name said, no thickness for it, the shades slide away, the
    // colour stays and says its name only once a second has passed.
    c.PickColour("Red");
    // Gives the shades of red time to slide in, so that their sliding out after the bucket is
    // pressed can be seen.
    c.Run(1);
    GameObject& shades = c.Find("RedShades");
    EXPECT_NEAR(shades.LocalPosition().x, UIEvents::kShadesInX, 1e-3);
    c.Press("PaintingCanTool");
    EXPECT_EQ(c.w.log.Count("Tool name : PaintingCanTool"), 1u);
    EXPECT_FALSE(c.Events()._isShowThickness);
    EXPECT_TRUE(c.Events()._isShowNewColor);
    // The flag is down straight after the press and up again once the second has passed, as
    // checked after the wait below.
    EXPECT_FALSE(c.State()._IsParentToolClick);
    EXPECT_EQ(c.M().currentToolContent.Get(), &c.Find("Red").Require<ToolContent>())
        << "its selected content";
    c.Run(1);
    EXPECT_NEAR(shades.LocalPosition().x, UIEvents::kShadesOutX, 1e-3);
    EXPECT_TRUE(c.State()._IsParentToolClick);
    // The bucket takes no thickness: the lines' stays.
    ThicknessSize* lines = c.M().currentThickness.Get();
    ASSERT_NE(lines, nullptr);
    GameObject& thick = c.E().CreateObject("Thick");
    thick.AddComponent<ThicknessSize>();
    // The bucket is still the current tool here, which is why the event for this new thickness
    // must be turned down.
    c.Events().ThicknessSizeEvent(thick.Ref());
    EXPECT_EQ(c.M().currentThickness.Get(), lines);
}

// The content buttons built again from the tools' templates: each copy takes its template's
// name and place in the tool, only the current tool's show, the fifth on wear a badge, and a
// click picks the copy once.
TEST(ColoringTools, BuiltContentButtonsReplaceTheTemplatesAndPickOnce) {
    ColoringWorld c(kCat);
    GameManager& m = c.M();
    GameObject& parent = c.Find("GridBg");
    Tool& bucket = *m.currentTool;
    // Switched off on the current tool to show, further down, that its setting also decides the
    // shadow on the other tool's copy.
    bucket.enableContentsShadow = false;
    std::vector<GameObject*> templates;
    // Later checks use only the number of entries; the templates are gone after the rebuild, so
    // these pointers must not be followed then.
    for (auto& ref : bucket.contents) templates.push_back(ref.Get());
    // More than five entries are needed so that buttons both with and without a badge are covered.
    ASSERT_GT(templates.size(), 5u);
    // A second tool, not the current one, with one shadowed content kept elsewhere.
    GameObject& other = c.E().CreateObject("OtherTool");
    Tool& otherTool = other.AddComponent<Tool>();
    GameObject& stamp = c.E().CreateObject("StarStamp");
    stamp.AddComponent<ToolContent>();
    stamp.AddComponent<Button>();
    stamp.AddComponent<Shadow>();
    GameObject& bare = c.E().CreateObject("NoContent");  // no ToolContent: left as it is
    otherTool.contents = {stamp.Ref(), bare.Ref()};
    m.tools.push_back(otherTool.RefAs<Tool>());
    m._RewardPrefeb = TemplateRef{"FlyingStar"};
    // Replaces the entries of each tool's contents list with copies under the parent, which is why
    // the lists are read again below and not the saved pointers.
    m.InstantiateToolsContents();
    c.E().Frame();

    ASSERT_EQ(bucket.contents.size(), templates.size());
    for (size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject* button = bucket.contents[i].Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Parent(), &parent);
        EXPECT_TRUE(button->ActiveSelf()) << "the current tool's";
        EXPECT_EQ(button->LocalScale().x, 1.0f);  // z is the pulse animator's
        ASSERT_NE(button->GetComponent<ToolContent>(), nullptr);
        // A badge is named after its button and index: the button "Green" at index 4 has a child
        // "Green4", while "Red" at index 0 has none.
        std::string badge = button->Name() + std::to_string(i);
        EXPECT_EQ(button->FindChild(badge) != nullptr, i > 3) << badge;
    }
    EXPECT_EQ(bucket.contents[0]->Name(), "Red");
    GameObject& green = *bucket.contents[4];
    EXPECT_EQ(green.Name(), "Green");
    EXPECT_NEAR(green.FindChild("Green4")->LocalScale().x, 0.4f, 1e-5);
    // The templates are gone: every button left is some tool's.
    std::set<GameObject*> made;
    // Gathers the contents of both the bucket and the added tool, so a child of the parent missing
    // from the set belongs to no tool.
    for (auto& tool : m.tools)
        for (auto& content : tool->contents) made.insert(content.Get());
    for (GameObject* child : parent.Children())
        EXPECT_TRUE(made.count(child)) << child->Name() << " is a template left behind";
    GameObject* stampCopy = otherTool.contents[0].Get();
    ASSERT_NE(stampCopy, nullptr);
    // The tool's list must now hold a copy, not the object put in above; its name is kept, but its
    // parent is the shared grid.
    EXPECT_NE(stampCopy, &stamp);
    EXPECT_EQ(stampCopy->Name(), "StarStamp");
    EXPECT_EQ(stampCopy->Parent(), &parent);
    EXPECT_FALSE(stampCopy->ActiveSelf()) << "not the current tool's";
    EXPECT_FALSE(stampCopy->Require<Shadow>().Enabled()) << "as the current tool says";
    EXPECT_EQ(otherTool.contents[1].Get(), &bare);
    // The selection has to move to the copy along with the list, or the current content would
    // still point at a button that was replaced.
    EXPECT_EQ(m.currentToolContent.Get(), &bucket.contents[0]->Require<ToolContent>())
        << "the selected colour is selected on its new button";

    // A click on a copy picks that copy, once.
    green.Require<Button>().Press();
    c.E().Frame();
    EXPECT_EQ(m.currentToolContent.Get(), &green.Require<ToolContent>());
    EXPECT_EQ(c.Events()._cointToolContent, 1);
    EXPECT_EQ(c.w.log.Count("Color Name: Green"), 1u);

    // Without a parent nothing is built.
    m.toolContentsParent = {};
    m.InstantiateToolsContents();
    EXPECT_EQ(c.w.log.Count("toolContentsParent is undefined"), 1u);
    EXPECT_EQ(bucket.contents[4].Get(), &green);
}

TEST(ColoringPage, NavigationWrapsKeepsDrawingsAndSetsMaskAndCounter) {
    ColoringWorld c(kCat);
    c.Assemble();
    c.PickColour("Red");
    c.TapPart(0);
    // The index wraps: 0 goes back to 19, and the label shows the index plus one, hence 20/20. Two
    // steps forward then go through 0 to 1, shown as 2/20.
    c.Press("PreviousButton");
    EXPECT_EQ(c.State().lastSelectedShape, 19) << "from the first picture to the last";
    EXPECT_EQ(c.Find("ShapeOrder").Require<Text>().text, "20/20");
    EXPECT_EQ(c.M().Mask()->Require<SpriteMask>().sprite, "") << "the free page has no silhouette";
    c.Press("NextButton");
    c.Press("NextButton");
    EXPECT_EQ(c.State().lastSelectedShape, 1);
    EXPECT_EQ(c.Find("ShapeOrder").Require<Text>().text, "2/20");
    EXPECT_EQ(c.M().Mask()->Require<SpriteMask>().sprite,
              c.Picture().Child(1)->Require<Image>().sprite);
    c.Press("PreviousButton");
    // Lets the returned picture settle on its colours before the sprite is compared.
    c.Run(1);
    EXPECT_EQ(c.Picture().Name(), "Cat");
    EXPECT_EQ(c.SlotSprite(0).color, ColourOf(c, "Red")) << "the drawing of a picture left is kept";
    // The history belongs to the picture, not to the page on screen: the cat still has its one
    // fill after other pictures were shown.
    EXPECT_EQ(c.H().GetPoolSize(), 1);

    // Backgrounds one after another, then round again.
    std::vector<std::string> seen;
    // There are three backgrounds, so four presses are needed to see the cycle start over with the
    // first.
    for (int i = 0; i < 4; ++i) {
        c.Press("BackgroundButton");
        seen.push_back(c.M().MaskSprt()->Require<SpriteRenderer>().sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"bg-sky.png", "bg-meadow.png", "bg-stars.png",
                                              "bg-sky.png"}));
    EXPECT_TRUE(c.M().Mask()->ActiveSelf());
}

TEST(ColoringPage, TrashAsksFirstAndYesWipesThePage) {
    // Both answers start from the same two fills in a new world, so the difference at the end
    // comes from the button pressed.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ColoringWorld c(kCat);
        c.Assemble();
        c.PickColour("Red");
        c.TapPart(0);
        c.TapPart(1);
        c.Press("TrashButton");
        auto& dialog = c.Find("TrashConfirmDialog").Require<ConfirmDialog>();
        EXPECT_TRUE(dialog.visible);
        // Input to the page is blocked as long as the question is open, so a tap cannot colour
        // behind the dialog.
        EXPECT_FALSE(c.State().interactable);
        c.Run(0.5);
        EXPECT_GT(dialog.Object().LocalScale().x, 0.9f) << "the question shows";
        c.Press(yes ? "YesButton" : "NoButton");
        // Checked straight after the press, before time runs on, while the sound of a wipe is
        // still playing.
        EXPECT_EQ(c.Find("paper_trash").Require<AudioSource>().IsPlaying(), yes);
        c.Run(1.5);
        EXPECT_FALSE(dialog.visible);
        EXPECT_NEAR(dialog.Object().LocalScale().x, 0, 1e-3);
        // Yes empties the history as well as the colours, so an undo cannot bring the fills back;
        // no leaves both entries.
        EXPECT_EQ(c.H().GetPoolSize(), yes ? 0 : 2);
        Color want = yes ? Color::White() : ColourOf(c, "Red");
        EXPECT_EQ(c.SlotSprite(0).color, want);
        EXPECT_EQ(c.SlotSprite(0).sortingOrder, yes ? 1 : c.SlotSprite(0).sortingOrder);
    }
}

TEST(ColoringVisits, TheSecondVisitUsesTheKeptPageAndRunsTheJigsawAgain) {
    ColoringWorld c(kCat);
    c.Assemble();
    c.PickColour("Red");
    c.TapPart(0);
    // A copy of the references, kept to show after two more visits that the same contents objects
    // are in use and none was made again.
    std::vector<ComponentRef<DrawingContents>> first = c.State().shapesDrawingContents;
    c.Visit("Main");
    EXPECT_FALSE(DrawCanvas::Current(c.E())->_DrawCanvasChild->ActiveSelf())
        << "no page over the cover";
    // Half a jigsaw, then away and back.
    c.Visit("Game");
    EXPECT_FALSE(c.State()._IsCompletePuzzel) << "the tools wait for the new jigsaw";
    // Two pieces are placed and the jigsaw is left unfinished, so the next visit has to restore
    // both the filled slots and the missing pieces.
    c.DragHome(0);
    c.DragHome(1);
    c.Visit("SelectionScene");
    EXPECT_FALSE(DrawCanvas::Current(c.E())->_DrawCanvasChild->ActiveSelf());
    c.Visit("Game");
    EXPECT_EQ(c.State().shapesDrawingContents, first) << "one live contents object per picture";
    for (auto& contents : c.State().shapesDrawingContents) EXPECT_TRUE(contents);
    GameObject& parts = c.Parts();
    for (size_t i = 0; i < parts.ChildCount(); ++i) {
        auto& drag = c.Panel().Child(i)->Require<OnDragShapePart>();
        EXPECT_EQ(c.SlotSprite(i).sprite, drag._GhostSprite) << "every slot a ghost";
        EXPECT_EQ(c.Panel().Child(i)->Require<Image>().sprite, drag._PartSprite)
            << "every piece real";
    }
    // The counter is back at its start for five parts; had the two placed pieces still counted, it
    // would be 2.
    EXPECT_EQ(c.State()._TotalChild, 4);
    // Unlike a page turn, which keeps the drawing, a new visit clears the chosen picture's fills.
    EXPECT_EQ(c.H().GetPoolSize(), 0) << "the chosen picture starts over";
    c.PickColour("Blue");
    c.TapPart(0);
    EXPECT_EQ(c.H().GetPoolSize(), 0) << "no tool input until the jigsaw ends";
    c.Assemble();
    EXPECT_TRUE(c.State()._IsCompletePuzzel) << "the completion plays again";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(c.errors.Lines().empty()) << c.errors.Lines().front();
}

// Checks the layout the other tests and the jigsaw rely on: child 0 holds the parts, child 1 the
// silhouette image, child 2 a sprite renderer, and each panel matches the picture of the same
// index part by part.
TEST(ColoringContent, EveryPictureHasOnePiecePerPartAndItsLooks) {
    ColoringWorld c(kCat);
    ShapesManager& shapes = *ShapesManager::Current(c.E());
    ASSERT_EQ(shapes.Count(), 20);
    ASSERT_EQ(c.M().ShapeParts.size(), 20u);
    for (int i = 0; i < shapes.Count(); ++i) {
        GameObject& picture = *shapes.Picture(i);
        SCOPED_TRACE(picture.Name());
        ASSERT_GE(picture.ChildCount(), 3u);
        GameObject& parts = *picture.Child(0);
        GameObject& panel = *c.M().ShapeParts[static_cast<size_t>(i)];
        EXPECT_EQ(parts.Name(), "Parts");
        ASSERT_EQ(panel.ChildCount(), parts.ChildCount());
        EXPECT_GT(parts.ChildCount(), 0u);
        for (size_t k = 0; k < parts.ChildCount(); ++k) {
            GameObject& part = *parts.Child(k);
            EXPECT_EQ(panel.Child(k)->Name(), part.Name());
            EXPECT_NE(part.GetComponent<ShapePart>(), nullptr);
            // Each part needs a sprite to colour, a polygon to be tapped on and the middle
            // camera's layer.
            EXPECT_FALSE(part.Require<SpriteRenderer>().sprite.empty());
            EXPECT_NE(part.GetComponent<PolygonCollider2D>(), nullptr);
            EXPECT_EQ(part.Layer(), kMiddleCameraLayer);
        }
        EXPECT_FALSE(picture.Child(1)->Require<Image>().sprite.empty());
        EXPECT_NE(picture.Child(2)->GetComponent<SpriteRenderer>(), nullptr);
    }
}

TEST(ColoringCatalogue, AShortCatalogueOpensOnAPictureItHas) {
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        GameWorld w;
        w.E().GetRandom().Seed(seed);
        GameObject& o = w.E().CreateObject("Shapes");
        // The object is kept inactive until its list is set, so the manager starts up with the
        // short catalogue and not with an empty one.
        o.SetActive(false);
        auto& shapes = o.AddComponent<ShapesManager>();
        shapes.shapes = {{"Cat"}, {"House"}};
        o.SetActive(true);
        // The default pictures start at index 3, so none of them exists in a book of two; the
        // choice must fall on 0 or 1 for each seed.
        EXPECT_LT(Coloring(w.E()).lastSelectedShape, 2);
    }
    GameWorld w;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        // Clears the kept choice so that the manager has to draw again in each round; otherwise
        // the first pick could be repeated 40 times.
        Coloring(w.E()).Reset();
        GameObject& o = w.E().CreateObject("Shapes");
        o.SetActive(false);
        // Twenty entries make every default index valid, the highest being 12, so no pick is
        // forced to another picture.
        o.AddComponent<ShapesManager>().shapes = std::vector<TemplateRef>(20, {"Cat"});
        o.SetActive(true);
        seen.insert(Coloring(w.E()).lastSelectedShape);
        w.E().Destroy(o);
        // The old manager is destroyed and a frame run before the next round makes its own.
        w.E().Frame();
    }
    EXPECT_EQ(seen, (std::set<int>{3, 5, 7, 11, 12})) << "the default pictures";
}

TEST(ColoringCatalogue, TheManagerIsInertInThePetBathroom) {
    GameWorld w;
    Scene& scene = w.E().CreateScene("PetBathroomScene");
    // The scene must be active before the manager is added, since the manager goes by where it
    // starts.
    w.E().SetActiveScene(scene);
    GameObject& o = w.E().CreateObject("Manager");
    auto& m = o.AddComponent<GameManager>();
    w.E().Frame();
    // Two frames give the manager the chance to start and update, so the empty state below is not
    // just a matter of timing.
    w.E().Frame();
    EXPECT_TRUE(m.Inert());
    // Even when inert it must be found as the current manager, because the nail counters are read
    // through it.
    EXPECT_EQ(GameManager::Current(w.E()), &m);
    const NailCounters& nails = m;  // as the pet tools read them
    EXPECT_EQ(nails.CountNail(), 0);
    EXPECT_EQ(nails.NailPanel(), 1);
    // No drawing contents and no start-up line in the log: the colouring set-up did not run here.
    EXPECT_TRUE(Coloring(w.E()).shapesDrawingContents.empty());
    EXPECT_FALSE(w.log.Contains("Starttttttttttttttttttttttttttttt"));
}

}  // namespace
}  // namespace lullwick::test

namespace lullwick::test {
namespace {

// A book whose catalogue the test chooses, kept from before "Game" loads (as the cover's is).
struct ShortBook {
    // The catalogue object is built in a scene of its own before "Game" loads, inactive until its
    // list is filled, so the game finds this book already in place.
    explicit ShortBook(std::vector<TemplateRef> shapes) {
        Scene& boot = w.E().CreateScene("Boot");
        w.E().SetActiveScene(boot);
        GameObject& o = w.E().CreateObject("ShapesManager");
        o.SetActive(false);
        o.AddComponent<ShapesManager>().shapes = std::move(shapes);
        o.SetActive(true);
        w.Load("Game");
        w.E().Frame();
        w.E().Frame();
    }
    // Declared before the world, so it is constructed first and destroyed last and is there for
    // errors raised while the world is built, used or torn down.
    ErrorCount errors;
    GameWorld w;
};

TEST(ColoringBadInput, APanelThatDoesNotMatchItsPictureIsLoggedAndColouredAtOnce) {
    ShortBook b({{"House"}});  // picture 0 is the house, but panel 0 holds the cat's pieces
    bool named = false;
    // The error may stand among others, so one matching line anywhere is enough.
    for (auto& line : b.errors.Lines())
        named = named || line.find("does not match the parts of 'House'") != std::string::npos;
    EXPECT_TRUE(named);
    // Cat pieces can never fill the house's slots, so the jigsaw counts as complete at once and
    // colouring is open.
    EXPECT_TRUE(Coloring(b.w.E())._IsCompletePuzzel) << "no jigsaw that can never end";
    b.w.E().Advance(1.5);
    EXPECT_NEAR(GameManager::Current(b.w.E())->_TopGrid->LocalPosition().y, 0, 1e-3)
        << "the tools came in";
}

TEST(ColoringBadInput, AnEmptyBookLogsItAndTheBackButtonStillWorks) {
    ShortBook b({});
    EXPECT_TRUE(b.w.log.Contains("No Shapes Found in the list"));
    // An empty book is reported in the ordinary log and must not count as an error.
    EXPECT_TRUE(b.errors.Lines().empty()) << b.errors.Lines().front();
    b.w.E().Advance(1);
    // Goes back through the handler even though no picture was ever opened, then allows up to five
    // seconds for the scene to change.
    UIEvents::Current(b.w.E())->GoBack();
    EXPECT_TRUE(b.w.RunUntilScene("SelectionScene", 5));
}

}  // namespace
}  // namespace lullwick::test
