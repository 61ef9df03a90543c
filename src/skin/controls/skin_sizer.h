#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Size grips of dialogs: a face-coloured square framed by a ButtonShadow line, kept in the
// corner of the window's contents, inside the skin's frame.
class TSkinSizer : public TSkinControl {
    Q_OBJECT

public:
    TSkinSizer(QWidget& grip, SkinHost& host);

protected:
    bool BeforeMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

} // namespace vellumo::skin
