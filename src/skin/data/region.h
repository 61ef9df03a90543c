#pragma once

#include "skin/data/colour.h"

#include <QImage>
#include <QRegion>

namespace vellumo::skin {

// The region of every pixel of `bitmap` that is not the key colour, moved by (x, y). A pixel
// counts as the key when each of its red, green and blue values lies between the key's value
// and that value + 1 (so for magenta: red 255, green 0 or 1, blue 255). Each row's runs
// become one-pixel-high rectangles, gathered in blocks of at most 2000 per region object.
// The region is in logical pixels: of a bitmap composed at an integer scale (its device pixel
// ratio), a logical pixel is inside when any of its scale x scale device pixels is not the key.
QRegion RegionFromBitmap(const QImage& bitmap, int x, int y, TColor key);

} // namespace vellumo::skin
