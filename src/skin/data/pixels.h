#pragma once

#include "skin/data/colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace vellumo::skin::detail {

// Pixel copies between 32-bit images (RGB32 or ARGB32), clipped to both images, scaled by
// nearest neighbour sampled at pixel centres (the colour-on-colour stretch of the skins).
// Only pixels of `fromRect` cut to `from` are read, whatever the two rectangles hold.
void StretchCopy(QImage& to, QRect toRect, const QImage& from, QRect fromRect);

// The part of `rect` inside `image`, found without the rectangle's own width and height
// (which a rectangle built from hostile numbers may not be able to hold in an int).
QRect Inside(QRect rect, const QImage& image);

// Calls `place` with the top-left of every piece of `piece` size that covers `target` from
// its top-left, row by row; the last pieces run over the right and bottom edges.
template <typename Place> void ForEachTile(QRect target, QSize piece, Place place) {
    if (piece.isEmpty() || target.isEmpty()) {
        return;
    }
    // Counted in 64 bits: a piece placed near the largest int must not wrap around.
    for (int64_t y = target.top(); y <= target.bottom(); y += piece.height()) {
        for (int64_t x = target.left(); x <= target.right(); x += piece.width()) {
            place(QPoint(static_cast<int>(x), static_cast<int>(y)));
        }
    }
}

// The image as opaque 32-bit pixels.
QImage Opaque(const QImage& image);

// A copy with every pixel of the key colour made fully transparent.
QImage KeyedOut(const QImage& image, TColor key);

} // namespace vellumo::skin::detail
