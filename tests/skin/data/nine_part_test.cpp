/*
 * Exercises the frame-cutting and drawing routines on small pictures built by Art, one character
 * per pixel, and read back through ArtOf. RenderNinePart cuts one frame of a strip into corners,
 * edges and centre and scales it to a target size. The painting routines draw into a canvas that
 * Drawn fills with '#' first, so untouched or skipped pixels show as '#'. The last tests pass
 * out-of-range margins, rectangles and tile positions and expect results kept inside the frame or
 * image.
 */
#include "skin/data/nine_part.h"

#include "skin/data/pixels.h"
#include "skin_builder.h"

#include <gtest/gtest.h>

#include <climits>

namespace vellumo::skin {
namespace {

using testing::Art;
using testing::ArtOf;
using Rows = std::vector<std::string>;

// Two frames side by side; frame 2 has a letter per pixel. Margins: left 2, top 1, right 1,
// bottom 2.
const Rows kStrip{
    "######abcdef", "######ghijkl", "######mnopqr", "######stuvwx", "######yz0123",
};
// With these margins frame 2's centre is the 3 x 2 block ijk over opq, its top edge is cde and its
// left edge is gh over mn.
constexpr Margins kMargins{2, 1, 1, 2};

TEST(RenderNinePartTest, StretchesEdgesAndCentreKeepsCorners) {
    // A 9 x 6 target leaves a 6 x 3 centre: each centre column is doubled, and the two centre rows
    // fill three, the second one twice; the edges stretch the same way.
    const QImage cut = RenderNinePart({9, 6}, Art(kStrip), kMargins, FrameLayout::SideBySide,
                                      CentreFill::Stretch, 2, 2);
    EXPECT_EQ(ArtOf(cut), (Rows{
                              "abccddeef",
                              "ghiijjkkl",
                              "mnooppqqr",
                              "mnooppqqr",
                              "stuuvvwwx",
                              "yz0011223",
                          }));
}

TEST(RenderNinePartTest, TilesTheCentreAtItsOwnSize) {
    // The centre ijk over opq repeats from its top-left at 3 x 2 and is cut at the edges, while
    // the edges and corners still stretch.
    const QImage cut = RenderNinePart({9, 6}, Art(kStrip), kMargins, FrameLayout::SideBySide,
                                      CentreFill::Tile, 2, 2);
    EXPECT_EQ(ArtOf(cut), (Rows{
                              "abccddeef",
                              "ghijkijkl",
                              "mnopqopqr",
                              "mnijkijkr",
                              "stuuvvwwx",
                              "yz0011223",
                          }));
}

TEST(RenderNinePartTest, DropsMarginsWhenTheTargetIsTooSmall) {
    // Left plus right is 3 and top plus bottom is 3, both more than 2, so the whole 6 x 5 frame is
    // stretched to 2 x 2, picking columns 1 and 4 and rows 1 and 3.
    const QImage cut = RenderNinePart({2, 2}, Art(kStrip), kMargins, FrameLayout::SideBySide,
                                      CentreFill::Stretch, 2, 2);
    EXPECT_EQ(ArtOf(cut), (Rows{"hk", "tw"}));
    // Only the sides are too wide here: the top and bottom margins stay.
    const QImage narrow = RenderNinePart({2, 4}, Art(kStrip), kMargins, FrameLayout::SideBySide,
                                         CentreFill::Stretch, 2, 2);
    // The top row shrinks to b e, the two centre rows to the single row n q, and the bottom rows
    // to t w over z 2.
    EXPECT_EQ(ArtOf(narrow), (Rows{"be", "nq", "tw", "z2"}));
}

TEST(RenderNinePartTest, CutsStackedFrames) {
    const QImage stacked = Art({"####", "####", "abcd", "efgh"});
    // Frame 2 of 2 stacked is the lower 4 x 2 half; empty margins copy it unchanged.
    const QImage cut =
        RenderNinePart({4, 2}, stacked, {}, FrameLayout::Stacked, CentreFill::Stretch, 2, 2);
    EXPECT_EQ(ArtOf(cut), (Rows{"abcd", "efgh"}));
    EXPECT_EQ(FrameRect(stacked, FrameLayout::Stacked, 2, 2), QRect(0, 2, 4, 2));
    // The last two arguments are the frame count and the 1-based frame: frame 3 of 4 is the
    // 1-pixel column at x 2.
    EXPECT_EQ(FrameRect(stacked, FrameLayout::SideBySide, 4, 3), QRect(2, 0, 1, 4));
    // Counts and frames out of range stay inside the image.
    EXPECT_EQ(FrameRect(stacked, FrameLayout::SideBySide, 0, 5), QRect(0, 0, 4, 4));
    // Frame 9 of 2 yields the last frame.
    EXPECT_EQ(FrameRect(stacked, FrameLayout::SideBySide, 2, 9), QRect(2, 0, 2, 4));
}

// Draws into a '#' background of the given size and returns the picture.
template <typename Draw> Rows Drawn(int width, int height, Draw draw) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Art({"#"}).pixel(0, 0));
    {
        // The painter is destroyed at the end of this block, which ends painting before ArtOf
        // reads the canvas.
        QPainter painter(&canvas);
        draw(painter);
    }
    return ArtOf(canvas);
}

