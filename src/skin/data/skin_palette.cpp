/*
 * Copies a skin's colours into a QPalette. The surface, bevel and selection roles take one colour
 * for every colour group. The two text roles are set group by group, so that disabled text can be
 * toned toward the button face.
 */
#include "skin/data/skin_palette.h"

#include <utility>

namespace vellumo::skin {

namespace {

// Averages each channel with integer division: black text on a (200, 200, 200) face gives (100,
// 100, 100), and 255 with 0 gives 127. The result is opaque.
QColor Halfway(const QColor& from, const QColor& to) {
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

} // namespace

void TakeSkinColours(QPalette& palette, const TSkinColours& colours) {
    const QColor face = ToQColor(colours.ButtonFace);
    const std::pair<QPalette::ColorRole, TColor> surfaces[] = {
        {QPalette::Window, colours.ButtonFace},
        {QPalette::Button, colours.ButtonFace},
        {QPalette::Light, colours.ButtonHilight},
        {QPalette::Midlight, colours.Buttonlight},
        {QPalette::Mid, colours.ButtonShadow},
        {QPalette::Dark, colours.ButtonShadow},
        {QPalette::Shadow, colours.ButtonDkShadow},
        {QPalette::Highlight, colours.Hilight},
        {QPalette::HighlightedText, colours.HilightText},
    };
    // setColor without a group sets the role in the Active, Inactive and Disabled groups at once.
    for (const auto& [role, colour] : surfaces) {
        palette.setColor(role, ToQColor(colour));
    }
    const std::pair<QPalette::ColorRole, TColor> texts[] = {
        {QPalette::WindowText, colours.WindowText},
        {QPalette::ButtonText, colours.ButtonText},
    };
    for (const auto& [role, colour] : texts) {
        const QColor text = ToQColor(colour);
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, Halfway(text, face));
    }
}

} // namespace vellumo::skin
