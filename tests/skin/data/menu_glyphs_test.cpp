/*
 * Checks the built-in menu glyph bitmap, a one-bit 64 x 16 strip of four 16 x 16 glyphs side by
 * side, against the four images a default SkinData carries. Each image must keep exactly the black
 * pixels of its slice, while its top-left pixel becomes fully transparent.
 */
#include "skin/data/menu_glyphs.h"

#include "skin/data/skin_data.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

// Counts opaque pure-black pixels; the loops include the QRect's bottom and right edges.
int BlackPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qGray(image.pixel(x, y)) == 0 && qAlpha(image.pixel(x, y)) == 255;
        }
    }
    return count;
}

TEST(MenuGlyphsTest, FourMonochromeGlyphsSideBySide) {
    const QImage bitmap = MenuGlyphsBitmap();
    EXPECT_EQ(bitmap.size(), QSize(64, 16));
    EXPECT_EQ(bitmap.depth(), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(BlackPixels(bitmap, QRect(16 * i, 0, 16, 16)), 8) << "glyph " << i;
    }
    // The minimise glyph is a bar in the lower half; the close glyph crosses its centre.
    EXPECT_EQ(BlackPixels(bitmap, QRect(32, 0, 16, 8)), 0);
    // Pixels 55..56 by 8..9 lie at the middle of the fourth glyph, which starts at x 48.
    EXPECT_GT(BlackPixels(bitmap, QRect(55, 8, 2, 2)), 0);
}

TEST(MenuGlyphsTest, ImagesMakeWhiteTransparent) {
    const SkinData data;
    ASSERT_EQ(data.MenuGlyphs.size(), 4u);
    const QImage bitmap = MenuGlyphsBitmap();
    for (int i = 0; i < 4; ++i) {
        const QImage& glyph = data.MenuGlyphs[i];
        ASSERT_EQ(glyph.size(), QSize(16, 16));
        EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0);
        EXPECT_EQ(BlackPixels(glyph, glyph.rect()), BlackPixels(bitmap, QRect(16 * i, 0, 16, 16)));
    }
}

} // namespace
} // namespace vellumo::skin
