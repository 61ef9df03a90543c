#pragma once

#include "skin/rules/skin_control_types.h"

#include <optional>
#include <span>
#include <string_view>

namespace vellumo::skin {

// What the choice of a skin data for a window knows of each registered skin data.
struct SkinDataFacts {
    TSkinFormType formType = sfMainform;
    bool ownsWindow = false; // its owner form is the window being skinned
};

// The index of the skin data that serves a window, among the registered ones in their order
// of registration: the last sfOnlyThisForm skin data of the window's own form, else for a
// dialog (a message box, a file dialog) the last sfDialog one, else the last sfMainform one,
// else the first registered; none without any.
std::optional<size_t> ChooseSkinDataIndex(std::span<const SkinDataFacts> registered,
                                          bool dialogWindow);

// Whether a window class may be skinned when no OnFormSkin handler decides: never the
// calendar popup, and no report designer class ("Tfr...") when the skin data skins
// xcFastReport.
bool AllowWindowClass(std::string_view className, const TSkinControlTypes& skinControls);

} // namespace vellumo::skin
