/*
 * Holds the layout and keyboard rules for skinned menus. They cover the widths and rectangles of
 * owner-drawn items and separators, the spans of menu bar buttons, accelerator lookup, and
 * wrap-around moves between bar buttons. Callers pass measured text widths and optional skin
 * element margins, and no function keeps state.
 */
#include "skin/rules/menu_geometry.h"

#include "text/ascii.h"

#include <algorithm>

namespace vellumo::skin {

namespace {

constexpr int kDefaultGlyph = 16;
constexpr int kTextlessItemHeight = 8;

} // namespace

int MeasuredMenuItemWidth(int measuredWidth, std::optional<int> menuItemLeftWidth,
                          bool hasImageList, MenuItemOwner owner) {
    // Without an image list the glyph column reserves 35 pixels; with one it reserves 12 for popup
    // items and 10 for bar drop-down items.
    const int glyphRoom = hasImageList ? (owner == MenuItemOwner::Popup ? 12 : 10) : 35;
    return measuredWidth + menuItemLeftWidth.value_or(0) + glyphRoom;
}

SeparatorRows SeparatorSourceRows(int imageHeight, int itemHeight) {
    if (imageHeight < itemHeight) {
        // A short image is drawn whole and stretched, while a tall one gives only its bottom rows.
        // For example, image height 20 and item height 8 give top 12, height 8.
        return {0, imageHeight, true};
    }
    return {imageHeight - itemHeight, itemHeight, false};
}

int SeparatorItemHeight(std::optional<int> artRows) {
    return std::max(kTextlessItemHeight, artRows.value_or(0));
}

MenuItemLayout LayoutMenuItem(WinRect item, std::optional<int> imageListWidth, bool checked,
                              bool separator, std::optional<int> menuItemLeftWidth) {
    MenuItemLayout layout;
    int size = imageListWidth.value_or(kDefaultGlyph);
    if (checked) {
        // A checked item's glyph box is never narrower than 16 pixels, even with a smaller image
        // list.
        size = std::max(size, kDefaultGlyph);
    }
    const int left = item.left + 1 + menuItemLeftWidth.value_or(0);
    const int top = item.top + 1;
    if (!separator) {
        layout.glyph = {left, top, left + size, top + size};
    }
    layout.caption = {left + size + 3, item.top, item.right - 1, item.bottom};
    layout.shortcutRight = layout.caption.right - 10;
    return layout;
}

std::vector<MenuBarButtonSpan> LayoutMenuBar(int barWidth,
                                             std::optional<MenuBarElementMargins> element,
                                             std::span<const int> textWidths, bool rightToLeft) {
    int start = 6;
    if (element) {
        start = rightToLeft ? element->right + 8 : element->left + 4;
        // When the margin puts the start past the bar's width, the start falls back to 12.
        if (barWidth < start) {
            start = 12;
        }
    }
    std::vector<MenuBarButtonSpan> spans;
    int x = rightToLeft ? barWidth - start : start;
    for (int textWidth : textWidths) {
        // An empty caption yields a zero-width span at the current x, so span indices still match
        // textWidths.
        const int width = textWidth > 0 ? textWidth + 10 : 0;
        if (rightToLeft) {
            spans.push_back({x - width, x});
            x -= width;
        } else {
            spans.push_back({x, x + width});
            x += width;
        }
    }
    return spans;
}

char AcceleratorOf(std::string_view caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        // A doubled ampersand is skipped as a literal, so "A&&B&c" gives 'c'. A lone "&" at the
        // very end gives 0.
        if (caption[i + 1] != '&') {
            return AsciiLower(caption[i + 1]);
        }
        ++i;
    }
    return 0;
}

std::optional<int> AcceleratorButton(std::span<const std::string> captions,
                                     std::span<const bool> enabled, char key, bool altOnly) {
    if (!altOnly || key == 0) {
        return std::nullopt;
    }
    for (size_t i = 0; i < captions.size() && i < enabled.size(); ++i) {
        if (enabled[i] && AcceleratorOf(captions[i]) == AsciiLower(key)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int NextMenuButton(int index, int count) {
    // With 4 buttons, Next of 3 is 0 and Previous of 0 is 3; an empty bar yields 0.
    return count <= 0 ? 0 : (index + 1) % count;
}

int PreviousMenuButton(int index, int count) {
    return count <= 0 ? 0 : (index + count - 1) % count;
}

} // namespace vellumo::skin
