/*
 * Skins combo boxes. Mouse and focus events track a pressed and hot state, and FrameNow turns that
 * state into a frame index. The paint pass then draws one of two looks, chosen by the loaded skin:
 * a flat outline with a button slot, or a sunk edge with a button strip and glyph. The base filter
 * calls AfterMessage only after the combo's own handling, so the skin paints over what the combo
 * drew. FrameNow is read at each paint, because pressed_, hot_ and the list's visibility change
 * between paints.
 */
#include "skin/controls/skin_com_box.h"

#include "skin/data/nine_part.h"
#include "skin/rules/control_frames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStyle>

namespace vellumo::skin {

TSkinComBox::TSkinComBox(QComboBox& combo, SkinHost& host)
    : TSkinControl(combo, SkinControlKind::ComBox, host), combo_(&combo) {
    // Hover is switched on so Qt repaints the combo as the mouse enters and leaves it.
    combo.setAttribute(Qt::WA_Hover, true);
    combo.update();
}

int TSkinComBox::FrameNow() const {
    // The box looks pressed while its list is dropped down.
    const bool pressed = pressed_ || (combo_->view() != nullptr && combo_->view()->isVisible());
    // Keyboard focus counts as hot as well, so a focused box keeps its highlighted frame while the
    // mouse is elsewhere.
    return ComboFrame(pressed, hot_ || combo_->hasFocus(), combo_->isEnabled());
}

bool TSkinComBox::WantsAfter(QEvent::Type type) const {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return TSkinControl::WantsAfter(type);
    }
}

void TSkinComBox::AfterMessage(QEvent& event) {
    // Presses, double-clicks and releases end here once pressed_ is updated and a repaint is asked
    // for; every other event falls through.
    if (TrackPress(event, pressed_)) {
        return;
    }
    switch (event.type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        // A disabled box ignores hover, so hot_ changes only while the box is enabled.
        if (combo_->isEnabled()) {
            hot_ = event.type() == QEvent::Enter;
            Redraw();
        }
        break;
    default:
        TSkinControl::AfterMessage(event);
        break;
    }
}

void TSkinComBox::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    // Without a button image nothing is painted, and the combo keeps its own look.
    if (!skin.ComboButton || skin.ComboButton->Image.isNull()) {
        return;
    }
    const int frame = FrameNow();
    // Style 1 picks the flat look; any other style needs SunkEdge, or nothing is drawn.
    if (skin.ComboButton->Style == 1) {
        PaintFlat(painter, rect, frame);
    } else if (skin.SunkEdge) {
        PaintSunk(painter, rect, frame);
    }
}

void TSkinComBox::PaintFlat(QPainter& painter, const QRect& rect, int frame) {
    const SkinData& skin = *Skin();
    const QColor brush = combo_->palette().color(QPalette::Base);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(brush);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    const int thumb = combo_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo_);
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    // Example: for a rect 120x24 and a thumb of 16, inner runs from x 2 to 117, so the button
    // covers x 102 to 117 and y 2 to 21.
    const QRect button(inner.right() + 1 - thumb, inner.top(), thumb, inner.height());
    painter.fillRect(button, brush);
    DrawFrame(painter, button, skin.ComboButton->Image, Transparency::Opaque,
              skin.ComboButton->FrameCount, frame);
    painter.setPen(ToQColor(skin.SkinColours.ButtonShadow));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void TSkinComBox::PaintSunk(QPainter& painter, const QRect& rect, int frame) {
    const SkinData& skin = *Skin();
    const TDataSkinBorder& button = *skin.ComboButton;
    const int extent = combo_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo_);
    const bool leftButton = combo_->layoutDirection() == Qt::RightToLeft;
    // The edit part keeps its own painting.
    QRect edit = rect.adjusted(2, 2, -(extent + 4), -2);
    // In right-to-left layout the button sits on the left, so the edit part moves right. Example:
    // for a rect 120 wide and extent 16, the edit spans x 2 to 99, or x 20 to 117 when mirrored.
    if (leftButton) {
        edit.translate(extent + 2, 0);
    }
    painter.save();
    // Clipping out the edit part keeps the edge and button from painting over the combo's own
    // text.
    painter.setClipRegion(QRegion(rect).subtracted(QRegion(edit)));
    DrawElement(painter, rect, skin.SunkEdge->FrameCount, frame, *skin.SunkEdge);
    const int width = extent + 2;
    // The button slot is extent + 2 wide at the far edge: for width 120 and extent 16 it covers x
    // 102 to 119, or x 0 to 17 when mirrored.
    const QRect place = leftButton
                            ? QRect(rect.left(), rect.top(), width, rect.height())
                            : QRect(rect.right() + 1 - width, rect.top(), width, rect.height());
    DrawStripFrame(painter, place, button.FrameCount, frame,
                   leftButton && !button.Image2.isNull() ? button.Image2 : button.Image);
    if (skin.ExtraImages && !skin.ExtraImages->Image.isNull()) {
        const TDataSkinObject& extra = *skin.ExtraImages;
        // count is at least 1, so the glyph width never divides by zero; the glyph is one frame of
        // the strip, centred 2 pixels inside the button.
        const int count = std::max(extra.FrameCount, 1);
        const QSize glyph(extra.Image.width() / count, extra.Image.height());
        const QRect room = place.adjusted(2, 2, -2, -2);
        const QRect centred(room.left() + (room.width() - glyph.width()) / 2,
                            room.top() + (room.height() - glyph.height()) / 2, glyph.width(),
                            glyph.height());
        DrawStripFrame(painter, centred, count, frame, extra.Image);
    }
    painter.restore();
}

} // namespace vellumo::skin
