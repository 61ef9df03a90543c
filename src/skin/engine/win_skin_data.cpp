#include "skin/engine/win_skin_data.h"

#include "platform/file_io.h"
#include "skin/data/skin_loader.h"
#include "skin/engine/message_box_report.h"
#include "skin/engine/skin_manage.h"
#include "skin/rules/skin3rd_defaults.h"

#include <algorithm>
#include <stdexcept>

namespace vellumo::skin {

TSkinData::TSkinData(QWidget* owner)
    : QObject(owner), owner_(owner),
      skin3rd_(DefaultSkin3rdRows().begin(), DefaultSkin3rdRows().end()),
      report_(&DefaultSkinReport()) {}

TSkinData::~TSkinData() {
    if (TSkinManage* manager = TSkinManage::Instance()) {
        manager->Unregister(*this);
    }
}

bool TSkinData::LoadSkin() {
    return vellumo::skin::LoadSkin(skinBytes_, data_, *report_);
}

void TSkinData::SetSkinFile(const std::string& path) {
    data_.Empty = true;
    skinFile_ = path;
    if (path.empty()) {
        return;
    }
    std::string bytes;
    try {
        // Only a regular file is read; anything else (a FIFO would block for ever) counts as
        // no file.
        bytes = ReadWholeFile(path);
    } catch (const std::runtime_error&) {
        // No file: the earlier skin stays in memory but counts as empty; nothing is said.
        return;
    }
    skinBytes_.assign(bytes.begin(), bytes.end());
    LoadSkin();
    if (SkinFormtype == sfMainform) {
        NotifySkinChanged();
    }
}

namespace {

// Keeps the loader's message for a refused file instead of showing it: the caller says in
// its own words why the skin did not change.
class QuietReport : public SkinReport {
public:
    void ShowMessage(const std::string&) override {}
};

} // namespace

std::optional<SkinFileProblem> TSkinData::ChangeSkinFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const std::runtime_error&) {
        return SkinFileProblem::Unreadable;
    }
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    QuietReport quiet;
    // The loader reads into a fresh skin and replaces the one in use only when it loaded.
    if (!vellumo::skin::LoadSkin(std::span(first, bytes.size()), data_, quiet)) {
        return SkinFileProblem::NotASkin;
    }
    skinFile_ = path;
    skinBytes_.assign(first, first + bytes.size());
    if (active_) {
        NotifySkinChanged();
    } else {
        if (TSkinManage::Instance() == nullptr) {
            Loaded();
        }
        SetActive(true);
    }
    // The change is carried out now rather than at the manager's next tick.
    TSkinManage::Instance()->RunAction();
    return std::nullopt;
}

void TSkinData::SetActive(bool flag) {
    if (flag == active_) {
        return;
    }
    active_ = flag;
    TSkinManage* manager = TSkinManage::Instance();
    if (manager == nullptr) {
        // Not loaded yet: Loaded() starts the skin when Active is set by then.
        return;
    }
    switch (SkinFormtype) {
    case sfMainform:
        if (flag && Empty()) {
            return;
        }
        manager->RequestAction(flag ? SkinAction::SkinOn : SkinAction::SkinOff, 250, *this);
        break;
    case sfOnlyThisForm:
        if (flag && Empty()) {
            manager->SetPendingSkinData(this);
            return;
        }
        manager->RequestAction(flag ? SkinAction::SkinOn : SkinAction::SkinOff, 250, *this);
        break;
    case sfDialog:
        break;
    }
}

void TSkinData::DropSkin() {
    SetActive(false);
    if (TSkinManage* manager = TSkinManage::Instance()) {
        manager->RunAction();
    }
}

void TSkinData::Loaded() {
    TSkinManage& manager = TSkinManage::Create();
    manager.Register(*this);
    if (SkinFormtype != sfMainform) {
        manager.StartForOwnForm(*this);
        return;
    }
    manager.InstallHook();
    if (active_) {
        if (Empty()) {
            active_ = false;
        } else {
            manager.RequestAction(SkinAction::SkinOn, 250, *this);
        }
    }
}

void TSkinData::NotifySkinChanged() {
    if (TSkinManage::Instance() == nullptr) {
        Loaded();
    }
    TSkinManage::Instance()->PrepareSkinChange(*this);
}

void TSkinData::ReadSkinStream(std::span<const uint8_t> stream) {
    if (stream.size() < 4) {
        return;
    }
    const uint32_t count =
        static_cast<uint32_t>(stream[0]) | static_cast<uint32_t>(stream[1]) << 8 |
        static_cast<uint32_t>(stream[2]) << 16 | static_cast<uint32_t>(stream[3]) << 24;
    if (count == 0 || count > stream.size() - 4) {
        return;
    }
    // New bytes make the skin data empty until they have loaded.
    data_.Empty = true;
    skinBytes_.assign(stream.begin() + 4, stream.begin() + 4 + count);
    LoadSkin();
}

std::vector<uint8_t> TSkinData::WriteSkinStream() const {
    const auto count = static_cast<uint32_t>(skinBytes_.size());
    std::vector<uint8_t> stream(4 + skinBytes_.size());
    for (int i = 0; i < 4; ++i) {
        stream[i] = static_cast<uint8_t>(count >> (8 * i));
    }
    std::copy(skinBytes_.begin(), skinBytes_.end(), stream.begin() + 4);
    return stream;
}

} // namespace vellumo::skin
