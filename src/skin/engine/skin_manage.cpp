/*
 * Holds the process's single skin manager. It decides which windows and popup menus get a skin and
 * owns the skin objects attached to them. Once InstallHook has run, an application-wide event
 * filter notes our own forms on Polish and tries to skin a window on WindowActivate. It also adds
 * a popup-menu skin when a menu is shown and drops it when the menu is hidden. Requested actions
 * (skin on, skin off, new skin) are stored by RequestAction and carried out by RunAction on the
 * timer, but only once the manager has started. SkinWindow is the check every window goes through
 * before a TWinSkinForm is attached.
 */
#include "skin/engine/skin_manage.h"

#include "skin/engine/mdi_child_frame.h"
#include "skin/engine/skin_events.h"
#include "skin/engine/win_skin_form.h"
#include "skin/rules/skin_data_choice.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace vellumo::skin {

namespace {

// The one manager of the process; TSkinManage::Instance() hands it out.
TSkinManage* processManager = nullptr;

// A form whose "tag" property equals this value is never skinned. For an MDI subwindow, the tag of
// the form it holds is read instead.
constexpr int kDisabledFormTag = 99;

// Windows that are never skinned as forms: menus and other popups, tool tips, splash screens.
bool IsPopupWindow(const QWidget& window) {
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return true;
    default:
        return false;
    }
}

int TagOf(const QWidget& widget) {
    // A missing or non-numeric property reads as 0.
    return widget.property("tag").toInt();
}

} // namespace

// Our own forms are recognised by a meta-object class name that starts with the namespace prefix.
// Only windows count, so child widgets never do.
bool IsOwnForm(const QWidget& widget) {
    return widget.isWindow() &&
           std::string_view(widget.metaObject()->className()).starts_with("vellumo::");
}

TSkinManage* TSkinManage::Instance() {
    return processManager;
}

TSkinManage& TSkinManage::Create() {
    if (processManager == nullptr) {
        // Created on the first call and parented to the application object; every later call
        // returns the same manager.
        processManager = new TSkinManage(QCoreApplication::instance());
    }
    return *processManager;
}

TSkinManage::TSkinManage(QObject* parent) : QObject(parent) {
    timer_.setInterval(250);
    // The timer calls RunAction; RequestAction resets the interval each time.
    connect(&timer_, &QTimer::timeout, this, &TSkinManage::RunAction);
    // Forms created before the manager are noted now; later ones when they are polished.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        NoteForm(widget);
    }
}

TSkinManage::~TSkinManage() {
    timer_.stop();
    // The filter is removed only if it was installed and the application object still exists.
    if (hookInstalled_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // Every attached window is released before the skins are destroyed. The global is then
    // cleared, so Instance() returns null afterwards.
    for (auto& formSkin : formSkins_) {
        formSkin->ReleaseWindow();
    }
    formSkins_.clear();
    menuSkins_.clear();
    processManager = nullptr;
}

void TSkinManage::Register(TSkinData& skinData) {
    // Registering the same skin data twice keeps one entry.
    if (std::find(skinDataList_.begin(), skinDataList_.end(), &skinData) == skinDataList_.end()) {
        skinDataList_.push_back(&skinData);
    }
}

void TSkinManage::Unregister(TSkinData& skinData) {
    std::erase(skinDataList_, &skinData);
    // Form skins of this skin data let their windows go; the windows may be going as well.
    for (auto& formSkin : formSkins_) {
        if (formSkin->SkinData() == &skinData) {
            formSkin->ReleaseWindow();
        }
    }
    Purge();
    if (pendingSkinData_ == &skinData) {
        pendingSkinData_ = nullptr;
    }
}

void TSkinManage::InstallHook() {
    // Safe to call more than once: the filter is installed a single time.
    if (!hookInstalled_) {
        QCoreApplication::instance()->installEventFilter(this);
        hookInstalled_ = true;
    }
}

void TSkinManage::NoteForm(QWidget* widget) {
    if (widget == nullptr || !IsOwnForm(*widget)) {
        return;
    }
    // Duplicates are skipped. forms_ holds QPointers, so forms that have been destroyed drop out
    // in Forms().
    if (std::find(forms_.begin(), forms_.end(), widget) == forms_.end()) {
        forms_.emplace_back(widget);
    }
}

// Returns only the live forms, in the order they were noted.
std::vector<QWidget*> TSkinManage::Forms() const {
    std::vector<QWidget*> forms;
    for (const QPointer<QWidget>& form : forms_) {
        if (!form.isNull()) {
            forms.push_back(form.data());
        }
    }
    return forms;
}

bool TSkinManage::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        // The filter never takes an event away from its target: every path returns false.
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Polish:
        if (widget->isWindow()) {
            NoteForm(widget);
        }
        break;
    case QEvent::Show:
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            SkinPopupMenu(*menu);
        }
        break;
    case QEvent::Hide:
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            UnskinPopupMenu(*menu);
        }
        break;
    case QEvent::WindowActivate:
        if (widget->isWindow()) {
            // The first activation marks the manager as started, so later requests run through the
            // timer.
            if (started_ == 0) {
                started_ = 1;
            }
            SkinWindow(widget);
        }
        break;
    default:
        break;
    }
    return false;
}

