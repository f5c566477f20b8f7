// PNG pictures from bytes in memory, as a downloaded icon arrives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/ContentFixture.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace lullwick::test {
namespace {

using ::testing::HasSubstr;

// WritePng writes to a path, so the picture goes through a temporary file and is read back as raw
// bytes. The stream is opened as binary because text mode may alter line-ending bytes on some
// platforms.
std::vector<uint8_t> Encoded(const PngImage& image) {
    TempContent dir({});
    std::filesystem::create_directories(dir.Root());
    EXPECT_TRUE(WritePng(dir.Root() / "p.png", image));
    std::ifstream in(dir.Root() / "p.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each pixel tells its own position, so swapped or shifted rows and columns show up in a
// comparison. The values wrap at 256: x = 260 is stored as 4.
PngImage Gradient(uint32_t w, uint32_t h) {
    PngImage img{w, h, {}};
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            img.rgba.insert(img.rgba.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
    return img;
}

// The CRC-32 that PNG chunks carry, taken bit by bit. Subtracting the low bit from 0 gives a mask
// of all ones or all zeros, so the polynomial is applied only when that bit is set.
uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

// A well-formed PNG whose header says `w` x `h` but whose body holds a few bytes.
std::vector<uint8_t> HeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
    };
    // A chunk's length counts its data alone, while its checksum covers the type and the data.
    // That is why the start is noted after the length has been written.
    auto chunk = [&](const char* type, std::vector<uint8_t> data) {
        be(uint32_t(data.size()));
        size_t from = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        be(Crc(&out[from], out.size() - from));
    };
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(uint8_t(v >> s));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    chunk("IHDR", ihdr);
    chunk("IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    chunk("IEND", {});
    return out;
}

TEST(PngFromMemory, RefusesWhatIsNotAWholePictureWithinItsLimit) {
    std::vector<uint8_t> good = Encoded(Gradient(64, 64));
    std::vector<uint8_t> corrupt = good;
    corrupt[good.size() / 2] ^= 0x5a;  // inside the pixel data: its checksum fails
    // Only one side is over the limit of 1024, which shows that the limit holds for each side and
    // not for the area.
    std::vector<uint8_t> wide = Encoded(Gradient(1025, 1));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t maxSide;
        const char* why;
    } cases[] = {
        {"no bytes", {}, 4096, "no bytes"},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4096, ""},
        {"a truncated header", {good.begin(), good.begin() + 20}, 4096, ""},
        {"60000 x 60000 in a tiny body", HeaderOnly(60000, 60000), 4096,
         "60000 x 60000 pixels is more than the 4096 a side allowed"},
        {"1025 x 1 past a limit of 1024", wide, 1024, "1025 x 1 pixels is more than the 1024"},
        {"cut in the middle of its pixels", {good.begin(), good.begin() + good.size() / 2}, 4096,
         ""},
        {"a corrupt byte", corrupt, 4096, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with values that no case would produce, so any write by a failed read is noticed.
        PngImage image{3, 1, std::vector<uint8_t>(12, 7)};  // left as it was on failure
        std::string error;
        EXPECT_FALSE(ReadPng(c.bytes, image, c.maxSide, &error));
        EXPECT_THAT(error, HasSubstr("PNG data: "));
        // The prefix alone is not enough; some reason has to follow it.
        EXPECT_GT(error.size(), std::string("PNG data: ").size());
        EXPECT_THAT(error, HasSubstr(c.why));
        EXPECT_EQ(image.width, 3u);
        EXPECT_EQ(image.rgba, std::vector<uint8_t>(12, 7));
    }
    // The size alone is read from the header, without the pixels.
    uint32_t w = 0, h = 0;
    EXPECT_TRUE(ReadPngSize(HeaderOnly(60000, 60000), w, h));
    EXPECT_EQ(w, 60000u);
    EXPECT_EQ(h, 60000u);
    std::string error;
    // Twelve bytes hold the 8-byte signature and the first chunk's length, and stop before the
    // width.
    EXPECT_FALSE(ReadPngSize(std::vector<uint8_t>(good.begin(), good.begin() + 12), w, h, &error));
    EXPECT_THAT(error, HasSubstr("PNG data: "));
}

TEST(PngFromMemory, AGoodPictureDecodesAndBecomesASprite) {
    PngImage original = Gradient(256, 256);
    std::vector<uint8_t> bytes = Encoded(original);
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(ReadPngSize(bytes, w, h));
    EXPECT_EQ(w, 256u);
    EXPECT_EQ(h, 256u);
    PngImage image;
    std::string error;
    // The limit equals the picture's side, so a side exactly at the limit is allowed.
    ASSERT_TRUE(ReadPng(bytes, image, 256, &error)) << error;
    EXPECT_EQ(image.width, 256u);
    EXPECT_EQ(image.height, 256u);
    EXPECT_EQ(image.rgba, original.rgba);

    auto texture = Texture2D::FromImage(image);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 256);
    // The bottom row of the texture is row 255 of the PNG, so green is 255 and blue is 5 ^ 255 =
    // 250. Row 0 ends up at the top.
    EXPECT_EQ(texture->GetPixel(5, 0), (Color32{5, 255, 5 ^ 255, 255}));  // the PNG's last row
    EXPECT_EQ(texture->GetPixel(5, 255), (Color32{5, 0, 5, 255}));
    auto sprite = Sprite::Create(texture, {0, 0, 256, 256}, {0.5f, 0.5f}, 100);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, texture);
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 are refused.
    EXPECT_FALSE(Texture2D::FromImage(PngImage{2, 2, std::vector<uint8_t>(15)}));
}

}  // namespace
}  // namespace lullwick::test