TEST(DrawThreePartTest, RepeatsTheMiddlePieceBetweenTheMargins) {
    const QImage image = Art({"------abcdef"});
    EXPECT_EQ(Drawn(11, 2,
                    [&](QPainter& p) {
                        // Frame 2 is abcdef with 2-column margins; the 5 columns between ab and ef
                        // take cd repeated and cut, and the single source row is stretched over
                        // the rect's 2 rows.
                        DrawThreePart(p, QRect(1, 0, 9, 2), image, FrameLayout::SideBySide,
                                      Transparency::Opaque, 2, 2, 2, 2);
                    }),
              (Rows{"#abcdcdcef#", "#abcdcdcef#"}));
}

TEST(DrawThreePartTest, AFrameWithoutMiddleDrawsOnlyTheMargins) {
    const QImage image = Art({"abcdef"});
    EXPECT_EQ(Drawn(10, 1,
                    [&](QPainter& p) {
                        // Margins of 3 and 3 use the whole 6-pixel frame, so the 4 middle columns
                        // are left unpainted.
                        DrawThreePart(p, QRect(0, 0, 10, 1), image, FrameLayout::SideBySide,
                                      Transparency::Opaque, 1, 1, 3, 3);
                    }),
              (Rows{"abc####def"}));
}

TEST(DrawThreePartTest, LeavesMagentaOutWhenTransparent) {
    const QImage image = Art({"a.bc.d", "######"});
    EXPECT_EQ(Drawn(6, 1,
                    [&](QPainter& p) {
                        // Frame 1 of 2 stacked is the top row; its magenta '.' pixels are skipped
                        // and the background shows through.
                        DrawThreePart(p, QRect(0, 0, 6, 1), image, FrameLayout::Stacked,
                                      Transparency::MagentaKey, 2, 1, 1, 1);
                    }),
              (Rows{"a#bc#d"}));
}

TEST(DrawFrameTest, StretchesOneFrameOfAStrip) {
    const QImage strip = Art({"ab.d"});
    EXPECT_EQ(Drawn(5, 1,
                    [&](QPainter& p) {
                        // Frame 2 of the strip, '.d', is stretched from 2 to 4 columns; with
                        // Opaque the magenta is painted too.
                        DrawFrame(p, QRect(1, 0, 4, 1), strip, Transparency::Opaque, 2, 2);
                    }),
              (Rows{"#..dd"}));
    // DrawStripFrame draws the same frame but leaves the magenta out.
    EXPECT_EQ(Drawn(5, 1, [&](QPainter& p) { DrawStripFrame(p, QRect(1, 0, 4, 1), 2, 2, strip); }),
              (Rows{"###dd"}));
}

TEST(DrawTransparentTest, DrawsAtTheTopLeftWithoutTheKeyColour) {
    EXPECT_EQ(Drawn(4, 2,
                    [&](QPainter& p) {
                        // Only the exact key colour '.' is left out; ',' differs from the key and
                        // is painted.
                        DrawTransparent(p, QRect(1, 0, 3, 2), Art({"a.b", "c,d"}));
                    }),
              (Rows{"#a#b", "#c,d"}));
}

TEST(TileBitmapTest, RepeatsFromTheTopLeftAndRunsOverTheEdges) {
    const QImage image = Art({"ab#", "cd#"});
    // The source rect is ab over cd; whole tiles are drawn from the target's top-left, so a 3 x 1
    // target gets 4 x 2 painted pixels.
    EXPECT_EQ(
        Drawn(6, 4,
              [&](QPainter& p) { TileBitmap(p, QRect(1, 1, 3, 1), image, QRect(0, 0, 2, 2)); }),
        (Rows{"######", "#abab#", "#cdcd#", "######"}));
}

