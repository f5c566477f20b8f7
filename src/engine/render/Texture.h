// Textures with CPU pixels, and sprites cut from them. Game code paints pixels (the colouring
// book) and calls Apply; the renderer uploads only the rectangle changed since its last upload,
// and every sprite made from the texture shows the change without a new sprite per frame.
// Pixels are RGBA32 and y = 0 is the bottom row, as in picture coordinates of the game.
#pragma once

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace lullwick {

struct PngImage;

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(Color32, Color32) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

class Texture2D;

// A rectangle of a texture open for painting row by row (a brush dab): `Rect()` is the part
// of the asked rectangle inside the texture, `Row(y)` the first pixel of that part on row y,
// for y inside it, with `Rect().width` pixels after it to read and write. The whole rectangle
// counts as changed: the next Apply uploads exactly it. Touching pixels outside it is the
// caller's fault, asserted in debug builds. A view lives until the texture is freed.
class PixelView {
  public:
    PixelRect Rect() const { return rect_; }
    bool Empty() const { return rect_.Empty(); }
    Color32* Row(int y) const {
        assert(!rect_.Empty() && y >= rect_.y && y < rect_.y + rect_.height);
        return first_ + ptrdiff_t(y - rect_.y) * stride_;
    }

  private:
    friend class Texture2D;
    PixelView(PixelRect rect, Color32* first, int stride)
        : rect_(rect), first_(first), stride_(stride) {}
    PixelView() = default;
    PixelRect rect_;
    Color32* first_ = nullptr;
    int stride_ = 0;
};

class Texture2D {
  public:
    // Transparent black. Sizes are clamped to 1..kMaxSide.
    Texture2D(int width, int height);
    static constexpr int kMaxSide = 4096;
    // From a PNG file; null (and the reason in `error`) when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file,
                                           std::string* error = nullptr);
    // From decoded pixels (ReadPng of downloaded bytes, rows from the top); null when the
    // picture has no pixels, the wrong number of them, or a side past kMaxSide.
    static std::shared_ptr<Texture2D> FromImage(const PngImage& image);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Outside the texture, reads give transparent black and writes do nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // A block, row by row from the bottom; clipped to the texture.
    std::vector<Color32> GetPixels(PixelRect r) const;
    void SetPixels(PixelRect r, const std::vector<Color32>& pixels);
    void Fill(Color32 c);
    // The part of `r` inside the texture, open for painting (see PixelView); empty when `r`
    // lies wholly outside. Marked changed at once, so no per-pixel bookkeeping is left.
    PixelView Edit(PixelRect r);
    // Makes the writes since the last Apply visible.
    void Apply();

    // For the renderer: a number that grows with every Apply that changed something, and the
    // rectangle applied since the last take (one renderer uploads it).
    uint64_t Version() const { return version_; }
    PixelRect TakeChanged();
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

  private:
    void Touch(int x, int y, int w, int h);
    int width_, height_;
    std::vector<Color32> pixels_;
    PixelRect pending_;   // written, not yet applied
    PixelRect applied_;   // applied, not yet taken by the renderer
    uint64_t version_ = 1;
};

// A rectangle of a texture drawn at `pixelsPerUnit`, about its pivot (0..1 of the rectangle).
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    PixelRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, PixelRect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
};

}  // namespace lullwick
