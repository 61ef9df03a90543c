#pragma once

#include <cstdint>

namespace vellumo::skin {

// Which kinds of controls a skin data skins (`SkinControls`). xcMainMenu also switches the
// frame take-over of form skins and the skinning of menu windows.
enum TSkinControlType {
    xcMainMenu,
    xcPopupMenu,
    xcToolbar,
    xcControlbar,
    xcCombo,
    xcCheckBox,
    xcRadioButton,
    xcProgress,
    xcScrollbar,
    xcEdit,
    xcButton,
    xcBitBtn,
    xcSpeedButton,
    xcPanel,
    xcGroupBox,
    xcStatusBar,
    xcTab,
    xcSystemMenu,
    xcFastReport,
};

inline constexpr int kSkinControlTypeCount = xcFastReport + 1;

// A set of TSkinControlType.
class TSkinControlTypes {
public:
    constexpr TSkinControlTypes() = default;

    // Every element except xcFastReport: the default of a new skin data.
    static constexpr TSkinControlTypes Default() {
        return TSkinControlTypes((1u << xcFastReport) - 1);
    }
    static constexpr TSkinControlTypes All() {
        return TSkinControlTypes((1u << kSkinControlTypeCount) - 1);
    }

    constexpr bool Has(TSkinControlType type) const { return (bits_ >> type) & 1u; }
    constexpr TSkinControlTypes With(TSkinControlType type) const {
        return TSkinControlTypes(bits_ | (1u << type));
    }
    constexpr TSkinControlTypes Without(TSkinControlType type) const {
        return TSkinControlTypes(bits_ & ~(1u << type));
    }
    constexpr bool operator==(const TSkinControlTypes&) const = default;

private:
    constexpr explicit TSkinControlTypes(uint32_t bits) : bits_(bits) {}

    uint32_t bits_ = 0;
};

// Which windows a skin data serves.
enum TSkinFormType { sfMainform, sfOnlyThisForm, sfDialog };

} // namespace vellumo::skin
