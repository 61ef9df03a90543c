// The non-client mouse of a skinned window: caption buttons, caption drag, border sizing,
// double clicks and the system menu.

#include "skin/engine/win_skin_form.h"

#include "platform/window_placer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace vellumo::skin {

namespace {

// Edges for startSystemResize and Resized. A part that is not a border gives no edges.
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

// TopRight, BottomLeft and every other part fall to the default. ShowSizingCursor calls this only
// for sizing parts.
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
    // Example: start left 100, right 399 (width 300), minimum width 200, delta.x 150 on the left
    // edge. Left becomes min(250, 399 - 200 + 1 = 200) = 200, giving width 200.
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

HitPart TWinSkinForm::HitAt(QPoint p) const {
    // HitPartAt also takes the border thickness, the menu bar height, whether the frame is
    // sizeable and whether the window is maximised.
    return HitPartAt(p.x(), p.y(), {window_->width(), window_->height()}, frame_.thickness,
                     frame_.menuBarHeight, frame_.kind == FrameKind::Sizeable,
                     frame_.windowState == WindowState::Maximized);
}

bool TWinSkinForm::HandleMouseMove(QMouseEvent& event) {
    // A drag this code follows goes on only while the left button stays down.
    if (dragPart_ != HitPart::Nowhere && (event.buttons() & Qt::LeftButton)) {
        return FollowDrag(event);
    }
    const QPoint p = event.position().toPoint();
    const HitPart part = HitAt(p);
    ShowSizingCursor(part);
    // Caption buttons react to the mouse only while the frame is active. A false return leaves the
    // move to the window.
    if (part == HitPart::Client || !frame_.active) {
        return false;
    }
    if (TWinSysButton* button = buttons_.At(p)) {
        buttons_.Tracker().MouseMove(*button);
        return true;
    }
    // The mouse is off every button, so none stays hot.
    buttons_.Tracker().LeaveHot();
    return false;
}

bool TWinSkinForm::FollowDrag(QMouseEvent& event) {
    // The delta is taken from the drag start, not from the previous move, so each step is computed
    // from the same start geometry.
    const QPoint delta = event.globalPosition().toPoint() - dragStartGlobal_;
    if (dragPart_ == HitPart::Caption) {
        window_->move(dragStartGeometry_.topLeft() + delta);
    } else {
        window_->setGeometry(
            Resized(dragStartGeometry_, EdgesOf(dragPart_), delta, window_->minimumSize()));
    }
    return true;
}

bool TWinSkinForm::HandleMousePress(QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    const HitPart part = HitAt(p);
    if (part == HitPart::Client) {
        return false;
    }
    if (event.button() == Qt::RightButton) {
        // A right press on the caption opens the system menu at the cursor, except for an MDI
        // child.
        if (part == HitPart::Caption && frame_.mdiRole != MdiRole::Child) {
            ShowSystemMenu(event.globalPosition().toPoint());
            return true;
        }
        return false;
    }
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    if (TWinSysButton* button = buttons_.At(p)) {
        // A press on a button of an inactive window activates the window first.
        if (!frame_.active) {
            ActivateWindow();
        }
        buttons_.Tracker().MouseDown(*button);
        return true;
    }
    const bool maximized = frame_.windowState == WindowState::Maximized;
    // The press is taken but starts nothing. A maximised window that is inactive falls through to
    // StartDrag.
    if (part == HitPart::Caption && maximized && frame_.active) {
        return true; // a maximised window is not dragged by its caption
    }
    if (part != HitPart::Caption && !IsSizingPart(part)) {
        return false;
    }
    StartDrag(part, event);
    return true;
}

void TWinSkinForm::StartDrag(HitPart part, QMouseEvent& event) {
    QWindow* handle = window_->windowHandle();
    // The platform is asked to move or resize the window first. The window may have no native
    // handle yet.
    const bool moved =
        handle != nullptr && (part == HitPart::Caption ? handle->startSystemMove()
                                                       : handle->startSystemResize(EdgesOf(part)));
    // Where the compositor places windows (Wayland), a drag it refused is not carried out here.
    if (!moved && WindowPlacerOf(QGuiApplication::platformName()) == WindowPlacer::Program) {
        // The platform does not move the window itself: follow the mouse here.
        dragPart_ = part;
        dragStartGlobal_ = event.globalPosition().toPoint();
        dragStartGeometry_ = window_->geometry();
    }
}

bool TWinSkinForm::HandleMouseRelease(QMouseEvent& event) {
    if (dragPart_ != HitPart::Nowhere) {
        // Any release ends the drag, whatever its button.
        dragPart_ = HitPart::Nowhere;
        return true;
    }
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    TWinSysButton* button = buttons_.At(event.position().toPoint());
    if (button == nullptr) {
        return false;
    }
    // The action runs only when the release is on the button the tracker holds as hot. A release
    // on another button is still taken.
    if (button == buttons_.Hot()) {
        buttons_.Tracker().MouseUp(*button);
        DoCaptionAction(event.globalPosition().toPoint());
    }
    return true;
}

bool TWinSkinForm::HandleDoubleClick(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || HitAt(event.position().toPoint()) == HitPart::Client) {
        return false;
    }
    // DoubleClickCommand may give no change, and the double click is still taken.
    if (const auto change = DoubleClickCommand(frame_.windowState, frame_.hasMaximizeBox)) {
        ApplyStateChange(*change);
    }
    return true;
}

void TWinSkinForm::ShowSizingCursor(HitPart part) {
    // sizingCursor_ records that this code set the cursor, so unsetCursor only undoes its own
    // cursor. No sizing cursor is set when the attachment manages the cursor.
    if (IsSizingPart(part) && !attachment_.OwnCursor()) {
        window_->setCursor(CursorOf(part));
        sizingCursor_ = true;
    } else if (sizingCursor_) {
        window_->unsetCursor();
        sizingCursor_ = false;
    }
}

} // namespace vellumo::skin
