#pragma once

#include "skin/rules/frame_geometry.h"

#include <QRect>

namespace vellumo::skin {

// The Qt rectangle of a rectangle of the rules (right and bottom exclusive).
inline QRect ToQRect(const WinRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace vellumo::skin
