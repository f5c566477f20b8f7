/*
 * Keeps a texture's pixels in memory, bottom row first, and tracks which part has changed. Writes
 * grow a pending rectangle, Apply moves it into the applied one and raises the version, and
 * TakeChanged hands that rectangle over and empties it. An edit is therefore not reported until
 * Apply has run. Sprite::Create pairs a texture with the part of it to show.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/Png.h"

namespace lullwick {

namespace {
PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle must not count, or its corner would stretch the result. Otherwise this is
    // the bounding box: {2, 3, 1, 1} and {5, 4, 2, 1} give {2, 3, 5, 2}.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      pixels_(size_t(width_) * height_) {
    // A new texture counts as changed all over, so the first TakeChanged returns the whole of it
    // without an Apply.
    applied_ = {0, 0, width_, height_};
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& file, std::string* error) {
    PngImage image;
    if (!ReadPng(file, image, kMaxSide, error)) return nullptr;
    return FromImage(image);
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const PngImage& image) {
    // Checked here because the constructor clamps sizes silently, and the copy below would then
    // run past its pixels.
    if (image.width == 0 || image.height == 0 || image.width > uint32_t(kMaxSide) ||
        image.height > uint32_t(kMaxSide) ||
        image.rgba.size() != size_t(image.width) * image.height * 4)
        return nullptr;
    auto t = std::make_shared<Texture2D>(int(image.width), int(image.height));
    // PNG rows run from the top; ours from the bottom.
    for (uint32_t row = 0; row < image.height; ++row) {
        // With 3 rows, row 0 takes source row 2. The byte copy needs Color32 to be four bytes in
        // RGBA order.
        const uint8_t* src = &image.rgba[size_t(image.height - 1 - row) * image.width * 4];
        std::copy_n(src, size_t(image.width) * 4,
                    reinterpret_cast<uint8_t*>(&t->pixels_[size_t(row) * image.width]));
    }
    return t;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[size_t(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = c;
    Touch(x, y, 1, 1);
}

// Pixels outside the texture come back as default colours, not left out, so the pixel at column i,
// row j of `r` is at j * r.width + i.
std::vector<Color32> Texture2D::GetPixels(PixelRect r) const {
    std::vector<Color32> out;
    out.reserve(size_t(std::max(0, r.width)) * std::max(0, r.height));
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::SetPixels(PixelRect r, const std::vector<Color32>& pixels) {
    if (r.Empty() || pixels.size() < size_t(r.width) * r.height) return;
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // The source is indexed by the unclipped rectangle: with r.x = -1 the texture's column 0 takes
    // the source's column 1.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            pixels_[size_t(y) * width_ + x] = pixels[size_t(y - r.y) * r.width + (x - r.x)];
    Touch(x0, y0, x1 - x0, y1 - y0);
}

void Texture2D::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
    Touch(0, 0, width_, height_);
}

PixelView Texture2D::Edit(PixelRect r) {
    if (r.Empty()) return {};
    // In 64 bits: a rectangle near INT_MAX must not wrap into the texture.
    int64_t x0 = std::max<int64_t>(r.x, 0), y0 = std::max<int64_t>(r.y, 0);
    int64_t x1 = std::min<int64_t>(int64_t(r.x) + r.width, width_);
    int64_t y1 = std::min<int64_t>(int64_t(r.y) + r.height, height_);
    if (x0 >= x1 || y0 >= y1) return {};
    PixelRect clipped{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    // Marked before the caller has written anything, as writes through the view do not pass
    // through Touch. Call Apply after those writes, not before.
    Touch(clipped.x, clipped.y, clipped.width, clipped.height);
    // The stride is the texture's full width, since the rows of the clipped part are not adjacent
    // in memory.
    return PixelView(clipped, &pixels_[size_t(y0) * width_ + size_t(x0)], width_);
}

void Texture2D::Touch(int x, int y, int w, int h) {
    pending_ = Union(pending_, {x, y, w, h});
}

void Texture2D::Apply() {
    if (pending_.Empty()) return;
    // Joined, not replaced: several Apply calls may come before one TakeChanged, which must cover
    // them all.
    applied_ = Union(applied_, pending_);
    pending_ = {};
    ++version_;
}

PixelRect Texture2D::TakeChanged() {
    // Reading also clears, so a second caller gets an empty rectangle until the next Apply with
    // changes.
    return std::exchange(applied_, PixelRect{});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, PixelRect rect,
                                       Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // An empty rectangle stands for the whole texture. This must run before the move below, which
    // leaves `texture` null.
    if (texture && rect.Empty()) rect = {0, 0, texture->Width(), texture->Height()};
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

}  // namespace lullwick
