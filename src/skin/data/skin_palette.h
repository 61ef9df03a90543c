#pragma once

#include "skin/data/skin_colours.h"

#include <QPalette>

namespace vellumo::skin {

// Puts the skin's colours into a palette, so what Qt paints on a skinned face reads on it
// (a dark skin needs light text): the face for Window and Button, WindowText and ButtonText,
// the bevel colours (Light, Midlight, Mid, Dark, Shadow) and the selection (Highlight,
// HighlightedText). Disabled text is drawn halfway between the text and the face. Base and
// Text, the inside of edit and list boxes, stay as they are: the skin has no colour for them.
void TakeSkinColours(QPalette& palette, const TSkinColours& colours);

} // namespace vellumo::skin
