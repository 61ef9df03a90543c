#pragma once

#include "skin/controls/skin_control.h"
#include "skin/rules/control_frames.h"

namespace vellumo::skin {

// Up-down controls (the arrows of a spin box): two halves from UpDown.Vert (or UpDown.Horz)
// with their glyphs from the element's second image, each in its own state; without the
// element flat rectangles with a line arrow.
class TSkinUpDown : public TSkinControl {
    Q_OBJECT

public:
    TSkinUpDown(QWidget& spinBox, SkinHost& host);

    QRect HalfRect(UpDownHalf half) const;
    int FrameOf(UpDownHalf half) const;

protected:
    bool WantsAfter(QEvent::Type type) const override;
    void AfterMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;

private:
    void PaintHalf(QPainter& painter, UpDownHalf half);

    bool pressed_ = false;
};

} // namespace vellumo::skin
