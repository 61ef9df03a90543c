#pragma once

#include <QImage>

namespace vellumo::skin {

// In-place transforms of skin images; each leaves the image at 24 bits per pixel.

// Every pixel's red, green and blue become (red + green + blue) div 3.
void GrayScale(QImage& image);
// Column x moves to column width - 1 - x.
void MirrorHorizontal(QImage& image);
// Row y moves to row height - 1 - y.
void FlipVertical(QImage& image);
// 90 degrees counter-clockwise: the new pixel (x, y) is the old (old width - 1 - y, x).
void RotateLeft(QImage& image);
// 90 degrees clockwise: the new pixel (x, y) is the old (y, old height - 1 - x).
void RotateRight(QImage& image);

} // namespace vellumo::skin