void TSkinManage::RequestAction(SkinAction action, int interval, TSkinData& skinData) {
    pendingAction_ = action;
    pendingSkinData_ = &skinData;
    timer_.setInterval(interval);
    // Before the manager has started, the request is stored and the timer is left stopped. Only
    // SkinOn and SkinOff take effect at once, by setting the flag that SkinWindow checks.
    if (started_ != 0) {
        timer_.start();
        return;
    }
    if (action == SkinAction::SkinOn) {
        skinningOn_ = true;
    } else if (action == SkinAction::SkinOff) {
        skinningOn_ = false;
    }
}

void TSkinManage::StartForOwnForm(TSkinData& skinData) {
    // Turns skinning on, counts one more start and skins the owner form of this skin data directly
    // when that form is a window.
    skinningOn_ = true;
    ++started_;
    if (QWidget* owner = skinData.OwnerForm(); owner != nullptr && owner->isWindow()) {
        SkinWindow(owner);
    }
}

void TSkinManage::PrepareSkinChange(TSkinData& skinData) {
    pendingSkinData_ = &skinData;
    // System buttons are freed on every form skin, not only on those of this skin data, before the
    // change is requested.
    for (auto& formSkin : formSkins_) {
        formSkin->FreeSysButtons();
    }
    RequestAction(SkinAction::NewSkin, 250, skinData);
}

void TSkinManage::Purge() {
    std::erase_if(formSkins_, [](const std::unique_ptr<TWinSkinForm>& formSkin) {
        return formSkin->State() == TWinSkinForm::AttachState::Destroyed;
    });
}

void TSkinManage::Detach(TWinSkinForm& formSkin) {
    formSkin.Unskin();
    if (QWidget* window = formSkin.Handle()) {
        window->repaint();
    }
    std::erase_if(formSkins_,
                  [&](const std::unique_ptr<TWinSkinForm>& f) { return f.get() == &formSkin; });
}

// Walks the noted forms newest first. With onlyOwner set, it skins only the first form owned by
// that skin data and stops. bulk_ stays set throughout, so SkinWindow accepts MDI subwindows.
void TSkinManage::SkinAllForms(TSkinData* onlyOwner) {
    skinningOn_ = true;
    bulk_ = true;
    Purge();
    const std::vector<QWidget*> forms = Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (onlyOwner == nullptr || onlyOwner->OwnerForm() == *it) {
            SkinForm(*it);
            if (onlyOwner != nullptr) {
                break;
            }
        }
    }
    bulk_ = false;
}

