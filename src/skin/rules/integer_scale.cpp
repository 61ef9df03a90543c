#include "skin/rules/integer_scale.h"

#include <cmath>

namespace vellumo::skin {

namespace {

// How far below a whole number a ratio may lie and still count as it.
constexpr double kTolerance = 1e-6;

} // namespace

int IntegerScale(double devicePixelRatio) {
    // The comparisons are false for NaN, which so falls through to 1.
    if (devicePixelRatio >= kMaxIntegerScale) {
        return kMaxIntegerScale;
    }
    if (!(devicePixelRatio >= 2 - kTolerance)) {
        return 1;
    }
    return static_cast<int>(std::floor(devicePixelRatio + kTolerance));
}

} // namespace vellumo::skin
