#include "platform/outer_size.h"

#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace vellumo {

namespace {

// The frame around the window on the screen, where it is known: none for a frameless
// window; for another one the window manager's frame, which Qt learns once the window is
// mapped and exposed. While the window is hidden or being mapped, the frame Qt reports may
// be none or a stale one.
std::optional<QMargins> KnownFrame(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return QMargins();
    }
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
        return std::nullopt;
    }
    return handle->frameMargins();
}

void ResizeWindow(QWidget& window, QSize size) {
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
}

// Watches a window that keeps its outer size: when the frame around it changes, the window
// takes the size inside the new frame. A size given to the window by anyone else (the user,
// the window manager) becomes the outer size it keeps from then on.
class OuterSizeKeeper : public QObject {
    Q_OBJECT

public:
    explicit OuterSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        WatchHandle();
    }

    void SetOuterSize(QSize size) {
        outer_ = size;
        Fit(KnownFrame(window_).value_or(QMargins()));
    }

    // Fits the window into its outer size again when its frame is known and has changed, or
    // always (the window's least size may have changed since).
    enum class Refit { WhenFrameChanged, Always };
    void FollowFrame(Refit refit) {
        // A maximised or minimised window has the size the window manager gives it; its
        // frame may differ meanwhile, and it comes back with the size it had.
        if (window_.windowState().testAnyFlags(Qt::WindowMinimized | Qt::WindowMaximized |
                                               Qt::WindowFullScreen)) {
            return;
        }
        const std::optional<QMargins> frame = KnownFrame(window_);
        if (frame && (refit == Refit::Always || *frame != frame_)) {
            if (window_.size() != fitted_) {
                outer_ = window_.size().grownBy(frame_);
            }
            Fit(*frame);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && type == QEvent::Show) {
            WatchHandle();
        } else if ((watched == &window_ && type == QEvent::Move) ||
                   (watched == handle_ && type == QEvent::Expose)) {
            // A window manager moves the window when it frames it or changes its frame.
            FollowFrame(Refit::WhenFrameChanged);
        }
        return false;
    }

private:
    void Fit(const QMargins& frame) {
        frame_ = frame;
        ResizeWindow(window_, outer_.shrunkBy(frame));
        // The window may not get as small as asked: its least size holds.
        fitted_ = window_.size();
    }

    // The platform window exists once the window is shown, and tells when it is exposed.
    void WatchHandle() {
        QWindow* handle = window_.windowHandle();
        if (handle != nullptr && handle != handle_) {
            handle->installEventFilter(this);
            handle_ = handle;
        }
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    QSize outer_;
    // The frame the window was last fitted into, and the size it got there.
    QMargins frame_;
    QSize fitted_;
};

OuterSizeKeeper* KeeperOf(const QWidget& window) {
    return window.findChild<OuterSizeKeeper*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void SetOuterSize(QWidget& window, QSize size) {
    OuterSizeKeeper* keeper = KeeperOf(window);
    if (keeper == nullptr) {
        keeper = new OuterSizeKeeper(window);
    }
    keeper->SetOuterSize(size);
}

bool KeepsOuterSize(const QWidget& window) {
    return KeeperOf(window) != nullptr;
}

void FollowFrameChange(QWidget& window) {
    if (OuterSizeKeeper* keeper = KeeperOf(window)) {
        keeper->FollowFrame(OuterSizeKeeper::Refit::Always);
    }
}

} // namespace vellumo

#include "outer_size.moc"
