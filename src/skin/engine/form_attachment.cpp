#include "skin/engine/form_attachment.h"

#include "platform/outer_size.h"
#include "skin/data/skin_palette.h"
#include "skin/rules/caption_text.h"
#include "skin/rules/frame_metrics.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace vellumo::skin {

namespace {

// Asks a window for its layout again, as a message box sizes itself at a layout request.
void RequestLayout(QWidget& w) {
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&w, &request);
}

} // namespace

bool IsFixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

FormAttachment::FormAttachment(QWidget& window, FormFrameState& frame, WindowOrigin origin)
    : window_(window), frame_(frame), origin_(origin) {}

void FormAttachment::NoteClientSize() {
    // An MDI child's frame is drawn by Qt inside the subwindow.
    clientAtAttach_ =
        frame_.mdiRole == MdiRole::Child ? window_.contentsRect().size() : window_.size();
}

void FormAttachment::TrackMouse() {
    savedMouseTracking_ = window_.hasMouseTracking();
    window_.setMouseTracking(true);
    ownCursor_ = window_.testAttribute(Qt::WA_SetCursor);
}

void FormAttachment::RemoveCaption() {
    SetCaptionRemoved(true);
}

void FormAttachment::RestoreCaption() {
    SetCaptionRemoved(false);
}

void FormAttachment::SetCaptionRemoved(bool removed) {
    if (frame_.kind == FrameKind::Frameless || removed == frame_.captionRemoved) {
        return;
    }
    if (frame_.mdiRole == MdiRole::Child) {
        SetMdiChildFrameless(removed);
        return;
    }
    const Qt::WindowFlags flags = window_.windowFlags().setFlag(Qt::FramelessWindowHint, removed);
    // Never hide and show the window to change its frame: hiding a modal dialog would end
    // its event loop. The platform window is told directly, the widget only records it.
    window_.overrideWindowFlags(flags);
    if (QWindow* handle = window_.windowHandle()) {
        handle->setFlags(flags);
    }
    frame_.captionRemoved = removed;
    FollowFrameChange(window_);
}

bool FormAttachment::KeepsOuterSize() const {
    return frame_.mdiRole != MdiRole::Child && vellumo::KeepsOuterSize(window_);
}

void FormAttachment::SetMdiChildFrameless(bool frameless) {
    // A frameless subwindow drops its caption hints, so they are kept to be given back.
    if (frameless) {
        mdiChildFlags_ = window_.windowFlags();
    }
    const bool shown = window_.isVisible();
    window_.setWindowFlags(frameless ? mdiChildFlags_ | Qt::FramelessWindowHint : mdiChildFlags_);
    // New window flags may hide a widget; the child stays shown.
    if (shown && !window_.isVisible()) {
        window_.show();
    }
    frame_.captionRemoved = frameless;
}

void FormAttachment::TakeSkinColours(const TSkinColours& colours) {
    if (!savedPalette_) {
        savedPalette_ = window_.palette();
        hadOwnPalette_ = window_.testAttribute(Qt::WA_SetPalette);
    }
    QPalette palette = window_.palette();
    skin::TakeSkinColours(palette, colours);
    palette.setColor(window_.backgroundRole(), ToQColor(colours.ButtonFace));
    window_.setPalette(palette);
}

void FormAttachment::GiveSkinColoursBack() {
    if (!savedPalette_) {
        return;
    }
    // An empty palette lets the window inherit the application's again.
    window_.setPalette(hadOwnPalette_ ? *savedPalette_ : QPalette());
    savedPalette_.reset();
}

QMargins FormAttachment::Margins() const {
    if (frame_.mdiRole == MdiRole::Child && window_.layout() != nullptr) {
        return window_.layout()->contentsMargins();
    }
    return window_.contentsMargins();
}

void FormAttachment::SetMargins(const QMargins& margins) {
    if (frame_.mdiRole == MdiRole::Child && window_.layout() != nullptr) {
        window_.layout()->setContentsMargins(margins);
    } else {
        window_.setContentsMargins(margins);
    }
}

