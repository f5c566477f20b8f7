/*
 * Registers the fields of the sprite, mask and line components by name, and turns a line's points
 * into world space. Each Describe ties names to members, and also lists under "art" the picture
 * the component uses. The mask modes come from one table, so sprites and lines take the same words
 * for them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/GameObject.h"

namespace lullwick {

namespace {
// Pairs each accepted spelling with its value; a new MaskInteraction value needs a row here to be
// reachable by name.
const std::vector<std::pair<std::string, MaskInteraction>> kMaskModes = {
    {"None", MaskInteraction::None},
    {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
    {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}};
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    // runtimeSprite is not described, so only the picture's name goes through these fields.
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction, kMaskModes)
        .Names("art", &SpriteRenderer::sprite);
}

void SpriteMask::Describe(TypeBuilder<SpriteMask>& t) {
    t.Field("sprite", &SpriteMask::sprite)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder)
        .Names("art", &SpriteMask::sprite);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("numCapVertices", &LineRenderer::numCapVertices)
        .Field("sortingLayer", &LineRenderer::sortingLayer)
        .Field("sortingOrder", &LineRenderer::sortingOrder)
        .Field("maskInteraction", &LineRenderer::maskInteraction, kMaskModes)
        .Field("material", &LineRenderer::material)
        .Field("textureMode", &LineRenderer::textureMode,
               {{"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile}})
        .Names("art", [](const LineRenderer& l, std::vector<std::string>& out) {
            // The texture name sits inside the material, out of reach of a plain member pointer,
            // so a function adds it. It is added even when empty.
            out.push_back(l.material.mainTexture);
        });
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    // World-space points are returned as a copy, so the caller may change the result without
    // moving the line.
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    // Uses the object's transform at the time of the call; a line whose object moves needs a fresh
    // call.
    for (Vec3 p : positions) out.push_back(Object().TransformPoint(p));
    return out;
}

}  // namespace lullwick
