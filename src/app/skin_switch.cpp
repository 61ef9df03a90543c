/*
 * Ties the skin menu to the skin data. The constructor builds the menu and hands it to the skin
 * data as its system submenu; the menu is rebuilt each time it is about to open; Start applies the
 * remembered skin once; and a picked entry goes through Choose, which changes the skin and stores
 * the name. current_ is the state these steps share: Start and Choose set it, and FillMenu checks
 * the entry that matches it.
 */
#include "app/skin_switch.h"

#include "app/skin_setting.h"
#include "platform/code_page.h"
#include "platform/program_folder.h"
#include "skin/engine/win_skin_data.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace vellumo {

namespace {

// The skins bundled with the program lie beside the executable; tests name another folder.
std::string BundledSkinFolder() {
    // An unset or empty variable falls back to the executable's folder.
    if (const char* folder = std::getenv("VELLUMO_BUNDLED_SKINS");
        folder != nullptr && *folder != '\0') {
        return folder;
    }
    return QCoreApplication::applicationDirPath().toStdString() + "/skins";
}

std::string ProblemMessage(skin::SkinFileProblem problem, const std::string& path) {
    const std::string file = "\xE2\x80\x9C" + path + "\xE2\x80\x9D";
    const std::string what = problem == skin::SkinFileProblem::Unreadable
                                 ? "无法读取皮肤文件" + file
                                 : file + "不是可用的皮肤文件";
    // The message is built in UTF-8 and handed to ShowError in code page 936.
    return Utf8ToCp936(what + "，窗口外观保持不变。");
}

} // namespace

SkinSwitch::SkinSwitch(skin::TSkinData& skinData, Dialogs& dialogs, QWidget& owner)
    : QObject(&owner), skinData_(skinData), dialogs_(dialogs), owner_(owner),
      group_(new QActionGroup(this)) {
    menu_.setObjectName("SkinMenu");
    menu_.setTitle(QString::fromUtf8("皮肤"));
    connect(&menu_, &QMenu::aboutToShow, this, &SkinSwitch::FillMenu);
    // Filled now as well as before each showing, so the menu is not empty before it first opens.
    FillMenu();
    skinData_.SystemSubmenu = &menu_;
}

std::vector<SkinChoice> SkinSwitch::OfferedSkins() {
    return FindSkins(BundledSkinFolder(), ProgramFolder() + "skins");
}

void SkinSwitch::FillMenu() {
    // The old entries leave the group as they are deleted.
    menu_.clear();
    const auto add = [&](const SkinChoice& choice, const QString& text) {
        QAction* action = menu_.addAction(text);
        action->setCheckable(true);
        // While current_ holds nothing (Skin.skn in use) no entry is checked; an empty name checks
        // the plain-windows entry, whose choice has an empty name.
        action->setChecked(current_ == choice.name);
        group_->addAction(action);
        // Carried out after the menu has closed: the change may take away the skinned system
        // menu this menu was opened from.
        connect(action, &QAction::triggered, this, [this, choice] {
            // The choice is captured by value, so it outlives the entry that the next FillMenu
            // deletes.
            QTimer::singleShot(0, this, [this, choice] { Choose(choice); });
        });
    };
    // The folders are scanned again at each opening, so skins added while the program runs appear.
    for (const SkinChoice& skin : OfferedSkins()) {
        add(skin, QString::fromStdString(skin.name));
    }
    menu_.addSeparator();
    add(SkinChoice{}, QString::fromUtf8("无皮肤"));
}

void SkinSwitch::Start() {
    const std::string folder = ProgramFolder();
    const std::optional<std::string> remembered = ReadSkinSetting(folder);
    // A stored empty name means plain windows: no skin file is set and the skin data is not
    // activated.
    if (remembered && remembered->empty()) {
        current_ = "";
        return;
    }
    // The default when nothing is remembered or the remembered name is no longer offered; current_
    // is then left as it was.
    std::string file = folder + "Skin.skn";
    if (remembered) {
        const std::vector<SkinChoice> skins = OfferedSkins();
        if (const SkinChoice* skin = FindSkinNamed(skins, *remembered)) {
            file = skin->path;
            current_ = skin->name;
        }
    }
    // Without the skin file the windows stay plain, and nothing is said.
    skinData_.SetSkinFile(file);
    skinData_.SetActive(true);
}

void SkinSwitch::Choose(const SkinChoice& choice) {
    if (choice.path.empty()) {
        skinData_.DropSkin();
    } else if (const auto problem = skinData_.ChangeSkinFile(choice.path)) {
        dialogs_.ShowError(&owner_, ProblemMessage(*problem, choice.path));
        return;
    }
    current_ = choice.name;
    // The setting is written only after the change has succeeded.
    Remember(choice.name);
}

void SkinSwitch::Remember(const std::string& name) {
    // A failed save only warns; the skin already changed stays in use.
    if (!WriteSkinSetting(ProgramFolder(), name)) {
        dialogs_.ShowError(&owner_, Utf8ToCp936("皮肤的选择无法保存到 " + ProgramFolder() +
                                                "vellumo.ini，下次启动时不会沿用。"));
    }
}

} // namespace vellumo
