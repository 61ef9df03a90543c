#include "skin/controls/skin_box.h"

#include "skin/data/skin_data.h"
#include "skin/data/skin_palette.h"

#include <QWidget>

namespace vellumo::skin {

TSkinBox::TSkinBox(QWidget& panel, SkinHost& host)
    : TSkinControl(panel, SkinControlKind::Box, host), savedPalette_(panel.palette()),
      savedResolved_(panel.testAttribute(Qt::WA_SetPalette)) {
    Recolour();
}

void TSkinBox::Recolour() {
    const SkinData* skin = Skin();
    if (skin == nullptr) {
        return;
    }
    QPalette palette = Control()->palette();
    TakeSkinColours(palette, skin->SkinColours);
    Control()->setPalette(palette);
}

void TSkinBox::SkinChanged() {
    Recolour();
    TSkinControl::SkinChanged();
}

void TSkinBox::RestoreControl() {
    // A panel that had no palette of its own goes back to inheriting its parent's.
    Control()->setPalette(savedResolved_ ? savedPalette_ : QPalette());
}

} // namespace vellumo::skin
