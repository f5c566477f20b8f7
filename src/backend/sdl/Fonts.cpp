#include "backend/sdl/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace lullwick::sdl {

FontMeasure::FontMeasure(std::filesystem::path content) : content_(std::move(content)) {
    // SDL_ttf counts its starts, so the renderer and this share it.
    started_ = TTF_Init() == 0;
    if (!started_) Log::Warning("the text library cannot start: {}", TTF_GetError());
}

FontMeasure::~FontMeasure() {
    for (auto& [_, f] : fonts_) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

TTF_Font* FontMeasure::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);  // as the renderer opens it
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (missing_ || !started_) return nullptr;
    TTF_Font* f = TTF_OpenFont((content_ / "fonts" / kFontFile).c_str(), pixelSize);
    if (f == nullptr) {
        missing_ = true;
        return nullptr;
    }
    return fonts_[pixelSize] = f;
}

std::optional<Vec2> FontMeasure::Measure(const std::string& text, int pixelSize, int wrapWidth) {
    auto key = std::make_tuple(text, pixelSize, wrapWidth);
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return std::nullopt;
    Vec2 size{0, 0};
    if (!text.empty()) {
        // The very layout the renderer draws: its surface is the text's box.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(1, wrapWidth)))) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
        // SDL_ttf breaks a word that is wider than the wrap inside it; that is a spill too.
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of(" \n", start);
            if (end == std::string::npos) end = text.size();
            if (end > start) {
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
                    size.x = std::max(size.x, static_cast<float>(w));
            }
            start = end + 1;
        }
    }
    sizes_.emplace(key, size);
    return size;
}

}  // namespace lullwick::sdl