void TSkinManage::RunAction() {
    // A request runs once: the timer stops at the first tick that finds a skin data pending.
    TSkinData* skinData = pendingSkinData_.data();
    if (skinData == nullptr) {
        return;
    }
    timer_.stop();
    // With sfOnlyThisForm, each action is limited to this skin data and stops at its first match.
    const bool onlyThisForm = skinData->SkinFormtype == sfOnlyThisForm;
    switch (pendingAction_) {
    case SkinAction::SkinOn:
        SkinAllForms(onlyThisForm ? skinData : nullptr);
        break;
    case SkinAction::SkinOff:
        skinningOn_ = false;
        Purge();
        // Goes backwards by index because Detach erases the current entry, and going down leaves
        // the lower indices valid.
        for (size_t i = formSkins_.size(); i-- > 0;) {
            if (!onlyThisForm || formSkins_[i]->SkinData() == skinData) {
                Detach(*formSkins_[i]);
                if (onlyThisForm) {
                    break;
                }
            }
        }
        break;
    case SkinAction::NewSkin: {
        Purge();
        std::vector<TWinSkinForm*> changed;
        for (auto& formSkin : formSkins_) {
            if (formSkin->SkinData() == skinData) {
                changed.push_back(formSkin.get());
                if (onlyThisForm) {
                    break;
                }
            }
        }
        // Two passes: every affected form has its buttons freed and its metrics recomputed before
        // any of them gets SkinChanged.
        for (TWinSkinForm* formSkin : changed) {
            formSkin->FreeSysButtons();
            formSkin->ComputeFrameMetrics();
        }
        for (TWinSkinForm* formSkin : changed) {
            formSkin->SkinChanged();
        }
        break;
    }
    case SkinAction::None:
        break;
    }
    // The callback runs after every action, SkinAction::None included.
    if (skinData->OnSkinChanged) {
        skinData->OnSkinChanged(*skinData);
    }
    pendingSkinData_ = nullptr;
}

bool TSkinManage::SkinForm(QWidget* form) {
    // Adds the visibility test that SkinWindow does not make, for skinning the noted forms in
    // bulk.
    if (form == nullptr || !form->isVisible() || !form->isWindow()) {
        return false;
    }
    return SkinWindow(form);
}

bool TSkinManage::SkinWindow(QWidget* window) {
    if (!skinningOn_ || window == nullptr) {
        return false;
    }
    // A window that answers the query as already skinned is left alone, whoever skinned it.
    SkinQueryEvent query;
    QCoreApplication::sendEvent(window, &query);
    if (query.skinned) {
        return false;
    }
    Purge();
    // A window that already has a live form skin is never given a second one.
    if (FormSkinOf(window) != nullptr) {
        return false;
    }
    // Outside bulk mode an MDI subwindow is turned away. SkinMdiChild and SkinAllForms set bulk_
    // to let it through.
    if (!bulk_ && AsMdiChild(*window) != nullptr) {
        return false;
    }
    // An MDI child is a form of ours when the subwindow holds one.
    QWidget* childForm = MdiChildForm(*window);
    const bool isForm = IsOwnForm(*window) || childForm != nullptr;
    if (window->width() <= 0 || window->height() <= 0 || IsPopupWindow(*window)) {
        return false;
    }
    // The disabled tag is checked only for our own forms, or for the form an MDI subwindow holds.
    if (isForm && TagOf(childForm != nullptr ? *childForm : *window) == kDisabledFormTag) {
        return false;
    }
    if (!AllowWindow(window->metaObject()->className())) {
        return false;
    }
    TSkinData* skinData = ChooseSkinData(window);
    if (skinData == nullptr || skinData->Empty()) {
        return false;
    }
    // The list takes ownership of the form skin before Attach runs. The posted activate event is
    // handled only after the current event.
    auto formSkin = std::make_unique<TWinSkinForm>(*window, isForm ? WindowOrigin::OwnForm
                                                                   : WindowOrigin::Foreign);
    TWinSkinForm& attached = *formSkin;
    formSkins_.push_back(std::move(formSkin));
    attached.Attach(*skinData);
    QCoreApplication::postEvent(window, new QEvent(SkinEventType(SKIN_MSG_ACTIVATE)));
    return true;
}

bool TSkinManage::SkinMdiChild(QMdiSubWindow& child) {
    // Turns on bulk mode for one call and then restores the previous value, so a call made inside
    // SkinAllForms keeps bulk_ on.
    const bool bulk = bulk_;
    bulk_ = true;
    const bool skinned = SkinWindow(&child);
    bulk_ = bulk;
    return skinned;
}

