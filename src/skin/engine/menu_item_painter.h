#pragma once

#include "skin/data/skin_data.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace vellumo::skin {

// What an owner-drawn menu item shows.
struct MenuItemFacts {
    QString caption; // "&" marks the accelerator
    QString shortcut;
    QIcon icon;
    bool separator = false;
    bool checked = false;
    bool enabled = true;
    bool isDefault = false; // drawn bold
    bool selected = false;
    bool submenu = false;              // opens a menu of its own: an arrow at the right end
    std::optional<int> imageListWidth; // the width of the menu's images; none without images
};

// Draws one item into `canvas` at `item`: composed off screen on the popup's background at
// the same place (or the Menu colour), then the MenuItem element's frame 4 when selected
// (else 1) and the content; a separator gets the element's separator rows instead. Without
// a MenuItem element the item is filled with Hilight or Menu and gets the content.
void DrawMenuItem(QPainter& canvas, const QRect& item, const MenuItemFacts& facts,
                  const SkinData& skin, const QImage& popupBackground, const QFont& font);

// The separator from frame 2 of the MenuItem element: its lowest rows (all rows stretched
// when the image is lower than the item), in three parts across the item, magenta
// transparent.
void DrawSeparator(QPainter& canvas, const QRect& item, const TDataSkinObject& menuItem);

// The rows the separator art of the MenuItem element needs: from the first row of frame 2 that
// is not all magenta down to the frame's bottom; none when the frame is all transparent.
std::optional<int> SeparatorArtRows(const TDataSkinObject& menuItem);

// The glyph box, the caption and the shortcut of an item; an etched line for a separator.
void DrawItemContent(QPainter& canvas, const QRect& item, const MenuItemFacts& facts,
                     const SkinData& skin, const QFont& font);

} // namespace vellumo::skin
