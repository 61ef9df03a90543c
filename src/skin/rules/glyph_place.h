#pragma once

#include "skin/rules/control_frames.h"
#include "skin/rules/frame_geometry.h"

namespace vellumo::skin {

// Where a check or radio glyph goes in its control, and the area filled with the face
// colour first (it hides the control's own box).
struct GlyphPlacement {
    WinRect glyph;
    WinRect fill;
    bool operator==(const GlyphPlacement&) const = default;
};

// `control`: the control's rectangle at (0, 0); `glyphWidth` and `glyphHeight`: one frame of
// the strip; `checkMark`: the style's check mark size. The glyph is centred vertically;
// without left text it sits at the left, centred in a 14-pixel box (check boxes 2 pixels
// further right), with left text at the right edge.
GlyphPlacement PlaceGlyph(GlyphKind kind, WinRect control, int glyphWidth, int glyphHeight,
                          int checkMark, bool leftText);

} // namespace vellumo::skin
