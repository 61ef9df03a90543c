#pragma once

#include <QColor>
#include <QSize>

#include <string>
#include <vector>

namespace vellumo::skinmaker {

// The colours of a window frame in one state (active or inactive).
struct FrameColours {
    QColor top;      // the title band's first row, fading into `band`
    QColor band;     // the title band and the borders
    QColor line;     // the frame's top row
    QColor edge;     // the line around the client area
    QColor rimLight; // a line just outside `edge`; none when invalid
};

// The colours of a skin by what they do, so that every theme fills the same roles.
struct Palette {
    FrameColours activeFrame;
    FrameColours inactiveFrame;
    QColor captionGlyph;      // caption button glyphs of the active window
    QColor captionPressed;    // a pressed caption button's face
    QColor inactiveGlyph;     // caption button glyphs of an inactive window
    QColor captionHot;        // a caption button under the mouse
    QColor closeHot;          // the close button under the mouse
    QColor titleText;         // the caption of the active window
    QColor titleTextInactive; // the caption of an inactive window
    QColor face;              // the face of windows and controls
    QColor faceLight;         // the lit side of raised faces
    QColor faceDark;          // the shaded side of raised faces, pressed faces
    QColor well;              // the inside of edits, check boxes and radio buttons
    QColor etch;              // the light half of etched lines
    QColor track;             // scroll bar and progress tracks
    QColor text;              // text on faces, menus and selections
    QColor tabText;           // the captions of tabs
    QColor mark;              // check marks and glyphs that are pressed or hot
    QColor accent;            // the border of what is under the mouse
    QColor accentLight;       // selections
    QColor accentPale;        // the face of what is under the mouse
    QColor accentGlyph;       // glyphs on an `accent` or `captionHot` face
    QColor border;            // control borders
    QColor borderDark;        // borders of pressed controls, strong lines
    QColor borderPale;        // borders of disabled controls
    QColor disabled;          // glyphs of disabled controls
    QColor thumb;             // scroll bar thumbs
    QColor buttonHilight;     // the light edge of three-dimensional frames
    QColor buttonDkShadow;    // the dark outer edge of three-dimensional frames
};

// The sizes that differ from skin to skin.
struct Geometry {
    int border; // side and bottom border thickness
    int band;   // title band height
    int corner; // radius of the window's outer corners
    QSize captionButton;
    int captionMargin; // from the window's side to the outermost caption button
    int captionGap;    // between two caption buttons
    int glyphStroke;   // the thick strokes of caption glyphs; thin ones are half
    int fontHeight;
    int textShift;     // where the caption text starts
    int textRightClip; // where the caption text stops, from the right
};

struct Theme {
    std::string folder;   // the source folder below skins/, and the packed file's stem
    std::string skinName; // SkinName of the description
    std::string summary;  // what the description's first comment says the skin is
    Palette colours;
    Geometry geometry;
};

// "Vellumo Paper": an ink-blue title band with rounded corners over warm paper faces, gold
// for hot states. The skin the program comes with.
Theme PaperTheme();

// "Vellumo Ink": a near-black frame and dark faces, warm off-white text, amber for hot and
// selected states.
Theme InkTheme();

// "Vellumo Slate": high contrast for low vision; thick frames with crisp lines, a tall title
// band with large caption buttons, black on white, yellow selections and deep orange for hot
// states.
Theme SlateTheme();

// Every skin bundled with the program.
std::vector<Theme> BundledThemes();

} // namespace vellumo::skinmaker
