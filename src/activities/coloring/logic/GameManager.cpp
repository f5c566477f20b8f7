/*
 * Runs one page of the colouring book, from the jigsaw that opens it to the drawing tools that
 * follow. Awake sets up a DrawingContents for the catalogue's pictures, Start shows the chosen
 * picture and readies its pieces, and MoveInDrawTool ends the jigsaw phase by setting
 * _IsCompletePuzzel. From then on Update passes the finger to the current tool's feature while
 * interactable is set. A stroke, stamp, sticker or fill takes its order from the picture's
 * DrawingContents and leaves an entry in its History. The flags and the choice of picture live in
 * ColoringState and outlast this object.
 */
#include "activities/coloring/logic/GameManager.h"

#include <algorithm>

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/DrawingContents.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/Jigsaw.h"
#include "activities/coloring/logic/Line.h"
#include "activities/coloring/logic/StrokeBaker.h"
#include "activities/coloring/logic/ShapePart.h"
#include "activities/coloring/logic/ShapesManager.h"
#include "activities/coloring/logic/Tools.h"
#include "activities/coloring/logic/UIEvents.h"
#include "activities/coloring/utility/CommonUtil.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"

namespace lullwick::coloring::logic {

namespace {

// Awake uses this to leave the manager inert in that one scene, where Start, Update and OnDestroy
// then return at once. With no active scene the answer is false.
bool InPetBathroom(const Engine& engine) {
    const Scene* scene = engine.ActiveScene();
    return scene != nullptr && scene->Name() == "PetBathroomScene";
}

// The silhouettes are cut to each picture's own bounds: the mask stands where this one is.
void FitMask(GameObject& mask, const GameObject& silhouette) {
    // The silhouette's world scale is written as the mask's local scale, so the two match in size
    // as long as the mask's parents are unscaled.
    mask.SetPosition(silhouette.Position());
    mask.SetLocalScale(silhouette.LossyScale());
}

// An empty x or y is passed on empty, so a caller can slide along one axis by giving just that
// one. The OutBack ease runs a little past the target before it settles. A null object is skipped,
// which spares the callers the check.
void TweenLocal(Engine& engine, GameObject* object, std::optional<float> x, std::optional<float> y,
                float time) {
    if (object == nullptr) return;
    TweenParams p;
    p.x = x;
    p.y = y;
    p.time = time;
    engine.Tweens().MoveTo(*object, p.InLocalSpace().WithEase(Ease::OutBack));
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    using M = GameManager;
    // The strings are given apart from the members they stand for, so renaming a member in C++
    // does not change the name registered here.
    t.Field("cursor", &M::cursor)
        .Field("arrowSprite", &M::arrowSprite)
        .Names("art", &M::arrowSprite)
        .Field("toolContentsParent", &M::toolContentsParent)
        .Field("currentTool", &M::currentTool)
        .Field("currentThickness", &M::currentThickness)
        .Field("thicknessSizeImages", &M::thicknessSizeImages)
        .Field("drawCamera", &M::drawCamera)
        .Field("CursorZoomOutput", &M::CursorZoomOutput)
        .Field("_BottomGrid", &M::_BottomGrid)
        .Field("PartsGrid", &M::PartsGrid)
        .Field("_TopGrid", &M::_TopGrid)
        .Field("_StartHideButtons", &M::_StartHideButtons)
        .Field("ShapeParts", &M::ShapeParts)
        .Field("_RewardPrefeb", &M::_RewardPrefeb)
        .Field("linePrefab", &M::linePrefab)
        .Field("stampPrefab", &M::stampPrefab)
        .Field("stickerPrefab", &M::stickerPrefab)
        .Field("_enableUpdate", &M::_enableUpdate)
        .Field("_IsGetName", &M::_IsGetName)
        .Field("_BgSprt", &M::_BgSprt)
        .Names("art", &M::_BgSprt)
        .Field("_countNail", &M::_countNail)
        .Field("_NailPanel", &M::_NailPanel)
        .Op("CleanCurrentShapeScreen", &M::CleanCurrentShapeScreen)
        .Op("CleanShapes", &M::CleanShapes)
        .Op("NextShape", &M::NextShape)
        .Op("PreviousShape", &M::PreviousShape)
        .Op("SelectToolContent", &M::SelectToolContent)
        .Op("HideToolContents", &M::HideToolContents)
        .Op("ShowToolContents", &M::ShowToolContents)
        .Op("InstantiateToolsContents", &M::InstantiateToolsContents)
        .Op("SetShapeOrder", &M::SetShapeOrder)
        .Op("SetShapeOrderColor", &M::SetShapeOrderColor)
        .Op("ChangeCursorToArrow", &M::ChangeCursorToArrow)
        .Op("ChangeCursorToCurrentSprite", &M::ChangeCursorToCurrentSprite)
        .Op("MoveInDrawTool", &M::MoveInDrawTool)
        .Op("PlayShapeAnimation", &M::PlayShapeAnimation)
        .Op("_MyPart", &M::_MyPart)
        .Op("PlayGridEffect", &M::PlayGridEffect)
        .Op("ChangeBg", &M::ChangeBg)
        .Op("ItsWork", &M::ItsWork)
        .Op("StartMagicFill", &M::StartMagicFill);
}

void GameManager::Awake() {
    Engine& engine = GetEngine();
    // This comes before the scene check, so the manager is the current one even where it stays
    // inert.
    MakeCurrent(*this);
    // The page's events, though their panel starts hidden (so they have not woken yet).
    if (UIEvents* events = engine.FindObjectOfType<UIEvents>(true)) UIEvents::MakeCurrent(*events);
    if (InPetBathroom(engine)) {
        inert_ = true;
        return;
    }
    // ShapesManager and DrawCanvas have to be current by now, or no contents are built and the
    // tools have nothing to draw into.
    InstantiateDrawingContents();
    hints_.Attach(*this);
    // The hand waits switched off, where a search by name would not find it.
    GameObject* hand = Object().FindChild("DrawHand");
    hints_.Add({.object = hand ? hand->Ref() : ObjectRef{}, .name = "DrawHand",
                .voice = "draw on the picture"});
}

void GameManager::InstantiateDrawingContents() {
    Engine& engine = GetEngine();
    ShapesManager* shapes = ShapesManager::Current(engine);
    DrawCanvas* canvas = DrawCanvas::Current(engine);
    if (shapes == nullptr || canvas == nullptr) {
        Log::Error("No picture catalogue or drawing canvas: the page stays empty");
        return;
    }
    auto& all = Coloring(engine).shapesDrawingContents;
    // The contents are kept with the page; a second visit uses them again, so entry i is always
    // the live contents of picture i.
    bool kept = static_cast<int>(all.size()) == shapes->Count() &&
                std::all_of(all.begin(), all.end(), [](auto& c) { return c.Get() != nullptr; });
    if (kept) return;
    all.clear();
    for (int i = 0; i < shapes->Count(); ++i) {
        GameObject* picture = shapes->Picture(i);
        if (picture == nullptr) {
            // An empty entry holds the place of a missing picture: without it the later contents
            // would shift down, and entry i would no longer belong to picture i.
            all.emplace_back();
            continue;
        }
        Log::Info("All shape drwa###");
        GameObject& o =
            engine.CreateObject(picture->Name() + " Contents", canvas->drawingArea.Get());
        o.SetLayer(kMiddleCameraLayer);
        o.SetLocalPosition({});
        o.SetLocalScale(Vec3::One());
        auto& contents = o.AddComponent<DrawingContents>();
        o.AddComponent<History>();
        o.AddComponent<StrokeBaker>();
        // The contents wait switched off. LoadCurrentShape turns on those of the chosen picture,
        // and StepShape and OnDestroy turn them off again.
        o.SetActive(false);
        if (GameObject* parts = picture->FindChild("Parts")) {
            for (GameObject* part : parts->Children()) {
                auto* sprite = part->GetComponent<SpriteRenderer>();
                // A child needs both a sprite and a ShapePart to be entered. The entries are keyed
                // by name, so two parts of one name in the same picture would share a colour and
                // an order.
                if (sprite == nullptr || part->GetComponent<ShapePart>() == nullptr) continue;
                contents.shapePartsColors[part->Name()] = sprite->color;
                contents.shapePartsSortingOrder[part->Name()] = sprite->sortingOrder;
            }
        }
        all.push_back(contents.RefAs<DrawingContents>());
    }
}

void GameManager::Start() {
    if (inert_) return;
    Engine& engine = GetEngine();
    ColoringState& state = Coloring(engine);
    Log::Info("Starttttttttttttttttttttttttttttt");
    // The list is built anew from the scene, switched-off tools included, so that
    // InstantiateToolsContents later reaches the tools that are hidden too.
    tools.clear();
    for (Tool* tool : engine.FindObjectsOfType<Tool>(true)) tools.push_back(tool->RefAs<Tool>());
    if (GameObject* c = cursor.Get()) {
        // The size found here is the resting one, and the pressed size is a sixth smaller: 1.2
        // becomes 1. SetCursorClickSize and SetCursorDefaultSize switch between the two, so both
        // rely on this having run.
        cursorDefaultSize = c->LocalScale();
        cursorClickSize = {cursorDefaultSize.x / 1.2f, cursorDefaultSize.y / 1.2f,
                           cursorDefaultSize.z / 1.2f};
    }
    // These flags live in the per-run state, so a press left over from an earlier page has to be
    // cleared here, or Update could take it for a current one.
    state.interactable = false;
    state.clickDownOnDrawArea = false;
    linesCount = 0;
    if (Camera* page = drawCamera.Get()) {
        // The first size of the run is kept, so a page opened again later still measures its zoom
        // against that one and not against the size its camera happens to have.
        if (state.pageCameraStartSize <= 0) state.pageCameraStartSize = page->orthographicSize;
        StrokeBaker::ShowPage(*page, state.pageCameraStartSize);
    }
    ChangeCursorToArrow();
    if (Tool* tool = currentTool.Get()) tool->EnableSelection();
    LoadCurrentToolContents();
    LoadCurrentShape();
    ShowCurrentCounter();
    if (GameObject* zoom = CursorZoomOutput.Get()) zoom->SetActive(false);
    int index = state.lastSelectedShape;
    Log::Info("selected shape : {}", index);
    GameObject* parts = CurrentParts();
    // This is the index of the last part, not the count: 8 parts give 7, and a picture without
    // parts gives -1.
    state._TotalChild = parts ? static_cast<int>(parts->ChildCount()) - 1 : -1;
    Log::Info("total child : {}", state._TotalChild + 1);
    Log::Info("Selected Shape : {}", index);
    // The swap has to come before the check at the end of Start. It sets _IsCompletePuzzel to
    // false, so after MoveInDrawTool it would lock the tools again.
    SwapSpriteForPuzzel();
    HideIMages();
    // The chosen picture opens clean: strokes kept from an earlier visit are destroyed here, for
    // this picture alone.
    CleanCurrentShapeScreen();
    ChangeCursorToArrow();
    if (GameObject* bottom = _BottomGrid.Get()) bottom->SetLocalPosition({0, kBottomGridStartY, 0});
    if (GameObject* top = _TopGrid.Get()) top->SetLocalPosition({0, kTopGridStartY, 0});
    if (DrawCanvas* canvas = DrawCanvas::Current(engine)) {
        if (GameObject* page = canvas->_DrawCanvasChild.Get()) page->SetActive(true);
    }
    GameObject* picture = CurrentPicture();
    std::string why;
    // A picture that cannot be a jigsaw would leave the child without pieces to place and the
    // tools waiting for them, so the drawing phase opens straight away.
    if (picture != nullptr && !JigsawCanRun(*picture, nullptr, why)) {
        Log::Error("{}: coloured at once", why);
        MoveInDrawTool();
    }
}

// Tells whether a picture and its piece panel can be played as a jigsaw. On failure the reason is
// put in why, which is left alone on success. A null panel is looked up in ShapeParts under the
// chosen picture's index, so null fits just that picture.
bool GameManager::JigsawCanRun(GameObject& picture, GameObject* panel, std::string& why) const {
    GameObject* parts = picture.FindChild("Parts");
    // Other methods read a picture's children by position: 0 the parts, 1 the silhouette, 2 the
    // outline. That is why the parts must be the first child here, and not merely be found by
    // name.
    if (picture.ChildCount() < 3 || parts == nullptr || parts != picture.Child(0)) {
        why = "picture '" + picture.Name() + "' lacks its parts, its silhouette or its outline";
        return false;
    }
    if (parts->ChildCount() == 0) {
        why = "picture '" + picture.Name() + "' has no parts";
        return false;
    }
    int index = Coloring(GetEngine()).lastSelectedShape;
    if (panel == nullptr) {
        if (index >= 0 && index < static_cast<int>(ShapeParts.size()))
            panel = ShapeParts[index].Get();
    }
    if (panel == nullptr) {
        why = "picture '" + picture.Name() + "' has no piece panel";
        return false;
    }
    // Piece i belongs to slot i, so the names have to agree in the same order. A panel with the
    // right pieces in another order fails too, and the loop stops at the first pair that differs.
    bool same = panel->ChildCount() == parts->ChildCount();
    for (size_t i = 0; same && i < parts->ChildCount(); ++i)
        same = panel->Child(i)->Name() == parts->Child(i)->Name();
    if (!same) {
        why = "the piece panel '" + panel->Name() + "' does not match the parts of '" +
              picture.Name() + "'";
        return false;
    }
    return true;
}

// Shows the current tool's buttons, marks the selected one and stores it as currentToolContent.
// Its picture becomes the cursor's sprite unless the tool itself serves as the cursor. A
// selectedContentIndex outside the list marks nothing, and the earlier choice then stays in
// currentToolContent.
void GameManager::LoadCurrentToolContents() {
    Tool* tool = currentTool.Get();
    if (tool == nullptr) {
        Log::Info("Current tool is undefined");
        return;
    }
    if (!toolContentsParent) return;
    for (size_t i = 0; i < tool->contents.size(); ++i) {
        Log::Info("Tool Enable");
        GameObject* o = tool->contents[i].Get();
        ToolContent* content = o ? o->GetComponent<ToolContent>() : nullptr;
        if (content == nullptr) continue;
        o->SetActive(true);
        if (auto* shadow = o->GetComponent<Shadow>())
            shadow->SetEnabled(tool->enableContentsShadow);
        if (static_cast<int>(i) == tool->selectedContentIndex) {
            content->EnableSelection();
            if (!tool->useAsCursor) {
                if (auto* image = o->GetComponent<Image>()) currentCursorSprite = image->sprite;
            }
            currentToolContent = content->RefAs<ToolContent>();
        }
    }
    for (auto& c : tool->contents) {
        if (GameObject* o = c.Get()) SetRunScale(*o, false);
    }
    StartSequence(&GameManager::PlayGridEffect);
    // The sizes are tinted after the loop, because their colour comes from currentToolContent,
    // which the loop may just have set.
    ChangeThicknessSizeColor();
}

Sequence<> GameManager::PlayGridEffect() {
    // The current tool is read after this first wait, so if it changes within that tenth of a
    // second, the new tool's buttons get the effect.
    co_await Wait(0.1f);
    Tool* tool = currentTool.Get();
    if (tool == nullptr) co_return;
    // The list is copied because other code runs during the waits, and InstantiateToolsContents
    // may swap the entries meanwhile. A reference to a destroyed button gives null and is passed
    // over. Ten buttons take about 0.1 + 10 times 0.1, or 1.1 seconds.
    std::vector<ObjectRef> contents = tool->contents;
    for (auto& c : contents) {
        if (GameObject* o = c.Get()) SetRunScale(*o, true);
        co_await Wait(0.1f);
        if (GameObject* o = c.Get()) SetRunScale(*o, false);
    }
}

void GameManager::_MyPart() {
    StartSequence(&GameManager::PlayGridEffect);
}

// Gives null without a catalogue, and the catalogue may have no picture at that index either, so
// callers have to check.
GameObject* GameManager::CurrentPicture() const {
    ShapesManager* shapes = ShapesManager::Current(GetEngine());
    return shapes ? shapes->Picture(Coloring(GetEngine()).lastSelectedShape) : nullptr;
}

GameObject* GameManager::CurrentParts() const {
    GameObject* picture = CurrentPicture();
    // The parts must be the first child and carry this very name. A picture laid out otherwise
    // gives null, which the callers treat as having no parts to work on.
    GameObject* parts = picture ? picture->Child(0) : nullptr;
    return parts && parts->Name() == "Parts" ? parts : nullptr;
}

DrawingContents* GameManager::CurrentContents() const {
    return Area::Current(GetEngine());
}

// The history sits on the same object as the contents, where InstantiateDrawingContents put it, so
// the two go with the same picture.
History* GameManager::CurrentHistory() const {
    DrawingContents* contents = CurrentContents();
    return contents ? contents->Object().GetComponent<History>() : nullptr;
}

// The last picture is the free page, so HideIMages and MoveInDrawTool leave its children alone. In
// a catalogue of 12 that is index 11.
bool GameManager::IsLastPicture() const {
    ShapesManager* shapes = ShapesManager::Current(GetEngine());
    return shapes != nullptr && Coloring(GetEngine()).lastSelectedShape == shapes->Count() - 1;
}

GameObject* GameManager::Mask() const {
    ShapesCanvas* canvas = ShapesCanvas::Current(GetEngine());
    return canvas ? canvas->_Mask.Get() : nullptr;
}

GameObject* GameManager::MaskSprt() const {
    ShapesCanvas* canvas = ShapesCanvas::Current(GetEngine());
    return canvas ? canvas->_MaskSprt.Get() : nullptr;
}

void GameManager::LoadCurrentShape() {
    Engine& engine = GetEngine();
    ShapesManager* shapes = ShapesManager::Current(engine);
    if (shapes == nullptr) {
        Log::Info("First if Return");
        return;
    }
    int index = Coloring(engine).lastSelectedShape;
    if (index < 0 || index >= shapes->Count()) {
        Log::Info("Second if Return");
        return;
    }
    Log::Info("Not Retun Anything");
    if (GameObject* picture = shapes->Picture(index)) picture->SetActive(true);
    // The contents have to be switched on with the picture, as its strokes are their children and
    // would stay hidden otherwise. The undo and redo buttons are then checked against this
    // picture's own history.
    if (DrawingContents* contents = CurrentContents()) {
        contents->Object().SetActive(true);
        if (History* history = contents->Object().GetComponent<History>())
            history->CheckUnDoRedoButtonsStatus();
    }
}

void GameManager::SwapSpriteForPuzzel() {
    Log::Info("Sprite swap$%$%$%$");
    ColoringState& state = Coloring(GetEngine());
    // Every jigsaw starts the jigsaw phase again, the second visit's too: the tools wait.
    state._IsCompletePuzzel = false;
    GameObject* picture = CurrentPicture();
    int index = state.lastSelectedShape;
    GameObject* panel = index >= 0 && index < static_cast<int>(ShapeParts.size())
                            ? ShapeParts[index].Get()
                            : nullptr;
    // The chosen picture's panel is shown and the others are hidden. This runs ahead of the jigsaw
    // check, so a panel that fails the check has been switched on as well.
    for (size_t i = 0; i < ShapeParts.size(); ++i) {
        if (GameObject* p = ShapeParts[i].Get()) p->SetActive(static_cast<int>(i) == index);
    }
    std::string why;
    if (picture == nullptr || !JigsawCanRun(*picture, panel, why)) return;
    GameObject* parts = picture->Child(0);
    // Each piece shows its part, each slot its ghost, however far the last visit's jigsaw
    // got: a plain swap would hand a half-done picture's ghosts to the fresh pieces.
    for (size_t i = 0; i < parts->ChildCount(); ++i) {
        // Slot and piece are paired by index, which is sound because JigsawCanRun has just
        // compared their names. A pair that lacks its sprite renderer or its piece script is
        // passed over, and the rest go on.
        auto* slot = parts->Child(i)->GetComponent<SpriteRenderer>();
        OnDragShapePart* piece = panel->Child(i)->GetComponent<OnDragShapePart>();
        if (slot == nullptr || piece == nullptr) continue;
        if (auto* image = panel->Child(i)->GetComponent<Image>())
            image->sprite = piece->_PartSprite;
        slot->SetSprite(piece->_GhostSprite);
    }
}

// Hides the silhouette and the outline while the jigsaw is played. MoveInDrawTool turns the same
// two on again, so the child indices 1 and 2 have to agree between the two methods.
void GameManager::HideIMages() {
    GameObject* picture = CurrentPicture();
    if (picture == nullptr || IsLastPicture()) return;
    Log::Info("Object name is : {}", picture->Name());
    if (GameObject* silhouette = picture->Child(1)) {
        if (auto* image = silhouette->GetComponent<Image>()) image->SetEnabled(false);
    }
    if (GameObject* outline = picture->Child(2)) {
        if (auto* sprite = outline->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    }
}

void GameManager::PlayShapeAnimation() {
    GameObject* parts = CurrentParts();
    if (parts == nullptr) return;
    if (auto* animator = parts->GetComponent<Animator>()) animator->SetEnabled(true);
    if (auto* voice = parts->GetComponent<AudioSource>()) voice->Play();
}

// Ends the jigsaw phase: the outline and silhouette appear, the background mask is fitted, the
// tools slide in as the piece grid slides out, and Update starts to accept drawing. Start calls it
// directly when the picture cannot be played as a jigsaw. Missing grids or buttons are passed
// over, and the phase still changes.
void GameManager::MoveInDrawTool() {
    Engine& engine = GetEngine();
    GameObject* picture = CurrentPicture();
    if (picture != nullptr && !IsLastPicture()) {
        GameObject* silhouette = picture->Child(1);
        GameObject* outline = picture->Child(2);
        if (outline != nullptr) {
            if (auto* sprite = outline->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
        }
        Image* image = silhouette ? silhouette->GetComponent<Image>() : nullptr;
        if (image != nullptr) image->SetEnabled(true);
        GameObject* mask = Mask();
        // The mask takes the silhouette's sprite and its place together, since a new sprite left
        // in the old place would mask the wrong area.
        if (mask != nullptr && image != nullptr) {
            if (auto* m = mask->GetComponent<SpriteMask>()) m->sprite = image->sprite;
            FitMask(*mask, *silhouette);
        }
    }
    GameObject* bottom = _BottomGrid.Get();
    GameObject* parts = PartsGrid.Get();
    if (bottom != nullptr && parts != nullptr) {
        Vec3 target = parts->Position();
        TweenLocal(engine, bottom, target.x, target.y, kToolSlideTime);
        GameObject* first = bottom->Child(0);
        TweenLocal(engine, parts, first ? std::optional<float>(first->Position().x) : std::nullopt,
                   kPartsGridOutY, kToolSlideTime);
    }
    TweenLocal(engine, _TopGrid.Get(), std::nullopt, 0.0f, kToolSlideTime);
    if (_StartHideButtons.size() > 0)
        TweenLocal(engine, _StartHideButtons[0].Get(), std::nullopt, kStartHide0Y, kToolSlideTime);
    if (_StartHideButtons.size() > 1)
        TweenLocal(engine, _StartHideButtons[1].Get(), kStartHide1X, std::nullopt, kToolSlideTime);
    // From here on Update lets the tools have the finger. SwapSpriteForPuzzel closes this gate
    // again when the next page starts.
    Coloring(engine)._IsCompletePuzzel = true;
    // The colouring's hint, as the tools come; the hand over the page asks again whenever the
    // child has drawn nothing for a while.
    if (engine.Find("lets colour") != nullptr) PlaySoundObject(engine, "lets colour");
    hints_.RepeatAfter(kHintRepeat);
    hints_.Show(0);
    if (Tool* tool = currentTool.Get()) {
        for (auto& c : tool->contents) {
            if (GameObject* o = c.Get()) SetRunScale(*o, false);
        }
    }
    // The buttons' effect follows a second later. PlayGridEffect adds its own 0.1, so the first
    // button reacts after about 1.1 seconds.
    Invoke(&GameManager::_MyPart, 1);
}

// A page wiped clean: its history and drawn objects gone, every part white again with its
// first colour and order. The current page also binds a part's own sprite where its ShapePart
// has none yet.
static void ClearPage(Engine& engine, DrawingContents& contents, GameObject* parts,
                      bool bindSprites) {
    // The history is emptied before the drawn objects are destroyed, because its entries refer to
    // them.
    if (History* history = contents.Object().GetComponent<History>()) history->CleanPool();
    // The loop walks a copy of the child list, so destroying a child cannot disturb it.
    for (GameObject* child : std::vector<GameObject*>(contents.Object().Children()))
        engine.Destroy(*child);
    // The white parts lie at their first orders: the first stroke goes above them all (a
    // stroke at order 1 would hide under every part drawn after the first).
    int top = 0;
    if (parts != nullptr) {
        for (GameObject* part : parts->Children()) {
            auto* sprite = part->GetComponent<SpriteRenderer>();
            if (sprite == nullptr) continue;
            sprite->color = Color::White();
            contents.shapePartsColors[part->Name()] = Color::White();
            if (auto* shapePart = part->GetComponent<ShapePart>()) {
                if (bindSprites && !shapePart->spriteRenderer)
                    shapePart->spriteRenderer = sprite->RefAs<SpriteRenderer>();
                shapePart->ApplyInitialSortingOrder();
                shapePart->ApplyInitialColor();
                contents.shapePartsSortingOrder[part->Name()] = shapePart->initialSortingOrder;
                // The highest first order ends up in lastPartSortingOrder. With parts at 1 to 9
                // that is 9, so the next NextObjectOrder raises its counter from 0 to 1, finds it
                // too low and returns 10.
                top = std::max(top, shapePart->initialSortingOrder);
            }
        }
    }
    contents.currentSortingOrder = 0;
    contents.lastPartSortingOrder = top;
}

// Clears the chosen picture alone. The contents object itself is kept, as the per-run list refers
// to it, and what hangs under it goes. Without contents nothing happens, and linesCount stays as
// it was.
void GameManager::CleanCurrentShapeScreen() {
    DrawingContents* contents = CurrentContents();
    if (contents == nullptr) return;
    Engine& engine = GetEngine();
    GameObject* parts = CurrentParts();
    ClearPage(engine, *contents, parts, true);
    if (parts != nullptr) Coloring(engine)._TotalChild = static_cast<int>(parts->ChildCount()) - 1;
    linesCount = 0;
}

void GameManager::CleanShapes() {
    Engine& engine = GetEngine();
    ShapesManager* shapes = ShapesManager::Current(engine);
    if (shapes == nullptr) return;
    // The chosen picture is cleared along with the others, but sprites are not bound here: a
    // ShapePart with an empty spriteRenderer is given one by CleanCurrentShapeScreen. A picture
    // without contents is skipped, so one gap does not stop the rest.
    for (int i = 0; i < shapes->Count(); ++i) {
        DrawingContents* contents = Area::At(engine, i);
        GameObject* picture = shapes->Picture(i);
        if (contents == nullptr || picture == nullptr) continue;
        ClearPage(engine, *contents, picture->FindChild("Parts"), false);
    }
    linesCount = 0;
}

void GameManager::NextShape() {
    StepShape(+1);
}

void GameManager::PreviousShape() {
    StepShape(-1);
}

// One picture on or back, wrapping at both ends of the catalogue.
void GameManager::StepShape(int step) {
    ShapesManager* shapes = ShapesManager::Current(GetEngine());
    if (shapes == nullptr || shapes->Count() == 0) return;
    ColoringState& state = Coloring(GetEngine());
    // The old picture and its contents are switched off before the index moves, since
    // CurrentPicture and CurrentContents go by that index and would otherwise give the new ones.
    if (GameObject* picture = CurrentPicture()) picture->SetActive(false);
    if (DrawingContents* contents = CurrentContents()) contents->Object().SetActive(false);
    // In a catalogue of 5, a step on from 4 gives 0, and a step back from 0 gives 4.
    if (step > 0)
        state.lastSelectedShape =
            state.lastSelectedShape + 1 >= shapes->Count() ? 0 : state.lastSelectedShape + 1;
    else
        state.lastSelectedShape =
            state.lastSelectedShape <= 0 ? shapes->Count() - 1 : state.lastSelectedShape - 1;
    LoadCurrentShape();
    ShowCurrentCounter();
}

// After a picture change: the counter names the new picture, and the background mask takes its
// silhouette (the free page, the last picture, has none).
void GameManager::ShowCurrentCounter() {
    SetShapeOrder();
    if (GameObject* counter = GetEngine().Find("ShapeOrder")) counter->SetActive(true);
    GameObject* mask = Mask();
    GameObject* picture = CurrentPicture();
    // During the jigsaw the mask is left as it is, as MoveInDrawTool fits it when that phase ends.
    if (mask == nullptr || picture == nullptr || !Coloring(GetEngine())._IsCompletePuzzel) return;
    auto* m = mask->GetComponent<SpriteMask>();
    if (m == nullptr) return;
    GameObject* silhouette = picture->Child(1);
    Image* image = silhouette ? silhouette->GetComponent<Image>() : nullptr;
    m->sprite = IsLastPicture() || image == nullptr ? std::string() : image->sprite;
    if (image != nullptr) FitMask(*mask, *silhouette);
}

void GameManager::SelectToolContent(ObjectRef contentRef) {
    GameObject* o = contentRef.Get();
    ToolContent* content = o ? o->GetComponent<ToolContent>() : nullptr;
    if (content == nullptr) return;
    // The old button loses its mark first and the new one gets it at the very end, so choosing the
    // same button twice leaves it marked.
    if (ToolContent* old = currentToolContent.Get()) old->DisableSelection();
    currentToolContent = content->RefAs<ToolContent>();
    Tool* tool = currentTool.Get();
    if (tool == nullptr || !tool->useAsCursor) {
        if (auto* image = o->GetComponent<Image>()) currentCursorSprite = image->sprite;
    }
    if (tool != nullptr) {
        // The tool remembers its choice by index, so that LoadCurrentToolContents can find it
        // again. The match goes by object name and stops at the first hit, so the buttons of one
        // tool need names that differ.
        for (size_t i = 0; i < tool->contents.size(); ++i) {
            GameObject* c = tool->contents[i].Get();
            if (c != nullptr && c->Name() == o->Name()) {
                tool->selectedContentIndex = static_cast<int>(i);
                break;
            }
        }
    }
    // Both calls read currentToolContent, so they have to follow its assignment above. Called
    // earlier, they would use the colour of the previous choice.
    SetShapeOrderColor();
    ChangeThicknessSizeColor();
    content->EnableSelection();
}

// Takes the object that carries the tool, and ignores one without a Tool. The selection is left
// alone, so ShowToolContents brings the buttons back with the same choice.
void GameManager::HideToolContents(ObjectRef toolRef) {
    GameObject* o = toolRef.Get();
    Tool* tool = o ? o->GetComponent<Tool>() : nullptr;
    if (tool == nullptr) return;
    for (auto& c : tool->contents) {
        if (GameObject* content = c.Get()) content->SetActive(false);
    }
}

void GameManager::ShowToolContents(ObjectRef toolRef) {
    GameObject* o = toolRef.Get();
    Tool* tool = o ? o->GetComponent<Tool>() : nullptr;
    if (tool == nullptr) return;
    for (auto& c : tool->contents) {
        if (GameObject* content = c.Get()) content->SetActive(true);
    }
}

// Replaces the tools' content buttons with fresh copies under one parent. The order of the steps
// matters: the old children are noted first, then the copies are made and entered in the tools,
// and the old children are destroyed last. Since the note is taken before the copying, the new
// buttons are not among those destroyed.
void GameManager::InstantiateToolsContents() {
    Engine& engine = GetEngine();
    GameObject* parent = toolContentsParent.Get();
    if (parent == nullptr) {
        Log::Info("toolContentsParent is undefined");
        return;
    }
    // The templates are most often the parent's own children: they go once the new buttons
    // are made, as a destroyed object is copied without its components.
    std::vector<GameObject*> old(parent->Children());
    Tool* current = currentTool.Get();
    UIEvents* events = UIEvents::Current(engine);
    if (_RewardPrefeb.Empty()) Log::Info("Reward badge is undefined: the buttons get none");
    for (auto& toolRef : tools) {
        Tool* tool = toolRef.Get();
        if (tool == nullptr) continue;
        for (size_t i = 0; i < tool->contents.size(); ++i) {
            GameObject* original = tool->contents[i].Get();
            if (original == nullptr || original->GetComponent<ToolContent>() == nullptr) continue;
            GameObject& button = engine.Instantiate(*original, parent);
            button.SetName(original->Name());
            button.SetLocalScale(Vec3::One());
            // From the fifth button on, index 4, a badge is added. Its name is the button's name
            // with the index behind it, so a button Red at index 4 gets the badge Red4.
            if (i > 3 && !_RewardPrefeb.Empty()) {
                GameObject& badge = engine.Instantiate(_RewardPrefeb, &button);
                badge.SetEulerAngles({0, 0, 360});
                badge.SetPosition(button.Position());
                badge.SetName(button.Name() + std::to_string(i));
                badge.SetLocalScale({0.4f, 0.4f, 0.4f});
            }
            // One pick per click: the copied listener goes, as it would count the pick twice.
            if (auto* click = button.GetComponent<Button>()) {
                click->RemoveListener(UIEvents::kTypeName, "ToolContentClickEvent");
                if (events != nullptr)
                    click->AddListener(
                        Binding::To(*events, &UIEvents::ToolContentClickEvent, button.Ref()));
            }
            button.SetActive(false);
            if (current != nullptr) {
                if (auto* shadow = button.GetComponent<Shadow>())
                    shadow->SetEnabled(current->enableContentsShadow);
            }
            // The current tool's buttons show at once. Those of the other tools wait hidden until
            // ShowToolContents or LoadCurrentToolContents turns them on.
            button.SetActive(tool == current);
            // The selected colour stays selected on its new button.
            if (currentToolContent.Get() == original->GetComponent<ToolContent>())
                currentToolContent = button.GetComponent<ToolContent>()->RefAs<ToolContent>();
            // The tool's entry moves to the copy. Left on an original that is one of the parent's
            // old children, it would go dead at the end of this method.
            tool->contents[i] = button.Ref();
        }
    }
    for (GameObject* child : old) engine.Destroy(*child);
}

void GameManager::ChangeThicknessSizeColor() {
    ToolContent* content = currentToolContent.Get();
    if (content == nullptr) {
        Log::Info("currentToolContent is undefined");
        return;
    }
    if (thicknessSizeImages.empty()) return;
    Color c = content->ContentColor();
    ThicknessSize* current = currentThickness.Get();
    for (auto& ref : thicknessSizeImages) {
        Image* image = ref.Get();
        if (image == nullptr) continue;
        // The content's own alpha is dropped, so a half-transparent colour still gives a solid
        // size button.
        image->color = {c.r, c.g, c.b, 1};
        // The chosen size is found by comparing objects, not components, and is marked again after
        // its image was tinted.
        if (current != nullptr && &image->Object() == &current->Object())
            current->EnableSelection();
    }
}

void GameManager::SetShapeOrder() {
    ShapesManager* shapes = ShapesManager::Current(GetEngine());
    Text* text = ShapesCanvas::shapeOrder(GetEngine());
    if (shapes == nullptr || text == nullptr) return;
    // The index counts from 0 and the text from 1, so picture 0 of 12 reads 1/12.
    text->SetText(std::to_string(Coloring(GetEngine()).lastSelectedShape + 1) + "/" +
                  std::to_string(shapes->Count()));
}

void GameManager::SetShapeOrderColor() {
    ToolContent* content = currentToolContent.Get();
    Text* text = ShapesCanvas::shapeOrder(GetEngine());
    if (content == nullptr || text == nullptr) return;
    text->color = content->ContentColor();
}

void GameManager::SetCursorSprite(std::string sprite) {
    GameObject* c = cursor.Get();
    if (c == nullptr) return;
    // The cursor may be a UI image or a sprite in the scene. Whichever component is there gets the
    // picture, and the same goes for a child called Shadow, which would otherwise keep the shape
    // of the last tool.
    if (auto* image = c->GetComponent<Image>()) image->sprite = sprite;
    if (auto* renderer = c->GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
    if (GameObject* shadow = c->FindChild("Shadow")) {
        if (auto* image = shadow->GetComponent<Image>()) image->sprite = sprite;
        if (auto* renderer = shadow->GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
    }
}

void GameManager::ChangeCursorToArrow() {
    GameObject* c = cursor.Get();
    if (c == nullptr) return;
    SetCursorSprite(arrowSprite);
    // The arrow is turned to 300 degrees, the same as -60, and keeps its other two angles.
    // ChangeCursorToCurrentSprite sets the three angles together, so nothing of this turn carries
    // over to a tool.
    Vec3 angles = c->LocalEulerAngles();
    c->SetLocalEulerAngles({angles.x, angles.y, 300});
}

void GameManager::ChangeCursorToCurrentSprite() {
    GameObject* c = cursor.Get();
    Tool* tool = currentTool.Get();
    if (c == nullptr || tool == nullptr) return;
    SetCursorSprite(currentCursorSprite);
    c->SetLocalEulerAngles({0, 0, tool->cursorRotation});
}

void GameManager::SetCursorClickSize() {
    if (GameObject* c = cursor.Get()) c->SetLocalScale(cursorClickSize);
}

void GameManager::SetCursorDefaultSize() {
    if (GameObject* c = cursor.Get()) c->SetLocalScale(cursorDefaultSize);
}

void GameManager::DrawCursor(Vec3 position) {
    // The cursor keeps its own z, so following the finger does not change its depth.
    if (GameObject* c = cursor.Get()) c->SetPosition({position.x, position.y, c->Position().z});
}

Vec3 GameManager::GetCurrentPlatformClickPosition(const Camera* camera) const {
    const Input& input = GetEngine().GetInput();
    Vec2 screen;
    if (input.IsMobile()) {
        if (input.TouchCount() > 0) screen = input.GetTouch(0).position;
    } else {
        screen = input.MousePosition();
    }
    // The screen point becomes a world point at depth 10, and its z is then flattened to 0. The
    // drawing methods pass drawCamera, so the point is right at any zoom of the page, while Update
    // passes the main camera for the cursor. With a null camera the static conversion is used
    // instead.
    Vec3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10})
                        : Camera::ScreenToWorld(GetEngine(), {screen.x, screen.y, 10});
    world.z = 0;
    return world;
}

void GameManager::HandleInput() {
    Input& input = GetEngine().GetInput();
    // The arrow keys change the picture where there is a keyboard. Update calls this behind its
    // checks, so the keys do nothing during the jigsaw or while interactable is off.
    if (!input.IsMobile()) {
        if (input.GetKeyDown(Key::Right))
            NextShape();
        else if (input.GetKeyDown(Key::Left))
            PreviousShape();
    }
    // The release shuts the gate for the next frame. Update has already passed its check, so the
    // tool still sees this frame's release and can end its stroke.
    if (input.GetMouseButtonUp(0)) Coloring(GetEngine()).interactable = false;
}

void GameManager::Update() {
    if (inert_) return;
    Engine& engine = GetEngine();
    // The cursor is moved ahead of the checks below, so it follows the finger during the jigsaw
    // and with no tool chosen as well.
    DrawCursor(GetCurrentPlatformClickPosition(Camera::Main(engine)));
    ColoringState& state = Coloring(engine);
    if (Camera* page = drawCamera.Get()) StrokeBaker::ShowPage(*page, state.pageCameraStartSize);
    Tool* tool = currentTool.Get();
    if (!state.interactable || tool == nullptr || !state._IsCompletePuzzel) return;
    HandleInput();
    switch (tool->feature) {
        case ToolFeature::Line: UseLineFeature(); break;
        case ToolFeature::Fill: UseFillFeature(); break;
        case ToolFeature::Stamp: UseStampFeature(); break;
        case ToolFeature::Megic:
            if (_IsMegic) {
                UseMegicFillFeature();
                _IsMegic = false;
            }
            break;
        case ToolFeature::Sticker: UseStickerFeature(); break;
        case ToolFeature::Hand: break;  // the camera pan has the finger
    }
    // This runs after the tool's own turn in the same frame, until ItsWork clears the flag.
    if (_enableUpdate) VorlenMethod();
}

// Shared by the tools that act once per press: began runs in the frame of the press, released in
// that of the release, and neither runs in between. A mobile device without a touch falls back on
// the mouse calls. If press and release come in one frame, the press wins and released is not
// called.
template <typename Began, typename Released>
void GameManager::OneShotInput(Began began, Released released) {
    const Input& input = GetEngine().GetInput();
    bool down = false, up = false;
    if (input.IsMobile() && input.TouchCount() > 0) {
        TouchPhase phase = input.GetTouch(0).phase;
        down = phase == TouchPhase::Began;
        up = phase == TouchPhase::Ended;
    } else {
        down = input.GetMouseButtonDown(0);
        up = input.GetMouseButtonUp(0);
    }
    if (down) {
        SetCursorClickSize();
        began();
    } else if (up) {
        released();
    }
}

void GameManager::UseFillFeature() {
    OneShotInput([this] { FillFeatureOnClickBegan(); }, [this] { FillFeatureOnClickReleased(); });
}

void GameManager::UseStampFeature() {
    OneShotInput([this] { StampFeatureOnClickBegan(); }, [this] { StampFeatureOnClickReleased(); });
}

// The name compared here is the one StickerFeatureOnClickBegan gives to the stickers it places, so
// the two spellings have to stay the same.
void GameManager::UseStickerFeature() {
    // The finger is on a placed sticker: it moves that one, it places none.
    if (Coloring(GetEngine())._StickerName == "Sticker") return;
    OneShotInput([this] { StickerFeatureOnClickBegan(); },
                 [this] { StickerFeatureOnClickReleased(); });
}

void GameManager::UseMegicFillFeature() {
    OneShotInput([this] { StartMagicFill(); }, [this] { SetCursorDefaultSize(); });
}

void GameManager::UseLineFeature() {
    const Input& input = GetEngine().GetInput();
    if (input.IsMobile()) {
        if (input.TouchCount() == 1) {
            TouchPhase phase = input.GetTouch(0).phase;
            if (phase == TouchPhase::Began)
                LineFeatureOnClickBegan();
            else if (phase == TouchPhase::Ended)
                LineFeatureOnClickReleased();
        } else {
            // A second finger (a pinch) stops the stroke where it is, without ending it.
            currentLine = {};
        }
    } else {
        if (input.GetMouseButtonDown(0))
            LineFeatureOnClickBegan();
        else if (input.GetMouseButtonUp(0))
            LineFeatureOnClickReleased();
    }
    // The frame of the press adds the first point too, since LineFeatureOnClickBegan has just set
    // currentLine. On the release the reference is already empty, so no point is added after the
    // end.
    if (Line* line = currentLine.Get()) line->AddPoint(GetCurrentPlatformClickPosition(drawCamera.Get()));
}

void GameManager::ShowZoomOutput(bool shown) {
    GameObject* zoom = CursorZoomOutput.Get();
    if (zoom == nullptr) {
        ColoringState& state = Coloring(GetEngine());
        if (!state.zoomOutputMissingLogged) {
            state.zoomOutputMissingLogged = true;
            Log::Info("No magnifier output (CursorZoomOutput): lines are drawn without it");
        }
        return;
    }
    zoom->SetActive(shown);
}

void GameManager::Drew() {
    hints_.Progress();
    // The hand goes while the child draws; it stays the page's hint, so it comes back after a
    // while without drawing.
    if (GameObject* hand = Object().FindChild("DrawHand")) hand->SetActive(false);
}

// Begins a stroke: copies the line template under the picture's contents, takes an order, enters
// the object in the history, and dresses the line from the tool, the chosen content and the
// thickness. It adds no points itself, which is UseLineFeature's work. VorlenMethod calls it too,
// when the finger enters a part.
void GameManager::LineFeatureOnClickBegan() {
    Engine& engine = GetEngine();
    ShowZoomOutput(true);
    SetCursorClickSize();
    DrawingContents* contents = CurrentContents();
    History* history = CurrentHistory();
    Tool* tool = currentTool.Get();
    if (contents == nullptr || history == nullptr || tool == nullptr) return;
    if (linePrefab.Empty()) {
        Log::Error("No line template (linePrefab): the line tools draw nothing");
        return;
    }
    GameObject& o = engine.Instantiate(linePrefab, &contents->Object());
    o.SetName("Line");
    o.SetPosition({});
    Line* line = o.GetComponent<Line>();
    LineRenderer* display = o.GetComponent<LineRenderer>();
    // An unfit copy is destroyed before it is counted, ordered or recorded, so the history holds
    // no entry for it.
    if (line == nullptr || display == nullptr) {
        Log::Error("The line template '{}' has no Line or no LineRenderer", linePrefab.name);
        engine.Destroy(o);
        return;
    }
    currentLine = line->RefAs<Line>();
    ++linesCount;
    int order = contents->NextObjectOrder();
    history->AddToPool({EType::Object, o.Ref(), Color::White(), order});
    line->SetSortingOrder(order);
    ToolContent* content = currentToolContent.Get();
    // A patterned tool draws with the content's own picture and without round caps. If the content
    // or its picture is missing, the stroke falls back on the tool's material, so it is still
    // drawn.
    if (tool->repeatedTexture && content != nullptr && !content->sprite.empty()) {
        line->SetMaterial(Material::FromArt(content->sprite));
        display->numCapVertices = 0;
    } else {
        if (tool->repeatedTexture) {
            ColoringState& state = Coloring(engine);
            if (!state.patternPictureMissingLogged) {
                state.patternPictureMissingLogged = true;
                Log::Warning("The pattern '{}' has no picture: drawn with the tool's material",
                             content ? content->Object().Name() : std::string("(none)"));
            }
        }
        line->SetMaterial(tool->drawMaterial);
    }
    line->createPaintLines = tool->createPaintLines;
    line->roundedEdges = tool->roundedEdges;
    // No content: a white line.
    if (content == nullptr)
        line->SetColor({Color::White()});
    else if (content->applyColor)
        line->SetColor(content->gradientColor);
    if (ThicknessSize* thickness = currentThickness.Get()) {
        // The line is as wide at its end as at its start: a thickness of 2 with a factor of 0.5
        // gives 1. With no thickness chosen, this method leaves the template's width.
        float w = thickness->value * tool->lineThicknessFactor;
        line->SetWidth(w, w);
    }
    display->textureMode = tool->lineTextureMode;
    Drew();
}

// Ends the stroke in one of three ways, by its number of points. With three or more it stays as
// drawn, with one or two and round edges it becomes a dot, and otherwise it is removed along with
// its order, its history entry and its count. If there is no current line, just the cursor and the
// magnifier are set back, so a second call does no harm to the stroke.
void GameManager::LineFeatureOnClickReleased() {
    Engine& engine = GetEngine();
    if (Line* line = currentLine.Get()) {
        GameObject& o = line->Object();
        Tool* tool = currentTool.Get();
        bool rounded = tool == nullptr || tool->roundedEdges;
        int n = line->GetPointsCount();
        LineRenderer* display = line->lineRenderer.Get();
        bool kept = true;
        if (n >= 1 && n <= 2 && rounded) {
            // A tap: a dot where the finger was.
            Vec3 p = line->points.front();
            // A line needs two points to be drawn, so the tap gets a second one, kDotOffset away
            // in x and y.
            if (display != nullptr) display->positions = {p, p + Vec3{kDotOffset, kDotOffset, 0}};
        } else if (n <= 2) {
            // Too short to show: it goes with its own history entry (not whatever came last: a
            // magic fill may have coloured a part since the press).
            if (DrawingContents* contents = CurrentContents()) --contents->currentSortingOrder;
            // The climb from the line to the nearest History finds the one of the picture it was
            // drawn on, even if another picture was chosen since the press. CurrentHistory would
            // give the new picture's.
            for (GameObject* up = &o; up != nullptr; up = up->Parent()) {
                if (History* history = up->GetComponent<History>()) {
                    history->RemoveEntryOf(o);
                    break;
                }
            }
            --linesCount;
            engine.Destroy(o);
            kept = false;
        }
        if (kept) {
            // The Line component goes while its object stays, with its LineRenderer as the
            // finished stroke. The baker is told after that, and a page whose stroke has no baker
            // simply keeps the line.
            engine.Destroy(*line);
            if (StrokeBaker* baker = StrokeBaker::Of(o)) baker->Finished(o);
        }
    }
    SetCursorDefaultSize();
    currentLine = {};
    ShowZoomOutput(false);
}

// Common to stamps and stickers: puts a copy of the template at the finger, tilted at random by up
// to 15 degrees either way, with the chosen content's picture. A scale whose x is 0 means that the
// template keeps its own size. Gives null when there is no contents, history or template, and then
// no order is used up.
GameObject* GameManager::PlaceDrawnObject(const TemplateRef& prefab, const char* name, bool tint,
                                          Vec3 scale) {
    Engine& engine = GetEngine();
    DrawingContents* contents = CurrentContents();
    History* history = CurrentHistory();
    Tool* tool = currentTool.Get();
    if (contents == nullptr || history == nullptr) return nullptr;
    if (prefab.Empty()) {
        Log::Error("No template for a {}: nothing is placed", name);
        return nullptr;
    }
    Vec3 at = GetCurrentPlatformClickPosition(drawCamera.Get());
    GameObject& o = engine.Instantiate(prefab, &contents->Object());
    o.SetName(name);
    o.SetPosition(at);
    // The finger's place was set in world space. The local z is then put to 0, so the object lies
    // in its parent's plane and its sorting order decides what it covers.
    Vec3 local = o.LocalPosition();
    o.SetLocalPosition({local.x, local.y, 0});
    o.SetLocalEulerAngles({0, 0, static_cast<float>(engine.GetRandom().Range(-15, 15))});
    if (scale.x != 0) o.SetLocalScale(scale);
    int order = contents->NextObjectOrder();
    history->AddToPool({EType::Object, o.Ref(), Color::White(), order});
    // A template without a sprite still counts as drawn, without look or sound.
    if (auto* sprite = o.GetComponent<SpriteRenderer>()) {
        if (tool != nullptr) utility::CommonUtil::PlayOneShotClipAt(engine, tool->audioClip, {}, 1);
        ToolContent* content = currentToolContent.Get();
        if (content != nullptr) {
            if (auto* image = content->Object().GetComponent<Image>())
                sprite->SetSprite(image->sprite);
            if (tint && content->applyColor) sprite->color = content->ContentColor();
        }
        sprite->sortingOrder = contents->currentSortingOrder;
    }
    Drew();
    return &o;
}

// Stamps take the content's colour if it applies one, and the empty scale leaves the template's
// size.
void GameManager::StampFeatureOnClickBegan() {
    PlaceDrawnObject(stampPrefab, "Stamp", true, {});
}

// Stickers are not tinted, so the content's colour does not reach them, and they get a local scale
// of 50 in x and y in place of the template's.
void GameManager::StickerFeatureOnClickBegan() {
    PlaceDrawnObject(stickerPrefab, "Sticker", false, {50, 50, 1});
}

// The cursor is set to its pressed size here as well as in OneShotInput, because this is also a
// registered operation, which does not pass through there.
void GameManager::StartMagicFill() {
    SetCursorClickSize();
    StartSequence(FillMegicallyFeatureOnClickBegan(), "magic fill");
}

Sequence<> GameManager::FillMegicallyFeatureOnClickBegan() {
    Engine& engine = GetEngine();
    Drew();
    // A run colours the picture it began on, into that picture's history, whatever picture
    // the child turns to meanwhile.
    GameObject* partsNow = CurrentParts();
    DrawingContents* contentsNow = CurrentContents();
    History* historyNow = CurrentHistory();
    if (partsNow == nullptr || contentsNow == nullptr || historyNow == nullptr) {
        _IsMegic = true;
        co_return;
    }
    // References and not pointers are held over the waits, and they are looked up again in each
    // round. If the parts, the contents or the history are gone by then, the loop ends early, and
    // _IsMegic is still set below it.
    ObjectRef parts = partsNow->Ref();
    ComponentRef<DrawingContents> contentsRef = contentsNow->RefAs<DrawingContents>();
    ComponentRef<History> historyRef = historyNow->RefAs<History>();
    size_t n = partsNow->ChildCount();
    for (size_t i = 0; i < n; ++i) {
        Random& random = engine.GetRandom();
        float r = random.Value(), g = random.Value(), b = random.Value();
        Color c{r, g, b, 1};
        GameObject* p = parts.Get();
        DrawingContents* contents = contentsRef.Get();
        History* history = historyRef.Get();
        if (p == nullptr || contents == nullptr || history == nullptr) break;
        // The number of children was taken at the start, so a child removed during the waits could
        // leave i past the end. The check gives null there, and the round colours nothing.
        GameObject* part = i < p->ChildCount() ? p->Child(i) : nullptr;
        ShapePart* shapePart = part ? part->GetComponent<ShapePart>() : nullptr;
        SpriteRenderer* sprite = part ? part->GetComponent<SpriteRenderer>() : nullptr;
        if (shapePart != nullptr && sprite != nullptr) {
            if (Tool* tool = currentTool.Get())
                utility::CommonUtil::PlayOneShotClipAt(engine, tool->audioClip, {}, 1);
            shapePart->SetColor(c);
            Log::Info("Shape part name: {}", part->Name());
            contents->shapePartsColors[part->Name()] = c;
            // NextPartOrder goes one above the newest drawn object and does not raise that
            // counter. If nothing is drawn meanwhile, the parts of one run share an order: with
            // the counter at 4 they get 5.
            int order = contents->NextPartOrder(part->Name());
            sprite->sortingOrder = order;
            history->AddToPool({EType::Color, part->Ref(), c, order});
        }
        // The wait stands outside the check, so a child that cannot be coloured takes its step
        // too: 10 children take 10 times kMagicStep.
        co_await Wait(kMagicStep);
    }
    _IsMegic = true;
}

// Keeps a stroke to the part it began on. The first hit stores that part's name and starts a line,
// a hit on a part of another name ends the line, and coming back starts a new one. With no
// collider under the finger nothing changes, so a line goes on across a gap. The parts are told
// apart by name alone.
void GameManager::VorlenMethod() {
    Engine& engine = GetEngine();
    // Through the drawing camera: the page's own, at any zoom.
    Vec3 world = GetCurrentPlatformClickPosition(drawCamera.Get());
    Collider2D* hit = engine.Physics().OverlapPoint({world.x, world.y}, 1 << kMiddleCameraLayer);
    if (hit == nullptr) return;
    const std::string& name = hit->Object().Name();
    if (_IsGetName) {
        Log::Info("Img Name : {}", name);
        _SprtName = name;
        LineFeatureOnClickBegan();
        ++_CountForPlay;
        PlaySpecialSound();
        _IsGetName = false;
        _InInterpolate_withOther = false;
    }
    // After a first hit the name has just been stored, so this branch is taken as well. The flag
    // was cleared above, which keeps it from starting a second line in the same frame.
    if (name == _SprtName) {
        if (_InInterpolate_withOther) {
            LineFeatureOnClickBegan();
            _InInterpolate_withOther = false;
            Log::Info("still same");
        }
    } else if (!_InInterpolate_withOther) {
        Log::Info("Different same");
        LineFeatureOnClickReleased();
        _InInterpolate_withOther = true;
    }
}

// Ends the stroke and readies VorlenMethod for the next one: once _enableUpdate is set again, the
// next hit picks a new part.
void GameManager::ItsWork() {
    LineFeatureOnClickReleased();
    _enableUpdate = false;
    _IsGetName = true;
}

void GameManager::PlaySpecialSound() {
    if (_CountForPlay >= 5) _CountForPlay = 0;
}

void GameManager::FillFeatureOnClickBegan() {
    Engine& engine = GetEngine();
    Camera* camera = drawCamera.Get();
    Vec3 world = GetCurrentPlatformClickPosition(camera);
    // The layer number is turned into a mask with one bit set, so colliders on other layers are
    // not hit. The contents' objects were put on this same layer.
    Collider2D* hit = engine.Physics().OverlapPoint({world.x, world.y}, 1 << kMiddleCameraLayer);
    if (hit == nullptr) return;
    GameObject& part = hit->Object();
    ShapePart* shapePart = part.GetComponent<ShapePart>();
    SpriteRenderer* sprite = part.GetComponent<SpriteRenderer>();
    if (shapePart == nullptr || sprite == nullptr) return;
    Tool* tool = currentTool.Get();
    ToolContent* content = currentToolContent.Get();
    // The sound comes before the check for a repeated tap, so a tap that changes nothing is still
    // heard.
    if (tool != nullptr) utility::CommonUtil::PlayOneShotClipAt(engine, tool->audioClip, {}, 1);
    // With no content chosen the part is filled with white.
    Color c = content ? content->ContentColor() : Color::White();
    DrawingContents* contents = CurrentContents();
    History* history = CurrentHistory();
    if (contents == nullptr || history == nullptr) return;
    // The last entry matters as well as the colour. If part A is red and a stroke was drawn since,
    // another red tap on A is a new fill, which lifts A above that stroke. Without the stroke the
    // tap would add an order and an entry for no visible change.
    const Element* last = history->GetLastElement();
    // A second tap with the colour a part already has adds nothing.
    if (shapePart->targetColor == c && last != nullptr && last->transform == part.Ref()) return;
    shapePart->SetColor(c);
    Log::Info("obj name: {}", part.Name());
    contents->shapePartsColors[part.Name()] = c;
    int order = contents->NextPartOrder(part.Name());
    sprite->sortingOrder = order;
    history->AddToPool({EType::Color, part.Ref(), c, order});
    Drew();
}

void GameManager::ChangeBg() {
    GameObject* back = MaskSprt();
    GameObject* mask = Mask();
    if (back != nullptr) back->SetActive(true);
    if (mask != nullptr) mask->SetActive(true);
    if (back == nullptr || _BgSprt.empty()) return;
    // The pictures go round: with three of them the index runs 0, 1, 2 and then 0 again. It is
    // wrapped right after use, so the next call starts in range.
    if (_CountBg < static_cast<int>(_BgSprt.size())) {
        if (auto* sprite = back->GetComponent<SpriteRenderer>())
            sprite->SetSprite(_BgSprt[_CountBg]);
        ++_CountBg;
        if (_CountBg == static_cast<int>(_BgSprt.size())) _CountBg = 0;
    }
}

// The pictures and their contents are hidden and not destroyed, since InstantiateDrawingContents
// takes the contents up again on a later visit if they are still alive. An inert manager set none
// of this up, so it leaves it alone.
void GameManager::OnDestroy() {
    if (inert_) return;
    Engine& engine = GetEngine();
    if (GameObject* counter = engine.Find("ShapeOrder")) counter->SetActive(false);
    ShapesManager* shapes = ShapesManager::Current(engine);
    if (shapes == nullptr) return;
    for (int i = 0; i < shapes->Count(); ++i) {
        if (GameObject* picture = shapes->Picture(i)) picture->SetActive(false);
        if (DrawingContents* contents = Area::At(engine, i)) contents->Object().SetActive(false);
    }
}

}  // namespace lullwick::coloring::logic
