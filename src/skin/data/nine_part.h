#pragma once

#include "skin/data/colour.h"
#include "skin/data/skin_data.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace vellumo::skin {

// Skin images hold their frames side by side or stacked; frames count from 1.
enum class FrameLayout { SideBySide, Stacked };
enum class CentreFill { Stretch, Tile };
enum class Transparency { Opaque, MagentaKey };

struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The rectangle of frame `frame` of `count` in `image` (frame width = width div count, or
// frame height = height div count). A count below 1 counts as 1; the frame is kept within
// 1 .. count.
QRect FrameRect(const QImage& image, FrameLayout layout, int count, int frame);

// A new opaque image of `size` holding the frame cut in nine parts: corners copied 1:1,
// edges stretched along their length, the centre stretched or repeated at its own size.
// Side margins both count as 0 when the target is narrower than left + right, and likewise
// the top and bottom margins.
QImage RenderNinePart(QSize size, const QImage& image, Margins margins, FrameLayout layout,
                      CentreFill centre, int count, int frame);

// Draws the frame in three parts across `target`: the left margin strip stretched to the
// target's height, the middle piece repeated at its own width, the right margin strip.
void DrawThreePart(QPainter& canvas, QRect target, const QImage& image, FrameLayout layout,
                   Transparency transparency, int count, int frame, int leftMargin,
                   int rightMargin);

// Draws frame `frame` of a side-by-side strip stretched to `target`.
void DrawFrame(QPainter& device, QRect target, const QImage& image, Transparency transparency,
               int count, int frame);

// Draws `bitmap` at the target's top-left (at most the target's size of it), leaving out
// the pixels of the key colour.
void DrawTransparent(QPainter& device, QRect target, const QImage& bitmap, TColor key = kMagenta);

// Repeats the `source` piece of `image` at its own size from the target's top-left, row by
// row, until the target is covered; the last pieces run over the right and bottom edges.
void TileBitmap(QPainter& canvas, QRect target, const QImage& image, QRect source);

// The element's image cut in nine parts with its margins (frames side by side, centre tiled
// when Tile is 1), drawn with magenta transparent when Trans is 1, else copied.
void DrawElement(QPainter& device, QRect target, int count, int frame,
                 const TDataSkinObject& element);

// Frame `frame` of a side-by-side strip stretched into `target`, magenta transparent.
void DrawStripFrame(QPainter& device, QRect target, int count, int frame, const QImage& bitmap);

} // namespace vellumo::skin
