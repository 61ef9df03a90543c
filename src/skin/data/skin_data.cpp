/*
 * Default skin data: the menu glyphs, the names of the fixed elements, and a face brush of the
 * default ButtonFace colour.
 */
#include "skin/data/skin_data.h"

#include "skin/data/menu_glyphs.h"

namespace vellumo::skin {

SkinData::SkinData() : MenuGlyphs(MenuGlyphImages()) {
    Title.Name = "Title";
    Buttons.Name = "Buttons";
    // The loader uses the border names as key prefixes under [Personality].
    LeftBorder.Name = "Left";
    RightBorder.Name = "Right";
    TopBorder.Name = "Top";
    BottomBorder.Name = "Bottom";
    FaceBrush = QBrush(ToQColor(SkinColours.ButtonFace));
}

} // namespace vellumo::skin
