/*
 * Pixel drawing helpers for the skin images: every primitive writes exact colours through
 * setPixel, so nothing blends. Fill clips to the image and the larger shapes build on it.
 * VerticalGradient fills one row at a time, and RoundedBox layers a gradient, then a border, then
 * the corner cut. OutsideRounded is the single shape test shared by the border and the cut.
 */
#include "pixel_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vellumo::skinmaker {

QImage Canvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void Fill(QImage& image, QRect rect, QColor colour) {
    // Clipping here lets callers pass rectangles that lie partly or wholly off the image; an empty
    // intersection draws nothing.
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            image.setPixel(x, y, colour.rgb());
        }
    }
}

void VerticalGradient(QImage& image, QRect rect, QColor top, QColor bottom) {
    // rows is the number of steps from the first row to the last and is clamped to 1, so a one-row
    // rectangle gets the top colour. With height 5, rows is 4; at row 2, top 0 and bottom 100 mix
    // to 50, and the last row lands exactly on bottom.
    const int rows = std::max(rect.height() - 1, 1);
    for (int row = 0; row < rect.height(); ++row) {
        const auto mix = [&](int a, int b) { return a + (b - a) * row / rows; };
        Fill(image, QRect(rect.left(), rect.top() + row, rect.width(), 1),
             QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                    mix(top.blue(), bottom.blue())));
    }
}

bool OutsideRounded(QSize size, int radius, int x, int y) {
    // Pixel centres are tested. With radius 3, pixel (0,0) has centre (0.5,0.5), so dx = dy = 2.5
    // and 12.5 > 9, which puts it outside. Pixel (1,1) gives 4.5, which is inside.
    const double cx = x + 0.5, cy = y + 0.5;
    const double left = radius, right = size.width() - radius;
    const double top = radius, bottom = size.height() - radius;
    const double dx = cx < left ? left - cx : (cx > right ? cx - right : 0);
    const double dy = cy < top ? top - cy : (cy > bottom ? cy - bottom : 0);
    // A pixel can only be outside when it lies beyond both a horizontal and a vertical corner
    // limit. With radius 0, dx stays 0 for every pixel, so nothing is outside.
    return dx > 0 && dy > 0 && dx * dx + dy * dy > radius * radius;
}

void CutCorners(QImage& image, QRect rect, int radius) {
    // x and y are relative to rect, which is why rect.size() is passed to the shape test.
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            if (OutsideRounded(rect.size(), radius, x, y)) {
                image.setPixel(rect.left() + x, rect.top() + y, kKey.rgb());
            }
        }
    }
}

void RoundedBox(QImage& image, QRect rect, int radius, QColor border, QColor fillTop,
                QColor fillBottom) {
    // The order matters: the gradient comes first, the border is drawn over it, and the cut comes
    // last, so the corners end up as the key colour whatever was painted there.
    VerticalGradient(image, rect, fillTop, fillBottom);
    // The inner shape is one pixel smaller on each side. Calling it with x-1, y-1 and radius-1
    // keeps its curve concentric with the outer one.
    const QSize inner = rect.size() - QSize(2, 2);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            if (OutsideRounded(rect.size(), radius, x, y)) {
                continue;
            }
            // A pixel is on the border when it lies outside the shape shrunk by one pixel.
            const bool edge = x == 0 || y == 0 || x == rect.width() - 1 || y == rect.height() - 1 ||
                              OutsideRounded(inner, std::max(radius - 1, 0), x - 1, y - 1);
            if (edge) {
                image.setPixel(rect.left() + x, rect.top() + y, border.rgb());
            }
        }
    }
    CutCorners(image, rect, radius);
}

void Line(QImage& image, QPoint from, QPoint to, QColor colour, int thickness) {
    // One square is drawn per step along the longer axis, so that axis has no gaps; from == to
    // draws a single square. Each square grows right and down from its point. From (0,0) to (4,2),
    // steps is 4, and y goes 0, 0, 1, 1, 2.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const int x = from.x() + (steps ? (to.x() - from.x()) * i / steps : 0);
        const int y = from.y() + (steps ? (to.y() - from.y()) * i / steps : 0);
        Fill(image, QRect(x, y, thickness, thickness), colour);
    }
}

void Chevron(QImage& image, QPoint centre, Direction direction, int size, QColor colour) {
    // Drawn pointing right around the origin, then turned.
    const int half = size / 2;
    // For size 5, half is 2, so along runs from -2 to 2 while spread falls from 4 to 0. The arms
    // meet at the tip (2,0).
    for (int i = 0; i < size; ++i) {
        const int along = i - half;      // from the open end to the tip
        const int spread = size - 1 - i; // arm distance from the axis
        for (const int side : {-1, 1}) {
            // Each point gets a second pixel one step back along the axis, which makes the strokes
            // two pixels wide.
            for (int t = 0; t < 2; ++t) {
                int x = along - t, y = side * spread;
                if (direction == Direction::Left) {
                    x = -x;
                }
                // After the swap the tip points down (+y), and Up negates y; Right needs no
                // change.
                if (direction == Direction::Up || direction == Direction::Down) {
                    std::swap(x, y);
                    if (direction == Direction::Up) {
                        y = -y;
                    }
                }
                const QPoint p = centre + QPoint(x, y);
                if (image.rect().contains(p)) {
                    image.setPixel(p, colour.rgb());
                }
            }
        }
    }
}

void Disc(QImage& image, double cx, double cy, double radius, QColor colour) {
    // The whole image is scanned, so the cost grows with image size rather than with the disc, and
    // no clipping is needed.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) {
                image.setPixel(x, y, colour.rgb());
            }
        }
    }
}

// Key-coloured source pixels are copied like any other, so transparent corners carry over. Pixels
// that fall outside target are skipped.
void Paste(QImage& target, const QImage& source, QPoint at) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (target.rect().contains(at + QPoint(x, y))) {
                target.setPixel(at + QPoint(x, y), source.pixel(x, y));
            }
        }
    }
}

} // namespace vellumo::skinmaker
