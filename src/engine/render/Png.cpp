/*
 * Encodes RGBA8 pixels to PNG files and decodes PNGs from a file or from memory, using libspng.
 * Writing encodes the whole picture in memory first and touches the disk only once that has
 * worked. The reading functions share one path: NewDecoder makes the context, the caller attaches
 * the input, and Header or Decode pulls the data through it. Failures come back as false, with a
 * reason that names the file or says "PNG data" if the caller passed a string for it.
 */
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
    // Widening to size_t first keeps the product from wrapping in 32 bits; a 2 x 3 image needs 24
    // bytes. Zero width is tested apart, because an empty buffer would match its product.
    if (image.rgba.size() != size_t(image.width) * image.height * 4 || image.width == 0)
        return fail("the image has no pixels or the wrong number of them");
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    if (!ctx) return fail("out of memory");
    // Must be set before encoding starts, or there is no internal buffer to fetch afterwards.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = image.width;
    ihdr.height = image.height;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx.get(), &ihdr);
    // SPNG_FMT_PNG says the pixels are already in the layout the header declares, so the bit depth
    // and colour type above must match the rgba buffer.
    if (int err = spng_encode_image(ctx.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                                    SPNG_ENCODE_FINALIZE))
        return fail(spng_strerror(err));
    size_t size = 0;
    int err = 0;
    // The buffer passes to the caller here and comes from malloc, hence free as its deleter.
    std::unique_ptr<void, decltype(&free)> png(spng_get_png_buffer(ctx.get(), &size, &err), free);
    if (!png) return fail(spng_strerror(err));

    std::filesystem::path temp = file;
    // Appends to the full name, "a.png" to "a.png.tmp", so the temporary file lies in the same
    // directory and the rename need not cross file systems.
    temp += ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return fail("cannot be written");
    bool ok = std::fwrite(png.get(), 1, size, out) == size;
    // Buffered bytes may reach the disk only at the close, so its result counts too. It stands
    // first in the condition so that the file is closed even after a short write.
    ok = (std::fclose(out) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot be written");
    }
    return true;
}

namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// A decoding context that refuses bad checksums and chunks past 16 MB.
Context NewDecoder() {
    Context ctx(spng_ctx_new(0), spng_ctx_free);
    if (ctx) {
        // The two actions are for critical and ancillary chunks; both are errors, so damage in
        // optional data also fails the read.
        spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
        spng_set_chunk_limits(ctx.get(), 1 << 24, 1 << 24);
    }
    return ctx;
}

// The header of a context whose input is set: reads the signature and IHDR only.
const char* Header(spng_ctx* ctx, spng_ihdr& ihdr) {
    // Null means success here, unlike the bool functions around it.
    if (int err = spng_get_ihdr(ctx, &ihdr)) return spng_strerror(err);
    return nullptr;
}

// Header, size check, then the pixels; `image` changes only when all of it decoded.
bool Decode(spng_ctx* ctx, PngImage& image, uint32_t maxSide, std::string& why) {
    spng_ihdr ihdr{};
    if (const char* e = Header(ctx, ihdr)) {
        why = e;
        return false;
    }
    // Has to come before the pixel vector is sized: with a limit of 4096 a side that vector takes
    // at most 4096 * 4096 * 4 = 67,108,864 bytes.
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > maxSide || ihdr.height > maxSide) {
        why = fmt::format("{} x {} pixels is more than the {} a side allowed", ihdr.width,
                          ihdr.height, maxSide);
        return false;
    }
    size_t size = 0;
    if (int err = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size)) {
        why = spng_strerror(err);
        return false;
    }
    std::vector<uint8_t> pixels(size);
    // SPNG_DECODE_TRNS turns a tRNS chunk's transparency into alpha, which would otherwise be lost
    // for pictures without an alpha channel.
    if (int err = spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        why = spng_strerror(err);
        return false;
    }
    // The pixels may end before their chunk does: read on to the end, so that the rest of the
    // chunk and its checksum are checked too and a damaged picture is refused whole.
    if (int err = spng_decode_chunks(ctx)) {
        why = spng_strerror(err);
        return false;
    }
    image.width = ihdr.width;
    image.height = ihdr.height;
    image.rgba = std::move(pixels);
    return true;
}

}  // namespace

bool ReadPngSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height,
                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = file.string() + ": " + why;
        return false;
    };
    // Declared before the context, so it is destroyed after it: libspng reads from this handle but
    // does not close it.
    std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return fail("cannot be opened");
    Context ctx = NewDecoder();
    if (!ctx) return fail("out of memory");
    spng_set_png_file(ctx.get(), in.get());
    spng_ihdr ihdr{};
    if (const char* e = Header(ctx.get(), ihdr)) return fail(e);
    // Set only on success; on failure the caller's values stay as they were. No side limit applies
    // to this query.
    width = ihdr.width;
    height = ihdr.height;
    return true;
}

bool ReadPng(const std::filesystem::path& file, PngImage& image, uint32_t maxSide,
             std::string* error) {
    // `why` holds the reason for the step about to be tried, and Decode replaces it when it fails.
    std::string why = "cannot be opened";
    std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    bool ok = false;
    if (in) {
        Context ctx = NewDecoder();
        why = "out of memory";
        if (ctx) {
            spng_set_png_file(ctx.get(), in.get());
            ok = Decode(ctx.get(), image, maxSide, why);
        }
    }
    if (!ok && error) *error = file.string() + ": " + why;
    return ok;
}

bool ReadPngSize(std::span<const uint8_t> bytes, uint32_t& width, uint32_t& height,
                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = "PNG data: " + why;
        return false;
    };
    Context ctx = NewDecoder();
    if (!ctx) return fail("out of memory");
    if (bytes.empty()) return fail("no bytes");
    // The context reads straight from the caller's bytes, so they must stay alive until decoding
    // ends.
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (const char* e = Header(ctx.get(), ihdr)) return fail(e);
    width = ihdr.width;
    height = ihdr.height;
    return true;
}

bool ReadPng(std::span<const uint8_t> bytes, PngImage& image, uint32_t maxSide,
             std::string* error) {
    // Follows the same steps as the file version, with an empty span in the place of a file that
    // does not open.
    std::string why = "no bytes";
    bool ok = false;
    if (!bytes.empty()) {
        Context ctx = NewDecoder();
        why = "out of memory";
        if (ctx) {
            spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
            ok = Decode(ctx.get(), image, maxSide, why);
        }
    }
    if (!ok && error) *error = "PNG data: " + why;
    return ok;
}

}  // namespace lullwick
