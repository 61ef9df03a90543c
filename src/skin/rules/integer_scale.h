#pragma once

namespace vellumo::skin {

// The largest scale the skin's bitmaps are drawn at on a device of `devicePixelRatio`:
// the ratio rounded down to a whole number, at least 1 and at most kMaxIntegerScale. At a
// fractional ratio the bitmaps are drawn at this scale and the rest is left to Qt's scaling.
// A ratio a hair below a whole number (as sums of floating-point factors give) counts as
// that number; a ratio that is not a number counts as 1.
int IntegerScale(double devicePixelRatio);

inline constexpr int kMaxIntegerScale = 16;

} // namespace vellumo::skin
