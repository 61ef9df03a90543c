#pragma once

#include <QImage>

#include <vector>

namespace vellumo::skin {

// The program's own 64 x 16 monochrome bitmap of the system menu's four glyphs, side by
// side: restore, maximise, minimise, close (black on white).
QImage MenuGlyphsBitmap();

// The four glyphs as 16 x 16 images with white made transparent, in the bitmap's order.
std::vector<QImage> MenuGlyphImages();

} // namespace vellumo::skin
