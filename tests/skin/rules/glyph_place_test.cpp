#include "skin/rules/glyph_place.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

constexpr WinRect kControl{0, 0, 120, 21};
constexpr int kCheckMark = 13;

struct PlaceCase {
    GlyphKind kind;
    int glyphWidth;
    int glyphHeight;
    bool leftText;
    WinRect glyph;
};

TEST(PlaceGlyphTest, GlyphRectangles) {
    const PlaceCase cases[] = {
        // 14 - 13 = 1, halved to 0: the check glyph sits 2 from the left edge.
        {GlyphKind::Check, 13, 13, false, {2, 4, 15, 17}},
        // A 10-pixel check glyph: (14 - 10) / 2 + 2 = 4; a radio glyph of 10 pixels: 2.
        {GlyphKind::Check, 10, 10, false, {4, 5, 14, 15}},
        {GlyphKind::Radio, 10, 10, false, {2, 5, 12, 15}},
        // Glyphs wider than the box start at the edge (check boxes 2 in).
        {GlyphKind::Check, 16, 16, false, {2, 2, 18, 18}},
        {GlyphKind::Radio, 16, 16, false, {0, 2, 16, 18}},
        // Left text: the glyph ends (14 - g) / 2 before the right edge, or 1 before it.
        {GlyphKind::Check, 10, 10, true, {108, 5, 118, 15}},
        {GlyphKind::Radio, 13, 13, true, {107, 4, 120, 17}},
        {GlyphKind::Check, 16, 16, true, {103, 2, 119, 18}},
        // A glyph taller than the control is centred with a negative offset.
        {GlyphKind::Check, 13, 25, false, {2, -2, 15, 23}},
    };
    for (const PlaceCase& c : cases) {
        const GlyphPlacement place =
            PlaceGlyph(c.kind, kControl, c.glyphWidth, c.glyphHeight, kCheckMark, c.leftText);
        EXPECT_EQ(place.glyph, c.glyph) << c.glyphWidth << " " << c.leftText;
    }
}

TEST(PlaceGlyphTest, FaceAreaCoversTheControlsOwnBox) {
    EXPECT_EQ(PlaceGlyph(GlyphKind::Check, kControl, 13, 13, kCheckMark, false).fill,
              (WinRect{0, 0, 16, 21}));
    EXPECT_EQ(PlaceGlyph(GlyphKind::Radio, kControl, 13, 13, kCheckMark, true).fill,
              (WinRect{104, 0, 120, 21}));
    const WinRect moved{5, 7, 65, 27};
    const GlyphPlacement place = PlaceGlyph(GlyphKind::Check, moved, 13, 13, kCheckMark, false);
    EXPECT_EQ(place.fill, (WinRect{5, 7, 21, 27}));
    EXPECT_EQ(place.glyph, (WinRect{7, 10, 20, 23}));
}

} // namespace
} // namespace vellumo::skin
