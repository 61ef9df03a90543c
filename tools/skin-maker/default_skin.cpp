/*
 * Draws every image of the default skin with the pixel_art helpers and returns them as name and
 * image pairs. Each control is drawn as equal-sized frames, one per state, joined left to right by
 * SideBySide or top to bottom by Stacked. The frame order inside each strip is the order that the
 * skin description's sections count on. The four window borders are cut from one model window
 * drawn whole in active and inactive colours, so the pieces meet without seams. Vertical scroll
 * parts are rotated copies of horizontal strips.
 */
#include "default_skin.h"

#include "palette.h"
#include "pixel_art.h"
#include "skin/data/image_transforms.h"

#include <functional>

namespace vellumo::skinmaker {

namespace {

using P = Palette;

constexpr int kBorder = 4; // side and bottom border thickness
constexpr int kBand = 28;  // title band height
constexpr int kCorner = 6; // radius of the window's outer corners
// With a 64 x 64 model, the left and right pieces come out 4 x 64, the top 56 x 28 and the bottom
// 56 x 4; 56 is 64 minus two borders.
constexpr int kModel = 64; // size of the model window the borders are cut from
constexpr QSize kCaptionButton{22, 20};

// Every frame must have the first frame's size, and the vector must not be empty, since front()
// sets the strip's size. Five 24 x 24 push-button frames make a 120 x 24 strip.
QImage SideBySide(const std::vector<QImage>& frames) {
    QImage strip =
        Canvas(frames.front().width() * static_cast<int>(frames.size()), frames.front().height());
    for (size_t i = 0; i < frames.size(); ++i) {
        Paste(strip, frames[i], QPoint(static_cast<int>(i) * frames.front().width(), 0));
    }
    return strip;
}

// The same rule as SideBySide, applied downward. The two 56 x 28 top-border frames make a 56 x 56
// strip.
QImage Stacked(const std::vector<QImage>& frames) {
    QImage strip =
        Canvas(frames.front().width(), frames.front().height() * static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
        Paste(strip, frames[i], QPoint(0, static_cast<int>(i) * frames.front().height()));
    }
    return strip;
}

// ---- Window frame: a model window drawn whole, then cut into the four borders.

struct FrameColours {
    // top starts the title-band gradient and band fills the rest. line is the window's top row,
    // and edge is the rim around the client area.
    QColor top, band, line, edge;
};
const FrameColours kActiveFrame{P::InkTop, P::Ink, P::InkLine, P::InkEdge};
const FrameColours kInactiveFrame{P::SlateTop, P::Slate, P::SlateLine, P::SlateEdge};

// Order matters here. The band colour first covers everything, the gradient then repaints the
// title band, and the corners are cut last so that every line drawn before is trimmed too.
QImage ModelWindow(const FrameColours& c) {
    QImage w = Canvas(kModel, kModel, c.band);
    VerticalGradient(w, QRect(0, 0, kModel, kBand), c.top, c.band);
    Fill(w, QRect(0, 0, kModel, 1), c.line);
    // A darker line rims the client area on all four sides.
    const QRect client(kBorder, kBand, kModel - 2 * kBorder, kModel - kBand - kBorder);
    // With client (4, 28, 56, 32), the rim runs on x 3 and 60 and on y 27 and 60. These are the
    // innermost column or row of each border piece, so each piece carries its share of the rim.
    const QRect rim = client.adjusted(-1, -1, 1, 1);
    Fill(w, QRect(rim.left(), rim.top(), rim.width(), 1), c.edge);
    Fill(w, QRect(rim.left(), rim.bottom(), rim.width(), 1), c.edge);
    Fill(w, QRect(rim.left(), rim.top(), 1, rim.height()), c.edge);
    Fill(w, QRect(rim.right(), rim.top(), 1, rim.height()), c.edge);
    CutCorners(w, w.rect(), kCorner);
    return w;
}

std::vector<std::pair<std::string, QImage>> Borders() {
    const QImage active = ModelWindow(kActiveFrame);
    const QImage inactive = ModelWindow(kInactiveFrame);
    // Active always comes before inactive. The left and right pieces place the two side by side,
    // while top and bottom stack them.
    const auto cut = [&](QRect piece, bool stacked) {
        const std::vector<QImage> frames{active.copy(piece), inactive.copy(piece)};
        return stacked ? Stacked(frames) : SideBySide(frames);
    };
    const int inner = kModel - 2 * kBorder;
    return {
        {"left.bmp", cut(QRect(0, 0, kBorder, kModel), false)},
        {"right.bmp", cut(QRect(kModel - kBorder, 0, kBorder, kModel), false)},
        {"top.bmp", cut(QRect(kBorder, 0, inner, kBand), true)},
        {"bottom.bmp", cut(QRect(kBorder, kModel - kBorder, inner, kBorder), true)},
    };
}

// ---- Caption buttons: normal, pressed, hot, inactive.

using Glyph = std::function<void(QImage&, QColor glyph, QColor background)>;

// Glyphs draw on a 22 x 20 frame; only RestoreGlyph uses the background colour.
void CloseGlyph(QImage& f, QColor c, QColor) {
    Line(f, {7, 6}, {13, 12}, c, 2);
    Line(f, {13, 6}, {7, 12}, c, 2);
}

void MaximiseGlyph(QImage& f, QColor c, QColor) {
    Fill(f, QRect(6, 5, 10, 2), c);
    Fill(f, QRect(6, 14, 10, 1), c);
    Fill(f, QRect(6, 5, 1, 10), c);
    Fill(f, QRect(15, 5, 1, 10), c);
}

// The back window at (9, 4) is drawn first. The front one at (5, 8) is filled with the background
// before its lines are drawn, which hides the back window where the two overlap (x 9 to 12, y 8 to
// 10).
void RestoreGlyph(QImage& f, QColor c, QColor background) {
    const auto window = [&](QRect r) {
        Fill(f, r, background);
        Fill(f, QRect(r.left(), r.top(), r.width(), 2), c);
        Fill(f, QRect(r.left(), r.bottom(), r.width(), 1), c);
        Fill(f, QRect(r.left(), r.top(), 1, r.height()), c);
        Fill(f, QRect(r.right(), r.top(), 1, r.height()), c);
    };
    window(QRect(9, 4, 8, 7));
    window(QRect(5, 8, 8, 7));
}

void MinimiseGlyph(QImage& f, QColor c, QColor) {
    Fill(f, QRect(6, 13, 10, 2), c);
}

void MenuGlyph(QImage& f, QColor c, QColor) {
    for (const int y : {5, 9, 13}) {
        Fill(f, QRect(6, y, 10, 2), c);
    }
}

// Makes four frames side by side: normal, pressed, hot and inactive. Normal and inactive use kKey
// as their fill, so no box is drawn and the glyph stands alone on the key colour. The glyph's
// background is that same fill, so RestoreGlyph blanks to kKey there. The face is inset by 1
// pixel, giving 20 x 18.
QImage CaptionButton(const Glyph& glyph, QColor hot, QColor hotGlyph) {
    const QRect face = QRect(QPoint(0, 0), kCaptionButton).adjusted(1, 1, -1, -1);
    std::vector<QImage> frames;
    const auto frame = [&](QColor border, QColor fill, QColor mark) {
        QImage f = Canvas(kCaptionButton.width(), kCaptionButton.height());
        if (fill != kKey) {
            RoundedBox(f, face, 3, border, fill, fill);
        }
        glyph(f, mark, fill);
        frames.push_back(f);
    };
    frame(kKey, kKey, P::White);                // normal
    frame(P::InkEdge, P::InkPressed, P::White); // pressed
    frame(hot.darker(115), hot, hotGlyph);      // hot
    frame(kKey, kKey, P::SlateGlyph);           // inactive window
    return SideBySide(frames);
}

// ---- Push buttons: normal, pressed, disabled, hot or focused, default.

QImage PushButtons() {
    std::vector<QImage> frames;
    // An invalid, default-constructed QColor means no inner ring; only the default-button frame
    // gets one.
    const auto frame = [&](QColor border, QColor top, QColor bottom, QColor inner) {
        QImage f = Canvas(24, 24);
        RoundedBox(f, f.rect(), 3, border, top, bottom);
        if (inner.isValid()) {
            const QRect ring = f.rect().adjusted(1, 1, -1, -1);
            // The ring sits 1 pixel inside the border and leaves out its four corner pixels, so it
            // follows the rounded box. On a 24 x 24 frame its top row runs from x 2 to 21 at y 1.
            Fill(f, QRect(ring.left() + 1, ring.top(), ring.width() - 2, 1), inner);
            Fill(f, QRect(ring.left() + 1, ring.bottom(), ring.width() - 2, 1), inner);
            Fill(f, QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), inner);
            Fill(f, QRect(ring.right(), ring.top() + 1, 1, ring.height() - 2), inner);
        }
        frames.push_back(f);
    };
    frame(P::Border, P::PaperLight, P::PaperDark, QColor());
    frame(P::BorderDark, P::PaperDark, P::Paper, QColor());
    frame(P::BorderPale, P::Paper, P::Paper, QColor());
    frame(P::Gold, P::PaperLight, P::GoldPale, QColor());
    frame(P::Ink, P::PaperLight, P::PaperDark, P::GoldLight);
    return SideBySide(frames);
}

// ---- Check and radio glyphs: groups of normal, hot, pressed, disabled.

struct GlyphState {
    QColor border, fill, mark;
};
// The order is normal, hot, pressed, disabled. kBoxStates below differs: it puts pressed second
// and hot last.
const std::array<GlyphState, 4> kGlyphStates{{
    {P::BorderDark, P::White, P::Ink},
    {P::Gold, P::GoldPale, P::Ink},
    {P::Ink, P::PaperDark, P::Ink},
    {P::BorderPale, P::Paper, P::Disabled},
}};

QImage CheckBoxes() {
    std::vector<QImage> frames;
    // Marks form the outer loop, so a frame's index is mark times 4 plus state. That gives twelve
    // frames, and a checked hot box is frame 5 counting from 0.
    for (int mark = 0; mark < 3; ++mark) { // unchecked, checked, indeterminate
        for (const GlyphState& s : kGlyphStates) {
            QImage f = Canvas(13, 13);
            RoundedBox(f, f.rect(), 2, s.border, s.fill, s.fill);
            if (mark == 1) {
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

QImage RadioButtons() {
    std::vector<QImage> frames;
    for (int mark = 0; mark < 2; ++mark) { // unchecked, checked
        for (const GlyphState& s : kGlyphStates) {
            QImage f = Canvas(13, 13);
            // Radii 6.5 and 5.4 leave a border ring about one pixel wide; the checked dot has
            // radius 2.6.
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
QImage ScrollArrows() {
    std::vector<QImage> frames;
    // A frame's index is direction times 4 plus state, so the pressed down arrow is frame 13
    // counting from 0.
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        for (int state = 0; state < 4; ++state) {
            QImage f = Canvas(16, 16, P::Track);
            QColor mark = P::BorderDark;
            if (state == 1) {
                RoundedBox(f, f.rect().adjusted(1, 1, -1, -1), 3, P::Border, P::PaperDark,
                           P::PaperDark);
                Fill(f, QRect(0, 0, 16, 1), P::Track);
                mark = P::Ink;
            } else if (state == 2) {
                RoundedBox(f, f.rect().adjusted(1, 1, -1, -1), 3, P::Gold, P::GoldPale,
                           P::GoldPale);
                mark = P::Ink;
            } else if (state == 3) {
                mark = P::BorderPale;
            }
            // Rounded corners of a box on the track show the track, not magenta.
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    if (f.pixel(x, y) == kKey.rgb()) {
                        f.setPixel(x, y, P::Track.rgb());
                    }
                }
            }
            // Chevron is drawn after the key replacement, so the glyph keeps the colour it was
            // drawn in.
            Chevron(f, QPoint(8, 8), d, 4, mark);
            frames.push_back(f);
        }
    }
    // 16 arrow frames plus 7 plain track frames make 23.
    while (frames.size() < 23) {
        frames.push_back(Canvas(16, 16, P::Track));
    }
    return SideBySide(frames);
}

// Four identical 16 x 16 frames with darker top and bottom rows; Upright rotates this strip into
// the vertical track.
QImage Track() {
    QImage f = Canvas(16, 16, P::Track);
    Fill(f, QRect(0, 0, 16, 1), P::PaperDark);
    Fill(f, QRect(0, 15, 16, 1), P::PaperDark);
    return SideBySide({f, f, f, f});
}

QImage Thumb() {
    std::vector<QImage> frames;
    for (const QColor colour : {P::Thumb, P::BorderDark, P::Gold}) {
        QImage f = Canvas(16, 16);
        // The thumb body is 16 x 8 at y 4, centred in its 16 x 16 frame, with a border one shade
        // darker.
        RoundedBox(f, QRect(0, 4, 16, 8), 4, colour.darker(110), colour, colour);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

// Turns every frame of a side-by-side strip of square frames a quarter right.
QImage Upright(const QImage& strip, int frameSize) {
    // Cuts the strip every frameSize pixels across, each cut as tall as the strip, so the strip's
    // width must be a multiple of frameSize. The 64-pixel track strip gives four frames. A w x h
    // cut turns into h x w, so the 11 x 19 track thumbs come out 19 x 11.
    std::vector<QImage> frames;
    for (int x = 0; x < strip.width(); x += frameSize) {
        QImage f = strip.copy(x, 0, frameSize, strip.height());
        skin::RotateRight(f);
        frames.push_back(f.convertToFormat(QImage::Format_RGB32));
    }
    return SideBySide(frames);
}

// ---- Combo boxes and edit frames: normal, pressed, disabled, hot or focused.

const std::array<GlyphState, 4> kBoxStates{{
    {P::Border, P::PaperLight, P::Text},
    {P::BorderDark, P::PaperDark, P::Ink},
    {P::BorderPale, P::Paper, P::Disabled},
    {P::Gold, P::GoldPale, P::Ink},
}};

// Only the disabled state has Paper as its fill, so it keeps a Paper inside. Every other state is
// white inside its 1-pixel border.
QImage SunkEdges() {
    std::vector<QImage> frames;
    for (const GlyphState& s : kBoxStates) {
        QImage f = Canvas(16, 16, s.border);
        Fill(f, f.rect().adjusted(1, 1, -1, -1), s.fill == P::Paper ? P::Paper : P::White);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage ComboButtons() {
    std::vector<QImage> frames;
    for (const GlyphState& s : kBoxStates) {
        QImage f = Canvas(18, 20, s.border);
        // Only the normal state, whose fill is PaperLight, gets a gradient down to PaperDark; the
        // other states are flat.
        VerticalGradient(f, QRect(1, 1, 16, 18), s.fill == P::PaperLight ? P::PaperLight : s.fill,
                         s.fill == P::PaperLight ? P::PaperDark : s.fill);
        Fill(f, QRect(0, 1, 1, 18), P::BorderPale);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage ComboArrows() {
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i) {
        QImage f = Canvas(9, 6);
        // i % 4 makes the fifth arrow reuse the normal state's colour.
        Chevron(f, QPoint(4, 2), Direction::Down, 4, kBoxStates[i % 4].mark);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

// ---- Up-down buttons: faces and glyphs, the up (or left) half in frames 1 to 4, the down
// (or right) half in 5 to 8, each normal, pressed, disabled, hot.

QImage UpDownFaces() {
    std::vector<QImage> frames;
    // Both halves get the same four faces, giving the eight frames that the up-down sections use.
    for (int half = 0; half < 2; ++half) {
        for (const GlyphState& s : kBoxStates) {
            QImage f = Canvas(16, 10);
            RoundedBox(f, f.rect(), 2, s.border, s.fill, s.fill);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

QImage UpDownGlyphs(Direction first, Direction second) {
    std::vector<QImage> frames;
    for (const Direction d : {first, second}) {
        for (const GlyphState& s : kBoxStates) {
            QImage f = Canvas(16, 10);
            Chevron(f, QPoint(8, 5), d, 3, s.mark);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

// ---- Menus and list headers.

QImage MenuItems() {
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(Canvas(24, 20));
    }
    // Frame 2: separators take its lowest rows; an etched line sits 4 pixels into them.
    Fill(frames[1], QRect(3, 15, 18, 1), P::PaperDark);
    Fill(frames[1], QRect(3, 16, 18, 1), P::White);
    // Frame 4: the selected item.
    RoundedBox(frames[3], QRect(1, 1, 22, 18), 3, P::Gold, P::GoldLight, P::GoldLight);
    return SideBySide(frames);
}

// A single 32 x 32 image. A 1-pixel BorderDark edge and a 2-pixel Paper band make the 3-pixel
// edges that the description gives, around a PaperLight centre.
QImage MenuBackground() {
    QImage f = Canvas(32, 32, P::BorderDark);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), P::Paper);
    Fill(f, f.rect().adjusted(3, 3, -3, -3), P::PaperLight);
    return f;
}

QImage HeaderItems() {
    std::vector<QImage> frames;
    const auto frame = [&](QColor top, QColor bottom, QColor line) {
        QImage f = Canvas(24, 22);
        VerticalGradient(f, f.rect(), top, bottom);
        // Each header frame has a bottom line in its state's line colour and a pale divider in its
        // right column from y 3 to 18.
        Fill(f, QRect(0, 21, 24, 1), line);
        Fill(f, QRect(23, 3, 1, 16), P::BorderPale);
        frames.push_back(f);
    };
    frame(P::PaperLight, P::Paper, P::Border);
    frame(P::PaperDark, P::PaperDark, P::BorderDark);
    frame(P::Paper, P::Paper, P::BorderPale);
    frame(P::GoldPale, P::GoldPale, P::Gold);
    frame(P::PaperLight, P::Paper, P::Border);
    return SideBySide(frames);
}

// ---- Less common controls: progress bars, tabs, status bars, track bars, menu bars and
// the buttons of maximised MDI children.

QImage ProgressTrough() {
    QImage f = Canvas(16, 16, P::Border);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), P::Track);
    return SideBySide({f, f});
}

QImage ProgressChunk() {
    QImage f = Canvas(8, 16, P::Track);
    // The gradient leaves column 7 and rows 0, 1, 14 and 15 in track colour, so chunks laid side
    // by side show a 1-pixel gap.
    VerticalGradient(f, QRect(0, 2, 7, 12), P::GoldLight, P::Gold);
    return SideBySide({f, f});
}

QImage Tabs() {
    std::vector<QImage> frames;
    const auto frame = [&](QColor border, QColor top, QColor bottom) {
        // Only the top corners are rounded: the box runs on below the frame.
        QImage tall = Canvas(24, 25);
        // Each tab is drawn 25 high and cut to its top 22 rows, so the lower rounded corners and
        // the bottom border fall away.
        RoundedBox(tall, tall.rect(), 3, border, top, bottom);
        frames.push_back(tall.copy(0, 0, 24, 22));
    };
    frame(P::Border, P::Paper, P::PaperDark);           // normal
    frame(P::BorderDark, P::PaperLight, P::PaperLight); // the tab with the focus
    frame(P::BorderPale, P::Paper, P::Paper);           // disabled
    frame(P::Gold, P::GoldPale, P::Paper);              // hot
    frame(P::Border, P::Paper, P::PaperDark);
    return SideBySide(frames);
}

QImage TabPageBorder() {
    QImage f = Canvas(16, 16, P::Border);
    Fill(f, f.rect().adjusted(1, 1, -1, -1), P::PaperLight);
    return f;
}

QImage StatusPanels() {
    std::vector<QImage> frames;
    for (const QColor fill : {P::Paper, P::PaperLight, P::Paper}) {
        QImage f = Canvas(16, 16, P::BorderPale);
        Fill(f, f.rect().adjusted(1, 1, -1, -1), fill);
        // A white bottom row and right column over the pale border give each of the three panels a
        // sunken edge.
        Fill(f, QRect(1, 15, 15, 1), P::White);
        Fill(f, QRect(15, 1, 1, 15), P::White);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage TrackThumbs() {
    std::vector<QImage> frames;
    for (const GlyphState& s :
         {kBoxStates[0], kBoxStates[1], kBoxStates[2], kBoxStates[3], kBoxStates[0]}) {
        // Frames run normal, pressed, disabled, hot, then normal again.
        QImage f = Canvas(11, 19);
        RoundedBox(f, f.rect(), 3, s.border, s.fill,
                   s.fill == P::PaperLight ? P::PaperDark : s.fill);
        Fill(f, QRect(3, 6, 5, 1), s.border);
        Fill(f, QRect(3, 9, 5, 1), s.border);
        Fill(f, QRect(3, 12, 5, 1), s.border);
        frames.push_back(f);
    }
    return SideBySide(frames);
}

QImage MenuBarBand() {
    std::vector<QImage> frames;
    // Two 32 x 20 frames, active line then inactive, are stacked into 32 x 40 for the menu bar
    // band.
    for (const QColor line : {P::Border, P::BorderPale}) {
        QImage f = Canvas(32, 20);
        VerticalGradient(f, f.rect(), P::PaperLight, P::Paper);
        Fill(f, QRect(0, 19, 32, 1), line);
        frames.push_back(f);
    }
    return Stacked(frames);
}

// Minimise, restore and close for a maximised MDI child, four frames of 14 x 14 each
// (normal, pressed, hot, hot in the menu bar).
QImage MdiButtons() {
    std::vector<QImage> frames;
    // The glyphs run minimise, restore, close. With four states each, the strip has the twelve 14
    // x 14 frames the description names.
    const std::vector<Glyph> glyphs{
        [](QImage& f, QColor c, QColor) { Fill(f, QRect(3, 9, 8, 2), c); },
        [](QImage& f, QColor c, QColor) {
            Fill(f, QRect(3, 3, 8, 8), c);
            // Leaves the glyph's edge two rows thick at the top (y 3 and 4) and one pixel thick at
            // the sides and bottom.
            Fill(f, QRect(4, 5, 6, 5), P::PaperLight);
        },
        [](QImage& f, QColor c, QColor) {
            Line(f, {3, 3}, {9, 9}, c, 2);
            Line(f, {9, 3}, {3, 9}, c, 2);
        },
    };
    for (const Glyph& glyph : glyphs) {
        for (int state = 0; state < 4; ++state) {
            QImage f = Canvas(14, 14);
            const QColor fill = state == 1   ? P::PaperDark
                                : state >= 2 ? P::GoldPale
                                             : P::PaperLight;
            RoundedBox(f, f.rect(), 2, state >= 2 ? P::Gold : P::Border, fill, fill);
            // Normal frames draw the glyph in Text and the others in Ink. States 2 and 3 share the
            // gold border and fill.
            glyph(f, state == 0 ? P::Text : P::Ink, fill);
            frames.push_back(f);
        }
    }
    return SideBySide(frames);
}

} // namespace

// Borders come first, then the controls in the list's order, each under a name that the skin
// description refers to. The vertical track, scroll thumb and track thumb are Upright copies of
// their horizontal strips.
std::vector<std::pair<std::string, QImage>> DrawDefaultSkin() {
    std::vector<std::pair<std::string, QImage>> images = Borders();
    const std::vector<std::pair<std::string, QImage>> more{
        {"close.bmp", CaptionButton(CloseGlyph, P::CloseRed, P::White)},
        {"maximise.bmp", CaptionButton(MaximiseGlyph, P::Gold, P::Ink)},
        {"restore.bmp", CaptionButton(RestoreGlyph, P::Gold, P::Ink)},
        {"minimise.bmp", CaptionButton(MinimiseGlyph, P::Gold, P::Ink)},
        {"sysmenu.bmp", CaptionButton(MenuGlyph, P::Gold, P::Ink)},
        {"button.bmp", PushButtons()},
        {"check.bmp", CheckBoxes()},
        {"radio.bmp", RadioButtons()},
        {"scrollarrows.bmp", ScrollArrows()},
        {"hscroll.bmp", Track()},
        {"vscroll.bmp", Upright(Track(), 16)},
        {"hthumb.bmp", Thumb()},
        {"vthumb.bmp", Upright(Thumb(), 16)},
        {"sunkedge.bmp", SunkEdges()},
        {"combobutton.bmp", ComboButtons()},
        {"comboarrow.bmp", ComboArrows()},
        {"updown.bmp", UpDownFaces()},
        {"updownvert.bmp", UpDownGlyphs(Direction::Up, Direction::Down)},
        {"updownhorz.bmp", UpDownGlyphs(Direction::Left, Direction::Right)},
        {"menuitem.bmp", MenuItems()},
        {"menuback.bmp", MenuBackground()},
        {"header.bmp", HeaderItems()},
        {"progress.bmp", ProgressTrough()},
        {"progresschunk.bmp", ProgressChunk()},
        {"tabs.bmp", Tabs()},
        {"tabborder.bmp", TabPageBorder()},
        {"statusbar.bmp", StatusPanels()},
        {"trackthumb.bmp", TrackThumbs()},
        {"trackthumbvert.bmp", Upright(TrackThumbs(), 11)},
        {"menubar.bmp", MenuBarBand()},
        {"mdibuttons.bmp", MdiButtons()},
    };
    images.insert(images.end(), more.begin(), more.end());
    return images;
}

} // namespace vellumo::skinmaker
