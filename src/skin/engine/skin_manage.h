#pragma once

#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_pop_menu.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class QMdiSubWindow;

namespace vellumo::skin {

class TWinSkinForm;

// What the manager's timer runs for the pending skin data.
enum class SkinAction {
    None,    // nothing has been requested
    SkinOn,  // skin the forms the skin data serves
    SkinOff, // take the form skins off again
    NewSkin, // the form skins of the skin data take its new skin on
};

// The one skin manager of the process. Its event filter on the application sees every
// top-level window that is activated and skins it. Switching skinning on and off and taking
// a new skin on run from a 250 ms timer once the first window was activated.
class TSkinManage : public QObject {
    Q_OBJECT

public:
    // The process-wide manager, or null before the first skin data was loaded.
    static TSkinManage* Instance();
    // The manager, created on first use; it lives until the application object goes.
    static TSkinManage& Create();
    ~TSkinManage() override;

    void Register(TSkinData& skinData);
    void Unregister(TSkinData& skinData);

    // Starts watching window activation on the GUI thread.
    void InstallHook();
    // Schedules `action` for `skinData`. Before the first activation the timer is not used:
    // SkinOn and SkinOff switch skinning on and off at once, and NewSkin does nothing.
    void RequestAction(SkinAction action, int interval, TSkinData& skinData);
    void SetPendingSkinData(TSkinData* skinData) { pendingSkinData_ = skinData; }
    // The timer's work.
    void RunAction();
    // A skin data for a single form or for dialogs was loaded: skinning goes on for it.
    void StartForOwnForm(TSkinData& skinData);
    // Every form skin of the skin data drops its caption buttons; NewSkin follows.
    void PrepareSkinChange(TSkinData& skinData);

    bool SkinWindow(QWidget* window);
    bool SkinForm(QWidget* form);
    // A child window of an MDI area is skinned only through here, when the skinned MDI frame
    // it belongs to shows it.
    bool SkinMdiChild(QMdiSubWindow& child);
    TSkinData* ChooseSkinData(QWidget* window) const;
    bool AllowWindow(std::string_view className) const;

    // Menu windows: a skin for each popup menu while it is shown, when the skin data that
    // serves it skins xcMainMenu. The menu flag, set while a form skin opens a menu of its
    // own, marks the menu skins made meanwhile.
    bool SkinPopupMenu(QMenu& menu);
    bool UnskinPopupMenu(QMenu& menu);
    void MarkPopupMenus();
    void SetMenuFlag(bool flag) { menuFlag_ = flag; }
    bool MenuFlag() const { return menuFlag_; }
    const std::vector<std::unique_ptr<TWinSkinPopMenu>>& MenuSkins() const { return menuSkins_; }

    // Whether the active MDI child is maximised. MDI child windows take their caption off
    // only while it is not set, so switching it has every MDI child form skin follow.
    void SetMdiMaximized(bool flag);
    bool MdiMaximized() const { return mdiMaximized_; }
    int CountMdiChildren() const;

    bool SkinningOn() const { return skinningOn_; }
    int Started() const { return started_; }
    bool TimerActive() const { return timer_.isActive(); }
    // The form skin of a window, or null.
    TWinSkinForm* FormSkinOf(const QWidget* window) const;
    const std::vector<std::unique_ptr<TWinSkinForm>>& FormSkins() const { return formSkins_; }
    const std::vector<TSkinData*>& SkinDataList() const { return skinDataList_; }
    // Our own top-level forms in the order they were first seen.
    std::vector<QWidget*> Forms() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TSkinManage(QObject* parent);

    void Purge();
    void Detach(TWinSkinForm& formSkin);
    void SkinAllForms(TSkinData* onlyOwner);
    void NoteForm(QWidget* widget);

    QTimer timer_;
    bool hookInstalled_ = false;
    std::vector<std::unique_ptr<TWinSkinForm>> formSkins_;
    std::vector<std::unique_ptr<TWinSkinPopMenu>> menuSkins_;
    bool menuFlag_ = false;
    std::vector<TSkinData*> skinDataList_;
    std::vector<QPointer<QWidget>> forms_;
    bool skinningOn_ = false;
    bool bulk_ = false;
    bool mdiMaximized_ = false;
    int started_ = 0;
    SkinAction pendingAction_ = SkinAction::None;
    QPointer<TSkinData> pendingSkinData_;
};

// Whether a top-level widget is one of our own forms (the program's windows and the test
// forms, all classes of the vellumo namespace) rather than a foreign window such as a
// message box or a file dialog.
bool IsOwnForm(const QWidget& widget);

} // namespace vellumo::skin
