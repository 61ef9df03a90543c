#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vellumo::skin {

enum class WindowState { Normal, Maximized, Minimized };

// The window state the engine records at once, before the window system carries the command
// out, and the command it asks for.
enum class StateCommand { Restore, Maximize, Minimize };

struct StateChange {
    WindowState state = WindowState::Normal;
    StateCommand command = StateCommand::Restore;
    bool operator==(const StateChange&) const = default;
};

StateChange ToggleMaximize(WindowState current);
StateChange ToggleMinimize(WindowState current);
StateChange RestoreWindow();

// A double click anywhere in the non-client area restores a maximised or minimised window
// and maximises a normal one that has a maximise box; otherwise nothing happens.
std::optional<StateChange> DoubleClickCommand(WindowState current, bool hasMaximizeBox);

// What a request to open the system menu does: a request within the double-click time of the
// last opening closes the window when a caption button (the icon button) is hot, and is
// ignored otherwise (two quick right clicks open the menu once). Ticks are milliseconds
// compared as unsigned numbers, so the wrap of the counter does no harm; the first request
// always opens the menu.
enum class SystemMenuRequest { Open, CloseWindow, Ignore };

SystemMenuRequest DecideSystemMenuRequest(uint32_t now, std::optional<uint32_t> lastOpening,
                                          uint32_t doubleClickTime, bool captionButtonHot);

// The commands of the skinned system menu. Each is also the index of its glyph in the skin
// data's MenuGlyphs, so the glyph follows the command whatever the item's text.
enum class SystemCommand { Restore = 0, Maximize = 1, Minimize = 2, Close = 3 };

// The items of the skinned system menu. `tag` is the item's Tag (the command's number, 100 for
// the separator).
struct SystemMenuItem {
    std::string_view caption; // UTF-8, "&" marks the accelerator; "-" for the separator
    int tag = 0;
    std::optional<SystemCommand> command; // none for the separator
    bool enabled = true;
    std::string_view shortcut;
};

struct SystemMenuWindow {
    bool hasMinimizeBox = false;
    bool hasMaximizeBox = false;
    WindowState state = WindowState::Normal;
};

std::vector<SystemMenuItem> SystemMenuItems(const SystemMenuWindow& window);

inline constexpr int kSystemMenuSeparatorTag = 100;
inline constexpr int kSystemMenuTag = 33333;

} // namespace vellumo::skin