TEST(DrawElementTest, UsesTheElementsMarginsTileAndTrans) {
    TDataSkinObject element;
    element.Image = Art({"abc...", "d.f...", "ghi..."}); // frame 2 is all magenta
    element.LeftWidth = element.RightWidth = element.TopHeight = element.BottomHeight = 1;
    element.Trans = 1;
    // Frame 2 of this image is all magenta and Trans is 1, so nothing is painted.
    EXPECT_EQ(Drawn(5, 4, [&](QPainter& p) { DrawElement(p, QRect(0, 0, 5, 4), 2, 2, element); }),
              (Rows{"#####", "#####", "#####", "#####"}));
    element.Image = Art({"abc", "d.f", "ghi"});
    // With Trans 1 the magenta centre is skipped, while the 1-pixel edges stretch to fill the 5 x
    // 4 rect.
    EXPECT_EQ(Drawn(5, 4, [&](QPainter& p) { DrawElement(p, QRect(0, 0, 5, 4), 1, 1, element); }),
              (Rows{"abbbc", "d###f", "d###f", "ghhhi"}));
    element.Trans = 0;
    EXPECT_EQ(Drawn(5, 3, [&](QPainter& p) { DrawElement(p, QRect(0, 0, 5, 3), 1, 1, element); }),
              (Rows{"abbbc", "d...f", "ghhhi"}));
}

// The routines get margins straight from callers; whatever they are given, they cut only
// inside the frame: a margin past the frame acts as the frame's edge, a negative one as 0.
TEST(HostileArgumentsTest, MarginsOutsideTheFrameActAsItsEdges) {
    const QImage strip = Art(kStrip); // frames of 6 x 5
    struct Case {
        Margins given;
        Margins meant;
    };
    // INT_MAX margins clamp to the 6-wide, 5-high frame, and negative ones clamp to 0.
    const Case cases[] = {
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {0, 0, 0, 0}},
        {{-1, 2, -7, 1}, {0, 2, 0, 1}},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {6, 5, 6, 5}},
        {{INT_MAX, INT_MIN, 1, INT_MAX}, {6, 0, 1, 5}},
    };
    for (const auto& [given, meant] : cases) {
        for (const QSize size : {QSize(1, 1), QSize(9, 6), QSize(40, 13)}) {
            for (const CentreFill centre : {CentreFill::Stretch, CentreFill::Tile}) {
                EXPECT_EQ(RenderNinePart(size, strip, given, FrameLayout::SideBySide, centre, 2, 2),
                          RenderNinePart(size, strip, meant, FrameLayout::SideBySide, centre, 2, 2))
                    << given.left << "," << given.top << " at " << size.width();
            }
            const auto threePart = [&](int left, int right) {
                return Drawn(size.width(), size.height(), [&](QPainter& p) {
                    DrawThreePart(p, QRect(QPoint(0, 0), size), strip, FrameLayout::SideBySide,
                                  Transparency::Opaque, 2, 2, left, right);
                });
            };
            // DrawThreePart takes only left and right margins, so only those are compared.
            EXPECT_EQ(threePart(given.left, given.right), threePart(meant.left, meant.right));
        }
    }
}

TEST(HostileArgumentsTest, SourceRectanglesAreCutToTheImage) {
    const QImage image = Art({"ab", "cd"});
    // Its width, INT_MAX - INT_MIN + 1, does not fit in an int, yet the routines must still cut it
    // to the 2 x 2 image.
    const QRect everything(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
    EXPECT_EQ(
        Drawn(5, 3, [&](QPainter& p) { TileBitmap(p, QRect(0, 0, 5, 3), image, everything); }),
        (Rows{"ababa", "cdcdc", "ababa"}));
    QImage target(3, 2, QImage::Format_RGB32);
    target.fill(Art({"#"}).pixel(0, 0));
    // The target rect from x 1 runs far past the 3 x 2 canvas on every other side; only its part
    // on the canvas is painted.
    detail::StretchCopy(target, QRect(QPoint(1, INT_MIN), QPoint(INT_MAX, INT_MAX)), image,
                        everything);
    // The visible rows lie half way down the huge target, the columns at its left end.
    EXPECT_EQ(ArtOf(target), (Rows{"#cc", "#cc"}));
    // The source cut to the image is the single pixel d at 1,1, which is stretched over the whole
    // 3 x 2 target.
    detail::StretchCopy(target, QRect(0, 0, 3, 2), image, QRect(QPoint(1, 1), QPoint(INT_MAX, 9)));
    EXPECT_EQ(ArtOf(target), (Rows{"ddd", "ddd"}));
}

TEST(HostileArgumentsTest, TilesNearTheLargestIntegerDoNotWrapAround) {
    int places = 0;
    // A 3 x 2 area with 2 x 2 tiles needs tiles at x INT_MAX - 2 and INT_MAX in one row; a count
    // of 2 shows that the step past INT_MAX ends the walk rather than wrapping.
    detail::ForEachTile(QRect(QPoint(INT_MAX - 2, INT_MAX - 1), QPoint(INT_MAX, INT_MAX)),
                        QSize(2, 2), [&](QPoint) { ++places; });
    EXPECT_EQ(places, 2);
}

} // namespace
} // namespace vellumo::skin
