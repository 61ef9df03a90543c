#pragma once

#include "skin/rules/frame_geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo::skin {

// Which measuring an owner-drawn item gets: items of popup menus and of the system menu, or
// items of the menu bar's drop-downs.
enum class MenuItemOwner { Popup, BarPopup };

// The width of an item after its normal measuring: grown by the MenuItem element's left
// margin (when the skin has the element) and by the room of the glyph column.
int MeasuredMenuItemWidth(int measuredWidth, std::optional<int> menuItemLeftWidth,
                          bool hasImageList, MenuItemOwner owner);

// Which rows of the separator frame are drawn: the lowest `itemHeight` rows, or all rows
// stretched when the image is lower than the item.
struct SeparatorRows {
    int top = 0;
    int height = 0;
    bool stretched = false;
    bool operator==(const SeparatorRows&) const = default;
};
SeparatorRows SeparatorSourceRows(int imageHeight, int itemHeight);

// The height of an owner-drawn separator: 8 pixels, the height of an item without text, which
// holds the etched line; taller when the skin's separator art needs more rows (`artRows`: the
// rows of the separator frame from its first visible row down, none without art).
int SeparatorItemHeight(std::optional<int> artRows);

// The parts of one item's content in its rectangle.
struct MenuItemLayout {
    WinRect glyph;         // empty for separators
    WinRect caption;       // from 3 pixels right of the glyph box to 1 before the item's right edge
    int shortcutRight = 0; // the shortcut ends here, 10 pixels before the caption's end
    bool operator==(const MenuItemLayout&) const = default;
};

// `imageListWidth`: the width of the menu's images, none without image list.
MenuItemLayout LayoutMenuItem(WinRect item, std::optional<int> imageListWidth, bool checked,
                              bool separator, std::optional<int> menuItemLeftWidth);

// The menu bar's buttons laid out from the bar's left edge (x relative to the bar).
struct MenuBarElementMargins {
    int left = 0;
    int right = 0;
};
struct MenuBarButtonSpan {
    int left = 0;
    int right = 0;
    bool operator==(const MenuBarButtonSpan&) const = default;
};
// `textWidths`: each visible button's caption width, 0 for an empty caption. Buttons are
// text + 10 wide; the first starts after the element's left margin + 4 (6 without a
// MenuBar element, 12 when the bar is narrower than the margin); right-to-left bars run from
// the right edge leftwards starting right margin + 8 from it.
std::vector<MenuBarButtonSpan> LayoutMenuBar(int barWidth,
                                             std::optional<MenuBarElementMargins> element,
                                             std::span<const int> textWidths, bool rightToLeft);

// The accelerator letter of a caption (after "&", "&&" is a literal "&"), lower-cased ASCII,
// or 0.
char AcceleratorOf(std::string_view caption);

// The first enabled button whose accelerator is `key`, when only Alt is held.
std::optional<int> AcceleratorButton(std::span<const std::string> captions,
                                     std::span<const bool> enabled, char key, bool altOnly);

// Keyboard moves between bar buttons while a drop-down is open; they wrap around.
int NextMenuButton(int index, int count);
int PreviousMenuButton(int index, int count);

} // namespace vellumo::skin
