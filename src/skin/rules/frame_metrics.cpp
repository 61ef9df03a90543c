/*
 * Turns a window's style and a skin's border images into a frame kind, border thicknesses and the
 * rectangles of the borders, title band, menu bar and client area. DecideFrameKind gives the kind,
 * and ComputeFrameThickness takes one frame of each border image as that side's thickness. The
 * layout and size helpers then add or take away those thicknesses and the menu bar height.
 */
#include "skin/rules/frame_metrics.h"

namespace vellumo::skin {

FrameKind DecideFrameKind(const FrameStyle& style) {
    // Frameless wins over sizeable, and sizeable wins over dialog.
    if (style.frameless) {
        return FrameKind::Frameless;
    }
    if (style.sizeable) {
        return FrameKind::Sizeable;
    }
    return style.dialog ? FrameKind::DialogFrame : FrameKind::Fixed;
}

namespace {

int OneFrame(int size, int frameCount) {
    if (size <= 0) {
        return 0;
    }
    // Integer division: a border 24 pixels wide with 3 frames is 8 thick.
    return frameCount < 1 ? size : size / frameCount;
}

} // namespace

FrameThickness ComputeFrameThickness(const BorderImageSize& left, const BorderImageSize& top,
                                     const BorderImageSize& right, const BorderImageSize& bottom,
                                     FrameKind kind) {
    if (kind == FrameKind::Frameless) {
        return {};
    }
    return {OneFrame(left.width, left.frameCount), OneFrame(top.height, top.frameCount),
            OneFrame(right.width, right.frameCount), OneFrame(bottom.height, bottom.frameCount)};
}

int BorderFrame(bool active, int frameCount) {
    return active || frameCount <= 1 ? 1 : 2;
}

bool BorderTiles(int tileField) {
    return tileField != 1;
}

FrameParts LayOutFrameParts(WinSize window, const FrameThickness& t, int menuBarHeight) {
    const int w = window.width;
    const int h = window.height;
    FrameParts layout;
    // The left and right borders run the full height, and the bottom, title, menu bar and client
    // sit between them. Example: a 400x300 window with thicknesses 4/30/4/4 and a 20-pixel menu
    // bar gives a client of {4, 50, 396, 296}.
    layout.left = {0, 0, t.left, h};
    layout.right = {w - t.right, 0, w, h};
    layout.bottom = {t.left, h - t.bottom, w - t.right, h};
    layout.title = {t.left, 0, w - t.right, t.top};
    layout.menuBar = {t.left, t.top, w - t.right, t.top + menuBarHeight};
    layout.client = {t.left, t.top + menuBarHeight, w - t.right, h - t.bottom};
    return layout;
}

WinSize FittedWindowSize(WinSize client, const FrameThickness& t, int menuBarHeight) {
    return {client.width + t.left + t.right, client.height + t.top + t.bottom + menuBarHeight};
}

WinSize UnskinnedWindowSize(WinSize window, const FrameThickness& t, int menuBarHeight,
                            WinSize systemFrame) {
    // Takes away what FittedWindowSize adds and puts the system frame in its place.
    return {window.width - (t.left + t.right) + systemFrame.width,
            window.height - (t.top + menuBarHeight + t.bottom) + systemFrame.height};
}

} // namespace vellumo::skin
