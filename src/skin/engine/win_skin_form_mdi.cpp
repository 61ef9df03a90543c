// The MDI parts of a form skin. An MDI frame has the skin manager skin its child windows and
// tells it whether the active child is maximised. An MDI child (a subwindow of the frame's
// MDI area, with no platform window of its own) shows the skin's frame while it is normal and
// no child is maximised; otherwise its caption is put back and Qt draws the subwindow, as the
// window system draws a maximised or minimised MDI child. It shows as active while it is its
// area's active child.

#include "skin/engine/win_skin_form.h"

#include "skin/engine/mdi_child_frame.h"
#include "skin/engine/skin_manage.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vellumo::skin {

namespace {

bool ManagerMdiMaximized() {
    const TSkinManage* manager = TSkinManage::Instance();
    return manager != nullptr && manager->MdiMaximized();
}

} // namespace

void TWinSkinForm::FindMdiRole() {
    QWidget& w = *window_;
    mdiChild_ = AsMdiChild(w);
    mdiClient_ = w.findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!mdiChild_.isNull()) {
        frame_.mdiRole = MdiRole::Child;
    } else {
        frame_.mdiRole = mdiClient_.isNull() ? MdiRole::None : MdiRole::Frame;
    }
}

void TWinSkinForm::AttachMdi() {
    if (frame_.mdiRole == MdiRole::Frame) {
        connect(mdiClient_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
            if (TSkinManage* manager = TSkinManage::Instance()) {
                manager->SetMdiMaximized(MdiChildMaximized());
            }
            window_->update();
        });
        if (FrameSkinning()) {
            mdiChildWatch_ = std::make_unique<MdiChildWatch>(*mdiClient_);
        }
    } else if (frame_.mdiRole == MdiRole::Child) {
        connect(mdiChild_->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) {
            // The area activates another child while this one is going.
            if (frame_.state != AttachState::Destroyed && !mdiChild_.isNull()) {
                ActivationChanged(ShownActive());
            }
        });
    }
}

bool TWinSkinForm::CaptionGoes() const {
    if (frame_.mdiRole == MdiRole::Child) {
        return frame_.windowState == WindowState::Normal && !ManagerMdiMaximized();
    }
    return frame_.windowState != WindowState::Minimized;
}

bool TWinSkinForm::OwnsFrame() const {
    return frame_.mdiRole != MdiRole::Child ||
           (frame_.captionRemoved && frame_.windowState == WindowState::Normal);
}

bool TWinSkinForm::ShownActive() const {
    if (frame_.mdiRole == MdiRole::Child) {
        const QMdiArea* area = mdiChild_.isNull() ? nullptr : mdiChild_->mdiArea();
        return area != nullptr && mdiChild_->isActiveWindow() &&
               area->activeSubWindow() == mdiChild_;
    }
    return window_->isActiveWindow();
}

void TWinSkinForm::ActivateWindow() {
    if (frame_.mdiRole == MdiRole::Child) {
        if (QMdiArea* area = mdiChild_.isNull() ? nullptr : mdiChild_->mdiArea()) {
            area->setActiveSubWindow(mdiChild_);
        }
    } else {
        window_->activateWindow();
    }
}

void TWinSkinForm::MdiChildStateChanged() {
    if (frame_.mdiRole != MdiRole::Child) {
        return;
    }
    // The area and the subwindow finish the change first: the subwindow gets its new
    // geometry and its area its new scroll range, and a maximised subwindow that is still
    // frameless gets no controls in a main window's menu bar.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QMdiArea* area = mdiChild_.isNull() ? nullptr : mdiChild_->mdiArea();
            if (TSkinManage* manager = TSkinManage::Instance(); manager && area) {
                manager->SetMdiMaximized(HasMaximizedChild(*area));
            }
            FollowMdiChildState();
        },
        Qt::QueuedConnection);
}

void TWinSkinForm::MdiMaximizedChanged() {
    QMetaObject::invokeMethod(this, &TWinSkinForm::FollowMdiChildState, Qt::QueuedConnection);
}

void TWinSkinForm::FollowMdiChildState() {
    if (!attached_ || window_.isNull() || !FrameSkinning()) {
        return;
    }
    ReadWindowState();
    if (CaptionGoes() == frame_.captionRemoved) {
        return;
    }
    if (CaptionGoes()) {
        attachment_.RemoveCaption();
        if (frame_.state == AttachState::Active) {
            attachment_.AddFrameMargins();
            UpdateRegion();
        }
    } else {
        attachment_.RemoveFrameMargins();
        painter_.Release(*window_);
        attachment_.RestoreCaption();
    }
    window_->update();
}

} // namespace vellumo::skin
