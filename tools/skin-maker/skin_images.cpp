/*
 * Draws every bitmap of a skin from a Theme's palette and geometry, and pairs each image with the
 * file name the description uses. Most controls are drawn as a list of same-sized frames, one per
 * state, and SideBySide or Stacked joins them into one strip in the order the skin expects. The
 * window borders are cut from a single 64-pixel model window, drawn once with the active colours
 * and once with the inactive ones. Only DrawSkinImages is visible outside the file. It calls the
 * drawing functions in a fixed order and returns the borders first, then the rest.
 */
#include "pixel_art.h"
#include "skin/data/image_transforms.h"
#include "themed_skin.h"

#include <algorithm>
#include <functional>

namespace vellumo::skinmaker {

namespace {

// Every border cut needs two borders side by side, and band plus border stacked, to fit inside
// this size; for Slate, 7 + 38 + 7 = 52, which is within 64.
constexpr int kModel = 64; // size of the model window the borders are cut from

// Joins frames left to right, placing frame i at x = i × the first frame's width, so every frame
// should share the first's size and the list must not be empty. For example, two 4×64 frames give
// an 8×64 strip.
QImage SideBySide(const std::vector<QImage>& frames) {
    QImage strip =
        Canvas(frames.front().width() * static_cast<int>(frames.size()), frames.front().height());
    for (size_t i = 0; i < frames.size(); ++i) {
        Paste(strip, frames[i], QPoint(static_cast<int>(i) * frames.front().width(), 0));
    }
    return strip;
}

// Works like SideBySide but joins frames top to bottom; two 56×28 frames give a 56×56 strip.
QImage Stacked(const std::vector<QImage>& frames) {
    QImage strip =
        Canvas(frames.front().width(), frames.front().height() * static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
        Paste(strip, frames[i], QPoint(0, static_cast<int>(i) * frames.front().height()));
    }
    return strip;
}

// ---- Window frame: a model window drawn whole, then cut into the four borders.

// A one-pixel line along the inside of `rect`.
void Outline(QImage& image, QRect rect, QColor colour) {
    // QRect's right() and bottom() are left + width − 1 and top + height − 1, so all four lines
    // fall on the rectangle's own edge pixels.
    Fill(image, QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    Fill(image, QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    Fill(image, QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    Fill(image, QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// Draws a title gradient over the first band rows, a line on row 0, and the rim lines, then cuts
// the corners to the theme's radius. With Paper (border 4, band 28) the client area is 56×32 at
// (4, 28), the edge line runs around (3, 27) with size 58×34, and any rimLight line sits one pixel
// further out at (2, 26) with size 60×36.
QImage ModelWindow(const Geometry& g, const FrameColours& c) {
    QImage w = Canvas(kModel, kModel, c.band);
    VerticalGradient(w, QRect(0, 0, kModel, g.band), c.top, c.band);
    Fill(w, QRect(0, 0, kModel, 1), c.line);
    // A darker line rims the client area on all four sides.
    const QRect client(g.border, g.band, kModel - 2 * g.border, kModel - g.band - g.border);
    const QRect rim = client.adjusted(-1, -1, 1, 1);
    if (c.rimLight.isValid()) {
        Outline(w, rim.adjusted(-1, -1, 1, 1), c.rimLight);
    }
    Outline(w, rim, c.edge);
    // The corners are cut last, so they clip the gradient and the rim lines as well as the band.
    CutCorners(w, w.rect(), g.corner);
    return w;
}

std::vector<std::pair<std::string, QImage>> Borders(const Theme& t) {
    const Geometry& g = t.geometry;
    const QImage active = ModelWindow(g, t.colours.activeFrame);
    const QImage inactive = ModelWindow(g, t.colours.inactiveFrame);
    // Copies the same rectangle from both model windows. Left and right borders put the active and
    // then the inactive copy side by side, while top and bottom stack them.
    const auto cut = [&](QRect piece, bool stacked) {
        const std::vector<QImage> frames{active.copy(piece), inactive.copy(piece)};
        return stacked ? Stacked(frames) : SideBySide(frames);
    };
    // With Paper, inner is 56, so top.bmp becomes 56×56 (two 28-row bands), bottom.bmp becomes
    // 56×8, and left.bmp and right.bmp are each 8×64.
    const int inner = kModel - 2 * g.border;
    return {
        {"left.bmp", cut(QRect(0, 0, g.border, kModel), false)},
        {"right.bmp", cut(QRect(kModel - g.border, 0, g.border, kModel), false)},
        {"top.bmp", cut(QRect(g.border, 0, inner, g.band), true)},
        {"bottom.bmp", cut(QRect(g.border, kModel - g.border, inner, g.border), true)},
    };
}

// ---- Caption buttons: normal, pressed, hot, inactive.

// Caption glyphs are laid out on a grid of 22 x 20 cells stretched over the button, with
// strokes of the theme's thickness.
struct GlyphGrid {
    QSize button;
    int thick, thin;

    // Integer scaling truncates. With Paper's 22×20 button X(x) equals x exactly, while Slate's
    // 33×30 button makes X(7) = 231 / 22 = 10 and Y(6) = 9.
    int X(int x) const { return x * button.width() / 22; }
    int Y(int y) const { return y * button.height() / 20; }
    QPoint At(int x, int y) const { return {X(x), Y(y)}; }
    QRect Box(int x, int y, int width, int height) const {
        // A QRect built from two points includes both corners, so one pixel is taken off to end
        // just before the next cell. With Paper, Box(6, 5, 10, 10) spans (6, 5) to (15, 14), which
        // is 10×10 pixels.
        return QRect(At(x, y), At(x + width, y + height) - QPoint(1, 1));
    }
};

using Glyph = void (*)(QImage&, const GlyphGrid&, QColor glyph, QColor background);

// Draws two thick crossed strokes between cells (7, 6) and (13, 12); the background colour is not
// used.
void CloseGlyph(QImage& f, const GlyphGrid& g, QColor c, QColor) {
    Line(f, g.At(7, 6), g.At(13, 12), c, g.thick);
    Line(f, g.At(13, 6), g.At(7, 12), c, g.thick);
}

// A window: a thick title bar over thin sides.
void WindowShape(QImage& f, const GlyphGrid& g, QRect r, QColor c) {
    Fill(f, QRect(r.left(), r.top(), r.width(), g.thick), c);
    // The bottom and right bands start thin − 1 pixels before r's last row or column, so they end
    // exactly on it.
    Fill(f, QRect(r.left(), r.bottom() - g.thin + 1, r.width(), g.thin), c);
    Fill(f, QRect(r.left(), r.top(), g.thin, r.height()), c);
    Fill(f, QRect(r.right() - g.thin + 1, r.top(), g.thin, r.height()), c);
}

void MaximiseGlyph(QImage& f, const GlyphGrid& g, QColor c, QColor) {
    WindowShape(f, g, g.Box(6, 5, 10, 10), c);
}

void RestoreGlyph(QImage& f, const GlyphGrid& g, QColor c, QColor background) {
    // Draws the back window first. Each rectangle is filled with the face colour before its
    // outline, so the front window covers the back one's lines where they overlap.
    for (const QRect r : {g.Box(9, 4, 8, 7), g.Box(5, 8, 8, 7)}) {
        Fill(f, r, background);
        WindowShape(f, g, r, c);
    }
}

void MinimiseGlyph(QImage& f, const GlyphGrid& g, QColor c, QColor) {
    // Using the width X(16) − X(6) keeps the bar on the same cell span at any button size; with
    // Paper it is 10 pixels wide, starting at (6, 13).
    Fill(f, QRect(g.At(6, 13), QSize(g.X(16) - g.X(6), g.thick)), c);
}

void MenuGlyph(QImage& f, const GlyphGrid& g, QColor c, QColor) {
    // Draws three bars of the thick stroke on grid rows 5, 9 and 13, each spanning the same cells
    // as the minimise bar.
    for (const int y : {5, 9, 13}) {
        Fill(f, QRect(g.At(6, y), QSize(g.X(16) - g.X(6), g.thick)), c);
    }
}

// Returns four frames side by side, each the theme's button size. The face is inset by one pixel
// and drawn only when its fill isn't kKey, so the normal and inactive frames carry the glyph on
// the bare canvas. The glyph receives the fill as its background, which RestoreGlyph paints under
// each window.
QImage CaptionButton(const Theme& t, Glyph glyph, QColor hot, QColor hotGlyph) {
    const Palette& p = t.colours;
    const QSize size = t.geometry.captionButton;
    // The thin stroke is half the thick one but at least 1, so a stroke of 2 gives 1 and a stroke
    // of 4 gives 2.
    const GlyphGrid grid{size, t.geometry.glyphStroke, std::max(t.geometry.glyphStroke / 2, 1)};
    const QRect face = QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1);
    std::vector<QImage> frames;
    const auto frame = [&](QColor border, QColor fill, QColor mark) {
        QImage f = Canvas(size.width(), size.height());
        if (fill != kKey) {
            RoundedBox(f, face, 3, border, fill, fill);
        }
        glyph(f, grid, mark, fill);
        frames.push_back(f);
    };
    frame(kKey, kKey, p.captionGlyph);                           // normal
    frame(p.activeFrame.edge, p.captionPressed, p.captionGlyph); // pressed
    frame(hot.darker(115), hot, hotGlyph);                       // hot
    frame(kKey, kKey, p.inactiveGlyph);                          // inactive window
    return SideBySide(frames);
}

// ---- Push buttons: normal, pressed, disabled, hot or focused, default.

QImage PushButtons(const Palette& p) {
    // Builds five 24×24 frames, 120×24 in all; only the default frame, drawn last, gets an inner
    // ring.
    std::vector<QImage> frames;
    const auto frame = [&](QColor border, QColor top, QColor bottom, QColor inner) {
        QImage f = Canvas(24, 24);
        RoundedBox(f, f.rect(), 3, border, top, bottom);
        if (inner.isValid()) {
            const QRect ring = f.rect().adjusted(1, 1, -1, -1);
            // The ring runs one pixel inside the border and leaves out its four corner pixels, so
            // it stays off the rounded corners.
            Fill(f, QRect(ring.left() + 1, ring.top(), ring.width() - 2, 1), inner);
            Fill(f, QRect(ring.left() + 1, ring.bottom(), ring.width() - 2, 1), inner);
            Fill(f, QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), inner);
            Fill(f, QRect(ring.right(), ring.top() + 1, 1, ring.height() - 2), inner);
        }
        frames.push_back(f);
    };
    frame(p.border, p.faceLight, p.faceDark, QColor());
    frame(p.borderDark, p.faceDark, p.face, QColor());
    frame(p.borderPale, p.face, p.face, QColor());
    frame(p.accent, p.faceLight, p.accentPale, QColor());
    frame(p.mark, p.faceLight, p.faceDark, p.accentLight);
    return SideBySide(frames);
}

// ---- Check and radio glyphs: groups of normal, hot, pressed, disabled.

struct GlyphState {
    QColor border, fill, mark;
};
// The order is normal, hot, pressed, disabled. CheckBoxes and RadioButtons draw their frames in
// this order within each mark.
std::array<GlyphState, 4> GlyphStates(const Palette& p) {
    return {{
        {p.borderDark, p.well, p.mark},
        {p.accent, p.accentPale, p.mark},
        {p.mark, p.faceDark, p.mark},
        {p.borderPale, p.face, p.disabled},
    }};
}

QImage CheckBoxes(const Palette& p) {
    std::vector<QImage> frames;
    // The frame index is mark × 4 + state, so 12 frames of 13 pixels give a 156×13 strip.
    for (int mark = 0; mark < 3; ++mark) { // unchecked, checked, indeterminate
        for (const GlyphState& s : GlyphStates(p)) {
            QImage f = Canvas(13, 13);
            RoundedBox(f, f.rect(), 2, s.border, s.fill, s.fill);
            if (mark == 1) {
                // Two 2-pixel strokes meeting at (5, 8) form the check.
                Line(f, {3, 6}, {5, 8}, s.mark, 2);
                Line(f, {5, 8}, {9, 4}, s.mark, 2);
            } else if (mark == 2) {
                Fill(f, QRect(3, 5, 7, 3), s.mark);
            }
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

QImage RadioButtons(const Palette& p) {
    std::vector<QImage> frames;
    for (int mark = 0; mark < 2; ++mark) { // unchecked, checked
        for (const GlyphState& s : GlyphStates(p)) {
            QImage f = Canvas(13, 13);
            // All three discs share the centre 6.5, the middle of a 13-pixel frame. The fill disc
            // of radius 5.4 leaves a ring about 1.1 pixels wide in the border colour.
            Disc(f, 6.5, 6.5, 6.5, s.border);
            Disc(f, 6.5, 6.5, 5.4, s.fill);
            if (mark == 1) {
                Disc(f, 6.5, 6.5, 2.6, s.mark);
            }
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

// ---- Scroll bars.

// Arrow frames: left, right, up, down, each normal, pressed, hot, disabled; then plain
// track frames up to 23.
QImage ScrollArrows(const Palette& p) {
    // Builds 16 arrow frames, indexed direction × 4 + state, then pads them with plain track
    // frames to 23, giving a 368×16 strip.
    std::vector<QImage> frames;
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        for (int state = 0; state < 4; ++state) {
            QImage f = Canvas(16, 16, p.track);
            QColor mark = p.borderDark;
            if (state == 1) {
                RoundedBox(f, f.rect().adjusted(1, 1, -1, -1), 3, p.border, p.faceDark, p.faceDark);
                // After the pressed box is drawn, its top row is painted back to the track colour.
                Fill(f, QRect(0, 0, 16, 1), p.track);
                mark = p.mark;
            } else if (state == 2) {
                RoundedBox(f, f.rect().adjusted(1, 1, -1, -1), 3, p.accent, p.accentPale,
                           p.accentPale);
                mark = p.mark;
            } else if (state == 3) {
                mark = p.borderPale;
            }
            // Rounded corners of a box on the track show the track, not magenta.
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // This runs before the chevron is drawn, so only pixels left in the key colour
                    // by the canvas or box are changed.
                    if (f.pixel(x, y) == kKey.rgb()) {
                        f.setPixel(x, y, p.track.rgb());
                    }
                }
            }
            Chevron(f, QPoint(8, 8), d, 4, mark);
            frames.push_back(f);
        }
    }
    while (frames.size() < 23) {
        frames.push_back(Canvas(16, 16, p.track));
    }
    return SideBySide(frames);
}

QImage Track(const Palette& p) {
    QImage f = Canvas(16, 16, p.track);
    // Rows 0 and 15 get faceDark lines, and all four frames are identical.
    Fill(f, QRect(0, 0, 16, 1), p.faceDark);
    Fill(f, QRect(0, 15, 16, 1), p.faceDark);
    return SideBySide({f, f, f, f});
}

QImage Thumb(const Palette& p) {
    std::vector<QImage> frames;
    for (const QColor colour : {p.thumb, p.borderDark, p.accent}) {
        QImage f = Canvas(16, 16);
        // Each thumb is an 8-pixel-high box on rows 4 to 11, centred in the 16-pixel frame, with a
        // border of darker(110) of its fill.
        RoundedBox(f, QRect(0, 4, 16, 8), 4, colour.darker(110), colour, colour);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

// Turns every frame of a side-by-side strip of square frames a quarter right.
QImage Upright(const QImage& strip, int frameSize) {
    std::vector<QImage> frames;
    // Steps across the strip frameSize pixels at a time and takes each piece at the strip's full
    // height. This way TrackThumbs' 11×19 frames become 19×11 ones.
    for (int x = 0; x < strip.width(); x += frameSize) {
        QImage f = strip.copy(x, 0, frameSize, strip.height());
        skin::RotateRight(f);
        frames.push_back(f.convertToFormat(QImage::Format_RGB32));
    }
    return SideBySide(frames);
}

// ---- Combo boxes and edit frames: normal, pressed, disabled, hot or focused.

enum BoxState { kNormalBox, kPressedBox, kDisabledBox, kHotBox };

// The rows are indexed by BoxState, so they must stay in the enum's order: normal, pressed,
// disabled, hot.
std::array<GlyphState, 4> BoxStates(const Palette& p) {
    return {{
        {p.border, p.faceLight, p.text},
        {p.borderDark, p.faceDark, p.mark},
        {p.borderPale, p.face, p.disabled},
        {p.accent, p.accentPale, p.mark},
    }};
}

// The face of a box in a state: a normal box is raised, the others are flat.
QColor BoxBottom(const Palette& p, int state) {
    // A normal box fades from faceLight to faceDark. Every other state returns its own fill, so
    // its top and bottom match and the gradient is flat.
    return state == kNormalBox ? p.faceDark : BoxStates(p)[state].fill;
}

QImage SunkEdges(const Palette& p) {
    std::vector<QImage> frames;
    for (int state = 0; state < 4; ++state) {
        QImage f = Canvas(16, 16, BoxStates(p)[state].border);
        // Each frame is a one-pixel border in the state's colour around well, or around face when
        // disabled.
        Fill(f, f.rect().adjusted(1, 1, -1, -1), state == kDisabledBox ? p.face : p.well);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage ComboButtons(const Palette& p) {
    std::vector<QImage> frames;
    for (int state = 0; state < 4; ++state) {
        const GlyphState s = BoxStates(p)[state];
        QImage f = Canvas(18, 20, s.border);
        VerticalGradient(f, QRect(1, 1, 16, 18), s.fill, BoxBottom(p, state));
        // The left column, rows 1 to 18, is overwritten with borderPale, which leaves its top and
        // bottom pixels in the state's border colour.
        Fill(f, QRect(0, 1, 1, 18), p.borderPale);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage ComboArrows(const Palette& p) {
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i) {
        QImage f = Canvas(9, 6);
        // Because of i % 4, the fifth frame repeats the normal state's colour.
        Chevron(f, QPoint(4, 2), Direction::Down, 4, BoxStates(p)[i % 4].mark);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

// ---- Up-down buttons: faces and glyphs, the up (or left) half in frames 1 to 4, the down
// (or right) half in 5 to 8, each normal, pressed, disabled, hot.

QImage UpDownFaces(const Palette& p) {
    std::vector<QImage> frames;
    // Both halves get the same four faces, so eight 16×10 frames make a 128×10 strip.
    for (int half = 0; half < 2; ++half) {
        for (const GlyphState& s : BoxStates(p)) {
            QImage f = Canvas(16, 10);
            RoundedBox(f, f.rect(), 2, s.border, s.fill, s.fill);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

QImage UpDownGlyphs(const Palette& p, Direction first, Direction second) {
    std::vector<QImage> frames;
    // Draws four frames with the first direction's chevron, then four with the second's, each
    // group in BoxStates order.
    for (const Direction d : {first, second}) {
        for (const GlyphState& s : BoxStates(p)) {
            QImage f = Canvas(16, 10);
            Chevron(f, QPoint(8, 5), d, 3, s.mark);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

// ---- Menus and list headers.

QImage MenuItems(const Palette& p) {
    std::vector<QImage> frames;
    // Makes five 24×20 frames; only the second and fourth are drawn on, and the rest stay blank
    // canvas.
    for (int i = 0; i < 5; ++i) {
        frames.push_back(Canvas(24, 20));
    }
    // Frame 2: separators take its lowest rows; an etched line sits 4 pixels into them.
    Fill(frames[1], QRect(3, 15, 18, 1), p.faceDark);
    Fill(frames[1], QRect(3, 16, 18, 1), p.etch);
    // Frame 4: the selected item.
    RoundedBox(frames[3], QRect(1, 1, 22, 18), 3, p.accent, p.accentLight, p.accentLight);
    return SideBySide(frames);
}

QImage MenuBackground(const Palette& p) {
    // Draws a one-pixel borderDark edge and a two-pixel face band, then faceLight from 3 pixels
    // in, a 26×26 area.
    QImage f = Canvas(32, 32, p.borderDark);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), p.face);
    Fill(f, f.rect().adjusted(3, 3, -3, -3), p.faceLight);
    return f;
}

QImage HeaderItems(const Palette& p) {
    std::vector<QImage> frames;
    const auto frame = [&](QColor top, QColor bottom, QColor line) {
        QImage f = Canvas(24, 22);
        VerticalGradient(f, f.rect(), top, bottom);
        // Each frame gets its bottom row in the line colour and a borderPale divider in the last
        // column, rows 3 to 18.
        Fill(f, QRect(0, 21, 24, 1), line);
        Fill(f, QRect(23, 3, 1, 16), p.borderPale);
        frames.push_back(f);
    };
    frame(p.faceLight, p.face, p.border);
    frame(p.faceDark, p.faceDark, p.borderDark);
    frame(p.face, p.face, p.borderPale);
    frame(p.accentPale, p.accentPale, p.accent);
    // The fifth frame repeats the normal one.
    frame(p.faceLight, p.face, p.border);
    return SideBySide(frames);
}

// ---- Less common controls: progress bars, tabs, status bars, track bars, menu bars and
// the buttons of maximised MDI children.

QImage ProgressTrough(const Palette& p) {
    QImage f = Canvas(16, 16, p.border);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), p.track);
    // Returns two identical 16×16 frames.
    return SideBySide({f, f});
}

QImage ProgressChunk(const Palette& p) {
    QImage f = Canvas(8, 16, p.track);
    // The gradient covers 7 columns and rows 2 to 13, which leaves the last column and two rows
    // above and below in the track colour.
    VerticalGradient(f, QRect(0, 2, 7, 12), p.accentLight, p.accent);
    return SideBySide({f, f});
}

QImage Tabs(const Palette& p) {
    std::vector<QImage> frames;
    const auto frame = [&](QColor border, QColor top, QColor bottom) {
        // Only the top corners are rounded: the box runs on below the frame.
        QImage tall = Canvas(24, 25);
        // The lower corners of a radius-3 box lie in its last 3 rows, 22 to 24, so copying rows 0
        // to 21 drops them and keeps only the top corners.
        RoundedBox(tall, tall.rect(), 3, border, top, bottom);
        frames.push_back(tall.copy(0, 0, 24, 22));
    };
    frame(p.border, p.face, p.faceDark);           // normal
    frame(p.borderDark, p.faceLight, p.faceLight); // the tab with the focus
    frame(p.borderPale, p.face, p.face);           // disabled
    frame(p.accent, p.accentPale, p.face);         // hot
    // The fifth frame repeats the normal one.
    frame(p.border, p.face, p.faceDark);
    return SideBySide(frames);
}

QImage TabPageBorder(const Palette& p) {
    QImage f = Canvas(16, 16, p.border);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), p.faceLight);
    return f;
}

QImage StatusPanels(const Palette& p) {
    std::vector<QImage> frames;
    for (const QColor fill : {p.face, p.faceLight, p.face}) {
        QImage f = Canvas(16, 16, p.borderPale);
        // Etched lines cover the right column and bottom row inside the border, and the middle of
        // the three frames uses faceLight.
        Fill(f, f.rect().adjusted(1, 1, -1, -1), fill);
        Fill(f, QRect(1, 15, 15, 1), p.etch);
        Fill(f, QRect(15, 1, 1, 15), p.etch);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage TrackThumbs(const Palette& p) {
    std::vector<QImage> frames;
    // The fifth entry repeats normal. Each 11×19 thumb gets three grip lines in its border colour
    // on rows 6, 9 and 12.
    for (const int state : {kNormalBox, kPressedBox, kDisabledBox, kHotBox, kNormalBox}) {
        const GlyphState s = BoxStates(p)[state];
        QImage f = Canvas(11, 19);
        RoundedBox(f, f.rect(), 3, s.border, s.fill, BoxBottom(p, state));
        Fill(f, QRect(3, 6, 5, 1), s.border);
        Fill(f, QRect(3, 9, 5, 1), s.border);
        Fill(f, QRect(3, 12, 5, 1), s.border);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage MenuBarBand(const Palette& p) {
    std::vector<QImage> frames;
    for (const QColor line : {p.border, p.borderPale}) {
        QImage f = Canvas(32, 20);
        // Two 32×20 frames are stacked to 32×40 and differ only in their bottom line.
        VerticalGradient(f, f.rect(), p.faceLight, p.face);
        Fill(f, QRect(0, 19, 32, 1), line);
        frames.push_back(f);
    }
    return Stacked(frames);
}

// Minimise, restore and close for a maximised MDI child, four frames of 14 x 14 each
// (normal, pressed, hot, hot in the menu bar).
QImage MdiButtons(const Palette& p) {
    std::vector<QImage> frames;
    // Each lambda draws one glyph on a 14×14 frame in the given colour. The restore glyph captures
    // p by reference for its hollow, so it must not outlive this call.
    const std::vector<std::function<void(QImage&, QColor)>> glyphs{
        [](QImage& f, QColor c) { Fill(f, QRect(3, 9, 8, 2), c); },
        [&p](QImage& f, QColor c) {
            Fill(f, QRect(3, 3, 8, 8), c);
            // Hollows rows 5 to 9, which leaves a two-row title bar on rows 3 and 4, one-pixel
            // sides and a bottom row.
            Fill(f, QRect(4, 5, 6, 5), p.faceLight);
        },
        [](QImage& f, QColor c) {
            Line(f, {3, 3}, {9, 9}, c, 2);
            Line(f, {9, 3}, {3, 9}, c, 2);
        },
    };
    for (const auto& glyph : glyphs) {
        for (int state = 0; state < 4; ++state) {
            QImage f = Canvas(14, 14);
            // State 0 uses faceLight, state 1 faceDark, and states 2 and 3 accentPale with an
            // accent border. Only state 0 draws its glyph in text; the others use mark. Three
            // glyphs × 4 states give a 168×14 strip.
            const QColor fill = state == 1 ? p.faceDark : state >= 2 ? p.accentPale : p.faceLight;
            RoundedBox(f, f.rect(), 2, state >= 2 ? p.accent : p.border, fill, fill);
            glyph(f, state == 0 ? p.text : p.mark);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

} // namespace

// Returns the four borders first, then the other images in the listed order. Track, Thumb and
// TrackThumbs are each drawn a second time so that Upright can turn those copies into the vertical
// versions.
std::vector<std::pair<std::string, QImage>> DrawSkinImages(const Theme& t) {
    const Palette& p = t.colours;
    std::vector<std::pair<std::string, QImage>> images = Borders(t);
    const std::vector<std::pair<std::string, QImage>> more{
        {"close.bmp", CaptionButton(t, CloseGlyph, p.closeHot, p.captionGlyph)},
        {"maximise.bmp", CaptionButton(t, MaximiseGlyph, p.captionHot, p.accentGlyph)},
        {"restore.bmp", CaptionButton(t, RestoreGlyph, p.captionHot, p.accentGlyph)},
        {"minimise.bmp", CaptionButton(t, MinimiseGlyph, p.captionHot, p.accentGlyph)},
        {"sysmenu.bmp", CaptionButton(t, MenuGlyph, p.captionHot, p.accentGlyph)},
        {"button.bmp", PushButtons(p)},
        {"check.bmp", CheckBoxes(p)},
        {"radio.bmp", RadioButtons(p)},
        {"scrollarrows.bmp", ScrollArrows(p)},
        {"hscroll.bmp", Track(p)},
        {"vscroll.bmp", Upright(Track(p), 16)},
        {"hthumb.bmp", Thumb(p)},
        {"vthumb.bmp", Upright(Thumb(p), 16)},
        {"sunkedge.bmp", SunkEdges(p)},
        {"combobutton.bmp", ComboButtons(p)},
        {"comboarrow.bmp", ComboArrows(p)},
        {"updown.bmp", UpDownFaces(p)},
        {"updownvert.bmp", UpDownGlyphs(p, Direction::Up, Direction::Down)},
        {"updownhorz.bmp", UpDownGlyphs(p, Direction::Left, Direction::Right)},
        {"menuitem.bmp", MenuItems(p)},
        {"menuback.bmp", MenuBackground(p)},
        {"header.bmp", HeaderItems(p)},
        {"progress.bmp", ProgressTrough(p)},
        {"progresschunk.bmp", ProgressChunk(p)},
        {"tabs.bmp", Tabs(p)},
        {"tabborder.bmp", TabPageBorder(p)},
        {"statusbar.bmp", StatusPanels(p)},
        {"trackthumb.bmp", TrackThumbs(p)},
        {"trackthumbvert.bmp", Upright(TrackThumbs(p), 11)},
        {"menubar.bmp", MenuBarBand(p)},
        {"mdibuttons.bmp", MdiButtons(p)},
    };
    images.insert(images.end(), more.begin(), more.end());
    return images;
}

} // namespace vellumo::skinmaker
