#pragma once

#include "skin/data/skin_data.h"
#include "skin/data/skin_report.h"
#include "skin/rules/skin_control_types.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace vellumo::skin {

class TSkinControl;
class TWinSkinForm;

// Why a skin file could not be taken on while the program runs.
enum class SkinFileProblem {
    Unreadable, // no regular file could be read at the path
    NotASkin,   // the file's container was refused
};

// The component a form carries to switch skinning on (the catalogue window's SkinData1). It
// keeps the skin file's bytes, loads them into skin data and asks the one skin manager of
// the process to take the windows over.
class TSkinData : public QObject {
    Q_OBJECT

public:
    // Asked before a window is skinned: `className` is the window's Qt class name;
    // `doSkin` is true on entry.
    using TOnFormSkin =
        std::function<void(TSkinData& sender, std::string_view className, bool& doSkin)>;
    // Asked first for every control of a skinned form: `controlClass` is the control's class
    // name in upper case; a skin control left in `skinnedControl` is attached to it.
    using TOnSkinControl = std::function<void(
        TWinSkinForm& sender, TSkinData& skinData, QWidget& form, QWidget& control,
        std::string_view controlClass, TSkinControl*& skinnedControl)>;

    // `owner` is the form that carries the component.
    explicit TSkinData(QWidget* owner);
    ~TSkinData() override;

    // Published properties with their defaults.
    bool Active() const { return active_; }
    void SetActive(bool flag);
    // Plain windows at once: skinning goes off and every window gives its frame back now
    // rather than at the manager's next tick.
    void DropSkin();
    int DisableTag = 99;
    TSkinControlTypes SkinControls = TSkinControlTypes::Default();
    const std::vector<std::string>& Skin3rd() const { return skin3rd_; }
    void SetSkin3rd(std::span<const std::string> rows) {
        skin3rd_.assign(rows.begin(), rows.end());
    }
    const std::string& SkinFile() const { return skinFile_; }
    // Stores the path and loads the file when it exists.
    void SetSkinFile(const std::string& path);
    // Takes another skin file on while the program runs. The file is loaded beside the skin
    // in use and replaces it only when it loaded, so a file that fails leaves the current
    // skin active and the path unchanged. Skinning goes on when it was off, and every
    // skinned window takes the new skin on at once.
    std::optional<SkinFileProblem> ChangeSkinFile(const std::string& path);
    // Display only: "(none)" at run time.
    std::string GetSkinStore() const { return "(none)"; }
    TSkinFormType SkinFormtype = sfMainform;
    static constexpr std::string_view Version() { return "2.68.9.07"; }
    bool MenuUpdate = true;
    TOnFormSkin OnFormSkin;
    std::function<void(TSkinData& sender)> OnSkinChanged;
    TOnSkinControl OnSkinControl;
    // A menu of the program's own that the system menu of every window skinned from here
    // carries as a submenu, before the closing command.
    QPointer<QMenu> SystemSubmenu;

    // Called once the component and its form are built: creates the manager when there is
    // none, registers this skin data and starts watching windows.
    void Loaded();
    // A new skin was loaded: every form skin of this skin data takes it on at the next
    // timer tick.
    void NotifySkinChanged();

    // The stored SkinStream: a 32-bit little-endian byte count followed by that many bytes
    // of a skin file. Reading loads the skin (without notifying); a short stream is ignored.
    void ReadSkinStream(std::span<const uint8_t> stream);
    std::vector<uint8_t> WriteSkinStream() const;

    // The loaded skin.
    const SkinData& Data() const { return data_; }
    bool Empty() const { return data_.Empty; }
    QWidget* OwnerForm() const { return owner_; }

    // Where the message about a skin file of another version goes (a message box unless
    // replaced).
    void SetReport(SkinReport& report) { report_ = &report; }

private:
    bool LoadSkin();

    QWidget* owner_;
    bool active_ = false;
    std::vector<std::string> skin3rd_;
    std::string skinFile_;
    std::vector<uint8_t> skinBytes_; // the whole, still compressed skin file
    SkinData data_;
    SkinReport* report_;
};

} // namespace vellumo::skin
