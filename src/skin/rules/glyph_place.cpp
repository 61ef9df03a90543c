/*
 * Computes where a check-box or radio glyph is drawn inside its control and which strip is first
 * filled with the face colour, with the layout mirrored to the right edge when the text sits on
 * the left.
 */
#include "skin/rules/glyph_place.h"

namespace vellumo::skin {

namespace {

constexpr int kBoxWidth = 14;

} // namespace

GlyphPlacement PlaceGlyph(GlyphKind kind, WinRect control, int glyphWidth, int glyphHeight,
                          int checkMark, bool leftText) {
    GlyphPlacement place;
    const int top = control.top + (control.Height() - glyphHeight) / 2;
    const bool fits = glyphWidth <= kBoxWidth;
    if (leftText) {
        // For example, a 13-pixel glyph in a 100-wide control ends at 100 - (14 - 13) / 2 = 100,
        // while a 20-pixel glyph, too wide for the box, ends one pixel inside the right edge.
        const int right = fits ? control.right - (kBoxWidth - glyphWidth) / 2 : control.right - 1;
        place.glyph = {right - glyphWidth, top, right, top + glyphHeight};
        place.fill = {control.right - checkMark - 3, control.top, control.right, control.bottom};
        return place;
    }
    const int shift = kind == GlyphKind::Check ? 2 : 0;
    const int left = control.left + (fits ? (kBoxWidth - glyphWidth) / 2 : 0) + shift;
    place.glyph = {left, top, left + glyphWidth, top + glyphHeight};
    place.fill = {control.left, control.top, control.left + checkMark + 3, control.bottom};
    return place;
}

} // namespace vellumo::skin
