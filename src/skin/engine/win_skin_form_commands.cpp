// The window commands of a skinned window: its system menu, minimise, maximise, restore and
// close, the commands for the active MDI child and the caption buttons' actions.

#include "skin/engine/win_skin_form.h"

#include "skin/data/menu_glyphs.h"
#include "skin/engine/skin_events.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_pop_menu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

namespace vellumo::skin {

// Builds the system menu from SystemMenuItems, which gets the minimise and maximise boxes and the
// current state. Each action and separator keeps its item's tag, so ShowSystemMenu can later find
// it again. The skin's SystemSubmenu is added before each separator, and only for a window whose
// origin is OwnForm.
void TWinSkinForm::BuildSystemMenu() {
    systemMenu_ = std::make_unique<QMenu>();
    systemMenu_->setObjectName("SystemMenu");
    systemMenu_->setProperty("tag", kSystemMenuTag);
    const std::vector<QImage>& glyphs = skinData_->Data().MenuGlyphs;
    for (const SystemMenuItem& item :
         SystemMenuItems({frame_.hasMinimizeBox, frame_.hasMaximizeBox, frame_.windowState})) {
        if (!item.command) {
            if (QMenu* submenu = skinData_->SystemSubmenu;
                submenu != nullptr && origin_ == WindowOrigin::OwnForm) {
                systemMenu_->addMenu(submenu);
            }
            // The separator carries the item's tag as well, so the tag lookup in ShowSystemMenu
            // covers every entry.
            systemMenu_->addSeparator()->setProperty("tag", item.tag);
            continue;
        }
        QString text = QString::fromUtf8(item.caption.data(), item.caption.size());
        if (!item.shortcut.empty()) {
            // The tab puts the shortcut text in QMenu's shortcut column, to the right of the
            // caption.
            text += '\t' + QString::fromUtf8(item.shortcut.data(), item.shortcut.size());
        }
        QAction* action = systemMenu_->addAction(text);
        action->setProperty("tag", item.tag);
        // MenuGlyphOf gives null when the skin has no glyph for this command, and then the action
        // has no icon.
        if (const QImage* glyph = MenuGlyphOf(glyphs, *item.command)) {
            action->setIcon(QIcon(QPixmap::fromImage(*glyph)));
        }
        switch (*item.command) {
        case SystemCommand::Restore:
            connect(action, &QAction::triggered, this, &TWinSkinForm::RestoreWindow);
            break;
        case SystemCommand::Maximize:
            connect(action, &QAction::triggered, this, &TWinSkinForm::ToggleMaximize);
            break;
        case SystemCommand::Minimize:
            connect(action, &QAction::triggered, this, &TWinSkinForm::ToggleMinimize);
            break;
        case SystemCommand::Close:
            connect(action, &QAction::triggered, this, &TWinSkinForm::CloseWindow);
            break;
        }
    }
}

namespace {

// Milliseconds since the epoch, cut to 32 bits so they match lastSysMenuTick_ and the double-click
// time they are compared with.
uint32_t NowTick() {
    return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

// Whether a request opens the menu, closes the window or is ignored depends on three things: the
// time since the last opening (lastSysMenuTick_), the double-click time and whether a caption
// button is hot. DecideSystemMenuRequest makes the decision.
SystemMenuRequest TWinSkinForm::SystemMenuRequestAt(uint32_t now, bool buttonHot) const {
    return DecideSystemMenuRequest(now, lastSysMenuTick_, static_cast<uint32_t>(doubleClickTime_),
                                   buttonHot);
}

void TWinSkinForm::ShowSystemMenu(QPoint globalPoint) {
    // The enabled states are set again on each showing, because the window state and boxes can
    // have changed since BuildSystemMenu. Every action whose tag equals the item's tag follows
    // that item.
    for (const SystemMenuItem& item :
         SystemMenuItems({frame_.hasMinimizeBox, frame_.hasMaximizeBox, frame_.windowState})) {
        for (QAction* action : systemMenu_->actions()) {
            const QVariant tag = action->property("tag");
            if (tag.isValid() && tag.toInt() == item.tag) {
                action->setEnabled(item.enabled);
            }
        }
    }
    const uint32_t now = NowTick();
    switch (SystemMenuRequestAt(now, buttons_.Hot() != nullptr)) {
    case SystemMenuRequest::Open: {
        // The tick is recorded only when the menu opens, so a later request is measured from this
        // opening.
        lastSysMenuTick_ = now;
        // Without xcSystemMenu, and for an MDI child, the window's own system menu shows, in
        // the platform's look.
        const bool skinned =
            skinData_->SkinControls.Has(xcSystemMenu) && frame_.mdiRole != MdiRole::Child;
        // KeepPlain gets the opposite of skinned, so the menu is left in the platform's look
        // exactly when the skin does not draw it.
        TWinSkinPopMenu::KeepPlain(*systemMenu_, !skinned);
        TSkinManage* manager = TSkinManage::Instance();
        if (manager != nullptr && skinned) {
            manager->SetMenuFlag(true);
        }
        // While the menu is open it takes the mouse: the second press on its button comes
        // to the menu.
        systemMenu_->installEventFilter(this);
        systemMenu_->popup(globalPoint);
        break;
    }
    case SystemMenuRequest::CloseWindow:
        // The menu is hidden first so it does not stay open over a window that is closing.
        systemMenu_->hide();
        CloseWindow();
        break;
    case SystemMenuRequest::Ignore:
        break;
    }
}

// Returns true only when the press closes the window. A false return lets the press go on as
// usual.
bool TWinSkinForm::HandleSystemMenuPress(const QMouseEvent& event) {
    const QPoint global = event.globalPosition().toPoint();
    // The caption buttons are kept in frame coordinates, so the global press point is converted
    // first.
    const TWinSysButton* button = buttons_.At(ToFrameCoordinates(global));
    if (event.button() != Qt::LeftButton || button == nullptr ||
        CaptionCommandFor(button->SkinButton.Action) != CaptionCommand::SystemMenu) {
        return false;
    }
    // The press is on the button: it counts as hot.
    if (SystemMenuRequestAt(NowTick(), true) != SystemMenuRequest::CloseWindow) {
        return false; // a later press only closes the menu, as a press outside it does
    }
    systemMenu_->hide();
    CloseWindow();
    return true;
}

void TWinSkinForm::CloseWindow() {
    // The hover watch is stopped before the close is queued. The close runs after the current
    // handler, for example a menu action's trigger, has returned.
    buttons_.StopHoverWatch();
    QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}

void TWinSkinForm::ApplyStateChange(const StateChange& change) {
    // The new state is recorded at once, so painting and a further toggle see it before the queued
    // show call runs. The QPointer skips that call if the window is gone by then.
    frame_.windowState = change.state;
    QPointer<QWidget> window = window_;
    QMetaObject::invokeMethod(
        this,
        [window, command = change.command] {
            if (window.isNull()) {
                return;
            }
            switch (command) {
            case StateCommand::Restore:
                window->showNormal();
                break;
            case StateCommand::Maximize:
                window->showMaximized();
                break;
            case StateCommand::Minimize:
                window->showMinimized();
                break;
            }
        },
        Qt::QueuedConnection);
}

void TWinSkinForm::ToggleMaximize() {
    // skin::ToggleMaximize works out the change from the current state.
    const StateChange change = skin::ToggleMaximize(frame_.windowState);
    ApplyStateChange(change);
    if (change.command == StateCommand::Maximize) {
        // The button goes with the layout of the maximised caption: it is drawn normal when
        // it shows again, not in the hot state of the click.
        buttons_.Tracker().LeaveHot();
    }
}

void TWinSkinForm::ToggleMinimize() {
    ApplyStateChange(skin::ToggleMinimize(frame_.windowState));
}

void TWinSkinForm::RestoreWindow() {
    ApplyStateChange(skin::RestoreWindow());
}

bool TWinSkinForm::MdiChildMaximized() const {
    // Gives false when there is no MDI area or no active child.
    if (mdiClient_.isNull()) {
        return false;
    }
    QMdiSubWindow* child = mdiClient_->activeSubWindow();
    return child != nullptr && child->isMaximized();
}

void TWinSkinForm::SendToActiveMdiChild(MdiChildCommand command) {
    if (mdiClient_.isNull() || mdiClient_->activeSubWindow() == nullptr) {
        return;
    }
    SendToMdiChild(*mdiClient_->activeSubWindow(), command);
    TSkinManage* manager = TSkinManage::Instance();
    // After a command such as restore, the manager's maximised flag is cleared once the active
    // child is no longer maximised.
    if (manager != nullptr && manager->MdiMaximized() && !MdiChildMaximized()) {
        manager->SetMdiMaximized(false);
    }
}

// Acts on the hot button, not on the given point. The point is used only to place the system menu.
void TWinSkinForm::DoCaptionAction(QPoint globalPoint) {
    const TWinSysButton* hot = buttons_.Hot();
    if (hot == nullptr) {
        return;
    }
    const int action = hot->SkinButton.Action;
    const CaptionCommand command = CaptionCommandFor(action);
    // Commands for the active MDI child take precedence and end the action here.
    if (const std::optional<MdiChildCommand> mdiCommand = MdiChildCommandOf(command)) {
        SendToActiveMdiChild(*mdiCommand);
        return;
    }
    switch (command) {
    case CaptionCommand::Close:
        CloseWindow();
        break;
    case CaptionCommand::ToggleMaximize:
        ToggleMaximize();
        break;
    case CaptionCommand::ToggleMinimize:
        ToggleMinimize();
        break;
    case CaptionCommand::SystemMenu:
        ShowSystemMenu(globalPoint + QPoint(1, 1));
        break;
    case CaptionCommand::PostToWindow:
        // The window gets the button's action number in a CaptionActionEvent. postEvent takes
        // ownership of the event.
        QCoreApplication::postEvent(window_, new CaptionActionEvent(action));
        break;
    default:
        break;
    }
}

} // namespace vellumo::skin
