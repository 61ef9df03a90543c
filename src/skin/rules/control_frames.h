#pragma once

#include <cstdint>

namespace vellumo::skin {

// Frames of the Buttons element: 1 normal, 2 pressed, 3 disabled, 4 hot or focused,
// 5 default button.
struct ButtonFaceState {
    bool pressed = false;
    bool hot = false;
    bool isDefault = false;
    bool focused = false;
    bool enabled = true;
};

// 2 pressed, else 4 hot, else 5 default, else 4 focused, else 1; 3 whenever disabled.
int ButtonFaceFrame(const ButtonFaceState& state);

// The text colours a Buttons element may give (-1: not given).
struct ButtonTextColours {
    int normal = -1;
    int mouseOver = -1;
    int pressed = -1;
};

inline constexpr uint32_t kDisabledTextColour = 0x808080;

// The face's text colour for a frame: the element's colour of that state when given (frame 1
// normal, 4 mouse over, 2 pressed), else `buttonText`; grey on the disabled frame.
uint32_t ButtonTextColour(uint32_t buttonText, const ButtonTextColours& given, int frame);

// The text's top: (face height - text height) / 2 - 1.
int ButtonTextTop(int faceHeight, int textHeight);

enum class GlyphKind { Check, Radio };

struct GlyphState {
    bool checked = false;
    bool indeterminate = false; // check boxes only
    bool disabled = false;
};

// The frame of a check or radio glyph strip: 1 unchecked, 2 checked, 2 more when disabled,
// 4 for an indeterminate check box. Strips of 12 (check) and 8 (radio) frames hold groups of
// four per state and are mapped onto them; an indeterminate check box of a 12-frame strip
// uses 9, or 12 when disabled.
int GlyphFrame(GlyphKind kind, int frameCount, const GlyphState& state);

// Combo box button and sunk edge: 2 pressed, else 4 focused or hot, else 1; 3 disabled.
int ComboFrame(bool pressed, bool focusedOrHot, bool enabled);

enum class UpDownHalf { UpOrLeft, DownOrRight };

// The frame of one half of an up-down control (8 frames): the up or left half uses 1 to 4,
// the down or right half 5 to 8, each as 1 normal, 2 pressed, 3 disabled, 4 hot.
int UpDownFrame(UpDownHalf half, bool pressed, bool hot, bool enabled);

// The tab frame of the Tabs element: 2 for the current tab, else 1.
inline int TabFrame(bool current) {
    return current ? 2 : 1;
}

} // namespace vellumo::skin
