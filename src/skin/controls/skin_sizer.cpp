#include "skin/controls/skin_sizer.h"

#include "skin/data/skin_data.h"

#include <QPainter>
#include <QWidget>

namespace vellumo::skin {

TSkinSizer::TSkinSizer(QWidget& grip, SkinHost& host)
    : TSkinControl(grip, SkinControlKind::Sizer, host) {
    grip.update();
}

bool TSkinSizer::BeforeMessage(QEvent& event) {
    if (event.type() == QEvent::Paint && Skin() != nullptr) {
        PaintWindow();
        return false;
    }
    return true;
}

void TSkinSizer::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    painter.fillRect(rect, ToQColor(skin.SkinColours.ButtonFace));
    painter.setPen(ToQColor(skin.SkinColours.ButtonShadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace vellumo::skin
