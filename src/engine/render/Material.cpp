/*
 * Reads a material from scene data, taking null as the default material and refusing unknown keys.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace lullwick {

void FieldCodec<Material>::Read(Material& v, const Json& j, FieldContext&) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_object())
        throw FieldError(
            fmt::format("expected a material {{\"shader\": ..., \"mainTexture\": ...}}, got {}",
                        fieldio::Describe(j)));
    // Parts not given keep their defaults. Filling a local one leaves v as it was when a part
    // fails to read.
    Material m;
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "shader")
                m.shader = fieldio::ReadText(value);
            else if (key == "mainTexture")
                m.mainTexture = value.is_null() ? std::string() : fieldio::ReadText(value);
            else if (key == "mainTextureScale")
                m.mainTextureScale = fieldio::ReadVec2(value);
            else
                throw FieldError(
                    "no such part; a material has shader, mainTexture and mainTextureScale");
        } catch (const FieldError& e) {
            // Puts the key before the message, for unknown keys too, so the error tells which part
            // was wrong.
            throw FieldError(fmt::format("{}: {}", key, e.what()));
        }
    }
    v = std::move(m);
}

}  // namespace lullwick
