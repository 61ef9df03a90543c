#include "skin/rules/integer_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumo::skin {
namespace {

struct ScaleCase {
    double ratio;
    int scale;
};

TEST(IntegerScaleTest, RoundsTheRatioDownToAWholeScale) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const ScaleCase cases[] = {
        {1, 1},
        {1.25, 1},
        {1.5, 1},
        {1.75, 1},
        {2, 2},
        {2.5, 2},
        {3, 3},
        {3.99, 3},
        {4, 4},
        // Products of floating-point factors land a hair off the whole number.
        {1.1 * 2 / 1.1 - 1e-12, 2},
        {3 - 1e-9, 3},
        {2.0000001, 2},
        // Ratios below 1, and ratios no device has, still give a usable scale.
        {0.5, 1},
        {0, 1},
        {-2, 1},
        {kNaN, 1},
        {kMaxIntegerScale + 0.5, kMaxIntegerScale},
        {1e300, kMaxIntegerScale},
        {kInfinity, kMaxIntegerScale},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(IntegerScale(c.ratio), c.scale) << c.ratio;
    }
}

} // namespace
} // namespace vellumo::skin
