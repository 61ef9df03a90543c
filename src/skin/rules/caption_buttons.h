#pragma once

#include "skin/rules/frame_geometry.h"

#include <optional>
#include <span>

namespace vellumo::skin {

// What a caption button's visibility values are compared against.
struct CaptionWindowFacts {
    bool maximized = false;
    bool active = false;
    bool hasSystemMenu = false;
    bool hasMinimizeBox = false;
    bool hasMaximizeBox = false;
    bool mdiChildMaximized = false; // the active MDI child of this MDI frame is maximised
    int menuBarHeight = 0;
};

// A caption button shows when both its Visibility and its Visibility1 conditions hold; a
// maximise button (Action 1) also needs a maximise box and a minimise button (Action 2) a
// minimise box.
bool IsButtonVisible(int action, int visibility, int visibility1, const CaptionWindowFacts& w);

// One caption button as the layout sees it.
struct CaptionButtonSpec {
    int align = 0;
    int xcoord = 0;
    int ycoord = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int frameCount = 1;
    bool visible = false;
};

// The window facts the layout reads.
struct CaptionLayoutFrame {
    int windowWidth = 0;
    WinRect textRect; // the caption text of the same title paint
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int menuBarHeight = 0;
    bool rightToLeft = false;
    std::optional<int> menuBarLeftWidth; // LeftWidth of the skin's MenuBar element, if any
};

// Lays the visible buttons that have an image out by their Align (0 at Xcoord, 1 from the
// right edge, 2/8 left of the text, 3/9 right of it, 100 in the menu bar band) and stores
// each in `rects` (same index as `buttons`); the others keep their old rectangle. Returns
// the largest left edge of the right-aligned buttons, 0 without any.
int LayOutCaptionButtons(std::span<const CaptionButtonSpec> buttons,
                         const CaptionLayoutFrame& frame, std::span<WinRect> rects);

// The frame a caption button is drawn with in the title band: 1, or 4 for an inactive window
// when the strip has at least 4 frames.
int CaptionButtonTitleFrame(bool active, int frameCount);

// The frame a caption button is drawn with when its state changes (1 normal, 2 pressed,
// 3 hot); an MDI child button (Visibility 100) shows its hot state with frame 4.
int CaptionButtonStateFrame(int state, int visibility);

// Whether the button shows the window's icon instead of a strip frame.
bool IsIconButton(int action);

// What clicking a caption button does, by its Action.
enum class CaptionCommand {
    Close,
    ToggleMaximize,
    ToggleMinimize,
    SystemMenu,
    MdiChildMinimize,
    MdiChildRestore,
    MdiChildClose,
    PostToWindow, // an Action the engine does not know: posted to the window
};

CaptionCommand CaptionCommandFor(int action);

} // namespace vellumo::skin
