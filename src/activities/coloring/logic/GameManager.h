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
#include "game/controls/Hints.h"

namespace lullwick {
class Camera;
class Image;
}  // namespace lullwick

namespace lullwick::coloring::logic {

class DrawingContents;
class History;
class Line;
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
    // A magic fill colours one part every this many seconds.
    static constexpr float kMagicStep = 0.3f;
    // A tap's dot: the point and the point moved by this much.
    static constexpr float kDotOffset = -0.015f;
    // Seconds without drawing before the page's hand shows again and asks the child to draw.
    static constexpr float kHintRepeat = 12;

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
    TemplateRef linePrefab, stampPrefab, stickerPrefab;
    ComponentRef<Line> currentLine;  // the stroke under the finger
    // The part-clipped drawing: strokes stay inside the first part touched (off in this book).
    bool _enableUpdate = false;
    bool _IsGetName = true;
    bool _InInterpolate_withOther = false;
    std::string _SprtName;
    int _CountForPlay = 0;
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
    void UseLineFeature();
    void LineFeatureOnClickBegan();
    void LineFeatureOnClickReleased();
    void UseStampFeature();
    void StampFeatureOnClickBegan();
    void StampFeatureOnClickReleased() { SetCursorDefaultSize(); }
    void UseStickerFeature();
    void StickerFeatureOnClickBegan();
    void StickerFeatureOnClickReleased() { SetCursorDefaultSize(); }
    void UseMegicFillFeature();
    // One magic run: every part of the picture it began on gets a random colour, one a step.
    Sequence<> FillMegicallyFeatureOnClickBegan();
    void StartMagicFill();
    void VorlenMethod();
    // The end of a press (the magnifier and the pan call it on every release): the stroke
    // under the finger ends through the release, so whichever runs first on that frame, it
    // ends once, with one result.
    void ItsWork();
    void PlaySpecialSound();
    Hints& PageHints() { return hints_; }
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
    // One press of a one-shot tool (stamp, sticker, wand): the action on the press, the
    // cursor back on the release.
    template <typename Began, typename Released>
    void OneShotInput(Began began, Released released);
    // A stamp or sticker from its template at the finger, in the order and the history.
    GameObject* PlaceDrawnObject(const TemplateRef& prefab, const char* name, bool tint,
                                 Vec3 scale);
    void ShowZoomOutput(bool shown);
    // The child drew something: the page's hand goes, and its wait starts again.
    void Drew();

    Hints hints_;
    bool inert_ = false;
};

}  // namespace lullwick::coloring::logic
