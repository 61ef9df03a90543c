#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace vellumo::skinmaker {

// Crisp drawing on 24-bit skin images, pixel by pixel and without antialiasing, so that the
// magenta of transparent corners never blends into the drawn colours.

inline const QColor kKey(255, 0, 255);

// A new image filled with `fill` (magenta unless given).
QImage Canvas(int width, int height, QColor fill = kKey);

void Fill(QImage& image, QRect rect, QColor colour);

// Rows from `top` colour to `bottom` colour across the rectangle's height.
void VerticalGradient(QImage& image, QRect rect, QColor top, QColor bottom);

// True when the pixel (x, y) lies outside a rectangle of `size` with corners rounded by
// `radius` (pixel centres tested against the corner circles).
bool OutsideRounded(QSize size, int radius, int x, int y);

// Makes every pixel of `rect` outside its rounded shape magenta.
void CutCorners(QImage& image, QRect rect, int radius);

// A rounded box: a one-pixel border and a fill from `fillTop` to `fillBottom`, with
// magenta outside the corners.
void RoundedBox(QImage& image, QRect rect, int radius, QColor border, QColor fillTop,
                QColor fillBottom);

// A line of the given thickness between two pixel centres, drawn as squares.
void Line(QImage& image, QPoint from, QPoint to, QColor colour, int thickness = 1);

enum class Direction { Left, Right, Up, Down };

// A chevron of two-pixel strokes pointing `direction`, centred at `centre`, `size` pixels
// from tip to open end.
void Chevron(QImage& image, QPoint centre, Direction direction, int size, QColor colour);

// A disc of pixels whose centres lie within `radius` of (cx, cy).
void Disc(QImage& image, double cx, double cy, double radius, QColor colour);

// Copies `source` into `target` with its top-left at `at`.
void Paste(QImage& target, const QImage& source, QPoint at);

} // namespace vellumo::skinmaker
