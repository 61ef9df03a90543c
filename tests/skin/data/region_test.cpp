#include "skin/data/region.h"

#include "skin_builder.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

using testing::Art;
using Rows = std::vector<std::string>;

// The region as a picture: '#' for a pixel inside, '.' outside, over the given area.
Rows Mask(const QRegion& region, QRect area) {
    Rows rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::string row;
        for (int x = area.left(); x <= area.right(); ++x) {
            row += region.contains(QPoint(x, y)) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(RegionFromBitmapTest, CutsMagentaAndItsNeighbourGreenOut) {
    // A rounded corner: '.' is magenta, ',' magenta with green 1 (also cut), ';' green 2
    // and '*' red 254 (both kept).
    const QImage corner = Art({
        "...,aaaa",
        ".,abbbb;",
        ".abcccc*",
        "abcdddd.",
    });
    const QRegion region = RegionFromBitmap(corner, 10, 20, kMagenta);
    EXPECT_EQ(Mask(region, QRect(9, 19, 10, 6)), (Rows{
                                                     "..........",
                                                     ".....####.",
                                                     "...######.",
                                                     "..#######.",
                                                     ".#######..",
                                                     "..........",
                                                 }));
}

TEST(RegionFromBitmapTest, GathersManyRunsInBlocksWithoutLosingAny) {
    // A checkerboard of 120 x 120 gives 7200 one-pixel runs, several blocks of 2000.
    QImage board(120, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(10, 20, 30));
        }
    }
    const QRegion region = RegionFromBitmap(board, -3, 5, kMagenta);
    EXPECT_EQ(region.rectCount(), 7200);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(region.contains(QPoint(x - 3, y + 5)), (x + y) % 2 == 0) << x << "," << y;
        }
    }
}

TEST(RegionFromBitmapTest, ABitmapAtAWholeScaleGivesTheRegionInLogicalPixels) {
    // 4 x 2 logical pixels at scale 2: a logical pixel is cut only when all four of its device
    // pixels are the key, so text drawn at the device's resolution keeps its pixels.
    QImage bitmap = Art({
        "..a.....",
        "........",
        "aaaa..,.",
        "aaaa.b,,",
    });
    bitmap.setDevicePixelRatio(2);
    const QRegion region = RegionFromBitmap(bitmap, 1, 1, kMagenta);
    EXPECT_EQ(region.boundingRect(), QRect(1, 1, 3, 2));
    EXPECT_EQ(Mask(region, QRect(0, 0, 6, 4)), (Rows{
                                                   "......",
                                                   "..#...",
                                                   ".###..",
                                                   "......",
                                               }));
}

TEST(RegionFromBitmapTest, AnAllKeyBitmapGivesAnEmptyRegion) {
    EXPECT_TRUE(RegionFromBitmap(Art({"..", ",,"}), 0, 0, kMagenta).isEmpty());
    EXPECT_TRUE(RegionFromBitmap(QImage(), 0, 0, kMagenta).isEmpty());
}

} // namespace
} // namespace vellumo::skin
