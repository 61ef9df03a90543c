// The non-client mouse of a skinned window: caption buttons, caption drag, border sizing,
// double clicks and the system menu.

#include "skin/engine/win_skin_form.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace vellumo::skin {

namespace {

Qt::Edges EdgesOf(HitPart part) {
    switch (part) {
    case HitPart::Left:
        return Qt::LeftEdge;
    case HitPart::Right:
        return Qt::RightEdge;
    case HitPart::Top:
        return Qt::TopEdge;
    case HitPart::Bottom:
        return Qt::BottomEdge;
    case HitPart::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitPart::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitPart::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitPart::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape CursorOf(HitPart part) {
    switch (part) {
    case HitPart::Left:
    case HitPart::Right:
        return Qt::SizeHorCursor;
    case HitPart::Top:
    case HitPart::Bottom:
        return Qt::SizeVerCursor;
    case HitPart::TopLeft:
    case HitPart::BottomRight:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::SizeBDiagCursor;
    }
}

// The geometry a manual border drag gives: the dragged edges follow the mouse, the window
// keeps its minimum size.
QRect Resized(QRect start, Qt::Edges edges, QPoint delta, QSize minimum) {
    QRect r = start;
    if (edges & Qt::LeftEdge) {
        r.setLeft(std::min(start.left() + delta.x(), start.right() - minimum.width() + 1));
    }
    if (edges & Qt::RightEdge) {
        r.setRight(std::max(start.right() + delta.x(), start.left() + minimum.width() - 1));
    }
    if (edges & Qt::TopEdge) {
        r.setTop(std::min(start.top() + delta.y(), start.bottom() - minimum.height() + 1));
    }
    if (edges & Qt::BottomEdge) {
        r.setBottom(std::max(start.bottom() + delta.y(), start.top() + minimum.height() - 1));
    }
    return r;
}

} // namespace

QPoint TWinSkinForm::ToFrameCoordinates(QPoint globalPoint) const {
    // The frameless window's widget rectangle is its outer rectangle.
    return window_->mapFromGlobal(globalPoint);
}

TWinSysButton* TWinSkinForm::ButtonAt(QPoint p) {
    for (TWinSysButton& button : SysButtons) {
        if (button.visible && button.SkinButton.Action >= 0 && button.rect.Contains(p.x(), p.y())) {
            return &button;
        }
    }
    return nullptr;
}

HitPart TWinSkinForm::HitAt(QPoint p) const {
    return HitPartAt(p.x(), p.y(), {window_->width(), window_->height()}, thickness_,
                     menuBarHeight_, frameKind_ == FrameKind::Sizeable,
                     windowState_ == WindowState::Maximized);
}

bool TWinSkinForm::HandleMouseMove(QMouseEvent& event) {
    if (dragPart_ != HitPart::Nowhere && (event.buttons() & Qt::LeftButton)) {
        const QPoint delta = event.globalPosition().toPoint() - dragStartGlobal_;
        if (dragPart_ == HitPart::Caption) {
            window_->move(dragStartGeometry_.topLeft() + delta);
        } else {
            window_->setGeometry(
                Resized(dragStartGeometry_, EdgesOf(dragPart_), delta, window_->minimumSize()));
        }
        return true;
    }
    const QPoint p = event.position().toPoint();
    const HitPart part = HitAt(p);
    ShowSizingCursor(part);
    if (part == HitPart::Client || !active_) {
        return false;
    }
    if (TWinSysButton* button = ButtonAt(p)) {
        tracker_.MouseMove(*button);
        return true;
    }
    tracker_.LeaveHot();
    return false;
}

bool TWinSkinForm::HandleMousePress(QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    const HitPart part = HitAt(p);
    if (part == HitPart::Client) {
        return false;
    }
    if (event.button() == Qt::RightButton) {
        if (part == HitPart::Caption && mdiRole_ != MdiRole::Child) {
            ShowSystemMenu(event.globalPosition().toPoint());
            return true;
        }
        return false;
    }
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    if (TWinSysButton* button = ButtonAt(p)) {
        if (!active_) {
            window_->activateWindow();
        }
        tracker_.MouseDown(*button);
        return true;
    }
    const bool maximized = windowState_ == WindowState::Maximized;
    if (part == HitPart::Caption && maximized && active_) {
        return true; // a maximised window is not dragged by its caption
    }
    if (part != HitPart::Caption && !IsSizingPart(part)) {
        return false;
    }
    QWindow* handle = window_->windowHandle();
    const bool moved =
        handle != nullptr && (part == HitPart::Caption ? handle->startSystemMove()
                                                       : handle->startSystemResize(EdgesOf(part)));
    if (!moved) {
        // The platform does not move the window itself: follow the mouse here.
        dragPart_ = part;
        dragStartGlobal_ = event.globalPosition().toPoint();
        dragStartGeometry_ = window_->geometry();
    }
    return true;
}

bool TWinSkinForm::HandleMouseRelease(QMouseEvent& event) {
    if (dragPart_ != HitPart::Nowhere) {
        dragPart_ = HitPart::Nowhere;
        return true;
    }
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    TWinSysButton* button = ButtonAt(event.position().toPoint());
    if (button == nullptr) {
        return false;
    }
    if (button == HotObject()) {
        tracker_.MouseUp(*button);
        DoCaptionAction(event.globalPosition().toPoint());
    }
    return true;
}

bool TWinSkinForm::HandleDoubleClick(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || HitAt(event.position().toPoint()) == HitPart::Client) {
        return false;
    }
    if (const auto change = DoubleClickCommand(windowState_, hasMaximizeBox_)) {
        ApplyStateChange(*change);
    }
    return true;
}

void TWinSkinForm::ShowSizingCursor(HitPart part) {
    if (IsSizingPart(part) && !ownCursor_) {
        window_->setCursor(CursorOf(part));
        sizingCursor_ = true;
    } else if (sizingCursor_) {
        window_->unsetCursor();
        sizingCursor_ = false;
    }
}

void TWinSkinForm::HoverTick() {
    TNCObject* hot = HotObject();
    if (hot == nullptr) {
        return;
    }
    const QPoint p = ToFrameCoordinates(QCursor::pos());
    if (!hot->rect.Contains(p.x(), p.y())) {
        tracker_.LeaveHot();
    }
}

} // namespace vellumo::skin
