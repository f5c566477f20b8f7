#include "engine/render/Png.h"

#include <spng.h>

#include <cstdio>
#include <memory>

#include <fmt/format.h>

namespace lullwick {

bool WritePng(const std::filesystem::path& file, const PngImage& image, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = file.string() + ": " + why;
        return false;
    };
    if (image.rgba.size() != size_t(image.width) * image.height * 4 || image.width == 0)
        return fail("the image has no pixels or the wrong number of them");
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    if (!ctx) return fail("out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = image.width;
    ihdr.height = image.height;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &ihdr);
    if (int err = spng_encode_image(ctx.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                                    SPNG_ENCODE_FINALIZE))
        return fail(spng_strerror(err));
    size_t size = 0;
    int err = 0;
    std::unique_ptr<void, decltype(&free)> png(spng_get_png_buffer(ctx.get(), &size, &err), free);
    if (!png) return fail(spng_strerror(err));

    std::filesystem::path temp = file;
    temp += ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return fail("cannot be written");
    bool ok = std::fwrite(png.get(), 1, size, out) == size;
    ok = (std::fclose(out) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot be written");
    }
    return true;
}

bool ReadPngSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height,
                 std::string* error) {
    std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) {
        if (error) *error = file.string() + ": cannot be opened";
        return false;
    }
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
    if (!ctx) return false;
    spng_set_png_file(ctx.get(), in.get());
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) {
        if (error) *error = file.string() + ": " + spng_strerror(err);
        return false;
    }
    width = ihdr.width;
    height = ihdr.height;
    return true;
}

bool ReadPng(const std::filesystem::path& file, PngImage& image, uint32_t maxSide,
             std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = file.string() + ": " + why;
        return false;
    };
    std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return fail("cannot be opened");
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
    if (!ctx) return fail("out of memory");
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_chunk_limits(ctx.get(), 1 << 24, 1 << 24);
    spng_set_png_file(ctx.get(), in.get());
    spng_ihdr ihdr{};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) return fail(spng_strerror(err));
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > maxSide || ihdr.height > maxSide)
        return fail(fmt::format("{} x {} pixels is more than the {} a side allowed", ihdr.width,
                                ihdr.height, maxSide));
    size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size))
        return fail(spng_strerror(err));
    std::vector<uint8_t> pixels(size);
    if (int err = spng_decode_image(ctx.get(), pixels.data(), size, SPNG_FMT_RGBA8,
                                    SPNG_DECODE_TRNS))
        return fail(spng_strerror(err));
    image.width = ihdr.width;
    image.height = ihdr.height;
    image.rgba = std::move(pixels);
    return true;
}

}  // namespace lullwick
