#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Status bars: the face colour with each shown item set in a nine-part edge from
// StatusBarEdges (frame 1); the items paint their texts themselves.
class TSkinStatusBar : public TSkinControl {
    Q_OBJECT

public:
    TSkinStatusBar(QWidget& bar, SkinHost& host);

protected:
    bool BeforeMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

} // namespace vellumo::skin
