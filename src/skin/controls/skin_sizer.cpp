#include "skin/controls/skin_sizer.h"

#include "skin/data/skin_data.h"

#include <QPainter>
#include <QWidget>

namespace vellumo::skin {

namespace {

// A dialog places its grip in its own bottom corner, which is the skin's frame once the
// frame is painted inside the window: the grip belongs in the corner of the contents.
void KeepInsideContents(QWidget& grip) {
    const QWidget* window = grip.parentWidget();
    if (window == nullptr || !window->isWindow()) {
        return; // a grip inside a status bar is placed by the bar
    }
    const QRect contents = window->contentsRect();
    const int x = grip.isRightToLeft() ? contents.left() : contents.right() - grip.width() + 1;
    const QPoint corner(x, contents.bottom() - grip.height() + 1);
    if (grip.pos() != corner) {
        grip.move(corner);
    }
}

} // namespace

TSkinSizer::TSkinSizer(QWidget& grip, SkinHost& host)
    : TSkinControl(grip, SkinControlKind::Sizer, host) {
    KeepInsideContents(grip);
    grip.update();
}

bool TSkinSizer::BeforeMessage(QEvent& event) {
    switch (event.type()) {
    case QEvent::Paint:
        if (Skin() == nullptr) {
            return true;
        }
        PaintWindow();
        return false;
    case QEvent::Move:
    case QEvent::Show:
        // The window moves the grip after its own resize handling: it is placed again.
        KeepInsideContents(*Control());
        return true;
    default:
        return true;
    }
}

void TSkinSizer::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    painter.fillRect(rect, ToQColor(skin.SkinColours.ButtonFace));
    painter.setPen(ToQColor(skin.SkinColours.ButtonShadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace vellumo::skin
