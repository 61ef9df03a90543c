/*
 * Attaches a skin object to a widget as its Qt child and event filter, so deleting the widget
 * frees it too. Of finds it again as a direct child; Release removes the filter, repaints and
 * deletes it.
 */
#include "skin/skin_control.h"

#include <QWidget>

namespace vellumo::skin {

TSkinControl::TSkinControl(QWidget& control, SkinControlKind kind)
    : QObject(&control), control_(&control), kind_(kind) {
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
    control_->update();
    // No member may be used after this line, and callers must drop their pointer to this object.
    delete this;
}

TSkinControl* TSkinControl::Of(const QWidget& control) {
    return control.findChild<TSkinControl*>(QString(), Qt::FindDirectChildrenOnly);
}

TSkinControl* CreateSkinControl(SkinControlKind kind, QWidget& control) {
    return new TSkinControl(control, kind);
}

} // namespace vellumo::skin
