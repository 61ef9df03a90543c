#pragma once

#include "skin/rules/frame_geometry.h"

namespace vellumo::skin {

// How a skinned window's frame behaves, decided once when the skin takes the window over.
enum class FrameKind { Sizeable, Fixed, Frameless, DialogFrame };

// The window facts the frame kind depends on.
struct FrameStyle {
    bool frameless = false; // the window has no title bar of its own (popup, frameless hint)
    bool sizeable = false;  // the user may resize it
    bool dialog = false;    // a dialog window with a modal frame
};

FrameKind DecideFrameKind(const FrameStyle& style);

// Size of a border image and the number of frames (visual states) it holds. The left and
// right borders hold their frames side by side, the top and bottom borders stacked.
struct BorderImageSize {
    int width = 0;
    int height = 0;
    int frameCount = 1;
};

// Painted border thicknesses in pixels.
struct FrameThickness {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameThickness&) const = default;
};

// Thickness of each side: one frame of its border image across the border. An empty image
// gives 0; a frame count below 1 (a skin may write 0) counts as 1, so the thickness stays
// the image size instead of dividing by zero. A frameless window gets no painted frame.
FrameThickness ComputeFrameThickness(const BorderImageSize& left, const BorderImageSize& top,
                                     const BorderImageSize& right, const BorderImageSize& bottom,
                                     FrameKind kind);

// The frame of a border strip to draw: 1 while the window is active or when the strip has a
// single frame, 2 otherwise.
int BorderFrame(bool active, int frameCount);

// Whether the middle of a border is repeated instead of stretched. Borders keep their
// <name>Stretch key in the Tile field, so 1 (stretch) is the only value that does not tile.
bool BorderTiles(int tileField);

// Where the four borders and the title band go on a window of the given outer size.
struct FrameParts {
    WinRect left;
    WinRect right;
    WinRect bottom;
    WinRect title;
    WinRect menuBar;
    WinRect client;
};

FrameParts LayOutFrameParts(WinSize window, const FrameThickness& thickness, int menuBarHeight);

// The outer size that gives the window a client area of the given size inside the frame.
WinSize FittedWindowSize(WinSize client, const FrameThickness& thickness, int menuBarHeight);

// The client size of a window whose frame is taken away again: its outer size minus the
// skin's frame, plus what the window system's own frame takes.
WinSize UnskinnedWindowSize(WinSize window, const FrameThickness& thickness, int menuBarHeight,
                            WinSize systemFrame);

} // namespace vellumo::skin
