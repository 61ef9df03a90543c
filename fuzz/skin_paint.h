#pragma once

#include "skin/data/skin_data.h"

namespace vellumo::fuzz {

// Paints everything a loaded skin holds with the data layer's image routines, as the frame,
// control and menu painting would: the borders cut in nine parts and turned into a region,
// the caption text band and the menu bar in three parts, every element in nine parts, the
// glyph and caption button strips, and the scroll bars.
void PaintSkin(const skin::SkinData& skin);

} // namespace vellumo::fuzz
