/*
 * Checks that ToQRect and ToWinRect turn exclusive right and bottom edges into width and height
 * and back: {2, 3, 10, 7} becomes x 2, y 3, 8 x 4.
 */
#include "skin/data/qt_geometry.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

struct RectCase {
    WinRect win;
    QRect qt;
};

TEST(QtGeometryTest, ExclusiveEdgesBecomeWidthAndHeightBothWays) {
    const RectCase cases[]{
        {{2, 3, 10, 7}, QRect(2, 3, 8, 4)},
        {{-5, -1, 0, 1}, QRect(-5, -1, 5, 2)},
        {{4, 4, 4, 4}, QRect(4, 4, 0, 0)},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(ToQRect(c.win), c.qt);
        EXPECT_EQ(ToWinRect(c.qt), c.win) << c.qt.x() << "," << c.qt.y();
    }
}

} // namespace
} // namespace vellumo::skin
