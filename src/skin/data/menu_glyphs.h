#pragma once

#include "skin/rules/window_commands.h"

#include <QImage>

#include <vector>

namespace vellumo::skin {

// The program's own 64 x 16 monochrome bitmap of the system menu's four glyphs, side by
// side: restore, maximise, minimise, close (black on white).
QImage MenuGlyphsBitmap();

// The four glyphs as 16 x 16 images with white made transparent, in the bitmap's order.
std::vector<QImage> MenuGlyphImages();

// The glyph of a system menu command among `glyphs` (a skin data's MenuGlyphs), or null when
// there is none for it.
const QImage* MenuGlyphOf(const std::vector<QImage>& glyphs, SystemCommand command);

} // namespace vellumo::skin
