/*
 * Builds the skin.ini text for one Theme. SkinDescription writes a header and the [TitlebarSkin]
 * section. It then writes sections derived from the geometry and colours: Personality, Fonts,
 * Colours and one section per caption button. A fixed tail follows for the controls, and only its
 * two tab colours change per theme. Each helper appends one section to the shared stream and ends
 * it with a blank line, so the section order follows the call order.
 */
#include "themed_skin.h"

#include <algorithm>
#include <sstream>

namespace vellumo::skinmaker {

namespace {

// Decimal "R,G,B", for example QColor(1,2,3) gives "1,2,3".
std::string Rgb(QColor c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

// A colour as the engine reads a number: red in the lowest byte.
int ColourNumber(QColor c) {
    // Shifts bind tighter than |. Red 0x10, green 0x20 and blue 0x30 give 0x302010, which is
    // 3153936.
    return c.red() | c.green() << 8 | c.blue() << 16;
}

void WritePersonality(std::ostream& out, const Geometry& g) {
    // The sides keep the title band and the lower corner whole; the top and bottom keep what
    // the corners reach into them.
    const int sideBottom = std::max(g.corner, g.border);
    // With corner 6 and border 4, sideBottom is 6 and ends is 4. With corner 10, ends becomes 6.
    const int ends = std::max(g.border, g.corner - g.border);
    out << "[Personality]\n"
        << "; Borders " << g.border << " pixels thick, the title band " << g.band
        << " pixels high; two frames each (active,\n"
        << "; inactive). Rounded outer corners are magenta, so the window region cuts them.\n";
    struct Side {
        const char* key;
        const char* image;
        int topHeight, bottomHeight;
    };
    // Left and Right keep the full band height at their top, while Top and Bottom use ends at both
    // ends.
    const Side sides[] = {{"Left", "left.bmp", g.band, sideBottom},
                          {"Right", "right.bmp", g.band, sideBottom},
                          {"Top", "top.bmp", ends, ends},
                          {"Bottom", "bottom.bmp", ends, ends}};
    for (const Side& side : sides) {
        // Frame=2 matches the two frames, active and inactive, named in the section comment.
        out << side.key << "=" << side.image << "\n"
            << side.key << "Frame=2\n"
            << side.key << "TopHeight=" << side.topHeight << "\n"
            << side.key << "BotHeight=" << side.bottomHeight << "\n";
    }
    out << "; The caption starts after the system menu button and stops before the right buttons.\n"
        << "TextShift=" << g.textShift << "\n"
        << "TextRightClip=" << g.textRightClip << "\n"
        << R"(TextAlignment=0
; The menu bar band: active and inactive stacked, drawn in three parts across.
menuBar=menubar.bmp
TileMenu=0
TileLeftMenu=1
TileRightMenu=1

)";
}

void WriteColours(std::ostream& out, const Palette& p) {
    // Lines come out in array order. text serves five keys, and face serves both ButtonFace and
    // Menubar.
    const std::pair<const char*, QColor> colours[] = {
        {"WindowText", p.text},
        {"ButtonFace", p.face},
        {"Scrollbar", p.track},
        {"HilightText", p.text},
        {"Hilight", p.accentLight},
        {"Menubar", p.face},
        {"Menu", p.faceLight},
        {"MenuText", p.text},
        {"ButtonText", p.text},
        {"ButtonHilight", p.buttonHilight},
        {"Buttonlight", p.faceLight},
        {"ButtonShadow", p.border},
        {"ButtonDkShadow", p.buttonDkShadow},
        {"MenuBarText", p.text},
        {"TitleTextActive", p.titleText},
        {"TitleTextNoActive", p.titleTextInactive},
    };
    out << "[Colours]\n";
    for (const auto& [key, colour] : colours) {
        out << key << "=" << Rgb(colour) << "\n";
    }
    out << "\n";
}

struct CaptionButtonKeys {
    const char* section;
    int action;
    int align;
    // Only 0 and 1 are used for align; 0 measures Xcoord from the left, and any other value uses
    // the right-edge formula.
    int place;      // 0 for the leftmost (or rightmost) position, counting inwards
    int visibility; // 0: always
    const char* image;
};

// The system menu button sits at the left, the others at the right, close outermost.
constexpr CaptionButtonKeys kCaptionButtons[] = {
    {"SYSMENU", 12, 0, 0, 0, "sysmenu.bmp"},  {"CLOSE", 0, 1, 0, 0, "close.bmp"},
    {"MAXIMISE", 1, 1, 1, 2, "maximise.bmp"}, {"RESTORE", 1, 1, 1, 1, "restore.bmp"},
    {"MINIMISE", 2, 1, 2, 0, "minimise.bmp"},
};

void WriteCaptionButtons(std::ostream& out, const Geometry& g) {
    const QSize size = g.captionButton;
    out << "; Caption buttons: " << size.width() << " x " << size.height()
        << " frames of normal, pressed, hot and inactive.\n";
    // With captionMargin 2, width 16 and gap 2, SYSMENU gets 2, CLOSE 18, MAXIMISE and RESTORE 36,
    // and MINIMISE 54. With band 22 and height 16, Ycoord is 3, and an odd remainder rounds toward
    // the top.
    for (const CaptionButtonKeys& b : kCaptionButtons) {
        // A right-aligned button's Xcoord is the distance from the right edge to its left.
        const int x =
            b.align == 0 ? g.captionMargin
                         : g.captionMargin + size.width() + b.place * (size.width() + g.captionGap);
        out << "[BUTTON." << b.section << "]\n"
            << "Action=" << b.action << "\n"
            << "Align=" << b.align << "\n"
            << "Xcoord=" << x << "\n"
            << "Ycoord=" << (g.band - size.height()) / 2 << "\n";
        // MAXIMISE and RESTORE share place 1 and differ only in Visibility. Zero is left
        // unwritten.
        if (b.visibility != 0) {
            out << "Visibility=" << b.visibility << "\n";
        }
        // frame=4 matches the four states named in the comment above.
        out << "frame=4\n"
            << "ButtonImage=" << b.image << "\n\n";
    }
}

} // namespace

std::string SkinDescription(const Theme& theme) {
    std::ostringstream out;
    out << "; " << theme.skinName << ", " << theme.summary
        << ". Written by tools/skin-maker together\n"
        << "; with its images: change the generator and run it again rather than editing this "
           "file.\n\n"
        << "[TitlebarSkin]\n"
        << "SkinName=" << theme.skinName << "\n\n";
    // The Personality, Fonts, Colours and button sections appear in this call order.
    WritePersonality(out, theme.geometry);
    out << "[Fonts]\n"
        << "FontHeight=" << theme.geometry.fontHeight << "\n\n";
    WriteColours(out, theme.colours);
    WriteCaptionButtons(out, theme.geometry);
    // The controls' images have the same sizes and margins in every theme.
    out << R"(; Push buttons: normal, pressed, disabled, hot or focused, default.
[Buttons]
Bitmap=button.bmp
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=4
Trans=1
Tile=0
CheckButton=check.bmp
CheckButtonFrame=12
RadioButton=radio.bmp
RadioButtonFrame=8

; Minimise, restore and close of a maximised MDI child: twelve frames of 14 x 14.
[MDICONTROLS]
Image=mdibuttons.bmp

[Scrollbar]
Image=scrollarrows.bmp

[HorzScroll]
Image=hscroll.bmp
LeftWidth=2
RightWidth=2

[VertScroll]
Image=vscroll.bmp
TopHeight=2
BottomHeight=2

[HorzScrollThumb]
Image=hthumb.bmp
FrameCount=3
LeftWidth=5
RightWidth=5
Trans=1

[VertScrollThumb]
Image=vthumb.bmp
FrameCount=3
TopHeight=5
BottomHeight=5
Trans=1

[SunkEdge]
Image=sunkedge.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2

[ComboButton]
Image=combobutton.bmp
Style=0

[ExtraImages]
Image=comboarrow.bmp

[UpDown.Vert]
Image=updown.bmp
GlyphImage=updownvert.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3
Trans=1

[UpDown.Horz]
Image=updown.bmp
GlyphImage=updownhorz.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3
Trans=1

[Headerbar]
Image=header.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3

; Menu items: frame 1 normal, 2 separator (its lowest rows), 4 selected.
[MenuItem]
Image=menuitem.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3
Trans=1

[Progress]
Bitmap=progress.bmp
Chunk=progresschunk.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3

[Tabs]
Image=tabs.bmp
Border=tabborder.bmp
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=2
Trans=1
)"
        << "NormalColour=" << ColourNumber(theme.colours.tabText) << "\n"
        << "MouseOverColour=" << ColourNumber(theme.colours.tabText) << "\n"
        << R"(
[StatusBarEdges]
Image=statusbar.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2

[Trackbar.ThumbHorz]
Image=trackthumb.bmp
Trans=1

[Trackbar.ThumbVert]
Image=trackthumbvert.bmp
Trans=1

[MenuBackground]
Image=menuback.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3
)";
    // The tab colours are the only theme-dependent values in the fixed tail. Both take tabText as
    // ColourNumber integers rather than the R,G,B triples used in [Colours].
    return out.str();
}

} // namespace vellumo::skinmaker
