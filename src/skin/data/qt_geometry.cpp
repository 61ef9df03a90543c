/*
 * Converts between WinRect's exclusive right and bottom edges and QRect's width and height.
 */
#include "skin/data/qt_geometry.h"

namespace vellumo::skin {

QRect ToQRect(const WinRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

WinRect ToWinRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace vellumo::skin
