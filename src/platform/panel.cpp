/*
 * A painted panel in the style of a framed button face. From the edge inward it nests an optional
 * one-pixel line, an outer bevel, a border gap and an inner bevel, then centres an optional
 * caption in what remains. Each setter stores its field, recomputes the content margins so that
 * child widgets sit inside that frame, and schedules a repaint. The mouse handlers turn a left
 * press and release inside the panel into Clicked, and a left double click into DoubleClicked.
 */
#include "platform/panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellumo {

namespace {

// Every bevel except None takes one pixel, Space included. UpdateMargins and paintEvent must both
// count it this way.
int BevelWidth(Panel::Bevel bevel) {
    return bevel == Panel::Bevel::None ? 0 : 1;
}

// Draws one bevel on the edge of `rect` and returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, Panel::Bevel bevel, const QPalette& palette) {
    if (bevel == Panel::Bevel::None) {
        return rect;
    }
    // Space reserves its pixel but draws nothing there.
    if (bevel != Panel::Bevel::Space) {
        const bool raised = bevel == Panel::Bevel::Raised;
        // Raised lights the top and left edges and darkens the bottom and right. Any other drawn
        // bevel swaps the two colours, so it looks sunk.
        const QColor topLeft =
            raised ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
        const QColor bottomRight =
            raised ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

Panel::Panel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    UpdateMargins();
}

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::SetBevelInner(Bevel bevel) {
    bevelInner_ = bevel;
    UpdateMargins();
    update();
}

void Panel::SetBevelOuter(Bevel bevel) {
    bevelOuter_ = bevel;
    UpdateMargins();
    update();
}

void Panel::SetBorderWidth(int width) {
    borderWidth_ = width;
    UpdateMargins();
    update();
}

void Panel::SetSingleBorder(bool on) {
    singleBorder_ = on;
    UpdateMargins();
    update();
}

void Panel::UpdateMargins() {
    // Example: a single border, a raised outer bevel, a border width of 2 and a lowered inner
    // bevel give 1 + 1 + 2 + 1 = 5 pixels on each side.
    const int edge =
        (singleBorder_ ? 1 : 0) + BevelWidth(bevelOuter_) + borderWidth_ + BevelWidth(bevelInner_);
    setContentsMargins(edge, edge, edge, edge);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    if (singleBorder_) {
        painter.setPen(palette().color(QPalette::WindowText));
        // The rectangle is shrunk by one so that the outline's right and bottom lines fall on the
        // last pixel column and row inside the widget.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        rect.adjust(1, 1, -1, -1);
    }
    rect = DrawBevel(painter, rect, bevelOuter_, palette());
    rect.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    rect = DrawBevel(painter, rect, bevelInner_, palette());
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect, Qt::AlignCenter, caption_);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    QWidget::mousePressEvent(event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    // pressed_ is cleared on every release, so an old press can never turn a later release into a
    // click.
    const bool wasPressed = pressed_;
    pressed_ = false;
    // A press that started elsewhere, or a release outside the panel, gives no Clicked and goes on
    // to QWidget.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit Clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The release of this second press gives no click of its own.
        pressed_ = false;
        emit DoubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace vellumo
