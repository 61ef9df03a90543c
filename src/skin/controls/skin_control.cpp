/*
 * Base of every control skin: it parents itself to the control, filters the control's events, and
 * lets subclasses hold an event back before the control sees it or react after the control. For
 * the types WantsAfter names, the filter runs the control's own event() first and AfterMessage
 * next, so the skin paints on top of the control's drawing within the same paint event. Release
 * undoes the attachment and deletes the object.
 */
#include "skin/controls/skin_control.h"

#include "skin/controls/skin_host.h"
#include "skin/data/integer_scale_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace vellumo::skin {

TSkinControl::TSkinControl(QWidget& control, SkinControlKind kind, SkinHost& host)
    : QObject(&control), control_(&control), kind_(kind), host_(&host) {
    setObjectName(QString::fromLatin1(SkinControlClassName(kind).data(),
                                      static_cast<int>(SkinControlClassName(kind).size())));
    control.installEventFilter(this);
}

TSkinControl::~TSkinControl() = default;

void TSkinControl::SkinChanged() {
    control_->update();
}

void TSkinControl::Release() {
    control_->removeEventFilter(this);
    RestoreControl();
    control_->update();
    // The object no longer exists after this line, so callers must drop their pointer to it.
    delete this;
}

TSkinControl* TSkinControl::Of(const QWidget& control) {
    // Returns the first direct child of the skin type, or null if the control was never skinned.
    return control.findChild<TSkinControl*>(QString(), Qt::FindDirectChildrenOnly);
}

bool TSkinControl::eventFilter(QObject* watched, QEvent* event) {
    // Subclasses also filter scroll bars and viewports; those events are not the control's, so
    // they pass on untouched.
    if (watched != control_) {
        return false;
    }
    if (!BeforeMessage(*event)) {
        return true;
    }
    if (!WantsAfter(event->type())) {
        return false;
    }
    // The control handles the event itself first; the skin follows.
    static_cast<QObject*>(control_)->event(event);
    AfterMessage(*event);
    return true;
}

bool TSkinControl::BeforeMessage(QEvent&) {
    return true;
}

bool TSkinControl::WantsAfter(QEvent::Type type) const {
    switch (type) {
    case QEvent::Paint:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        return true;
    default:
        return false;
    }
}

void TSkinControl::AfterMessage(QEvent& event) {
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        Redraw();
        break;
    case QEvent::Paint:
        PaintWindow();
        break;
    default:
        break;
    }
}

void TSkinControl::PaintSkin(QPainter&, const QRect&) {}

void TSkinControl::PaintWindow() {
    if (Skin() == nullptr) {
        return;
    }
    QPainter painter(control_);
    DrawBitmapsUnsmoothed(painter);
    PaintSkin(painter, control_->rect());
}

void TSkinControl::Redraw() {
    control_->update();
}

bool TSkinControl::TrackPress(QEvent& event, bool& pressed) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only the left button presses the control; a press with any other button clears the
        // pressed state.
        pressed = static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        pressed = false;
        break;
    default:
        return false;
    }
    Redraw();
    return true;
}

const SkinData* TSkinControl::Skin() const {
    return host_->CurrentSkin();
}

} // namespace vellumo::skin
