#include "skin/data/pixels.h"

namespace vellumo::skin::detail {

void StretchCopy(QImage& to, QRect toRect, const QImage& from, QRect fromRect) {
    fromRect &= from.rect();
    if (toRect.isEmpty() || fromRect.isEmpty()) {
        return;
    }
    const QRect visible = toRect & to.rect();
    const int64_t dw = toRect.width(), dh = toRect.height();
    const int64_t sw = fromRect.width(), sh = fromRect.height();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int64_t dy = y - toRect.top();
        const int sy = fromRect.top() + static_cast<int>((2 * dy + 1) * sh / (2 * dh));
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
        auto* target = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int64_t dx = x - toRect.left();
            target[x] = source[fromRect.left() + static_cast<int>((2 * dx + 1) * sw / (2 * dw))];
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
            if ((row[x] & 0xFFFFFF) == keyRgb) {
                row[x] = 0;
            }
        }
    }
    return keyed;
}

} // namespace vellumo::skin::detail
