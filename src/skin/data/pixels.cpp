/*
 * Pixel helpers for skin drawing. Inside and StretchCopy clip rectangles to images in 64-bit
 * arithmetic so that extreme coordinates cannot wrap. StretchCopy samples source pixels at the
 * centres of target pixels. Opaque and KeyedOut give the 32-bit formats that the raw scanline
 * access relies on.
 */
#include "skin/data/pixels.h"

#include <algorithm>
#include <cstdint>

namespace vellumo::skin::detail {

namespace {

// The pixels [first, last] of a rectangle's side, cut to [0, size); empty when first > last.
struct Run {
    int64_t first;
    int64_t last;
    int64_t Length() const { return last - first + 1; }
    bool IsEmpty() const { return first > last; }
};

Run Within(int64_t first, int64_t last, int64_t size) {
    // Example: first -5 and last 20 in an image 10 wide give the run 0 to 9.
    return {std::max<int64_t>(first, 0), std::min<int64_t>(last, size - 1)};
}

} // namespace

QRect Inside(QRect rect, const QImage& image) {
    const Run x = Within(rect.left(), rect.right(), image.width());
    const Run y = Within(rect.top(), rect.bottom(), image.height());
    if (x.IsEmpty() || y.IsEmpty()) {
        return QRect();
    }
    return QRect(QPoint(static_cast<int>(x.first), static_cast<int>(y.first)),
                 QPoint(static_cast<int>(x.last), static_cast<int>(y.last)));
}

void StretchCopy(QImage& to, QRect toRect, const QImage& from, QRect fromRect) {
    const QRect source = Inside(fromRect, from);
    const Run dx{toRect.left(), toRect.right()};
    const Run dy{toRect.top(), toRect.bottom()};
    if (source.isEmpty() || dx.IsEmpty() || dy.IsEmpty()) {
        return;
    }
    // Sample positions are measured from the unclipped target edges, so cutting the target to `to`
    // drops pixels without shifting the picture.
    const Run vx = Within(dx.first, dx.last, to.width());
    const Run vy = Within(dy.first, dy.last, to.height());
    for (int64_t y = vy.first; y <= vy.last; ++y) {
        // Row y reads the source row under its centre: a 4-row source shrunk to 2 rows reads rows
        // 1 and 3, and stretched to 8 rows reads 0, 0, 1, 1, 2, 2, 3, 3. Since 2k + 1 is at most
        // 2L - 1, the row stays below the source height.
        const int64_t row =
            source.top() + (2 * (y - dy.first) + 1) * source.height() / (2 * dy.Length());
        const auto* sourceLine =
            reinterpret_cast<const QRgb*>(from.constScanLine(static_cast<int>(row)));
        auto* target = reinterpret_cast<QRgb*>(to.scanLine(static_cast<int>(y)));
        for (int64_t x = vx.first; x <= vx.last; ++x) {
            target[x] = sourceLine[source.left() +
                                   (2 * (x - dx.first) + 1) * source.width() / (2 * dx.Length())];
        }
    }
}

QImage Opaque(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

QImage KeyedOut(const QImage& image, TColor key) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = ToQColor(key).rgb() & 0xFFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only red, green and blue are compared, and alpha is ignored; a match becomes 0, a
            // transparent black.
            if ((row[x] & 0xFFFFFF) == keyRgb) {
                row[x] = 0;
            }
        }
    }
    return keyed;
}

} // namespace vellumo::skin::detail