void FormAttachment::AddFrameMargins() {
    if (!savedMargins_) {
        savedMargins_ = Margins();
    }
    const FrameThickness& t = frame_.thickness;
    SetMargins(*savedMargins_ + QMargins(t.left, t.top + frame_.menuBarHeight, t.right, t.bottom));
}

void FormAttachment::RemoveFrameMargins() {
    if (savedMargins_) {
        SetMargins(*savedMargins_);
        savedMargins_.reset();
    }
}

void FormAttachment::FitToSkin(FitMode mode, const TDataSkinTitle& title,
                               const std::string& caption, const QFont& captionFont) {
    if (frame_.kind == FrameKind::Frameless) {
        return;
    }
    // The client size: what the window holds inside the frame it has now.
    QSize client = clientAtAttach_;
    if (mode == FitMode::KeepClient) {
        client =
            savedMargins_ ? window_.size().shrunkBy(Margins() - *savedMargins_) : window_.size();
    }
    AddFrameMargins();
    // A window that keeps its outer size holds the frame inside it.
    if (frame_.windowState == WindowState::Maximized || KeepsOuterSize()) {
        return;
    }
    WinSize fitted =
        FittedWindowSize({client.width(), client.height()}, frame_.thickness, frame_.menuBarHeight);
    if (mode == FitMode::ClientAtAttach && origin_ == WindowOrigin::Foreign &&
        window_.windowType() == Qt::Dialog && window_.layout() != nullptr) {
        fitted.width = WidenDialogForCaption(fitted.width, title, caption, captionFont);
    }
    Resize({fitted.width, fitted.height});
}

int FormAttachment::WidenDialogForCaption(int width, const TDataSkinTitle& title,
                                          const std::string& caption, const QFont& captionFont) {
    CaptionRoom room;
    room.captionLength = static_cast<int>(caption.size());
    room.blankWidth = QFontMetrics(captionFont).horizontalAdvance(QLatin1Char(' '));
    room.frameLeft = frame_.thickness.left;
    room.frameRight = frame_.thickness.right;
    room.textShift = title.LeftWidth;
    room.textRightClip = title.RightWidth;
    room.textBackLeft = title.TextBackLeft;
    room.textBackRight = title.TextBackRight;
    const CaptionWidening widening = WidenForCaption(width, room);
    if (widening.width <= width) {
        return width;
    }
    // The children move right by half the growth; the layout carries them, since a message
    // box sets its fixed size again from its layout at every request.
    QLayout& layout = *window_.layout();
    savedLayoutMargins_ = layout.contentsMargins();
    const int growth = widening.width - width;
    layout.setContentsMargins(*savedLayoutMargins_ +
                              QMargins(widening.childShift, 0, growth - widening.childShift, 0));
    return widening.width;
}

void FormAttachment::GiveBack() {
    const QSize outer = window_.size();
    const bool hadMargins = savedMargins_.has_value();
    RemoveFrameMargins();
    if (savedLayoutMargins_) {
        window_.layout()->setContentsMargins(*savedLayoutMargins_);
        savedLayoutMargins_.reset();
    }
    window_.setMouseTracking(savedMouseTracking_);
    if (!hadMargins || frame_.state == AttachState::Destroying) {
        return;
    }
    if (KeepsOuterSize()) {
        // Without the frame's margins the window may now be as small as its outer size asks.
        FollowFrameChange(window_);
        return;
    }
    // An MDI child gets Qt's frame back around its client.
    const QMargins qtFrame =
        frame_.mdiRole == MdiRole::Child ? window_.contentsMargins() : QMargins();
    const WinSize back =
        UnskinnedWindowSize({outer.width(), outer.height()}, frame_.thickness, frame_.menuBarHeight,
                            {qtFrame.left() + qtFrame.right(), qtFrame.top() + qtFrame.bottom()});
    Resize({back.width, back.height});
}

void FormAttachment::Resize(QSize size) {
    if (qobject_cast<QMessageBox*>(&window_) != nullptr) {
        RequestLayout(window_);
    } else if (IsFixedSize(window_)) {
        window_.setFixedSize(size);
    } else {
        window_.resize(size);
    }
}

} // namespace vellumo::skin
