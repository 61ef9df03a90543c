/*
 * Classifies a point of a skinned window's frame into a HitPart in two stages. SystemHitPart gives
 * the plain answer from the frame thickness, the client rectangle laid out by LayOutFrameParts,
 * and the sizing rules. RefineHitPart then turns a leftover Nowhere or Caption into Caption or
 * Menu by the point's row. HitPartAt bounds-checks the point and runs both stages in that order.
 */
#include "skin/rules/hit_test.h"

namespace vellumo::skin {

namespace {

// How far along an edge from a corner the corner's diagonal sizing reaches.
constexpr int kCornerLength = 16;
// Rows at the top of a sizeable window that size it instead of moving it.
constexpr int kTopEdgeRows = 4;

} // namespace

HitPart SystemHitPart(int x, int y, WinSize window, const FrameThickness& t, int menuBarHeight,
                      bool sizeable, bool maximized) {
    const FrameParts layout = LayOutFrameParts(window, t, menuBarHeight);
    if (x < 0 || y < 0 || x >= window.width || y >= window.height) {
        return HitPart::Nowhere;
    }
    if (layout.client.Contains(x, y)) {
        return HitPart::Client;
    }
    const bool inLeft = x < t.left;
    const bool inRight = x >= window.width - t.right;
    const bool inBottom = y >= window.height - t.bottom;
    // Corners are tested before edges, so a point both in a side border and within 16 pixels of a
    // corner is a corner. For example, x=2, y=10 with a 4-pixel left border gives TopLeft, not
    // Left.
    if (sizeable && !maximized) {
        const bool inTop = y < kTopEdgeRows;
        const bool nearLeft = x < kCornerLength;
        const bool nearRight = x >= window.width - kCornerLength;
        const bool nearTop = y < kCornerLength;
        const bool nearBottom = y >= window.height - kCornerLength;
        if ((inTop && nearLeft) || (inLeft && nearTop)) {
            return HitPart::TopLeft;
        }
        if ((inTop && nearRight) || (inRight && nearTop)) {
            return HitPart::TopRight;
        }
        if ((inBottom && nearLeft) || (inLeft && nearBottom)) {
            return HitPart::BottomLeft;
        }
        if ((inBottom && nearRight) || (inRight && nearBottom)) {
            return HitPart::BottomRight;
        }
        if (inLeft) {
            return HitPart::Left;
        }
        if (inRight) {
            return HitPart::Right;
        }
        if (inBottom) {
            return HitPart::Bottom;
        }
        if (inTop) {
            return HitPart::Top;
        }
    } else if (inLeft || inRight || inBottom) {
        // A fixed or maximised window reports its sides and bottom as undraggable borders; its top
        // rows fall through to Nowhere for RefineHitPart.
        return HitPart::Border;
    }
    return HitPart::Nowhere;
}

HitPart RefineHitPart(HitPart answer, int frameY, int frameTop) {
    if (answer != HitPart::Nowhere && answer != HitPart::Caption) {
        return answer;
    }
    // Rows below the top thickness are the menu bar band. With t.top 30, y 35 gives Menu, y 10
    // gives Caption, and y 2 keeps the system answer.
    if (frameY > frameTop) {
        return HitPart::Menu;
    }
    return frameY > 3 ? HitPart::Caption : answer;
}

HitPart HitPartAt(int x, int y, WinSize window, const FrameThickness& t, int menuBarHeight,
                  bool sizeable, bool maximized) {
    if (x < 0 || y < 0 || x >= window.width || y >= window.height) {
        return HitPart::Nowhere;
    }
    return RefineHitPart(SystemHitPart(x, y, window, t, menuBarHeight, sizeable, maximized), y,
                         t.top);
}

bool IsSizingPart(HitPart part) {
    // Relies on the enum order: every member from Left onwards is a sizing edge or corner.
    return part >= HitPart::Left;
}

} // namespace vellumo::skin
