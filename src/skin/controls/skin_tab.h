#pragma once

#include "skin/controls/skin_control.h"

#include <QPointer>

class QTabBar;

namespace vellumo::skin {

// Tab sets (TSkinTab31, on a QTabBar): each tab from the Tabs element, frame 2 for the
// current tab and 1 for the others, its text in NormalColour (MouseOverColour for the
// current one), its icon beside it.
class TSkinTab31 : public TSkinControl {
    Q_OBJECT

public:
    TSkinTab31(QTabBar& bar, SkinControlKind kind, SkinHost& host);

protected:
    bool BeforeMessage(QEvent& event) override;
    void PaintSkin(QPainter& painter, const QRect& rect) override;

private:
    QTabBar* bar_;
};

// Tab controls (on a QTabWidget): the page border from the Tabs element's second image,
// nine-part with margins 4, 5, 4, 4, and the tabs of its bar as a tab set.
class TSkinTab : public TSkinControl {
    Q_OBJECT

public:
    TSkinTab(QWidget& tabs, SkinHost& host);

    TSkinTab31* Bar() const { return bar_; }

protected:
    void PaintSkin(QPainter& painter, const QRect& rect) override;
    void RestoreControl() override;

private:
    QPointer<TSkinTab31> bar_;
};

} // namespace vellumo::skin
