#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

namespace vellumo::skin {

// The subwindow when `window` is a child window of an MDI area, else null.
QMdiSubWindow* AsMdiChild(QWidget& window);

// The form a child window of an MDI area holds when it is one of our own forms, else null.
QWidget* MdiChildForm(QWidget& window);

// Whether any child window of the area is maximised.
bool HasMaximizedChild(const QMdiArea& area);

// Has the skin manager skin every child window of an MDI area once it is shown: the ones
// shown already and the ones added later. The skinned MDI frame owns it while skinned.
class MdiChildWatch : public QObject {
    Q_OBJECT

public:
    explicit MdiChildWatch(QMdiArea& area);
    ~MdiChildWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Skinned once the current event is handled: a subwindow changes its frame then.
    void SkinLater(QMdiSubWindow& child);

    QPointer<QWidget> viewport_;
};

// Keeps hidden the controls of a maximised MDI child (its icon and its minimise, restore and
// close buttons) that Qt puts into the corners of a main window's menu bar, while the bar is
// skinned: the skin draws the child's buttons into the bar itself. The controls Qt still
// holds in the corners show again when the hider goes.
class MdiCornerHider : public QObject {
    Q_OBJECT

public:
    explicit MdiCornerHider(QMenuBar& bar);
    ~MdiCornerHider() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hide(QWidget& control);

    QPointer<QMenuBar> bar_;
};

} // namespace vellumo::skin
