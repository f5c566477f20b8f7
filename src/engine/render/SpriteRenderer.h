// Drawing components of the world: sprites, sprite masks and lines. Sorting layer, then order,
// decide what is on top, for drawing and for the topmost-collider query alike; equal keys go by
// hierarchy (later is on top). A sprite is a picture under content/art ("duck.png") drawn at
// 100 pixels per world unit about its centre, or a sprite made at run time from a texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/base/Math.h"
#include "engine/content/Operations.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace lullwick {

// How a renderer meets the sprite masks: not at all, only inside them, only outside them.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
  public:
    static constexpr std::string_view kTypeName = "SpriteRenderer";
    static void Describe(TypeBuilder<SpriteRenderer>& t);

    std::string sprite;
    // When set, drawn instead of `sprite`: a texture's sprite, repainted by game code.
    std::shared_ptr<Sprite> runtimeSprite;
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    void SetSprite(std::string name) {
        sprite = std::move(name);
        runtimeSprite.reset();
    }
};

// A mask's shape is its sprite's pixels whose alpha is above the cutoff. Masks act on every
// renderer with a mask interaction; with a custom range, only on those whose sorting order is
// above `backSortingOrder` and at most `frontSortingOrder`. The sprite may change at run time.
class SpriteMask : public Component {
  public:
    static constexpr std::string_view kTypeName = "SpriteMask";
    static void Describe(TypeBuilder<SpriteMask>& t);

    std::string sprite;
    std::shared_ptr<Sprite> runtimeSprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;

    bool Affects(int sortingOrder) const {
        return !isCustomRangeActive ||
               (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
    }
};

// How a textured line lays its texture along its length: once over the whole line, or once per
// world unit (times the material's mainTextureScale.x). Across its width it runs once.
enum class LineTextureMode { Stretch, Tile };

// A strip through its points, `startWidth` wide at the first and `endWidth` at the last, the
// colour running from `startColor` to `endColor`. Round caps take `numCapVertices` vertices
// at each end; two equal points with caps draw a dot. With a material that has a texture the
// strip shows the texture tinted by those colours; its caps keep the plain colour.
class LineRenderer : public Component {
  public:
    static constexpr std::string_view kTypeName = "LineRenderer";
    static void Describe(TypeBuilder<LineRenderer>& t);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // else the points are in the object's local space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int numCapVertices = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    Material material;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : size_t(count)); }
    // Out of range is ignored, as a line has only the points it was given.
    void SetPosition(int index, Vec3 p) {
        if (index >= 0 && size_t(index) < positions.size()) positions[size_t(index)] = p;
    }
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;
};

}  // namespace lullwick
