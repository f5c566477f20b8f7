/*
 * Builds the picture catalogue, chooses the opening picture and makes the live picture objects.
 * ShapesManager must wake before ShapesCanvas, which reads the catalogue once in its own Awake and
 * writes each live object back into its entry, where Picture finds it. DrawCanvas holds the page
 * and hides it outside "Game". A second instance of any of the three destroys itself before it
 * registers.
 */
#include "activities/coloring/logic/ShapesManager.h"

#include "activities/coloring/logic/ColoringState.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Ui.h"

namespace lullwick::coloring::logic {

void ShapesManager::Describe(TypeBuilder<ShapesManager>& t) {
    t.Field("shapes", &ShapesManager::shapes);
}

void ShapesManager::Awake() {
    Engine& engine = GetEngine();
    if (ShapesManager* first = Current(engine); first != nullptr && first != this) {
        engine.Destroy(Object());
        return;
    }
    MakeCurrent(*this);
    engine.DontDestroyOnLoad(Object());
    catalogue.clear();
    // The live object stays empty until ShapesCanvas fills it in.
    for (const TemplateRef& t : shapes) catalogue.push_back({true, t, {}});
    ColoringState& state = Coloring(engine);
    // The choice lives in the run state, not in this object, so a picture already chosen is not
    // drawn again.
    if (!state.shapeChosen) {
        // One of the default pictures; a short catalogue draws among the ones it has, so the
        // book never opens on a picture that is not there.
        std::vector<int> offered;
        // With 6 pictures just 3 and 5 qualify. With 3 pictures none do, and any index from 0 to 2
        // may be drawn; an empty catalogue gives 0.
        for (int i : arra) {
            if (i < Count()) offered.push_back(i);
        }
        if (offered.empty()) {
            state.lastSelectedShape = Count() > 0 ? Rand().Range(0, Count()) : 0;
        } else {
            state.lastSelectedShape =
                offered[static_cast<size_t>(Rand().Range(0, static_cast<int>(offered.size())))];
        }
        state.shapeChosen = true;
    }
}

GameObject* ShapesManager::Picture(int index) const {
    // Null also comes back for a valid index whose object has not been made or is gone.
    if (index < 0 || index >= Count()) return nullptr;
    return catalogue[static_cast<size_t>(index)].gamePrefab.Get();
}

int ShapesManager::lastSelectedShape(const Engine& engine) {
    return Coloring(engine).lastSelectedShape;
}

void ShapesManager::SetLastSelectedShape(const Engine& engine, int index) {
    Coloring(engine).lastSelectedShape = index;
}

void DrawCanvas::Describe(TypeBuilder<DrawCanvas>& t) {
    t.Field("_DrawCanvasChild", &DrawCanvas::_DrawCanvasChild)
        .Field("drawingArea", &DrawCanvas::drawingArea);
}

void DrawCanvas::Awake() {
    Engine& engine = GetEngine();
    if (DrawCanvas* first = Current(engine); first != nullptr && first != this) {
        engine.Destroy(Object());
        return;
    }
    MakeCurrent(*this);
    engine.DontDestroyOnLoad(Object());
    if (!_DrawCanvasChild) {
        if (GameObject* child = Object().Child(0)) _DrawCanvasChild = child->Ref();
    }
}

void DrawCanvas::Update() {
    Scene* scene = GetEngine().ActiveScene();
    GameObject* page = _DrawCanvasChild.Get();
    // This only hides: back in "Game", the page has to be activated by other code.
    if (page == nullptr || scene == nullptr || scene->Name() == "Game") return;
    if (page->ActiveSelf()) page->SetActive(false);
}

void ShapesCanvas::Describe(TypeBuilder<ShapesCanvas>& t) {
    t.Field("shapesContainer", &ShapesCanvas::shapesContainer)
        .Field("_Mask", &ShapesCanvas::_Mask)
        .Field("_MaskSprt", &ShapesCanvas::_MaskSprt);
}

Text* ShapesCanvas::shapeOrder(const Engine& engine) {
    GameObject* o = engine.Find("ShapeOrder");
    return o ? o->GetComponent<Text>() : nullptr;
}

void ShapesCanvas::Awake() {
    Engine& engine = GetEngine();
    if (ShapesCanvas* first = Current(engine); first != nullptr && first != this) {
        engine.Destroy(Object());
        return;
    }
    MakeCurrent(*this);
    GameObject* container = shapesContainer.Get();
    if (container == nullptr) {
        Log::Error("Shapes Container is undefined");
        return;
    }
    ShapesManager* manager = ShapesManager::Current(engine);
    if (manager == nullptr || manager->catalogue.empty()) {
        Log::Warning("No Shapes Found in the list");
    }
    // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
    for (GameObject* child : std::vector<GameObject*>(container->Children()))
        engine.Destroy(*child);
    if (manager == nullptr) return;
    for (auto& shape : manager->catalogue) {
        // A skipped entry keeps its place in the catalogue, so the numbers of the pictures after
        // it do not shift.
        if (shape.picture.Empty()) continue;
        GameObject& picture = engine.Instantiate(shape.picture, container);
        picture.SetName(shape.picture.name);
        if (picture.Name() == "FreeArea") {
            if (auto* image = picture.GetComponent<Image>()) image->SetEnabled(false);
        }
        picture.SetLocalPosition(kPictureOffset);
        picture.SetLocalScale(kPictureScale);
        // Pictures start hidden; whoever shows one reaches it through the reference stored next.
        picture.SetActive(false);
        shape.gamePrefab = picture.Ref();
    }
}

}  // namespace lullwick::coloring::logic
