#pragma once

#include <QMenu>
#include <QPointer>

namespace vellumo::skin {

class TSkinData;

// The skin of one menu window (a popup QMenu while it is shown). The skin manager keeps one
// per skinned menu window; the menu painting itself belongs to the skinned menus.
class TWinSkinPopMenu {
public:
    TWinSkinPopMenu(QMenu& menu, TSkinData& skinData) : menu_(&menu), skinData_(&skinData) {}

    QMenu* Menu() const { return menu_.data(); }
    TSkinData* SkinData() const { return skinData_.data(); }
    // Set for the menus a form skin opened itself (its system menu).
    bool OwnMenu() const { return ownMenu_; }
    void SetOwnMenu(bool flag) { ownMenu_ = flag; }

private:
    QPointer<QMenu> menu_;
    QPointer<TSkinData> skinData_;
    bool ownMenu_ = false;
};

} // namespace vellumo::skin
