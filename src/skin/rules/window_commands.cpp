#include "skin/rules/window_commands.h"

#include "platform/code_page.h"

#include <string>

namespace vellumo::skin {

namespace {

// The texts of the system menu's commands in the program's language, in code page 936.
struct SystemMenuTexts {
    std::string restore = Utf8ToCp936("还原(&R)");
    std::string maximize = Utf8ToCp936("最大化(&X)");
    std::string minimize = Utf8ToCp936("最小化(&N)");
    std::string close = Utf8ToCp936("关闭(&C)");
};

const SystemMenuTexts& Texts() {
    static const SystemMenuTexts texts;
    return texts;
}

SystemMenuItem CommandItem(std::string_view caption, SystemCommand command, bool enabled,
                           std::string_view shortcut = {}) {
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
    if (!lastOpening || static_cast<uint32_t>(now - *lastOpening) > doubleClickTime) {
        return SystemMenuRequest::Open;
    }
    return captionButtonHot ? SystemMenuRequest::CloseWindow : SystemMenuRequest::Ignore;
}

std::vector<SystemMenuItem> SystemMenuItems(const SystemMenuWindow& w) {
    const SystemMenuTexts& texts = Texts();
    std::vector<SystemMenuItem> items;
    items.push_back(
        CommandItem(texts.restore, SystemCommand::Restore, w.state != WindowState::Normal));
    if (w.hasMaximizeBox) {
        items.push_back(CommandItem(texts.maximize, SystemCommand::Maximize,
                                    w.state != WindowState::Maximized));
    }
    if (w.hasMinimizeBox) {
        items.push_back(CommandItem(texts.minimize, SystemCommand::Minimize,
                                    w.state != WindowState::Minimized));
    }
    items.push_back({"-", kSystemMenuSeparatorTag, std::nullopt, true, {}});
    items.push_back(CommandItem(texts.close, SystemCommand::Close, true, "Shift+F4"));
    return items;
}

} // namespace vellumo::skin
