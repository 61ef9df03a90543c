#pragma once

#include "skin/rules/frame_geometry.h"

#include <QRect>

namespace vellumo::skin {

// The same rectangle in Qt's terms: the exclusive right and bottom edges of a WinRect
// become a width and a height (QRect's own right() and bottom() are inclusive).
QRect ToQRect(const WinRect& rect);
WinRect ToWinRect(const QRect& rect);

} // namespace vellumo::skin
