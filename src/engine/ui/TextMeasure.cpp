#include "engine/ui/TextMeasure.h"

#include <cmath>

#include "engine/Engine.h"

namespace lullwick {

namespace {
struct InUse {
    TextMeasure* measure = nullptr;
};
}  // namespace

bool TextMeasure::Fits(const std::string& text, int pixelSize, Vec2 box) {
    int wrap = std::max(1, static_cast<int>(box.x));
    std::optional<Vec2> size = Measure(text, pixelSize, wrap);
    if (!size) return true;
    // Half a pixel of slack: the drawn text is placed on whole pixels.
    return size->x <= box.x + 0.5f && size->y <= box.y + 0.5f;
}

void TextMeasure::Set(Engine& engine, TextMeasure* measure) { engine.State<InUse>().measure = measure; }

TextMeasure* TextMeasure::Of(const Engine& engine) { return engine.State<InUse>().measure; }

}  // namespace lullwick
