#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Edit boxes: the control paints itself; a bordered edit then gets a one-pixel ButtonShadow
// border with a white line inside it.
class TSkinEdit : public TSkinControl {
    Q_OBJECT

public:
    TSkinEdit(QWidget& edit, SkinHost& host);

protected:
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

// Whether an edit shows a border (its client area is smaller than the control).
bool HasEditBorder(const QWidget& edit);

} // namespace vellumo::skin
