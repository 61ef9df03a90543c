#pragma once

#include "app/skin_choices.h"
#include "platform/dialogs.h"

#include <QActionGroup>
#include <QMenu>
#include <QObject>

#include <optional>
#include <string>

namespace vellumo {

namespace skin {
class TSkinData;
}

// The program's choice of skin: the menu "皮肤" that lists the bundled skins, the user's own
// skins and plain windows; the change of skin it makes on every window at once; and the
// choice remembered across starts.
class SkinSwitch : public QObject {
    Q_OBJECT

public:
    // The menu also becomes the skin data's submenu of every skinned system menu.
    SkinSwitch(skin::TSkinData& skinData, Dialogs& dialogs, QWidget& owner);

    // At start: the remembered skin; the program folder's "Skin.skn" when none was chosen
    // or the chosen one is gone; nothing at all when plain windows were chosen.
    void Start();

    // Takes a skin of the menu on, or plain windows for a choice without a file. A skin
    // file that fails leaves the windows as they are and says why in one error box.
    void Choose(const SkinChoice& choice);

    QMenu& Menu() { return menu_; }

    // The skins the menu offers now.
    static std::vector<SkinChoice> OfferedSkins();

private:
    void FillMenu();
    void Remember(const std::string& name);

    skin::TSkinData& skinData_;
    Dialogs& dialogs_;
    QWidget& owner_;
    QMenu menu_;
    QActionGroup* group_; // the menu's entries, one of them checked
    // The menu's entry in use: a skin's name, empty for plain windows; nothing while the
    // program folder's "Skin.skn" (no entry of the menu) is in use.
    std::optional<std::string> current_;
};

} // namespace vellumo
