#pragma once

#include "skin/data/colour.h"
#include "skin/data/skin_colours.h"

#include <QBrush>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace vellumo::skin {

// One element of a skin: an image of FrameCount equal frames (one per visual state) with
// the fixed margins of its nine-part cut, and how painting should use it.
struct TDataSkinObject {
    int LeftWidth = 0;
    int TopHeight = 0;
    int RightWidth = 0;
    int BottomHeight = 0;
    QImage Image;
    int Trans = 0;
    int Tile = 0; // 1: the centre of the cut is repeated, else stretched (borders: inverse)
    std::string Name;
    int FrameCount = 0;
    int Style = 0;
    int NormalColour = -1; // -1: not given
    int MouseOverColour = -1;
    int PressedColour = -1;
    TColor NormalColour2 = 0;
    TColor MouseOverColour2 = 0;
    TColor PressedColour2 = 0;
};

struct TDataSkinBorder : TDataSkinObject {
    QImage Image2;
};

// The caption text band. LeftWidth, TopHeight and RightWidth hold the keys TextShift,
// TextShiftVert and TextRightClip; Image is the text background.
struct TDataSkinTitle : TDataSkinObject {
    static constexpr TColor kNotGiven = 0x1FFFFFFF;
    int TextAlignment = 0;
    int TextBackground = 0;
    int FontHeight = 14;
    int TextBackLeft = 0;
    int TextBackRight = 0;
    TColor ActiveTextColour = kNotGiven;
    TColor InactiveTextColour = kNotGiven;
};

struct TDataSkinButton : TDataSkinObject {
    QImage CheckImage;
    QImage RadioImage;
    int RadioFrameCount = 0;
    int CheckFrameCount = 0;
    bool HasNormalColour2 = false;
    bool HasMouseOverColour2 = false;
    bool HasPressedColour2 = false;
};

// A caption button; Name is its section name upper-cased.
struct TDataSkinSysButton : TDataSkinObject {
    int Action = 0;
    int Align = 0;
    int Xcoord = 0;
    int Ycoord = 0;
    int CombineOp = -1;
    int Visibility = 0;
    int Visibility1 = 0;
};

struct TDataSkinBoxLabel : TDataSkinObject {
    int BackgroundLeftShift = 0;
    int BackgroundRightShift = 0;
    int BackgroundAlignment = 0;
};

// Everything a loaded skin gives the painting: a value that the skin component owns and
// replaces as a whole when a new skin has loaded completely.
struct SkinData {
    SkinData();

    std::string SkinName; // code page 936
    TSkinColours SkinColours = DefaultColours();
    std::vector<TColor> ExtraColours;
    TDataSkinTitle Title;
    std::vector<TDataSkinSysButton> CaptionButtons; // the skin's, then the three MDI buttons
    TDataSkinButton Buttons;
    TDataSkinBorder LeftBorder;
    TDataSkinBorder RightBorder;
    TDataSkinBorder TopBorder;
    TDataSkinBorder BottomBorder;

    // Optional elements: absent when their section names no image.
    std::optional<TDataSkinBorder> Progress;
    std::optional<TDataSkinObject> MenuBar;
    std::optional<TDataSkinObject> GroupBoxEdge;
    std::optional<TDataSkinBoxLabel> GroupBox;
    std::optional<TDataSkinObject> Toolbars;
    std::optional<TDataSkinBorder> Tabs;
    std::optional<TDataSkinObject> StatusBarEdges;
    std::optional<TDataSkinBorder> ComboButton; // Image2: the image mirrored left to right
    std::optional<TDataSkinObject> SunkEdge;
    std::optional<TDataSkinObject> ExtraImages;
    std::optional<TDataSkinObject> Headerbar;
    std::optional<TDataSkinObject> MenuItem;
    std::optional<TDataSkinObject> MenuBackground;
    std::optional<TDataSkinObject> Scrollbar;
    std::optional<TDataSkinObject> HorzScroll;
    std::optional<TDataSkinObject> VertScroll;
    std::optional<TDataSkinObject> HorzScrollThumb;
    std::optional<TDataSkinObject> VertScrollThumb;
    std::optional<TDataSkinObject> TrackbarThumbHorz;
    std::optional<TDataSkinObject> TrackbarThumbVert;
    std::optional<TDataSkinObject> TrackbarThumbLeft;
    std::optional<TDataSkinObject> TrackbarThumbRight;
    std::optional<TDataSkinObject> TrackbarThumbUp;
    std::optional<TDataSkinObject> TrackbarThumbDown;
    std::optional<TDataSkinBorder> UpDownHorz;
    std::optional<TDataSkinBorder> UpDownVert;

    QBrush FaceBrush;               // solid, of SkinColours.ButtonFace
    std::vector<QImage> MenuGlyphs; // restore, maximise, minimise, close; 16 x 16 each
    bool Empty = true;              // true until a load has completed
    bool NcPaintEnabled = true;
    QImage FallbackIcon;
};

} // namespace vellumo::skin
