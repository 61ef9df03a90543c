/*
 * Provides the geometry of skinned scroll bars: where the bars lie in a control, the thumb's size
 * and place for given scroll information, the part under a point, the skin frames to draw, and the
 * position a thumb drag gives. ComputeThumb's ThumbGeometry feeds ScrollHitAt and DragPosition, so
 * all three must use the same extent. MulDiv scales values without 32-bit overflow.
 */
#include "skin/rules/scroll_geometry.h"

#include <algorithm>
#include <cstdint>

namespace vellumo::skin {

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const int64_t product = static_cast<int64_t>(a) * b;
    // Half the divisor is added to the magnitude before dividing. For example, MulDiv(7, 1, 2) =
    // (7 + 1) / 2 = 4 and MulDiv(-7, 1, 2) = -4.
    const int64_t half = (c > 0 ? c : -c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

ScrollInfo ScrollInfoFromSlider(int minimum, int maximum, int pageStep, int value) {
    const int page = std::max(pageStep, 0);
    // Qt's maximum is the last position, so the page's last value extends past it by page - 1. For
    // example, maximum 90 and page 10 give max 99.
    return {minimum, maximum + (page > 0 ? page - 1 : 0), page, value};
}

ScrollBarRects BarRects(WinSize window, WinSize client, int extent, bool vertical, bool horizontal,
                        bool leftScrollBar) {
    ScrollBarRects rects;
    if (!vertical && !horizontal) {
        return rects;
    }
    // The leftover frame is split evenly on both sides. Window width 120, client 100 and extent 16
    // leave an edge of (120 - 100 - 16) / 2 = 2.
    const int edge = vertical ? (window.width - client.width - extent) / 2
                              : (window.height - client.height - extent) / 2;
    if (vertical) {
        const int left = leftScrollBar ? edge : window.width - edge - extent;
        rects.vertical = {left, edge, left + extent,
                          window.height - edge - (horizontal ? extent : 0)};
    }
    if (horizontal) {
        const int top = window.height - edge - extent;
        int left = edge;
        int right = window.width - edge;
        if (vertical && leftScrollBar) {
            left += extent;
        } else if (vertical) {
            right -= extent;
        }
        rects.horizontal = {left, top, right, top + extent};
    }
    if (vertical && horizontal) {
        rects.corner = {rects.vertical.left, rects.horizontal.top, rects.vertical.right,
                        rects.horizontal.bottom};
    }
    return rects;
}

ThumbGeometry ComputeThumb(const ThumbGeometry& previous, int length, int extent,
                           const ScrollInfo& info, int defaultThumb, int minimumThumb) {
    ThumbGeometry thumb = previous;
    thumb.trackLength = length - 2 * extent;
    const int range = info.max - info.min;
    if (range <= 0) {
        return thumb;
    }
    thumb.thumbSize = info.page == 0
                          ? defaultThumb
                          : std::max(MulDiv(info.page, thumb.trackLength, range), minimumThumb);
    thumb.thumbSize = std::min(thumb.thumbSize, thumb.trackLength);
    // When the page spans the whole range, the thumb starts at 0 and is one pixel shorter than
    // computed.
    if (info.page == range) {
        thumb.thumbPos = 0;
        thumb.thumbSize -= 1;
        return thumb;
    }
    // The position within the movable range is scaled onto the free track. Track 100, thumb 20,
    // range 100, page 20 and pos 40 give 40 * 80 / 80 = 40.
    thumb.thumbPos = std::min(
        MulDiv(info.pos - info.min, thumb.trackLength - thumb.thumbSize, range - info.page),
        thumb.trackLength - thumb.thumbSize);
    return thumb;
}

int ArrowLength(int length, int extent) {
    return length < 2 * extent ? length / 2 : extent;
}

ScrollHit ScrollHitAt(int x, int extent, const ThumbGeometry& thumb) {
    if (x < extent) {
        return ScrollHit::LineUp;
    }
    // thumbPos is measured from the track's start, so the first arrow's extent is added before
    // comparing.
    if (x < extent + thumb.thumbPos) {
        return ScrollHit::PageUp;
    }
    if (x < extent + thumb.thumbPos + thumb.thumbSize) {
        return ScrollHit::Thumb;
    }
    if (x < extent + thumb.trackLength) {
        return ScrollHit::PageDown;
    }
    if (x < 2 * extent + thumb.trackLength) {
        return ScrollHit::LineDown;
    }
    return ScrollHit::None;
}

int ScrollPartFor(bool horizontal, ScrollHit hit) {
    switch (hit) {
    case ScrollHit::LineUp:
        return horizontal ? 1 : 3;
    case ScrollHit::LineDown:
        return horizontal ? 2 : 4;
    case ScrollHit::Thumb:
        return horizontal ? 5 : 6;
    default:
        return 0;
    }
}

ArrowFrames ScrollArrowFrames(bool horizontal, int scrollPart) {
    if (horizontal) {
        return {scrollPart == 1 ? 2 : 1, scrollPart == 2 ? 6 : 5};
    }
    return {scrollPart == 3 ? 10 : 9, scrollPart == 4 ? 14 : 13};
}

int ScrollThumbFrame(int scrollPart) {
    return scrollPart == 5 || scrollPart == 6 ? 2 : 1;
}

int DragPosition(int startThumbPos, int movement, const ThumbGeometry& thumb,
                 const ScrollInfo& info) {
    const int offset = std::max(startThumbPos + movement, 0);
    int position = 0;
    if (info.page > 0) {
        position = info.min + MulDiv(std::min(offset, thumb.trackLength), info.max - info.min,
                                     thumb.trackLength);
        // With a page, the offset maps across the whole track and is capped at max - page + 1, the
        // highest position the page allows.
        if (position >= info.max - info.page) {
            position = info.max - info.page + 1;
        }
    } else {
        // Without a page, only the track not covered by the thumb maps onto the range.
        const int free = thumb.trackLength - thumb.thumbSize;
        position = std::min(info.min + MulDiv(std::min(offset, free), info.max - info.min, free),
                            info.max);
    }
    return std::max(position, info.min);
}

} // namespace vellumo::skin
