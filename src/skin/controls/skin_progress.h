#pragma once

#include "skin/controls/skin_control.h"

namespace vellumo::skin {

// Progress bars: the Progress element nine-part over the bar, its chunk image repeated from
// the start up to the position. Without the element the bar keeps its own look.
class TSkinProgress : public TSkinControl {
    Q_OBJECT

public:
    TSkinProgress(QWidget& bar, SkinHost& host);

    // The part of the bar's inside the chunks cover, for a bar `width` pixels inside.
    static int FilledWidth(int width, int minimum, int maximum, int value);

protected:
    bool BeforeMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
};

} // namespace vellumo::skin
