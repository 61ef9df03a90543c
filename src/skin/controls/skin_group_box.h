#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Group boxes: the face colour, a ButtonShadow frame under the caption's middle and the
// caption on the face colour; the children paint themselves.
class TSkinGroupBox : public TSkinControl {
    Q_OBJECT

public:
    TSkinGroupBox(QWidget& box, SkinHost& host);

protected:
    bool BeforeMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

} // namespace vellumo::skin
