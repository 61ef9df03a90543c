/*
 * Skins a status bar once the skin has a StatusBarEdges image. BeforeMessage then sends paint
 * events to PaintWindow and returns false, and PaintSkin fills the face colour and sets a
 * nine-part edge around each shown child item.
 */
#include "skin/controls/skin_status_bar.h"

#include "skin/data/nine_part.h"

#include <QPainter>
#include <QSizeGrip>
#include <QWidget>

namespace vellumo::skin {

TSkinStatusBar::TSkinStatusBar(QWidget& bar, SkinHost& host)
    : TSkinControl(bar, SkinControlKind::StatusBar, host) {
    bar.update();
}

bool TSkinStatusBar::BeforeMessage(QEvent& event) {
    const SkinData* skin = Skin();
    if (event.type() == QEvent::Paint && skin != nullptr && skin->StatusBarEdges &&
        !skin->StatusBarEdges->Image.isNull()) {
        PaintWindow();
        return false;
    }
    return true;
}

void TSkinStatusBar::PaintSkin(QPainter& painter, const QRect& rect) {
    // StatusBarEdges is dereferenced without a check, because BeforeMessage calls PaintWindow only
    // after finding an image in it.
    const SkinData& skin = *Skin();
    const TDataSkinObject& edges = *skin.StatusBarEdges;
    painter.fillRect(rect, ToQColor(skin.SkinColours.ButtonFace));
    for (const QWidget* item :
         Control()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Size grips get no edge; only visible direct children are framed.
        if (!item->isVisible() || qobject_cast<const QSizeGrip*>(item) != nullptr) {
            continue;
        }
        // Each edge reaches 2 pixels past the item on the left and right and 1 pixel above and
        // below. An item at (10, 2) sized 100 x 18 is edged at (8, 1) sized 104 x 20.
        DrawElement(painter, item->geometry().adjusted(-2, -1, 2, 1), 3, 1, edges);
    }
}

} // namespace vellumo::skin
