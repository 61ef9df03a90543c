/*
 * Draws a two-line border over bordered edit controls after they have painted themselves, and
 * leaves borderless edits alone.
 */
#include "skin/controls/skin_edit.h"

#include "skin/data/skin_data.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace vellumo::skin {

TSkinEdit::TSkinEdit(QWidget& edit, SkinHost& host)
    : TSkinControl(edit, SkinControlKind::Edit, host) {
    edit.update();
}

bool HasEditBorder(const QWidget& edit) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&edit)) {
        // Scroll areas such as text edits report their frame width directly.
        return area->frameWidth() > 0;
    }
    // Line edits, spin boxes and date edits say so in their "frame" property.
    const QVariant frame = edit.property("frame");
    // A widget without the property gives an invalid value and counts as borderless.
    return frame.isValid() && frame.toBool();
}

void TSkinEdit::PaintSkin(QPainter& painter, const QRect& rect) {
    // Below 2x2 the inner rectangle would invert. Example: a 100x20 edit gets its outer edge at
    // 0..99 by 0..19 and the white line at 1..98 by 1..18.
    if (!HasEditBorder(*Control()) || rect.width() < 2 || rect.height() < 2) {
        return;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ToQColor(Skin()->SkinColours.ButtonShadow));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

} // namespace vellumo::skin
