/*
 * Turns clicks and pointer events of the colouring screen into calls on the current GameManager,
 * its History, the dialogs and the scene manager. Handlers that take an object resolve it to the
 * component they need and do nothing when it is missing. A tool click settles what the later
 * content clicks may show, through _isShowNewColor, and _TempGrid remembers the last shade panel
 * between clicks so it can be slid away. Whether the page takes input is kept as flags in the
 * shared ColoringState, which the draw area events and the dialog handlers set.
 */
#include "activities/coloring/logic/UIEvents.h"

#include "activities/coloring/logic/ColoringState.h"
#include "activities/coloring/logic/GameManager.h"
#include "activities/coloring/logic/History.h"
#include "activities/coloring/logic/SceneHelpers.h"
#include "activities/coloring/logic/Tools.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "game/controls/ActivityKit.h"

namespace lullwick::coloring::logic {

namespace {

// A null panel is ignored, so a caller can pass _TempGrid.Get() even before a panel has been
// remembered.
void SlideX(Engine& engine, GameObject* panel, float x) {
    if (panel == nullptr) return;
    engine.Tweens().MoveTo(*panel,
                           TweenParams::X(x, UIEvents::kShadesTime, Ease::OutBack).InLocalSpace());
}

}  // namespace

void UIEvents::Describe(TypeBuilder<UIEvents>& t) {
    using U = UIEvents;
    t.Op("ToolClickEvent", &U::ToolClickEvent)
        .Op("ToolContentClickEvent", &U::ToolContentClickEvent)
        .Op("ThicknessSizeEvent", &U::ThicknessSizeEvent)
        .Op("UndoClickEvent", &U::UndoClickEvent)
        .Op("RedoClickEvent", &U::RedoClickEvent)
        .Op("ShowTrashConfirmDialog", &U::ShowTrashConfirmDialog)
        .Op("TrashConfirmDialogEvent", &U::TrashConfirmDialogEvent)
        .Op("NextButtonClickEvent", &U::NextButtonClickEvent)
        .Op("PreviousButtonClickEvent", &U::PreviousButtonClickEvent)
        .Op("OnPointerEnterDrawArea", &U::OnPointerEnterDrawArea)
        .Op("OnPointerExitDrawArea", &U::OnPointerExitDrawArea)
        .Op("OnDrawAreaClickDown", &U::OnDrawAreaClickDown)
        .Op("OnDrawAreaClickUp", &U::OnDrawAreaClickUp)
        .Op("EnableGameManager", &U::EnableGameManager)
        .Op("DisableGameManager", &U::DisableGameManager)
        .Op("ChangeCursorToArrow", &U::ChangeCursorToArrow)
        .Op("ChangeCursorToCurrentSprite", &U::ChangeCursorToCurrentSprite)
        .Op("OnClickChangeBgBtn", &U::OnClickChangeBgBtn)
        .Op("OnClickGirdNextBtn", &U::OnClickGirdNextBtn)
        .Op("OnClickGirdBackBtn", &U::OnClickGirdBackBtn)
        .Op("what", &U::what)
        .Op("PrintClickEvent", &U::PrintClickEvent)
        .Op("LoadGameScene", &U::LoadGameScene)
        .Op("LoadAlbumScene", &U::LoadAlbumScene)
        .Op("LoadSceneAsync", &U::LoadSceneAsync)
        .ArgNames("scenes")
        .Op("GoBack", &U::GoBack)
        .Op("GoBackToHome", &U::GoBackToHome);
}

// Swaps the tool in hand in a fixed order: the old tool is unselected and its contents put away,
// then currentTool changes, then the new tool's contents are loaded and one is selected. Clicking
// the tool already in hand runs the same steps with old and new being one object.
void UIEvents::ToolClickEvent(ObjectRef toolRef) {
    Engine& engine = GetEngine();
    GameObject* o = toolRef.Get();
    Tool* tool = o ? o->GetComponent<Tool>() : nullptr;
    GameManager* manager = GameManager::Current(engine);
    if (tool == nullptr || manager == nullptr) return;
    Log::Info("Tool name : {}", o->Name());
    // Lowered before a content is selected below, so the content that comes along with the tool
    // does not play its colour sound as if it had been picked by hand.
    Coloring(engine)._IsParentToolClick = false;
    if (auto* sound = o->GetComponent<AudioSource>()) sound->Play();
    // Both flags are decided by the object's name, not by the tool's feature, so renaming one of
    // these objects in the scene changes the result. ToolContentClickEvent reads this one before
    // it moves shade panels.
    _isShowNewColor = o->Name() != "StampTool" && o->Name() != "StickerTool";
    _isShowThickness = o->Name() != "PaintingCanTool";
    // A tool that is its own content goes in hand here. A valid selectedContentIndex below still
    // selects from the contents list afterwards.
    if (tool->useAsToolContent) {
        if (auto* own = o->GetComponent<ToolContent>())
            manager->currentToolContent = own->RefAs<ToolContent>();
    }
    if (tool->useAsCursor) {
        if (auto* image = o->GetComponent<Image>()) manager->currentCursorSprite = image->sprite;
    }
    Tool* old = manager->currentTool.Get();
    if (old != nullptr) old->DisableSelection();
    tool->EnableSelection();
    // Must come before the load below: when the same tool is clicked twice, hiding last would put
    // away the contents just loaded.
    if (old != nullptr) manager->HideToolContents(old->Object().Ref());
    manager->currentTool = tool->RefAs<Tool>();
    manager->LoadCurrentToolContents();
    int index = tool->selectedContentIndex;
    // With two contents, index 1 selects the second; index 2 fails the test, as does index 0 on an
    // empty list. A tool that is its own content then keeps what was set above, and Megic and Hand
    // leave the content in hand unchanged.
    if (index >= 0 && index < static_cast<int>(tool->contents.size())) {
        manager->SelectToolContent(tool->contents[static_cast<size_t>(index)]);
    } else if (!tool->useAsToolContent && tool->feature != ToolFeature::Megic &&
               tool->feature != ToolFeature::Hand) {
        // Nothing to draw with: the last tool's colour or stamp must not stay in hand.
        Log::Warning("Tool '{}' has no content {} (of {}): nothing is selected", o->Name(), index,
                     tool->contents.size());
        manager->currentToolContent = {};
    }
    // Started last, when the tool is already current and its content has been settled.
    if (tool->feature == ToolFeature::Megic) manager->StartMagicFill();
    ClickEffect(engine, *o);
    // The panel belongs to a content picked earlier, so it leaves with the change of tool.
    // _TempGrid keeps pointing at it.
    if (GameObject* shades = _TempGrid.Get()) SlideX(engine, shades, kShadesOutX);
}

// Selects the content, then moves the shade panels to match. A content without a panel of its own
// moves none here and leaves _TempGrid as it was.
void UIEvents::ToolContentClickEvent(ObjectRef contentRef) {
    Engine& engine = GetEngine();
    GameObject* o = contentRef.Get();
    ToolContent* content = o ? o->GetComponent<ToolContent>() : nullptr;
    GameManager* manager = GameManager::Current(engine);
    if (content == nullptr || manager == nullptr) return;
    Log::Info("Color Name: {}", o->Name());
    _SelectedColorName = o->Name();
    manager->SelectToolContent(contentRef);
    if (GameObject* shades = content->_NewColorGrid.Get()) {
        if (_isShowNewColor) {
            // A content marked as multicoloured does not bring its own panel in; it only moves the
            // remembered one to kShadesAsideX.
            if (content->_isNotMultiColor) {
                // Only one panel of shades at a time: two in one place would show the one on
                // top, whichever colour was picked.
                GameObject* shown = _TempGrid.Get();
                // Picking again a content of the panel already remembered skips this, or the one
                // panel would be given two opposite moves.
                if (shown != nullptr && shown != shades) SlideX(engine, shown, kShadesOutX);
                SlideX(engine, shades, kShadesInX);
            } else
                SlideX(engine, _TempGrid.Get(), kShadesAsideX);
        }
        // Replaced only after the slides, since both branches above need the earlier panel.
        _TempGrid = shades->Ref();
    }
    ++_cointToolContent;
    // Counting from 0, picks 1 to 3 give nothing; the fourth makes 4 % 4 == 0, shows the stars at
    // the picked content and starts the count again.
    if (_cointToolContent % 4 == 0) {
        StarPair(engine, contentRef, StarOrder::SkillThenRainCoin);
        _cointToolContent = 0;
    }
}

// A thickness counts only while a Line tool is in hand; with another tool the click changes
// nothing. The new thickness is stored before ChangeThicknessSizeColor, which gets no argument and
// has to work from the manager's state.
void UIEvents::ThicknessSizeEvent(ObjectRef thicknessRef) {
    GameObject* o = thicknessRef.Get();
    ThicknessSize* thickness = o ? o->GetComponent<ThicknessSize>() : nullptr;
    GameManager* manager = GameManager::Current(GetEngine());
    if (thickness == nullptr || manager == nullptr) return;
    Tool* tool = manager->currentTool.Get();
    if (tool == nullptr || tool->feature != ToolFeature::Line) return;
    manager->currentThickness = thickness->RefAs<ThicknessSize>();
    manager->ChangeThicknessSizeColor();
}

void UIEvents::UndoClickEvent() {
    if (GameManager* manager = GameManager::Current(GetEngine())) {
        // The history must belong to an object that is active along with all its parents, so a
        // hidden page is not changed.
        if (History* history = manager->CurrentHistory();
            history && history->Object().ActiveInHierarchy())
            history->UnDo();
    }
}

void UIEvents::RedoClickEvent() {
    Coloring(GetEngine()).interactable = false;
    if (GameManager* manager = GameManager::Current(GetEngine())) {
        if (History* history = manager->CurrentHistory();
            history && history->Object().ActiveInHierarchy())
            history->Redo();
    }
}

// Page input is switched off before the dialog appears, so clicks on the dialog do not draw
// beneath it. TrashConfirmDialogEvent switches it on again.
void UIEvents::ShowTrashConfirmDialog() {
    DisableGameManager();
    GameObject* o = GetEngine().Find("TrashConfirmDialog");
    ConfirmDialog* dialog = o ? o->GetComponent<ConfirmDialog>() : nullptr;
    if (dialog == nullptr) {
        Log::Info("TrashConfirmDialog Not Found");
        return;
    }
    dialog->Show();
}

// Told apart by the button's name: only YesButton cleans the page, while a button of another name
// just closes the dialog.
void UIEvents::TrashConfirmDialogEvent(ObjectRef buttonRef) {
    Engine& engine = GetEngine();
    GameObject* button = buttonRef.Get();
    if (button == nullptr) return;
    if (button->Name() == "YesButton") {
        Log::Info("Trash Confirm Dialog : Yes button clicked");
        if (GameManager* manager = GameManager::Current(engine))
            manager->CleanCurrentShapeScreen();
        if (GameObject* paper = engine.Find("paper_trash")) {
            if (auto* sound = paper->GetComponent<AudioSource>()) sound->Play();
        }
    } else if (button->Name() == "NoButton") {
        Log::Info("Trash Confirm Dialog : No button clicked");
    }
    // Climbs from the button itself to the nearest ConfirmDialog and stops there, so a dialog
    // further up would stay open.
    for (GameObject* up = button; up != nullptr; up = up->Parent()) {
        if (auto* dialog = up->GetComponent<ConfirmDialog>()) {
            dialog->Hide();
            break;
        }
    }
    EnableGameManager();
}

void UIEvents::NextButtonClickEvent() {
    if (GameManager* manager = GameManager::Current(GetEngine())) manager->NextShape();
}

void UIEvents::PreviousButtonClickEvent() {
    if (GameManager* manager = GameManager::Current(GetEngine())) manager->PreviousShape();
}

void UIEvents::OnPointerEnterDrawArea() {
    Coloring(GetEngine()).pointerInDrawArea = true;
}

void UIEvents::OnPointerExitDrawArea() {
    Coloring(GetEngine()).pointerInDrawArea = false;
}

// Held true from press to release. DisableGameManager reads it to tell whether a press on the page
// is still going on.
void UIEvents::OnDrawAreaClickDown() {
    Coloring(GetEngine()).clickDownOnDrawArea = true;
}

void UIEvents::OnDrawAreaClickUp() {
    Coloring(GetEngine()).clickDownOnDrawArea = false;
}

void UIEvents::EnableGameManager() {
    Coloring(GetEngine()).interactable = true;
}

// Ignored while a press that began on the draw area is held, so passing over a button in the
// middle of a stroke does not cut the stroke off. EnableGameManager has no such condition.
void UIEvents::DisableGameManager() {
    ColoringState& state = Coloring(GetEngine());
    if (!state.clickDownOnDrawArea) state.interactable = false;
}

void UIEvents::ChangeCursorToArrow() {
    if (GameManager* manager = GameManager::Current(GetEngine())) manager->ChangeCursorToArrow();
}

void UIEvents::ChangeCursorToCurrentSprite() {
    // While this flag is false the tool's picture is not put on the cursor; going back to the
    // arrow is not held to it.
    if (!Coloring(GetEngine())._IsCompletePuzzel) return;
    if (GameManager* manager = GameManager::Current(GetEngine()))
        manager->ChangeCursorToCurrentSprite();
}

void UIEvents::OnClickChangeBgBtn() {
    if (GameManager* manager = GameManager::Current(GetEngine())) manager->ChangeBg();
}

// Each click adds to the last: from x = 0, three clicks on next and two on back leave the object
// at x = -1.
void UIEvents::OnClickGirdNextBtn(ObjectRef go) {
    if (GameObject* o = go.Get()) o->SetPosition(o->Position() + Vec3{-1, 0, 0});
}

void UIEvents::OnClickGirdBackBtn(ObjectRef go) {
    if (GameObject* o = go.Get()) o->SetPosition(o->Position() + Vec3{1, 0, 0});
}

void UIEvents::what() {
    HideWholePicture(GetEngine());
}

void UIEvents::PrintClickEvent() {
    if (WebPrint* print = GetEngine().FindObjectOfType<WebPrint>()) print->PrintScreen();
}

void UIEvents::LoadGameScene() {
    GetEngine().GetSceneManager().LoadScene("Game");
}

void UIEvents::LoadAlbumScene() {
    GetEngine().GetSceneManager().LoadScene("Album");
    Coloring(GetEngine()).interactable = false;
}

// The name is taken by value so that the coroutine owns it; a reference could outlive its string
// once the coroutine is suspended. An empty name ends it at once.
Sequence<> UIEvents::LoadSceneAsync(std::string sceneName) {
    if (sceneName.empty()) co_return;
    auto load = GetEngine().GetSceneManager().LoadSceneAsync(sceneName);
    // A null load counts as finished, so the wait ends instead of reading through a null pointer
    // or lasting forever.
    auto loaded = [load] { return load == nullptr || load->IsDone(); };
    co_await WaitUntil(loaded);
}

// Switches off the first child of DrawCanvas before asking for the scene. If the canvas or that
// child is missing, the scene is loaded all the same.
void UIEvents::GoBack() {
    if (GameObject* canvas = GetEngine().Find("DrawCanvas")) {
        if (GameObject* page = canvas->Child(0)) page->SetActive(false);
    }
    GetEngine().GetSceneManager().LoadScene("SelectionScene");
}

void UIEvents::GoBackToHome() {
    GetEngine().GetSceneManager().LoadScene("Main");
}

}  // namespace lullwick::coloring::logic
