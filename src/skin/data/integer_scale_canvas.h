#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace vellumo::skin {

// An image to compose skin painting on before it goes to `target`'s device: `logicalSize`
// times the integer scale of the device's pixel ratio in device pixels, with that scale as
// its own pixel ratio. A painter on it works in logical coordinates, repeats each pixel of a
// skin bitmap scale x scale times (once DrawBitmapsUnsmoothed) and draws text at the image's
// full resolution. At a fractional ratio the canvas has the scale below and `target` scales
// the rest. Null when the size is empty or too large for an image.
QImage IntegerScaleCanvas(QSize logicalSize, QImage::Format format, const QPainter& target);

// Turns smoothing of scaled images off on `painter`, so that skin bitmaps drawn at a whole
// scale keep hard edges and only their own colours.
void DrawBitmapsUnsmoothed(QPainter& painter);

} // namespace vellumo::skin
