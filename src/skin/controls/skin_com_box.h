#pragma once

#include "skin/controls/skin_control.h"

class QComboBox;

namespace vellumo::skin {

// Combo boxes: the edit part keeps its own painting; the skin paints the box's edge from
// SunkEdge and its button from ComboButton (or, in the flat style, flat lines and the button
// frame stretched into a slim right part).
class TSkinComBox : public TSkinControl {
    Q_OBJECT

public:
    TSkinComBox(QComboBox& combo, SkinHost& host);

    int FrameNow() const;

protected:
    bool WantsAfter(QEvent::Type type) const override;
    void AfterMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;

private:
    void PaintFlat(QPainter& painter, const QRect& rect, int frame);
    void PaintSunk(QPainter& painter, const QRect& rect, int frame);

    QComboBox* combo_;
    bool hot_ = false;
    bool pressed_ = false;
};

} // namespace vellumo::skin
