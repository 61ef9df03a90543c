#pragma once

#include "skin/control_selection.h"

#include <QObject>

class QWidget;

namespace vellumo::skin {

class TWinSkinForm;

// The skin object of one control of a skinned window. It sits in front of the control's
// event handling as an event filter and passes on every event it does not handle; removing
// it gives the control its own handling back. The kinds paint their controls from the skin;
// this base only routes.
class TSkinControl : public QObject {
    Q_OBJECT

public:
    // Attaches itself to `control` and lives as long as the control, unless released.
    TSkinControl(QWidget& control, SkinControlKind kind);
    ~TSkinControl() override;

    SkinControlKind Kind() const { return kind_; }
    QWidget* Control() const { return control_; }

    // A new skin was loaded.
    virtual void SkinChanged();
    // Gives the control back and frees this object.
    void Release();

    // The skin control attached to a widget, or null.
    static TSkinControl* Of(const QWidget& control);

private:
    QWidget* control_;
    SkinControlKind kind_;
};

// Creates the skin control of a kind for a control.
TSkinControl* CreateSkinControl(SkinControlKind kind, QWidget& control);

} // namespace vellumo::skin
