/*
 * Makes an offscreen image sized in whole device pixels for a painter's device, and turns off
 * smoothing of scaled bitmaps.
 */
#include "skin/data/integer_scale_canvas.h"

#include "skin/rules/integer_scale.h"

#include <QPaintDevice>
#include <QPainter>

#include <climits>
#include <cstdint>

namespace vellumo::skin {

QImage IntegerScaleCanvas(QSize logicalSize, QImage::Format format, const QPainter& target) {
    const QPaintDevice* device = target.device();
    const int scale = IntegerScale(device != nullptr ? device->devicePixelRatio() : 1.0);
    // The products are formed in 64 bits, so a scaled side past INT_MAX returns a null image
    // instead of overflowing the int size.
    const int64_t width = int64_t{logicalSize.width()} * scale;
    const int64_t height = int64_t{logicalSize.height()} * scale;
    if (logicalSize.isEmpty() || width > INT_MAX || height > INT_MAX) {
        return QImage();
    }
    QImage canvas(static_cast<int>(width), static_cast<int>(height), format);
    // With the scale as its pixel ratio, a 100 x 40 logical size at scale 2 is a 200 x 80 image
    // that painters still address as 100 x 40.
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

void DrawBitmapsUnsmoothed(QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace vellumo::skin
