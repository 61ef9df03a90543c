#pragma once

#include "skin/rules/nc_object.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMdiSubWindow;
class QMenuBar;
class QMouseEvent;
class QPainter;

namespace vellumo::skin {

class MdiCornerHider;
class TSkinData;

// One top-level item of a skinned menu bar.
struct TMenuBtn : TNCObject {
    QString caption; // "&" marks the accelerator
    bool enabled = true;
    int index = 0;
    QPointer<QAction> action;
    QPointer<QMenu> subMenu; // null for an item without submenu
};

// The skinned menu bar of a form: the bar's band is painted from the MenuBar element (or the
// Menubar colour) with the top-level items as buttons laid out by the skin; pressing a
// button drops its submenu down as a popup under it. Alt with an item's accelerator opens
// it; while a drop-down is open the left and right keys and the mouse move to the other
// buttons, wrapping around. A maximised MDI child's buttons sit at the bar's right end. The bar's
// own painting and mouse handling are replaced; taking the object away gives them back.
class TWinSkinMenu : public QObject {
    Q_OBJECT

public:
    TWinSkinMenu(QMenuBar& bar, TSkinData& skinData);
    ~TWinSkinMenu() override;

    // Makes one button per top-level item of the bar.
    void BuildFromMainMenu();
    // Paints the bar's band: background, then the buttons.
    void PaintBar(QPainter& painter, bool active);
    // The first button with a caption under a point of the bar, or null.
    TMenuBtn* ButtonAt(QPoint barPoint);
    // Runs the item of a button: its submenu drops down under it, an item without submenu is
    // triggered.
    void OpenButtonMenu(TMenuBtn& button);
    // Opens a button as if it was pressed (keyboard and moves between buttons).
    void ClickButton(int index);

    const std::vector<TMenuBtn>& MenuButtons() const { return menuButtons_; }
    int ButtonCount() const { return static_cast<int>(menuButtons_.size()); }
    const QImage& BarBackground() const { return barBackground_; }
    bool MenuTracking() const { return !openMenu_.isNull(); }
    // The MDI child's buttons (minimise, restore, close) shown at the bar's right end while
    // the active child of the form's MDI area is maximised; empty otherwise.
    struct MdiButton {
        QRect rect;
        int action = 0;
    };
    const std::vector<MdiButton>& MdiButtons() const { return mdiButtons_; }
    // The index of the button whose drop-down is open, or -1.
    int OpenButton() const { return MenuTracking() ? current_ : -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleBarEvent(QEvent& event);
    bool HandlePopupEvent(QEvent& event);
    void LayOutButtons();
    void SetHot(TMenuBtn* button);
    void MoveTo(int index);
    void PopupHidden();
    QMdiSubWindow* MaximizedMdiChild() const;
    void PaintMdiButtons(QPainter& painter);
    bool PressMdiButton(QPoint barPoint);

    QPointer<QMenuBar> bar_;
    QPointer<QWidget> window_;
    QPointer<TSkinData> skinData_;
    std::vector<TMenuBtn> menuButtons_;
    QImage barBackground_;
    QPointer<QMenu> openMenu_;
    int current_ = -1;
    int pendingMove_ = -1;
    std::vector<MdiButton> mdiButtons_;
    // Qt's own controls of a maximised child stay out of the bar: the skin's buttons are there.
    std::unique_ptr<MdiCornerHider> cornerHider_;
};

} // namespace vellumo::skin
