// The buttons of the colouring scenes: tools and colours, undo and redo, the trash and its
// question, picture changes, the backgrounds, the draw area's presses, and the way out.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "game/base/SceneService.h"
#include "engine/object/Handle.h"

namespace lullwick::coloring::logic {

class UIEvents : public Behaviour, public SceneService<UIEvents> {
  public:
    static constexpr std::string_view kTypeName = "UIEvents";
    static void Describe(TypeBuilder<UIEvents>& t);

    static constexpr float kShadesInX = 0, kShadesOutX = 1556, kShadesAsideX = 804,
                           kShadesTime = 0.7f;

    int _cointToolContent = 0;  // content picks, every fourth pays
    bool _isShowNewColor = true;
    bool _isShowThickness = true;
    std::string _SelectedColorName = "AppleGreen-Paint";
    ObjectRef _TempGrid;  // the extra-shades panel shown now

    void ToolClickEvent(ObjectRef tool);
    void ToolContentClickEvent(ObjectRef content);
    void ThicknessSizeEvent(ObjectRef thicknessSize);
    void UndoClickEvent();
    void RedoClickEvent();
    void ShowTrashConfirmDialog();
    void TrashConfirmDialogEvent(ObjectRef button);
    void NextButtonClickEvent();
    void PreviousButtonClickEvent();
    void OnPointerEnterDrawArea();
    void OnPointerExitDrawArea();
    void OnDrawAreaClickDown();
    void OnDrawAreaClickUp();
    void EnableGameManager();
    void DisableGameManager();
    void ChangeCursorToArrow();
    void ChangeCursorToCurrentSprite();
    void OnClickChangeBgBtn();
    void OnClickGirdNextBtn(ObjectRef go);
    void OnClickGirdBackBtn(ObjectRef go);
    void what();
    void PrintClickEvent();
    void LoadGameScene();
    void LoadAlbumScene();
    Sequence<> LoadSceneAsync(std::string sceneName);
    void GoBack();
    void GoBackToHome();
};

}  // namespace lullwick::coloring::logic
