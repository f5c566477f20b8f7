// Painting a texture a rectangle at a time: the view a brush dab writes through.
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/Texture.h"

namespace lullwick::test {
namespace {

// Each case takes a fresh texture through Edit, row writes, Apply and TakeChanged, so the clipped
// rectangle is checked both as the view's bounds and as the area reported for upload.
TEST(TextureEdit, ViewsAreClippedToTheTextureAndUploadExactlyTheirRectangle) {
    // A 40 x 30 texture; a 10 x 8 dab at each edge and corner, and wholly outside.
    struct Case {
        const char* where;
        // Rectangles are x, y, width, height with y counted from the bottom. The left edge case
        // asks for columns -4 to 5, so 0 to 5 remain: x 0, width 6. With nothing left the result
        // is {}, not a zero-sized rectangle at the asked place.
        PixelRect asked, clipped;
    };
    const Case cases[] = {
        {"inside", {5, 6, 10, 8}, {5, 6, 10, 8}},
        {"left edge", {-4, 10, 10, 8}, {0, 10, 6, 8}},
        {"right edge", {35, 10, 10, 8}, {35, 10, 5, 8}},
        {"bottom edge", {12, -3, 10, 8}, {12, 0, 10, 5}},
        {"top edge", {12, 27, 10, 8}, {12, 27, 10, 3}},
        {"bottom left corner", {-6, -7, 10, 8}, {0, 0, 4, 1}},
        {"bottom right corner", {33, -2, 10, 8}, {33, 0, 7, 6}},
        {"top left corner", {-9, 25, 10, 8}, {0, 25, 1, 5}},
        {"top right corner", {38, 29, 10, 8}, {38, 29, 2, 1}},
        {"larger than the texture", {-5, -5, 60, 60}, {0, 0, 40, 30}},
        {"wholly left", {-10, 5, 10, 8}, {}},
        {"wholly above", {5, 30, 10, 8}, {}},
        {"empty", {5, 5, 0, 8}, {}},
        {"past the int range", {INT_MAX - 2, 5, 10, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Texture2D t(40, 30);
        // Takes whatever a new texture already reports as changed, so the later TakeChanged shows
        // the edit alone.
        t.TakeChanged();
        PixelView view = t.Edit(c.asked);
        EXPECT_EQ(view.Rect(), c.clipped);
        EXPECT_EQ(view.Empty(), c.clipped.Empty());
        if (!view.Empty()) {
            // Every pixel of the view, written through the rows, is seen by GetPixel.
            PixelRect r = view.Rect();
            for (int y = r.y; y < r.y + r.height; ++y) {
                // Row takes a texture y, but its pointer starts at the view's left edge: row[0] is
                // texture column r.x.
                Color32* row = view.Row(y);
                for (int x = 0; x < r.width; ++x) row[x] = {uint8_t(r.x + x), uint8_t(y), 7, 255};
            }
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    bool in = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                    // Pixels outside the view must still be Color32{}, which catches a write that
                    // strays.
                    Color32 want = in ? Color32{uint8_t(x), uint8_t(y), 7, 255} : Color32{};
                    ASSERT_EQ(t.GetPixel(x, y), want) << x << ", " << y;
                }
        }
        // Read after Edit, so a rise comes from Apply; an empty view must leave the version alone.
        uint64_t v = t.Version();
        t.Apply();
        EXPECT_EQ(t.TakeChanged(), c.clipped);
        EXPECT_EQ(t.Version() > v, !c.clipped.Empty());
    }
}

TEST(TextureEdit, ADabJoinsThePixelsSetBeforeItInOneUpload) {
    Texture2D t(64, 64);
    t.TakeChanged();
    t.SetPixel(2, 3, {1, 2, 3, 4});
    PixelView view = t.Edit({20, 30, 8, 8});
    EXPECT_EQ(view.Row(31)[2], Color32{});  // reads what is there
    view.Row(31)[2] = {9, 9, 9, 9};
    t.Apply();
    // The union of pixel (2, 3) and the whole view, though one view pixel was written: x 2 to 28
    // gives 26, y 3 to 38 gives 35.
    EXPECT_EQ(t.TakeChanged(), (PixelRect{2, 3, 26, 35}));
    EXPECT_EQ(t.GetPixel(22, 31), (Color32{9, 9, 9, 9}));
}

#ifndef NDEBUG
TEST(TextureEditDeathTest, ARowOutsideTheViewIsAssertedInDebugBuilds) {
    Texture2D t(16, 16);
    PixelView view = t.Edit({4, 4, 4, 4});
    // The view holds rows 4 to 7, so 8 and 3 are the nearest rows outside it.
    EXPECT_DEATH(view.Row(8), "");
    EXPECT_DEATH(view.Row(3), "");
    // Wholly outside a 16 x 16 texture the view is empty, so even the asked row 20 is refused.
    PixelView outside = t.Edit({20, 20, 4, 4});
    EXPECT_DEATH(outside.Row(20), "");
}
#endif

}  // namespace
}  // namespace lullwick::test
