#pragma once

#include "skin/rules/frame_metrics.h"

namespace vellumo::skin {

// The part of a skinned window under a point.
enum class HitPart {
    Nowhere,
    Client,
    Caption,
    Menu,
    Border, // a border that cannot be dragged
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// The plain hit part of a point of the frame, before the skin's correction, in frame
// coordinates (relative to the outer top-left corner): the client area, the sizing edges and
// corners of a sizeable window that is not maximised (the top edge is the band y <= 3),
// other borders, and Nowhere for the rest of the title band and the menu bar band.
HitPart SystemHitPart(int x, int y, WinSize window, const FrameThickness& thickness,
                      int menuBarHeight, bool sizeable, bool maximized);

// The skin's correction of that answer: Nowhere and Caption become Caption below the top
// three rows, and Menu below the title band; every other answer stays.
HitPart RefineHitPart(HitPart systemAnswer, int frameY, int frameTop);

// Both steps together; a point outside the window is Nowhere.
HitPart HitPartAt(int x, int y, WinSize window, const FrameThickness& thickness, int menuBarHeight,
                  bool sizeable, bool maximized);

// Whether a part is a sizing edge or corner.
bool IsSizingPart(HitPart part);

} // namespace vellumo::skin
