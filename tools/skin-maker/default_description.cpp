/*
 * Holds the skin description: INI-style text made of sections, key=value lines and ';' comment
 * lines, describing the images that DrawDefaultSkin draws. It names 35 image files. Each one is
 * returned by DrawDefaultSkin, and each image returned there is named here, so renaming or adding
 * an image needs a change in both files.
 */
#include "default_skin.h"

namespace vellumo::skinmaker {

// Returns the same fixed text on every call; nothing in it is computed.
std::string DefaultSkinDescription() {
    // Sizes and frame counts here follow the drawing code. The heights 28 and 4 are kBand and
    // kBorder, and each border has two frames, the active and inactive copies that Borders cuts.
    // Caption buttons are 22 x 20 with four frames each. CheckButtonFrame 12 is three marks by
    // four states, RadioButtonFrame 8 is two by four, and FrameCount 3 matches Thumb's three
    // frames. The right-aligned Xcoord values 28, 52 and 76 step by 24, a 22-pixel button plus 2.
    // Maximise and restore share one position and differ only in Visibility. Colours are
    // red,green,blue triples.
    return R"(; Vellumo Paper, the skin bundled with Vellumo. Written by tools/skin-maker together
; with its images: change the generator and run it again rather than editing this file.

[TitlebarSkin]
SkinName=Vellumo Paper

[Personality]
; Borders 4 pixels thick, the title band 28 pixels high; two frames each (active,
; inactive). Rounded outer corners are magenta, so the window region cuts them.
Left=left.bmp
LeftFrame=2
LeftTopHeight=28
LeftBotHeight=6
Right=right.bmp
RightFrame=2
RightTopHeight=28
RightBotHeight=6
Top=top.bmp
TopFrame=2
TopTopHeight=4
TopBotHeight=4
Bottom=bottom.bmp
BottomFrame=2
BottomTopHeight=4
BottomBotHeight=4
; The caption starts after the system menu button and stops before the right buttons.
TextShift=32
TextRightClip=84
TextAlignment=0
; The menu bar band: active and inactive stacked, drawn in three parts across.
menuBar=menubar.bmp
TileMenu=0
TileLeftMenu=1
TileRightMenu=1

[Fonts]
FontHeight=14

[Colours]
WindowText=43,43,43
ButtonFace=244,241,234
Scrollbar=233,229,219
HilightText=43,43,43
Hilight=243,228,176
Menubar=244,241,234
Menu=250,248,243
MenuText=43,43,43
ButtonText=43,43,43
ButtonHilight=255,255,255
Buttonlight=250,248,243
ButtonShadow=168,159,146
ButtonDkShadow=110,104,94
MenuBarText=43,43,43
TitleTextActive=255,255,255
TitleTextNoActive=214,220,228

; Caption buttons: 22 x 20 frames of normal, pressed, hot and inactive.
[BUTTON.SYSMENU]
Action=12
Align=0
Xcoord=6
Ycoord=4
frame=4
ButtonImage=sysmenu.bmp

[BUTTON.CLOSE]
Action=0
Align=1
Xcoord=28
Ycoord=4
frame=4
ButtonImage=close.bmp

[BUTTON.MAXIMISE]
Action=1
Align=1
Xcoord=52
Ycoord=4
Visibility=2
frame=4
ButtonImage=maximise.bmp

[BUTTON.RESTORE]
Action=1
Align=1
Xcoord=52
Ycoord=4
Visibility=1
frame=4
ButtonImage=restore.bmp

[BUTTON.MINIMISE]
Action=2
Align=1
Xcoord=76
Ycoord=4
frame=4
ButtonImage=minimise.bmp

; Push buttons: normal, pressed, disabled, hot or focused, default.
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
NormalColour=3026478
MouseOverColour=3026478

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
}

} // namespace vellumo::skinmaker
