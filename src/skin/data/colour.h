#pragma once

#include <QColor>

#include <cstdint>
#include <string_view>

namespace vellumo::skin {

// A colour value: red, green and blue in the low three bytes (red lowest), or
// 0xFF0000nn for the system colour with index nn.
using TColor = uint32_t;

constexpr TColor SystemColour(int index) {
    return 0xFF000000u | static_cast<uint32_t>(index);
}
constexpr bool IsSystemColour(TColor colour) {
    return (colour & 0xFF000000u) == 0xFF000000u;
}
constexpr TColor Rgb(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// The transparent colour of skin images.
constexpr TColor kMagenta = 0xFF00FF;

// Indexes of the system colours the skin falls back to.
enum SystemColourIndex {
    kColourScrollbar = 0,
    kColourMenu = 4,
    kColourMenuText = 7,
    kColourWindowText = 8,
    kColourCaptionText = 9,
    kColourHighlight = 13,
    kColourHighlightText = 14,
    kColourButtonFace = 15,
    kColourButtonShadow = 16,
    kColourButtonText = 18,
    kColourInactiveCaptionText = 19,
    kColourButtonHighlight = 20,
    kColour3dDarkShadow = 21,
};

// Reads "R,G,B" (any non-digit separates): runs of digits become red, green and blue in turn
// when a non-digit follows them; the run still open at the end counts only as blue. Each
// component keeps its low 8 bits. `fallback` when the text is empty.
TColor ParseColour(std::string_view text, TColor fallback);

// The colour as Qt shows it; system colours resolve to the classic light desktop scheme.
QColor ToQColor(TColor colour);

} // namespace vellumo::skin
