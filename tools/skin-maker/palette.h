/*
 * Named colours for the default skin, each a static inline QColor so every file that includes this
 * header shares one definition and reads them without an instance. All are opaque RGB, and none
 * equals the magenta key 255,0,255, so no colour drawn from this palette can turn into a
 * transparent pixel.
 */
#pragma once

#include <QColor>

namespace vellumo::skinmaker {

// The palette of the default skin.
struct Palette {
    // The Ink group comes as a top shade, a body shade, a line, an edge and a pressed shade.
    static inline const QColor InkTop{0x2B, 0x4C, 0x78};
    static inline const QColor Ink{0x1F, 0x3A, 0x5F};
    static inline const QColor InkLine{0x55, 0x75, 0x9E};
    static inline const QColor InkEdge{0x14, 0x28, 0x44};
    static inline const QColor InkPressed{0x13, 0x25, 0x3F};
    // The Slate group mirrors Ink's top, body, line and edge set, with a glyph colour in place of
    // the pressed shade.
    static inline const QColor SlateTop{0x6B, 0x7A, 0x8D};
    static inline const QColor Slate{0x5B, 0x6B, 0x7F};
    static inline const QColor SlateLine{0x86, 0x93, 0xA4};
    static inline const QColor SlateEdge{0x48, 0x55, 0x66};
    static inline const QColor SlateGlyph{0xC3, 0xCB, 0xD5};
    // The Paper, Track, Gold, Text and Border entries supply faces, troughs, hot states, lettering
    // and outlines.
    static inline const QColor Paper{0xF4, 0xF1, 0xEA};
    static inline const QColor PaperLight{0xFA, 0xF8, 0xF3};
    static inline const QColor PaperDark{0xE4, 0xDE, 0xD1};
    static inline const QColor Track{0xE9, 0xE5, 0xDB};
    static inline const QColor Gold{0xC9, 0xA2, 0x27};
    static inline const QColor GoldLight{0xF3, 0xE4, 0xB0};
    static inline const QColor GoldPale{0xFA, 0xF1, 0xD6};
    static inline const QColor Text{0x2B, 0x2B, 0x2B};
    static inline const QColor Border{0xA8, 0x9F, 0x92};
    static inline const QColor BorderDark{0x8A, 0x80, 0x70};
    static inline const QColor BorderPale{0xD2, 0xCB, 0xBE};
    static inline const QColor Disabled{0xB4, 0xAC, 0x9F};
    static inline const QColor Thumb{0xB9, 0xB0, 0xA0};
    static inline const QColor White{0xFF, 0xFF, 0xFF};
    static inline const QColor CloseRed{0xC4, 0x3B, 0x2E};
};

} // namespace vellumo::skinmaker
