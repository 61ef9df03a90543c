#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Track bars: the control paints its channel and tics; the skin draws the thumb over its own
// (Trackbar.ThumbHorz or ThumbVert, frame 2, transparent), or a ButtonShadow rectangle
// without the element.
class TSkinTrackBar : public TSkinControl {
    Q_OBJECT

public:
    TSkinTrackBar(QWidget& slider, SkinHost& host);

    // Where the thumb is drawn, in the control's coordinates.
    QRect ThumbRect() const;

protected:
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

} // namespace vellumo::skin
