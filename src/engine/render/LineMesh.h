// The triangles a LineRenderer is drawn with, in the pixels of the picture being drawn: a strip
// along the points (joints mitred, at most 4 half widths out), round caps of numCapVertices,
// two equal points with caps a dot; a textured line's strip cut at every repeat of its texture
// so each piece's coordinates lie inside 0 .. 1. The renderer draws these, and DrawLineInto
// paints the same triangles into a texture, so a line painted into the page looks as drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

class LineRenderer;
class Texture2D;
struct Color32;

// A line thousands of units long, or a texture scale of thousands, would cut millions of pieces.
inline constexpr float kMaxLineRepeats = 4096;

struct LineVertex {
    float x = 0, y = 0;  // pixels, y down
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct LineMesh {
    std::vector<LineVertex> plain;  // caps, dots and, for a line without texture, the strip
    std::vector<int> plainIndex;
    std::vector<LineVertex> textured;  // the strip of a textured line
    std::vector<int> texturedIndex;
    bool hasTexture = false;
    // A tiled line that would repeat its texture more than kMaxLineRepeats times is squeezed
    // into that many: how many it asked for (0: it was not).
    float squeezedRepeats = 0;
    bool Empty() const { return plainIndex.empty() && texturedIndex.empty(); }
};

// A colour channel as the renderer rounds it.
uint8_t LineByte(float v);

// Builds the mesh of `line` seen through a picture of `width` x `height` pixels in which world
// point p lands at toPixels(p), at `pixelsPerUnit`. `textured` says whether its texture will be
// drawn (the material has one the drawer can find). A line wholly outside the picture gives an
// empty mesh.
LineMesh BuildLineMesh(const LineRenderer& line, const std::function<Vec2(Vec3)>& toPixels,
                       float pixelsPerUnit, float width, float height, bool textured);

// The pixels of a line's texture, rows from the top, as read from its PNG.
struct LinePattern {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Paints `mesh` into `target` over what is there ("over", straight alpha), pixel (x, y) of the
// mesh being texel (x, target height - 1 - y): a pixel is covered when its centre lies inside a
// triangle (edges on the top and left count). Colours and texture coordinates are interpolated
// across each triangle and the texture is sampled at the nearest texel, as the software renderer
// does. `offsetX`, `offsetY` move the mesh first (the texture's corner in the mesh's pixels).
void DrawLineInto(Texture2D& target, const LineMesh& mesh, const LinePattern* pattern,
                  float offsetX = 0, float offsetY = 0);

}  // namespace lullwick
