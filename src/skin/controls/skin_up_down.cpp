/*
 * Paints the two arrow halves of a QAbstractSpinBox, each in its own state. HalfRect asks the
 * box's style where the up or down button lies. FrameOf combines the press state, whether the
 * cursor is over that half, and whether the box is enabled, through UpDownFrame. AfterMessage
 * keeps pressed_ current and repaints on hover, so the frames follow the mouse. PaintHalf uses the
 * UpDownVert element when it has an image, else flat rectangles with a line arrow.
 */
#include "skin/controls/skin_up_down.h"

#include "skin/data/nine_part.h"

#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleOptionSpinBox>

namespace vellumo::skin {

TSkinUpDown::TSkinUpDown(QWidget& spinBox, SkinHost& host)
    : TSkinControl(spinBox, SkinControlKind::UpDown, host) {
    // Hover events are turned on so that HoverMove and HoverLeave reach AfterMessage.
    spinBox.setAttribute(Qt::WA_Hover, true);
    spinBox.update();
}

QRect TSkinUpDown::HalfRect(UpDownHalf half) const {
    const auto* box = qobject_cast<const QAbstractSpinBox*>(Control());
    if (box == nullptr) {
        return {};
    }
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = box->buttonSymbols();
    return box->style()->subControlRect(
        QStyle::CC_SpinBox, &option,
        half == UpDownHalf::UpOrLeft ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box);
}

int TSkinUpDown::FrameOf(UpDownHalf half) const {
    const QRect place = HalfRect(half);
    // The half is hot only if the cursor, mapped into the box, lies inside that half. Its twin is
    // therefore drawn normal at the same time.
    const bool under =
        Control()->underMouse() && place.contains(Control()->mapFromGlobal(QCursor::pos()));
    // A press counts only for the half under the cursor, so dragging off a pressed half shows it
    // unpressed.
    return UpDownFrame(half, pressed_ && under, under, Control()->isEnabled());
}

bool TSkinUpDown::WantsAfter(QEvent::Type type) const {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        return TSkinControl::WantsAfter(type);
    }
}

void TSkinUpDown::AfterMessage(QEvent& event) {
    // TrackPress gets pressed_ by reference. When it returns true, the event needs nothing more
    // here.
    if (TrackPress(event, pressed_)) {
        return;
    }
    switch (event.type()) {
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        // Every hover move repaints, because the hot half can change without any other event.
        Redraw();
        break;
    default:
        TSkinControl::AfterMessage(event);
        break;
    }
}

void TSkinUpDown::PaintSkin(QPainter& painter, const QRect&) {
    PaintHalf(painter, UpDownHalf::UpOrLeft);
    PaintHalf(painter, UpDownHalf::DownOrRight);
}

void TSkinUpDown::PaintHalf(QPainter& painter, UpDownHalf half) {
    const SkinData& skin = *Skin();
    const QRect place = HalfRect(half);
    // A half the style gives no room to is skipped.
    if (place.isEmpty()) {
        return;
    }
    const int frame = FrameOf(half);
    if (skin.UpDownVert && !skin.UpDownVert->Image.isNull()) {
        const TDataSkinBorder& element = *skin.UpDownVert;
        painter.fillRect(place, ToQColor(skin.SkinColours.ButtonFace));
        DrawElement(painter, place, 8, frame, element);
        if (!element.Image2.isNull()) {
            // Image2 is a strip of 8 glyphs of equal width. A 64 x 8 strip gives 8 x 8 glyphs; in
            // a 15 x 10 half at (0, 0), the glyph lands at (3, 1).
            const int count = 8;
            const QSize glyph(element.Image2.width() / count, element.Image2.height());
            const QRect centred(place.left() + (place.width() - glyph.width()) / 2,
                                place.top() + (place.height() - glyph.height()) / 2, glyph.width(),
                                glyph.height());
            DrawStripFrame(painter, centred, count, frame, element.Image2);
        }
        return;
    }
    // Flat halves: face when normal or disabled, shadow when pressed or hot.
    const bool lit = frame % 4 == 2 || frame % 4 == 0;
    painter.fillRect(place,
                     ToQColor(lit ? skin.SkinColours.ButtonShadow : skin.SkinColours.ButtonFace));
    painter.setPen(ToQColor(skin.SkinColours.ButtonDkShadow));
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    // The arrow is two lines meeting at a tip 2 pixels from the centre. For the up half (d = -1)
    // they run from (cx - 3, cy + 1) to (cx, cy - 2) to (cx + 3, cy + 1). The down half mirrors
    // this.
    const QPoint c = place.center();
    const int d = half == UpDownHalf::UpOrLeft ? -1 : 1;
    painter.drawLine(c.x() - 3, c.y() - d, c.x(), c.y() + 2 * d);
    painter.drawLine(c.x(), c.y() + 2 * d, c.x() + 3, c.y() - d);
}

} // namespace vellumo::skin
