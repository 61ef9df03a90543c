#pragma once

#include "skin/rules/frame_geometry.h"

namespace vellumo::skin {

// a * b / c, computed in 64 bits and rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// A bar's scroll information: `max` is the last value the page covers at the end of the range,
// so max - page + 1 is the highest position.
struct ScrollInfo {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    bool operator==(const ScrollInfo&) const = default;
};

// The information of a Qt slider (whose maximum is the highest position).
ScrollInfo ScrollInfoFromSlider(int minimum, int maximum, int pageStep, int value);

// Where the skinned bars of a scrollable control lie, in its window coordinates.
struct ScrollBarRects {
    WinRect vertical; // empty when the vertical bar does not show
    WinRect horizontal;
    WinRect corner; // the square between two bars, empty unless both show
    bool operator==(const ScrollBarRects&) const = default;
};

// `window` and `client`: the control's outer and client sizes; `extent`: the bars'
// thickness. The frame edge is what is left of the window around client and bar.
ScrollBarRects BarRects(WinSize window, WinSize client, int extent, bool vertical, bool horizontal,
                        bool leftScrollBar);

struct ThumbGeometry {
    int trackLength = 0;
    int thumbSize = 0;
    int thumbPos = 0;
    bool operator==(const ThumbGeometry&) const = default;
};

// The thumb of a bar `length` long with arrows `extent` long. `defaultThumb` is the size of
// a thumb without a page, `minimumThumb` the smallest thumb. An empty range keeps the
// previous size and position.
ThumbGeometry ComputeThumb(const ThumbGeometry& previous, int length, int extent,
                           const ScrollInfo& info, int defaultThumb, int minimumThumb);

// Arrows are `extent` long, half the bar when the bar is shorter than two of them.
int ArrowLength(int length, int extent);

enum class ScrollHit { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// The part of a bar under `x`, measured along the bar from its start.
ScrollHit ScrollHitAt(int x, int extent, const ThumbGeometry& thumb);

// The bar's pressed part while scrolling: 1 left arrow, 2 right arrow, 3 up arrow,
// 4 down arrow, 5 horizontal thumb, 6 vertical thumb, 0 none.
int ScrollPartFor(bool horizontal, ScrollHit hit);

// Frames of the Scrollbar element (23 frames) for the two arrows of a bar.
struct ArrowFrames {
    int first = 0;  // left or up
    int second = 0; // right or down
    bool operator==(const ArrowFrames&) const = default;
};
ArrowFrames ScrollArrowFrames(bool horizontal, int scrollPart);

// The thumb's frame: 2 while it is dragged, else 1.
int ScrollThumbFrame(int scrollPart);

// The position while the thumb is dragged `movement` pixels from where it started.
int DragPosition(int startThumbPos, int movement, const ThumbGeometry& thumb,
                 const ScrollInfo& info);

} // namespace vellumo::skin
