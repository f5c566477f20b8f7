// The game's font, measured as the renderer draws it: SDL_ttf's wrapped layout at whole pixel
// sizes. The app gives the engine one of these for every run, window or headless, and
// `--check-content` measures with one, so best fit and the text-fit check see what is drawn.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/ui/TextMeasure.h"

struct _TTF_Font;

namespace lullwick::sdl {

// Under the content folder's fonts/.
inline constexpr const char* kFontFile = "Comfortaa-Bold.ttf";

class FontMeasure : public TextMeasure {
  public:
    explicit FontMeasure(std::filesystem::path content);
    ~FontMeasure() override;
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    std::optional<Vec2> Measure(const std::string& text, int pixelSize, int wrapWidth) override;

  private:
    _TTF_Font* Font(int pixelSize);
    std::filesystem::path content_;
    bool started_ = false, missing_ = false;
    std::map<int, _TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Vec2> sizes_;
};

}  // namespace lullwick::sdl
