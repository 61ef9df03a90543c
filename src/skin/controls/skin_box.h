#pragma once

#include "skin/controls/skin_control.h"

#include <QPalette>

namespace vellumo::skin {

// Panels and frames: only their colour changes to the skin's ButtonFace while skinned; they
// paint themselves and their children get skins of their own.
class TSkinBox : public TSkinControl {
    Q_OBJECT

public:
    TSkinBox(QWidget& panel, SkinHost& host);

    void SkinChanged() override;

protected:
    bool WantsAfter(QEvent::Type) const override { return false; }
    void RestoreControl() override;

private:
    void Recolour();

    QPalette savedPalette_;
    bool savedResolved_ = false;
};

} // namespace vellumo::skin
