/*
 * Replaces a group box's painting entirely. The paint event is caught before the box sees it, and
 * the skin draws the face, the frame and the caption itself. Child widgets paint separately and
 * are not affected.
 */
#include "skin/controls/skin_group_box.h"

#include "skin/data/skin_data.h"

#include <QGroupBox>
#include <QPainter>

namespace vellumo::skin {

TSkinGroupBox::TSkinGroupBox(QWidget& box, SkinHost& host)
    : TSkinControl(box, SkinControlKind::GroupBox, host) {
    box.update();
}

bool TSkinGroupBox::BeforeMessage(QEvent& event) {
    // Consuming the paint event keeps QGroupBox from drawing its own frame and title; without a
    // skin the box paints normally.
    if (event.type() == QEvent::Paint && Skin() != nullptr) {
        PaintWindow();
        return false;
    }
    return true;
}

void TSkinGroupBox::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    const auto* box = qobject_cast<const QGroupBox*>(Control());
    const QString caption = box != nullptr ? box->title() : QString();
    // A face brush with no style falls back to the plain ButtonFace colour.
    painter.fillRect(rect, skin.FaceBrush.style() == Qt::NoBrush
                               ? QBrush(ToQColor(skin.SkinColours.ButtonFace))
                               : skin.FaceBrush);
    painter.setFont(Control()->font());
    const QFontMetrics metrics = painter.fontMetrics();
    // With a caption, the frame starts half a text line down, so its top edge runs through the
    // caption's middle.
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    painter.setPen(ToQColor(skin.SkinColours.ButtonShadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, top, -1, -1));
    if (caption.isEmpty()) {
        return;
    }
    const QRect text(rect.left() + 8, rect.top(),
                     metrics.horizontalAdvance(QString(caption).remove('&')) + 4, metrics.height());
    painter.fillRect(text, ToQColor(skin.SkinColours.ButtonFace));
    painter.setPen(ToQColor(Control()->isEnabled() ? skin.SkinColours.ButtonText
                                                   : skin.SkinColours.ButtonShadow));
    painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace vellumo::skin
