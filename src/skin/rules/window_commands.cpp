#include "skin/rules/window_commands.h"

namespace vellumo::skin {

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
    if (!lastOpening || static_cast<uint32_t>(now - *lastOpening) > doubleClickTime) {
        return SystemMenuRequest::Open;
    }
    return captionButtonHot ? SystemMenuRequest::CloseWindow : SystemMenuRequest::Ignore;
}

std::vector<SystemMenuItem> SystemMenuItems(const SystemMenuWindow& w) {
    std::vector<SystemMenuItem> items;
    items.push_back({" Restore ", 0, w.state != WindowState::Normal, {}});
    if (w.hasMaximizeBox) {
        items.push_back({" Maximize ", 1, w.state != WindowState::Maximized, {}});
    }
    if (w.hasMinimizeBox) {
        items.push_back({" Minimize ", 2, w.state != WindowState::Minimized, {}});
    }
    items.push_back({"-", kSystemMenuSeparatorTag, true, {}});
    items.push_back({" Close ", 3, true, "Shift+F4"});
    return items;
}

} // namespace vellumo::skin
