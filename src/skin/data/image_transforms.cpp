/*
 * Each transform first converts the image to RGB888. The flips and rotations then build a new
 * image with Remap, which fills every target pixel by asking a mapping function for its source
 * position in the converted copy. GrayScale works in place on the converted rows.
 */
#include "skin/data/image_transforms.h"

#include <functional>

namespace vellumo::skin {

namespace {

QImage As24Bit(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB888);
}

// Builds a width x height image whose pixel (x, y) is old's pixel at source(x, y).
QImage Remap(const QImage& old, int width, int height,
             const std::function<QPoint(int, int)>& source) {
    QImage result(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Reading from old and not from the image being replaced keeps each source pixel
            // unchanged until the whole result is built.
            result.setPixel(x, y, old.pixel(source(x, y)));
        }
    }
    return result;
}

} // namespace

void GrayScale(QImage& image) {
    image = As24Bit(image);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            uchar* p = row + 3 * x;
            // RGB888 keeps three bytes per pixel on each scan line, so p points at the pixel's
            // red, green and blue. The average rounds down.
            const auto grey = static_cast<uchar>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = grey;
        }
    }
}

void MirrorHorizontal(QImage& image) {
    const QImage old = As24Bit(image);
    image = Remap(old, old.width(), old.height(),
                  [&](int x, int y) { return QPoint(old.width() - 1 - x, y); });
}

void FlipVertical(QImage& image) {
    const QImage old = As24Bit(image);
    image = Remap(old, old.width(), old.height(),
                  [&](int x, int y) { return QPoint(x, old.height() - 1 - y); });
}

void RotateLeft(QImage& image) {
    const QImage old = As24Bit(image);
    // The width and height swap. For a 3 x 2 image the result is 2 x 3, and new (0, 0) takes old
    // (2, 0), the top-right pixel.
    image = Remap(old, old.height(), old.width(),
                  [&](int x, int y) { return QPoint(old.width() - 1 - y, x); });
}

void RotateRight(QImage& image) {
    const QImage old = As24Bit(image);
    image = Remap(old, old.height(), old.width(),
                  [&](int x, int y) { return QPoint(y, old.height() - 1 - x); });
}

} // namespace vellumo::skin
