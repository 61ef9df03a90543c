/*
 * Turns window actions into state changes and builds the skinned system menu. The toggle and
 * double-click helpers return the state to record with the command to issue.
 * DecideSystemMenuRequest debounces repeated opening requests by tick time. SystemMenuItems lists
 * Restore, optional Maximize and Minimize, a separator and Close, each enabled by the current
 * state.
 */
#include "skin/rules/window_commands.h"

namespace vellumo::skin {

namespace {

// The texts of the system menu's commands in the program's language.
constexpr std::string_view kRestore = "还原(&R)";
constexpr std::string_view kMaximize = "最大化(&X)";
constexpr std::string_view kMinimize = "最小化(&N)";
constexpr std::string_view kClose = "关闭(&C)";

SystemMenuItem CommandItem(std::string_view caption, SystemCommand command, bool enabled,
                           std::string_view shortcut = {}) {
    // The tag is the command's number, so Close gets tag 3.
    return {caption, static_cast<int>(command), command, enabled, shortcut};
}

} // namespace

StateChange ToggleMaximize(WindowState current) {
    if (current == WindowState::Maximized) {
        return RestoreWindow();
    }
    return {WindowState::Maximized, StateCommand::Maximize};
}

StateChange ToggleMinimize(WindowState current) {
    if (current == WindowState::Minimized) {
        return RestoreWindow();
    }
    return {WindowState::Minimized, StateCommand::Minimize};
}

StateChange RestoreWindow() {
    return {WindowState::Normal, StateCommand::Restore};
}

std::optional<StateChange> DoubleClickCommand(WindowState current, bool hasMaximizeBox) {
    if (current != WindowState::Normal) {
        return RestoreWindow();
    }
    if (hasMaximizeBox) {
        return ToggleMaximize(current);
    }
    return std::nullopt;
}

SystemMenuRequest DecideSystemMenuRequest(uint32_t now, std::optional<uint32_t> lastOpening,
                                          uint32_t doubleClickTime, bool captionButtonHot) {
    // Unsigned subtraction keeps the elapsed time right across a wrap: now 5 and last opening
    // 4294967291 give 10.
    if (!lastOpening || static_cast<uint32_t>(now - *lastOpening) > doubleClickTime) {
        return SystemMenuRequest::Open;
    }
    return captionButtonHot ? SystemMenuRequest::CloseWindow : SystemMenuRequest::Ignore;
}

std::vector<SystemMenuItem> SystemMenuItems(const SystemMenuWindow& w) {
    std::vector<SystemMenuItem> items;
    // Restore is always listed but is enabled only when the window is maximised or minimised.
    items.push_back(CommandItem(kRestore, SystemCommand::Restore, w.state != WindowState::Normal));
    if (w.hasMaximizeBox) {
        items.push_back(
            CommandItem(kMaximize, SystemCommand::Maximize, w.state != WindowState::Maximized));
    }
    if (w.hasMinimizeBox) {
        items.push_back(
            CommandItem(kMinimize, SystemCommand::Minimize, w.state != WindowState::Minimized));
    }
    // The separator carries tag 100 and no command.
    items.push_back({"-", kSystemMenuSeparatorTag, std::nullopt, true, {}});
    items.push_back(CommandItem(kClose, SystemCommand::Close, true, "Shift+F4"));
    return items;
}

} // namespace vellumo::skin
