/*
 * Rules for skin caption buttons: whether a button shows, given its two visibility codes and facts
 * about the window; where a visible button's rectangle lands for its align code; which image frame
 * it draws; and which command its action code runs.
 */
#include "skin/rules/caption_buttons.h"

namespace vellumo::skin {

namespace {

enum class Condition { First, Second };

// In the first slot, code 0 fails only for action 0 without a system menu, and codes 6 and 8 also
// need a system menu; in the second slot, code 100 repeats the first result. Codes 200 to 2000
// always hold, while 5 and any other unlisted code fail.
bool VisibilityHolds(int value, Condition which, int action, const CaptionWindowFacts& w,
                     bool firstResult) {
    const bool first = which == Condition::First;
    switch (value) {
    case 0:
        return !first || action != 0 || w.hasSystemMenu;
    case 1:
        return w.maximized;
    case 2:
        return !w.maximized;
    case 3:
        return w.active;
    case 4:
        return !w.active;
    case 6:
        return w.hasMaximizeBox && (!first || w.hasSystemMenu);
    case 7:
        return !w.hasMaximizeBox;
    case 8:
        return w.hasMinimizeBox && (!first || w.hasSystemMenu);
    case 9:
        return !w.hasMinimizeBox;
    case 100:
        return first ? w.mdiChildMaximized && w.menuBarHeight > 0 : firstResult;
    default:
        return value >= 200 && value <= 2000;
    }
}

} // namespace

bool IsButtonVisible(int action, int visibility, int visibility1, const CaptionWindowFacts& w) {
    // Both codes are evaluated, and then actions 1 and 2 are vetoed outright when the window lacks
    // the maximise or minimise box.
    const bool first = VisibilityHolds(visibility, Condition::First, action, w, false);
    const bool second = VisibilityHolds(visibility1, Condition::Second, action, w, first);
    if (action == 1 && !w.hasMaximizeBox) {
        return false;
    }
    if (action == 2 && !w.hasMinimizeBox) {
        return false;
    }
    return first && second;
}

int LayOutCaptionButtons(std::span<const CaptionButtonSpec> buttons, const CaptionLayoutFrame& f,
                         std::span<WinRect> rects) {
    // This is the largest left edge among align-1 buttons, or 0 when there are none: on a 400-wide
    // window, xcoords 30 and 60 give lefts 370 and 340, so 370 is returned.
    int rightButtonsLeft = 0;
    for (size_t i = 0; i < buttons.size() && i < rects.size(); ++i) {
        const CaptionButtonSpec& b = buttons[i];
        // Skipped buttons leave their rects entry untouched.
        if (!b.visible || b.imageWidth <= 0 || b.imageHeight <= 0) {
            continue;
        }
        const int w = b.imageWidth / (b.frameCount < 1 ? 1 : b.frameCount);
        const int h = b.imageHeight;
        int left = 0;
        int top = b.ycoord;
        switch (b.align) {
        case 0:
            left = b.xcoord;
            break;
        case 1:
            left = f.windowWidth - b.xcoord;
            if (left > rightButtonsLeft) {
                rightButtonsLeft = left;
            }
            break;
        case 2:
        case 8:
            left = f.textRect.left - w - b.xcoord;
            break;
        case 3:
        case 9:
            left = f.textRect.right + b.xcoord;
            break;
        case 100: {
            const int menuLeft = f.menuBarLeftWidth.value_or(0);
            left = f.rightToLeft ? b.xcoord + f.frameLeft + menuLeft
                                 : f.windowWidth - b.xcoord - f.frameRight - menuLeft;
            // Centred in the menu bar below the top frame: with menu height 20, button height 14
            // and frame top 30, top is 33. Right-to-left mirrors the offset from the left edge.
            top = (f.menuBarHeight - h) / 2 + f.frameTop;
            break;
        }
        default:
            // Unknown align codes place the button at left 0 and top 0.
            top = 0;
            break;
        }
        rects[i] = {left, top, left + w, top + h};
    }
    return rightButtonsLeft;
}

int CaptionButtonTitleFrame(bool active, int frameCount) {
    // An inactive title uses frame 4 only when the strip has at least 4 frames; otherwise it uses
    // frame 1.
    return !active && frameCount >= 4 ? 4 : 1;
}

int CaptionButtonStateFrame(int state, int visibility) {
    // State 3 of a menu-bar (visibility 100) button draws frame 4; every other state draws its own
    // number.
    return visibility == 100 && state == 3 ? 4 : state;
}

bool IsIconButton(int action) {
    return action == 3 || action == 11;
}

CaptionCommand CaptionCommandFor(int action) {
    switch (action) {
    case 0:
        return CaptionCommand::Close;
    case 1:
    case 22:
        return CaptionCommand::ToggleMaximize;
    case 2:
    case 23:
        return CaptionCommand::ToggleMinimize;
    case 3:
    case 11:
    case 12:
        return CaptionCommand::SystemMenu;
    case 7:
    case 60:
        return CaptionCommand::MdiChildMinimize;
    case 8:
    case 61:
        return CaptionCommand::MdiChildRestore;
    case 9:
    case 62:
        return CaptionCommand::MdiChildClose;
    default:
        // Every unlisted action is posted to the window.
        return CaptionCommand::PostToWindow;
    }
}

} // namespace vellumo::skin
