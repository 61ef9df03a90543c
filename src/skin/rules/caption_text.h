#pragma once

#include "skin/rules/frame_geometry.h"

namespace vellumo::skin {

// The title's text settings of a skin (TextShift, TextShiftVert, TextRightClip,
// TextAlignment, TXTBackleft, TXTBackRight).
struct CaptionTextStyle {
    int textShift = 0;
    int textShiftVert = 0;
    int textRightClip = 0;
    int textAlignment = 0;
    int textBackLeft = 0;
    int textBackRight = 0;
};

// Facts of the window that move the caption text.
struct CaptionTextWindow {
    bool rightToLeft = false;
    bool popup = false;       // a popup window may run its text up to the right buttons
    int rightButtonsLeft = 0; // left edge of the right-aligned caption buttons, last layout
};

// Places the caption text of measured size (textWidth without the text background's
// margins) inside the caption band: alignment 0 shifts it by TextShift, 1 centres it, 2 puts
// it against the right clip, anything else at the band's left edge; right-to-left windows
// always use 2. The text is centred vertically and moved down by half of TextShiftVert.
// Its right edge is clipped at the right clip (a popup window instead extends it up to
// 5 pixels before the right caption buttons). The result is the text rectangle, including
// the text background's margins.
WinRect PlaceCaptionText(const WinRect& band, int textWidth, int textHeight,
                         const CaptionTextStyle& style, const CaptionTextWindow& window);

// A message box or dialog whose caption does not fit is widened; its children move right
// by half the growth.
struct CaptionWidening {
    int width = 0;
    int childShift = 0;
    bool operator==(const CaptionWidening&) const = default;
};

struct CaptionRoom {
    int captionLength = 0; // bytes of the caption in code page 936
    int blankWidth = 0;    // width of one blank in the caption font
    int frameLeft = 0;
    int frameRight = 0;
    int textShift = 0;
    int textRightClip = 0;
    int textBackLeft = 0;
    int textBackRight = 0;
};

CaptionWidening WidenForCaption(int width, const CaptionRoom& room);

} // namespace vellumo::skin
