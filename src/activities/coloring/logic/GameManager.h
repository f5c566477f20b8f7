// The colouring book's manager, on the tool canvas of the scene "Game": it shows the chosen
// picture, runs its jigsaw (the pieces dragged onto their slots), slides the tools in when the
// picture is whole, and then turns presses on the page into fills, with the picture's history.
// In "PetBathroomScene" a manager of this type only lends the pet tools two numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Fields.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "game/base/SceneService.h"
#include "game/base/NailCounters.h"

namespace lullwick {
class Camera;
class Image;
}  // namespace lullwick

namespace lullwick::coloring::logic {

class DrawingContents;
class History;
class ThicknessSize;
class Tool;
class ToolContent;
class UIEvents;

// The object layer of the page: only the drawing camera ("MiddleCamera") sees it.
inline constexpr int kMiddleCameraLayer = 8;

class GameManager : public Behaviour, public NailCounters, public SceneService<GameManager> {
  public:
    static constexpr std::string_view kTypeName = "GameManager";
    static void Describe(TypeBuilder<GameManager>& t);


    // Where the panels wait during the jigsaw and where they go after it (reference pixels).
    static constexpr float kBottomGridStartY = -521, kTopGridStartY = 341;
    static constexpr float kPartsGridOutY = -1300.85f, kStartHide0Y = 577, kStartHide1X = -219.2f;
    static constexpr float kToolSlideTime = 1;

    ObjectRef cursor;
    std::string arrowSprite;
    std::string currentCursorSprite;
    Vec3 cursorDefaultSize{1, 1, 1}, cursorClickSize{1, 1, 1};
    ObjectRef toolContentsParent;
    ComponentRef<Tool> currentTool;
    std::vector<ComponentRef<Tool>> tools;
    ComponentRef<ToolContent> currentToolContent;
    ComponentRef<ThicknessSize> currentThickness;
    std::vector<ComponentRef<Image>> thicknessSizeImages;
    ComponentRef<Camera> drawCamera;
    ObjectRef CursorZoomOutput;
    ObjectRef _BottomGrid, PartsGrid, _TopGrid;
    std::vector<ObjectRef> _StartHideButtons;
    std::vector<ObjectRef> ShapeParts;
    TemplateRef _RewardPrefeb;  // the badge on content buttons beyond the fourth
    bool _IsMegic = true;
    std::vector<std::string> _BgSprt;
    int _CountBg = 0;
    int linesCount = 0;
    // Read by the pet tools in "PetBathroomScene" (NailCounters); nothing here changes them.
    int _countNail = 0;
    int _NailPanel = 1;
    int NailPanel() const override { return _NailPanel; }
    int CountNail() const override { return _countNail; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Start-up and the jigsaw.
    void InstantiateDrawingContents();
    void LoadCurrentToolContents();
    void LoadCurrentShape();
    void SwapSpriteForPuzzel();
    void HideIMages();
    void PlayShapeAnimation();
    void MoveInDrawTool();
    // Drawing.
    void CleanCurrentShapeScreen();
    void CleanShapes();
    void NextShape();
    void PreviousShape();
    void SelectToolContent(ObjectRef content);
    void HideToolContents(ObjectRef tool);
    void ShowToolContents(ObjectRef tool);
    void InstantiateToolsContents();
    void ChangeThicknessSizeColor();
    void SetShapeOrder();
    void SetShapeOrderColor();
    void ChangeCursorToArrow();
    void ChangeCursorToCurrentSprite();
    void SetCursorSprite(std::string sprite);
    void SetCursorClickSize();
    void SetCursorDefaultSize();
    void DrawCursor(Vec3 position);
    Vec3 GetCurrentPlatformClickPosition(const Camera* camera) const;
    void HandleInput();
    void UseFillFeature();
    void FillFeatureOnClickBegan();
    void FillFeatureOnClickReleased() { SetCursorDefaultSize(); }
    void _MyPart();
    Sequence<> PlayGridEffect();
    void ChangeBg();

    // The picture shown now, its parts and its drawing.
    GameObject* CurrentPicture() const;
    GameObject* CurrentParts() const;
    DrawingContents* CurrentContents() const;
    History* CurrentHistory() const;
    bool Inert() const { return inert_; }
    bool IsLastPicture() const;
    GameObject* Mask() const;
    GameObject* MaskSprt() const;

  private:
    // A picture whose jigsaw cannot run (no parts, a part missing from its panel) is coloured at
    // once instead of leaving the child on a jigsaw that never ends.
    bool JigsawCanRun(GameObject& picture, GameObject* panel, std::string& why) const;
    void StepShape(int step);
    void ShowCurrentCounter();

    bool inert_ = false;
};

}  // namespace lullwick::coloring::logic
