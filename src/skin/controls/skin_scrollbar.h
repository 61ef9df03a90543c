#pragma once

#include "skin/controls/skin_control.h"
#include "skin/data/scroll_bar_painter.h"

#include <QPointer>
#include <QTimer>

class QAbstractScrollArea;
class QMouseEvent;
class QScrollBar;

namespace vellumo::skin {

// The scroll bars of a scrollable control (list boxes, memos). The control's own QScrollBar
// widgets stay in place and keep their values, but the skin paints them from the skin's
// scroll bar elements and handles every press on them by its own hit parts, since the painted
// arrows, track and thumb do not line up with the style's: arrows and the track step the bar
// (repeating while held), the thumb is dragged.
class TSkinScrollbar : public TSkinControl {
    Q_OBJECT

public:
    TSkinScrollbar(QAbstractScrollArea& area, SkinControlKind kind, SkinHost& host);
    // A standalone scroll bar control (TSkinScControl): the bar of a scrollable control
    // drawn over the whole control.
    TSkinScrollbar(QScrollBar& bar, SkinHost& host);
    ~TSkinScrollbar() override;

    // What a bar showed at its last paint.
    struct BarState {
        QPointer<QScrollBar> bar;
        ThumbGeometry thumb;
        int scrollPart = 0;
        bool dragging = false;
        int dragStartPos = 0;   // the mouse along the bar when the drag began
        int dragStartThumb = 0; // ThumbPos when the drag began
        ScrollHit repeating = ScrollHit::None;
        int lastMouse = 0;
    };
    const BarState* StateOf(const QScrollBar& bar) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;
    void RestoreControl() override;

private:
    void WatchBar(QScrollBar* bar);
    BarState* StateOfBar(QObject* bar);
    bool HandleBarEvent(BarState& state, QEvent& event);
    void PaintBar(BarState& state);
    void Press(BarState& state, QMouseEvent& mouse);
    void Move(BarState& state, QMouseEvent& mouse);
    void Release(BarState& state);
    void Step(BarState& state, ScrollHit hit);
    void RepeatTick();
    int Extent(const QScrollBar& bar) const;
    int AlongBar(const QScrollBar& bar, QPoint point) const;
    void UpdateThumb(BarState& state);

    QAbstractScrollArea* area_ = nullptr;
    BarState bars_[2]; // horizontal, vertical
    QTimer repeat_;
    BarState* repeatingBar_ = nullptr;
};

} // namespace vellumo::skin
