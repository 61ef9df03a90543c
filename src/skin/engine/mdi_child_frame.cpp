/*
 * Keeps MDI subwindows and menu bars in step with the skin. MdiChildWatch filters an area's
 * viewport for new children and each subwindow for its Show event. It hands each shown subwindow
 * to the skin manager through a queued call, so skinning runs after the show has finished.
 * MdiCornerHider hides the controls Qt puts in a menu bar's top corners for a maximised child,
 * hides them again whenever Qt shows them, and shows them again when it is destroyed.
 */
#include "skin/engine/mdi_child_frame.h"

#include "skin/engine/skin_manage.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <string_view>

namespace vellumo::skin {

namespace {

// Qt's controls of a maximised child in a menu bar's corner: QMdi::ControlLabel (the icon)
// and QMdi::ControllerWidget (the buttons).
bool IsQtMdiControl(const QObject& object) {
    // The match is on the prefix of the runtime class name, so any widget whose class starts with
    // "QMdi::" counts.
    return object.isWidgetType() &&
           std::string_view(object.metaObject()->className()).starts_with("QMdi::");
}

constexpr Qt::Corner kBarCorners[] = {Qt::TopLeftCorner, Qt::TopRightCorner};

} // namespace

QMdiSubWindow* AsMdiChild(QWidget& window) {
    auto* child = qobject_cast<QMdiSubWindow*>(&window);
    // A subwindow that is not in an area counts as no MDI child.
    return child != nullptr && child->mdiArea() != nullptr ? child : nullptr;
}

QWidget* MdiChildForm(QWidget& window) {
    QMdiSubWindow* child = AsMdiChild(window);
    QWidget* form = child != nullptr ? child->widget() : nullptr;
    // Only a contained form whose meta class name starts with "vellumo::" is taken as the
    // program's form.
    return form != nullptr &&
                   std::string_view(form->metaObject()->className()).starts_with("vellumo::")
               ? form
               : nullptr;
}

bool HasMaximizedChild(const QMdiArea& area) {
    const QList<QMdiSubWindow*> children = area.subWindowList();
    return std::any_of(children.begin(), children.end(),
                       [](const QMdiSubWindow* child) { return child->isMaximized(); });
}

// Children that already exist get the filter now, and the visible ones are skinned at once, since
// their Show event has already passed.
MdiChildWatch::MdiChildWatch(QMdiArea& area) : viewport_(area.viewport()) {
    viewport_->installEventFilter(this);
    for (QMdiSubWindow* child : area.subWindowList()) {
        child->installEventFilter(this);
        if (child->isVisible()) {
            SkinLater(*child);
        }
    }
}

MdiChildWatch::~MdiChildWatch() {
    if (!viewport_.isNull()) {
        viewport_->removeEventFilter(this);
    }
}

bool MdiChildWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        // A subwindow is still being made when it joins the viewport: it is watched now and
        // skinned when it is shown.
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // Every widget child is filtered, not just subwindows; the Show branch checks the
            // type.
            if (child->isWidgetType()) {
                child->installEventFilter(this);
            }
        }
        return false;
    }
    if (event->type() == QEvent::Show) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(watched)) {
            SkinLater(*child);
        }
    }
    return false;
}

void MdiChildWatch::SkinLater(QMdiSubWindow& child) {
    // The QPointer skips skinning if the subwindow is destroyed before the queued call runs; the
    // manager may also be absent then.
    QMetaObject::invokeMethod(
        this,
        [child = QPointer<QMdiSubWindow>(&child)] {
            TSkinManage* manager = TSkinManage::Instance();
            if (manager != nullptr && !child.isNull()) {
                manager->SkinMdiChild(*child);
            }
        },
        Qt::QueuedConnection);
}

// Controls already in a corner are hidden now, and later ones are caught by ChildAdded.
MdiCornerHider::MdiCornerHider(QMenuBar& bar) : bar_(&bar) {
    bar.installEventFilter(this);
    for (const Qt::Corner corner : kBarCorners) {
        if (QWidget* control = bar.cornerWidget(corner);
            control != nullptr && IsQtMdiControl(*control)) {
            Hide(*control);
        }
    }
}

MdiCornerHider::~MdiCornerHider() {
    // If the bar is already gone, there is nothing to show again.
    if (bar_.isNull()) {
        return;
    }
    bar_->removeEventFilter(this);
    for (const Qt::Corner corner : kBarCorners) {
        if (QWidget* control = bar_->cornerWidget(corner);
            control != nullptr && IsQtMdiControl(*control)) {
            control->removeEventFilter(this);
            control->show();
        }
    }
}

void MdiCornerHider::Hide(QWidget& control) {
    // The filter goes on before hiding, so that Qt's later ShowToParent is caught.
    control.installEventFilter(this);
    control.hide();
}

bool MdiCornerHider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_) {
        // Qt moves its controls into the bar when a child with a caption is maximised.
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (IsQtMdiControl(*child)) {
                Hide(*static_cast<QWidget*>(child));
            }
        }
        return false;
    }
    // Returning true keeps the show event from going on once the control has been hidden again.
    if (event->type() == QEvent::ShowToParent && IsQtMdiControl(*watched)) {
        // Qt shows its controls once they are in a corner; they are hidden again at once.
        static_cast<QWidget*>(watched)->hide();
        return true;
    }
    return false;
}

} // namespace vellumo::skin
