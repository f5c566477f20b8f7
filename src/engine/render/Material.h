// What a line is drawn with besides its colours: a shader and a texture. "Sprites/Default" is
// the one shader there is (the texture, tinted by the line's colours, blended by its alpha);
// the renderer logs any other name once and draws it as that. A material without a texture
// draws its line in plain colour, as a line without one.
//
// In scene files: {"shader": "Sprites/Default", "mainTexture": "stars.png",
// "mainTextureScale": [1, 1]}, the texture a picture under content/art; in code also a
// texture painted at run time.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/content/Fields.h"

namespace lullwick {

class Texture2D;

struct Material {
    static constexpr const char* kDefaultShader = "Sprites/Default";
    std::string shader = kDefaultShader;
    std::string mainTexture;                    // a picture under art/
    std::shared_ptr<Texture2D> runtimeTexture;  // drawn instead of mainTexture when set
    // Repeats of the texture per world unit along a tiled line (x); across, it runs once.
    Vec2 mainTextureScale{1, 1};

    bool HasTexture() const { return runtimeTexture != nullptr || !mainTexture.empty(); }
    static Material FromArt(std::string picture) {
        Material m;
        m.mainTexture = std::move(picture);
        return m;
    }
    static Material FromTexture(std::shared_ptr<Texture2D> texture) {
        Material m;
        m.runtimeTexture = std::move(texture);
        return m;
    }
};

template <>
struct FieldCodec<Material> {
    static std::string Name() { return "Material"; }
    static void Read(Material& v, const Json& j, FieldContext&);
};

}  // namespace lullwick
