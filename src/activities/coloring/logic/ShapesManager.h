// The picture catalogue and the surface the pictures are drawn on, all kept across scenes: the
// catalogue (ShapesManager) chooses the picture, the drawing canvas (DrawCanvas) holds the whole
// page in its first child, and ShapesCanvas makes the twenty pictures once, under its container.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "game/base/SceneService.h"

namespace lullwick {
class Text;
}

namespace lullwick::coloring::logic {

class ShapesManager : public Behaviour, public SceneService<ShapesManager> {
  public:
    static constexpr std::string_view kTypeName = "ShapesManager";
    static void Describe(TypeBuilder<ShapesManager>& t);

    // One catalogue entry. `gamePrefab` is the picture's live object once ShapesCanvas made it.
    struct Shape {
        bool showContents = true;
        TemplateRef picture;
        ObjectRef gamePrefab;
    };

    // The pictures, in order: the index is the picture's number everywhere in the book.
    std::vector<TemplateRef> shapes;
    std::vector<Shape> catalogue;
    // The pictures one of which opens the book the first time.
    static constexpr std::array<int, 5> arra{3, 5, 7, 11, 12};

    void Awake() override;

    int Count() const { return static_cast<int>(catalogue.size()); }
    // The live picture object of that index, or null.
    GameObject* Picture(int index) const;
    static int lastSelectedShape(const Engine& engine);
    static void SetLastSelectedShape(const Engine& engine, int index);

};

class DrawCanvas : public Behaviour, public SceneService<DrawCanvas> {
  public:
    static constexpr std::string_view kTypeName = "DrawCanvas";
    static void Describe(TypeBuilder<DrawCanvas>& t);

    ObjectRef _DrawCanvasChild;  // its child 0: the whole page
    ObjectRef drawingArea;       // parents the pictures' drawing contents

    void Awake() override;
    // The page shows only in the colouring scene: a kept page would lie over whatever scene
    // comes next, however it was left (a home button, the pause menu, the back key).
    void Update() override;

};

class ShapesCanvas : public Behaviour, public SceneService<ShapesCanvas> {
  public:
    static constexpr std::string_view kTypeName = "ShapesCanvas";
    static void Describe(TypeBuilder<ShapesCanvas>& t);

    static constexpr Vec3 kPictureOffset{0, -120, 0};
    static constexpr Vec3 kPictureScale{2, 2, 0};

    ObjectRef shapesContainer;
    ObjectRef _Mask;      // the sprite mask that takes the picture's silhouette
    ObjectRef _MaskSprt;  // the background, seen outside the mask

    // The picture counter ("3/20"), found by name "ShapeOrder" when unset.
    static Text* shapeOrder(const Engine& engine);
    void Awake() override;

};

}  // namespace lullwick::coloring::logic
