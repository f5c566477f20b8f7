// How large a text comes out in the game's font. The backend that draws texts answers, so that
// laying a text out (best fit, the content check) and drawing it agree, in the window and
// headless alike. Sizes are whole pixels, as fonts are opened at whole pixel sizes.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace lullwick {

class Engine;

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // The size in pixels of `text` drawn at `pixelSize`, wrapped at `wrapWidth` pixels; a word
    // wider than the wrap counts at its own width (it would be broken inside). nullopt when
    // the font cannot be opened.
    virtual std::optional<Vec2> Measure(const std::string& text, int pixelSize, int wrapWidth) = 0;

    // Whether the text fits a rectangle of `box` pixels at `pixelSize`: no word broken and no
    // line outside it. True when nothing can measure.
    bool Fits(const std::string& text, int pixelSize, Vec2 box);

    // The measure an engine lays its texts out with; null (the default) leaves every text at
    // its set size. The measure must outlive its use.
    static void Set(Engine& engine, TextMeasure* measure);
    static TextMeasure* Of(const Engine& engine);
};

}  // namespace lullwick
