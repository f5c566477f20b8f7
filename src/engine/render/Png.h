// PNG files through libspng: RGBA8 pixels, rows top to bottom.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace lullwick {

struct PngImage {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

// Writes through a temporary name and a rename, so a crash leaves no half file. False (and an
// error in `error`) when it cannot.
bool WritePng(const std::filesystem::path& file, const PngImage& image,
              std::string* error = nullptr);

// Reads a PNG as RGBA8. The header is checked first: an image wider or taller than `maxSide`
// is refused before any pixel memory is taken. False (and the reason) when it cannot be read.
bool ReadPng(const std::filesystem::path& file, PngImage& image, uint32_t maxSide = 4096,
             std::string* error = nullptr);

// Only the header: the picture's size in pixels. False (and the reason) when it cannot be read.
bool ReadPngSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height,
                 std::string* error = nullptr);

// The same from bytes in memory (a downloaded icon): the signature and the header are checked
// first, a picture wider or taller than `maxSide` is refused before any pixel memory is
// taken, and truncated or corrupt data is a failure with its reason, never a partial picture.
bool ReadPng(std::span<const uint8_t> bytes, PngImage& image, uint32_t maxSide = 4096,
             std::string* error = nullptr);
bool ReadPngSize(std::span<const uint8_t> bytes, uint32_t& width, uint32_t& height,
                 std::string* error = nullptr);

}  // namespace lullwick
