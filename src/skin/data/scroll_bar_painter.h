#pragma once

#include "skin/data/skin_data.h"
#include "skin/rules/scroll_geometry.h"

#include <QImage>

namespace vellumo::skin {

// What one bar shows.
struct ScrollBarPicture {
    bool horizontal = false;
    int length = 0; // along the bar's axis
    int extent = 0; // the bar's thickness, and the arrows' length
    ThumbGeometry thumb;
    int scrollPart = 0; // the pressed part (see ScrollPartFor)
};

// The thickness the bars are composed at before they are stretched onto the bar.
inline constexpr int kScrollBarComposeThickness = 16;

// Bars longer than this are left to the platform.
inline constexpr int kLongestSkinnedScrollBar = 10000;

// Composes one bar 16 pixels thick: the Scrollbar colour, the track element between the
// arrows, the two arrows from the Scrollbar element's 23 frames, and the thumb when the
// track has room for it. Each element is used with its own margins, Tile and Trans. A null
// image when the skin has no Scrollbar element or the bar is too long.
QImage ComposeScrollBar(const SkinData& skin, const ScrollBarPicture& picture);

} // namespace vellumo::skin