TSkinData* TSkinManage::ChooseSkinData(QWidget* window) const {
    std::vector<SkinDataFacts> facts;
    facts.reserve(skinDataList_.size());
    for (const TSkinData* skinData : skinDataList_) {
        // One fact per registered skin data, in list order, so the chosen index maps straight back
        // into skinDataList_.
        facts.push_back({skinData->SkinFormtype, skinData->OwnerForm() == window});
    }
    // A QDialog is flagged as a dialog only when it is not one of our own forms.
    const bool dialog = !IsOwnForm(*window) && qobject_cast<QDialog*>(window) != nullptr;
    const auto index = ChooseSkinDataIndex(facts, dialog);
    return index ? skinDataList_[*index] : nullptr;
}

bool TSkinManage::AllowWindow(std::string_view className) const {
    // The first sfMainform skin data decides. Its OnFormSkin callback, which starts from yes,
    // takes priority over the class list in SkinControls. Without any such skin data, every class
    // is allowed.
    const auto main =
        std::find_if(skinDataList_.begin(), skinDataList_.end(),
                     [](const TSkinData* s) { return s->SkinFormtype == sfMainform; });
    if (main == skinDataList_.end()) {
        return true;
    }
    TSkinData& skinData = **main;
    if (skinData.OnFormSkin) {
        bool doSkin = true;
        skinData.OnFormSkin(skinData, className, doSkin);
        return doSkin;
    }
    return AllowWindowClass(className, skinData.SkinControls);
}

bool TSkinManage::SkinPopupMenu(QMenu& menu) {
    // Menu skins whose QMenu has gone are dropped first, even when skinning is off.
    std::erase_if(menuSkins_, [](const auto& m) { return m->Menu() == nullptr; });
    if (!skinningOn_) {
        return false;
    }
    SkinQueryEvent query;
    QCoreApplication::sendEvent(&menu, &query);
    const bool known = std::any_of(menuSkins_.begin(), menuSkins_.end(),
                                   [&](const auto& m) { return m->Menu() == &menu; });
    if (query.skinned || known) {
        return false;
    }
    TSkinData* skinData = ChooseSkinData(&menu);
    // A popup menu is skinned only when the chosen skin data lists xcMainMenu among its controls.
    if (skinData == nullptr || skinData->Empty() || !skinData->SkinControls.Has(xcMainMenu)) {
        return false;
    }
    menuSkins_.push_back(std::make_unique<TWinSkinPopMenu>(menu, *skinData));
    // While menuFlag_ is set, each new menu skin is marked as an own menu. The flag clears when
    // the last menu skin goes.
    if (menuFlag_) {
        menuSkins_.back()->SetOwnMenu(true);
    }
    return true;
}

bool TSkinManage::UnskinPopupMenu(QMenu& menu) {
    const auto it = std::find_if(menuSkins_.begin(), menuSkins_.end(),
                                 [&](const auto& m) { return m->Menu() == &menu; });
    if (it == menuSkins_.end()) {
        return false;
    }
    menuSkins_.erase(it);
    if (menuSkins_.empty()) {
        menuFlag_ = false;
    }
    return true;
}

void TSkinManage::MarkPopupMenus() {
    for (auto& menuSkin : menuSkins_) {
        menuSkin->SetOwnMenu(true);
    }
}

void TSkinManage::SetMdiMaximized(bool flag) {
    // Calling again with the same value does nothing; a change is passed on only to form skins in
    // the MDI child role.
    if (flag == mdiMaximized_) {
        return;
    }
    mdiMaximized_ = flag;
    for (const auto& formSkin : formSkins_) {
        if (formSkin->Role() == TWinSkinForm::MdiRole::Child) {
            formSkin->MdiMaximizedChanged();
        }
    }
}

int TSkinManage::CountMdiChildren() const {
    // Counts MDI children whose skins are not destroyed.
    return static_cast<int>(std::count_if(formSkins_.begin(), formSkins_.end(), [](const auto& f) {
        return f->Role() == TWinSkinForm::MdiRole::Child &&
               f->State() != TWinSkinForm::AttachState::Destroyed;
    }));
}

TWinSkinForm* TSkinManage::FormSkinOf(const QWidget* window) const {
    // Skips destroyed skins and returns the first live one for this window.
    for (const auto& formSkin : formSkins_) {
        if (formSkin->Handle() == window &&
            formSkin->State() != TWinSkinForm::AttachState::Destroyed) {
            return formSkin.get();
        }
    }
    return nullptr;
}

} // namespace vellumo::skin
