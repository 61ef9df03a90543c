/*
 * Builds the bundled themes, each filling every Palette role with a colour and setting its
 * Geometry. BundledThemes returns Paper, Ink and Slate in that order. The drawing code reads
 * colours only by role and sizes only from the geometry, so a theme differs only through these
 * values. Ink borrows Paper's geometry, so any change to Paper's sizes changes Ink's too.
 */
#include "theme.h"

namespace vellumo::skinmaker {

Theme PaperTheme() {
    Palette p;
    // The FrameColours fields come in the order top, band, line, edge, rimLight. The empty {}
    // leaves rimLight an invalid QColor, so the model window gets no outer line.
    p.activeFrame = {
        QColor(0x2B4C78u), QColor(0x1F3A5Fu), QColor(0x55759Eu), QColor(0x142844u), {}};
    p.inactiveFrame = {
        QColor(0x6B7A8Du), QColor(0x5B6B7Fu), QColor(0x8693A4u), QColor(0x485566u), {}};
    // The unsigned hex literals select QColor's QRgb constructor, which ignores alpha and makes
    // the colour fully opaque.
    p.captionGlyph = QColor(0xFFFFFFu);
    p.captionPressed = QColor(0x13253Fu);
    p.inactiveGlyph = QColor(0xC3CBD5u);
    p.captionHot = QColor(0xC9A227u);
    p.closeHot = QColor(0xC43B2Eu);
    p.titleText = QColor(255, 255, 255);
    p.titleTextInactive = QColor(214, 220, 228);
    p.face = QColor(0xF4F1EAu);
    p.faceLight = QColor(0xFAF8F3u);
    p.faceDark = QColor(0xE4DED1u);
    p.well = QColor(0xFFFFFFu);
    p.etch = QColor(0xFFFFFFu);
    p.track = QColor(0xE9E5DBu);
    p.text = QColor(0x2B2B2Bu);
    p.tabText = QColor(0x2E2E2Eu);
    p.mark = QColor(0x1F3A5Fu);
    p.accent = QColor(0xC9A227u);
    p.accentLight = QColor(0xF3E4B0u);
    p.accentPale = QColor(0xFAF1D6u);
    p.accentGlyph = QColor(0x1F3A5Fu);
    p.border = QColor(0xA89F92u);
    p.borderDark = QColor(0x8A8070u);
    p.borderPale = QColor(0xD2CBBEu);
    p.disabled = QColor(0xB4AC9Fu);
    p.thumb = QColor(0xB9B0A0u);
    p.buttonHilight = QColor(255, 255, 255);
    p.buttonDkShadow = QColor(110, 104, 94);
    // Designated initialisers must follow Geometry's declaration order. The 22×20 caption button
    // equals the glyph grid, so glyph cells map one to one onto pixels, and glyphStroke 2 gives
    // thin strokes of 1.
    const Geometry g{.border = 4,
                     .band = 28,
                     .corner = 6,
                     .captionButton = {22, 20},
                     .captionMargin = 6,
                     .captionGap = 2,
                     .glyphStroke = 2,
                     .fontHeight = 14,
                     .textShift = 32,
                     .textRightClip = 84};
    // The aggregate order is folder, skinName, summary, colours, geometry; the folder also names
    // the packed file.
    return {"paper", "Vellumo Paper", "the skin bundled with Vellumo", p, g};
}

Theme InkTheme() {
    Palette p;
    p.activeFrame = {
        QColor(0x2E2C29u), QColor(0x1A1917u), QColor(0x4A4740u), QColor(0x0B0B0Au), {}};
    p.inactiveFrame = {
        QColor(0x3A3936u), QColor(0x2C2B29u), QColor(0x4E4C48u), QColor(0x1C1B1Au), {}};
    p.captionGlyph = QColor(0xEDE6D6u);
    p.captionPressed = QColor(0x0E0D0Cu);
    p.inactiveGlyph = QColor(0x8A857Bu);
    p.captionHot = QColor(0xE0A030u);
    p.closeHot = QColor(0xC0392Bu);
    p.titleText = QColor(0xF2EBDCu);
    p.titleTextInactive = QColor(0x9C968Bu);
    p.face = QColor(0x2B2A27u);
    p.faceLight = QColor(0x36342Fu);
    p.faceDark = QColor(0x211F1Du);
    p.well = QColor(0x1C1B19u);
    p.etch = QColor(0x4A4740u);
    p.track = QColor(0x23221Fu);
    p.text = QColor(0xEDE6D6u);
    p.tabText = QColor(0xEDE6D6u);
    p.mark = QColor(0xF0B545u);
    p.accent = QColor(0xE0A030u);
    p.accentLight = QColor(0x7A5518u);
    p.accentPale = QColor(0x4A3A1Eu);
    p.accentGlyph = QColor(0x1A1917u);
    p.border = QColor(0x6A655Bu);
    p.borderDark = QColor(0x8C8578u);
    p.borderPale = QColor(0x45423Du);
    p.disabled = QColor(0x6E6A62u);
    p.thumb = QColor(0x5C5850u);
    p.buttonHilight = QColor(0x55524Bu);
    p.buttonDkShadow = QColor(0x0E0D0Cu);
    // The frame and caption buttons have the sizes of Paper's.
    return {"ink", "Vellumo Ink", "a dark skin bundled with Vellumo", p, PaperTheme().geometry};
}

Theme SlateTheme() {
    Palette p;
    // Slate is the only theme here with valid rimLight colours, so its model windows get a second
    // line one pixel outside the edge.
    p.activeFrame = {QColor(0x23323Fu), QColor(0x0F1A24u), QColor(0x9DB4C8u), QColor(0x000000u),
                     QColor(0xFFFFFFu)};
    p.inactiveFrame = {QColor(0x6A6A6Au), QColor(0x555555u), QColor(0xB0B0B0u), QColor(0x000000u),
                       QColor(0xD8D8D8u)};
    p.captionGlyph = QColor(0xFFFFFFu);
    p.captionPressed = QColor(0x000000u);
    p.inactiveGlyph = QColor(0xE6E6E6u);
    p.captionHot = QColor(0xFFD400u);
    p.closeHot = QColor(0xD01010u);
    p.titleText = QColor(0xFFFFFFu);
    p.titleTextInactive = QColor(0xF0F0F0u);
    p.face = QColor(0xF0F0F0u);
    p.faceLight = QColor(0xFFFFFFu);
    p.faceDark = QColor(0xD6D6D6u);
    p.well = QColor(0xFFFFFFu);
    p.etch = QColor(0xFFFFFFu);
    p.track = QColor(0xE0E0E0u);
    p.text = QColor(0x000000u);
    p.tabText = QColor(0x000000u);
    p.mark = QColor(0x000000u);
    p.accent = QColor(0xC04000u);
    p.accentLight = QColor(0xFFE000u);
    p.accentPale = QColor(0xFFF4A8u);
    p.accentGlyph = QColor(0x000000u);
    p.border = QColor(0x000000u);
    p.borderDark = QColor(0x000000u);
    p.borderPale = QColor(0x7A7A7Au);
    p.disabled = QColor(0x6A6A6Au);
    p.thumb = QColor(0x333333u);
    p.buttonHilight = QColor(0xFFFFFFu);
    p.buttonDkShadow = QColor(0x000000u);
    // A border of 7 and a band of 38 still fit the 64-pixel model window, since 7 + 38 + 7 = 52.
    // glyphStroke 4 gives thin strokes of 2, and the 33×30 button scales glyph cells by 1.5.
    const Geometry g{.border = 7,
                     .band = 38,
                     .corner = 3,
                     .captionButton = {33, 30},
                     .captionMargin = 6,
                     .captionGap = 2,
                     .glyphStroke = 4,
                     .fontHeight = 20,
                     .textShift = 43,
                     .textRightClip = 117};
    return {"slate", "Vellumo Slate", "a high-contrast skin bundled with Vellumo", p, g};
}

// Each call builds fresh Theme values, and Ink's entry builds a Paper theme once more to copy its
// geometry.
std::vector<Theme> BundledThemes() {
    return {PaperTheme(), InkTheme(), SlateTheme()};
}

} // namespace vellumo::skinmaker
