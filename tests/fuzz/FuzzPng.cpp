// Arbitrary bytes as a downloaded icon: the decoder refuses or gives a whole picture within
// the size asked for, and never reads or writes out of bounds (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/Png.h"
#include "engine/render/Texture.h"

using namespace lullwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    uint32_t width = 0, height = 0;
    bool sized = ReadPngSize(bytes, width, height);
    PngImage image;
    std::string error;
    if (!ReadPng(bytes, image, 256, &error)) {
        if (error.empty() || !image.rgba.empty()) std::abort();  // a reason, and no pixels
        return 0;
    }
    if (!sized || image.width != width || image.height != height || width > 256 ||
        height > 256 || image.rgba.size() != size_t(width) * height * 4)
        std::abort();
    if (!Texture2D::FromImage(image)) std::abort();
    return 0;
}
