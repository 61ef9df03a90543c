/*
 * Maps the states of buttons, glyphs, combo boxes and up-down halves to frame numbers in a skin's
 * image strips, and picks a button face's text colour and text top. Each function decides from its
 * arguments alone. ButtonTextColour takes the frame that ButtonFaceFrame returns, so a disabled
 * face (frame 3) always gets the grey colour.
 */
#include "skin/rules/control_frames.h"

namespace vellumo::skin {

int ButtonFaceFrame(const ButtonFaceState& state) {
    if (!state.enabled) {
        return 3;
    }
    if (state.pressed) {
        return 2;
    }
    if (state.hot) {
        return 4;
    }
    if (state.isDefault) {
        return 5;
    }
    // Hot is tested before default, so a hot default button shows frame 4, not 5.
    return state.focused ? 4 : 1;
}

uint32_t ButtonTextColour(uint32_t buttonText, const ButtonTextColours& given, int frame) {
    int chosen = -1;
    switch (frame) {
    case 1:
        chosen = given.normal;
        break;
    case 2:
        chosen = given.pressed;
        break;
    case 3:
        return kDisabledTextColour;
    case 4:
        chosen = given.mouseOver;
        break;
    default:
        break;
    }
    // A colour left at -1, and any frame other than 1 to 4 (such as 5 for the default button),
    // falls back to buttonText.
    return chosen == -1 ? buttonText : static_cast<uint32_t>(chosen);
}

int ButtonTextTop(int faceHeight, int textHeight) {
    return (faceHeight - textHeight) / 2 - 1;
}

int GlyphFrame(GlyphKind kind, int frameCount, const GlyphState& state) {
    const bool indeterminate = kind == GlyphKind::Check && state.indeterminate;
    if (indeterminate && frameCount == 12) {
        return state.disabled ? 12 : 9;
    }
    // Example: checked and disabled gives 2 + 2 = 4, which the grouped mapping below turns into 8.
    int frame = indeterminate ? 4 : (state.checked ? 2 : 1) + (state.disabled ? 2 : 0);
    const bool grouped = (kind == GlyphKind::Check && frameCount == 12) ||
                         (kind == GlyphKind::Radio && frameCount == 8);
    if (grouped) {
        switch (frame) {
        case 2:
            frame = 5;
            break;
        case 3:
            frame = 4;
            break;
        case 4:
            frame = 8;
            break;
        default:
            break;
        }
    }
    return frame;
}

int ComboFrame(bool pressed, bool focusedOrHot, bool enabled) {
    if (!enabled) {
        return 3;
    }
    if (pressed) {
        return 2;
    }
    return focusedOrHot ? 4 : 1;
}

int UpDownFrame(UpDownHalf half, bool pressed, bool hot, bool enabled) {
    // Example: the down half while pressed gives 5 + 1 = 6.
    const int first = half == UpDownHalf::UpOrLeft ? 1 : 5;
    if (!enabled) {
        return first + 2;
    }
    if (pressed) {
        return first + 1;
    }
    return hot ? first + 3 : first;
}

} // namespace vellumo::skin
