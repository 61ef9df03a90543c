/*
 * Picks the registered skin data that serves a window. It tries, in priority order, the window's
 * own sfOnlyThisForm data, then sfDialog data for dialogs, then sfMainform data, each time taking
 * the last registered match. It also decides whether a window class may be skinned.
 */
#include "skin/rules/skin_data_choice.h"

namespace vellumo::skin {

namespace {

std::optional<size_t> LastMatching(std::span<const SkinDataFacts> registered,
                                   bool (*matches)(const SkinDataFacts&)) {
    // Counting down with i-- > 0 visits size-1 to 0 and never wraps below zero on an empty span.
    for (size_t i = registered.size(); i-- > 0;) {
        if (matches(registered[i])) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<size_t> ChooseSkinDataIndex(std::span<const SkinDataFacts> registered,
                                          bool dialogWindow) {
    if (auto own = LastMatching(registered, [](const SkinDataFacts& s) {
            return s.formType == sfOnlyThisForm && s.ownsWindow;
        })) {
        return own;
    }
    if (dialogWindow) {
        if (auto dialog = LastMatching(
                registered, [](const SkinDataFacts& s) { return s.formType == sfDialog; })) {
            return dialog;
        }
    }
    if (auto main = LastMatching(registered,
                                 [](const SkinDataFacts& s) { return s.formType == sfMainform; })) {
        return main;
    }
    if (registered.empty()) {
        return std::nullopt;
    }
    // When no form type matches, the first registered data serves as the fallback.
    return 0;
}

bool AllowWindowClass(std::string_view className, const TSkinControlTypes& skinControls) {
    // The month calendar a date-time edit drops down is a window of its own; it is never
    // skinned.
    if (className == "QCalendarPopup") {
        return false;
    }
    return !(className.starts_with("Tfr") && skinControls.Has(xcFastReport));
}

} // namespace vellumo::skin
