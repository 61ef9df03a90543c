/*
 * Places a title's caption text inside the caption band, and works out how far a message box or
 * dialog must grow for its caption to fit. PlaceCaptionText adds the text background's margins to
 * the measured width, gets the horizontal offset from HorizontalOffset and then clips or extends
 * the right edge. WidenForCaption stands apart and only adds up the room the caption needs.
 */
#include "skin/rules/caption_text.h"

namespace vellumo::skin {

namespace {

int HorizontalOffset(int alignment, int bandWidth, int textWidth, const CaptionTextStyle& s) {
    switch (alignment) {
    case 0:
        return s.textShift;
    case 1:
        return (bandWidth - textWidth) / 2;
    case 2:
        return bandWidth - s.textRightClip - textWidth;
    default:
        return 0;
    }
}

} // namespace

WinRect PlaceCaptionText(const WinRect& band, int textWidth, int textHeight,
                         const CaptionTextStyle& style, const CaptionTextWindow& window) {
    const int width = textWidth + style.textBackLeft + style.textBackRight;
    const int alignment = window.rightToLeft ? 2 : style.textAlignment;
    const int dx = HorizontalOffset(alignment, band.Width(), width, style);
    // Both halves use integer division: a band of 20, text of 13 and TextShiftVert 3 give 3 + 1,
    // so the text starts 4 pixels below the band's top.
    const int dy = (band.Height() - textHeight) / 2 + style.textShiftVert / 2;
    WinRect text{band.left + dx, band.top + dy, band.left + dx + width, band.top + dy + textHeight};
    if (window.popup) {
        // A popup's text only ever grows to the right here; a rectangle that already reaches past
        // that edge keeps its width.
        if (window.rightButtonsLeft - 5 > text.right) {
            text.right = window.rightButtonsLeft - 5;
        }
    } else if (text.right > band.right - style.textRightClip) {
        text.right = band.right - style.textRightClip;
    }
    return text;
}

CaptionWidening WidenForCaption(int width, const CaptionRoom& r) {
    // Room for the caption's bytes plus seven blanks: a length of 10 with a blank of 4 gives 68,
    // and the frame and text margins are added to that.
    const int needed = (r.captionLength + 7) * r.blankWidth + r.frameLeft + r.frameRight +
                       r.textShift + r.textRightClip + r.textBackLeft + r.textBackRight;
    if (width >= needed) {
        return {width, 0};
    }
    return {needed, (needed - width) / 2};
}

} // namespace vellumo::skin
