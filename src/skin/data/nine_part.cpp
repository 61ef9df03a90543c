/*
 * Paints skin elements from strip images that hold several frames. FrameRect finds one frame.
 * RenderNinePart, DrawThreePart and DrawFrame first turn the skin image into opaque 32-bit pixels
 * with Opaque, because StretchCopy works on raw 32-bit pixels, and then compose an off-screen
 * image. Put draws that image, making magenta transparent when asked. Clipping is left to
 * StretchCopy, which skips any piece whose rectangles come out empty.
 */
#include "skin/data/nine_part.h"

#include "skin/data/pixels.h"

#include <algorithm>

namespace vellumo::skin {

using detail::ForEachTile;
using detail::Opaque;
using detail::StretchCopy;

namespace {

// Margins cut to the frame they are taken from, so that every piece lies inside it and
// every sum of two margins fits an int.
Margins WithinFrame(Margins m, QSize frame) {
    // Each margin is clamped on its own, so left + right can still exceed the frame width; pieceW
    // is then negative, the middle source rectangles are empty, and StretchCopy skips those
    // pieces, leaving them black.
    m.left = std::clamp(m.left, 0, frame.width());
    m.right = std::clamp(m.right, 0, frame.width());
    m.top = std::clamp(m.top, 0, frame.height());
    m.bottom = std::clamp(m.bottom, 0, frame.height());
    return m;
}

} // namespace

QRect FrameRect(const QImage& image, FrameLayout layout, int count, int frame) {
    // Frame 0 becomes 1, and frame 9 of 4 becomes 4. Example: an image 122 wide with 4 frames
    // gives frames 30 wide; frame 3 starts at x = 60, and the last 2 columns belong to no frame.
    count = std::max(count, 1);
    frame = std::clamp(frame, 1, count);
    if (layout == FrameLayout::Stacked) {
        const int height = image.height() / count;
        return QRect(0, (frame - 1) * height, image.width(), height);
    }
    const int width = image.width() / count;
    return QRect((frame - 1) * width, 0, width, image.height());
}

QImage RenderNinePart(QSize size, const QImage& image, Margins m, FrameLayout layout,
                      CentreFill centre, int count, int frame) {
    // A negative size counts as 0, and a zero size gives a null image that is returned as is; a
    // null skin image gives a black image of the size.
    QImage result(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    result.fill(Qt::black);
    if (result.isNull() || image.isNull()) {
        return result;
    }
    const QImage source = Opaque(image);
    const QRect f = FrameRect(source, layout, count, frame);
    m = WithinFrame(m, f.size());
    const int w = size.width(), h = size.height();
    // Example: a target 10 wide with margins 6 and 6 drops both, so the frame's whole width
    // stretches across the target.
    if (w < m.left + m.right) {
        m.left = m.right = 0;
    }
    if (h < m.top + m.bottom) {
        m.top = m.bottom = 0;
    }
    const int fx = f.left(), fy = f.top(), fw = f.width(), fh = f.height();
    const int innerW = w - m.left - m.right, innerH = h - m.top - m.bottom;
    const int pieceW = fw - m.left - m.right, pieceH = fh - m.top - m.bottom;
    const auto copy = [&](QRect to, QRect from) { StretchCopy(result, to, source, from); };

    if (m.left > 0 && m.top > 0) {
        copy(QRect(0, 0, m.left, m.top), QRect(fx, fy, m.left, m.top));
    }
    if (m.left > 0 && m.bottom > 0) {
        copy(QRect(0, h - m.bottom, m.left, m.bottom),
             QRect(fx, fy + fh - m.bottom, m.left, m.bottom));
    }
    if (m.right > 0 && m.top > 0) {
        copy(QRect(w - m.right, 0, m.right, m.top), QRect(fx + fw - m.right, fy, m.right, m.top));
    }
    // Example: a frame 30 high with top and bottom margins of 5 has an edge piece 20 rows high; a
    // target 100 high stretches it to 90 rows.
    if (m.left > 0) {
        copy(QRect(0, m.top, m.left, innerH), QRect(fx, fy + m.top, m.left, pieceH));
    }
    if (m.top > 0) {
        copy(QRect(m.left, 0, innerW, m.top), QRect(fx + m.left, fy, pieceW, m.top));
    }
    const QRect centreFrom(fx + m.left, fy + m.top, pieceW, pieceH);
    const QRect centreTo(m.left, m.top, innerW, innerH);
    if (centre == CentreFill::Tile) {
        ForEachTile(centreTo, centreFrom.size(),
                    [&](QPoint at) { copy(QRect(at, centreFrom.size()), centreFrom); });
    } else {
        copy(centreTo, centreFrom);
    }
    // Tiles start at the centre's top-left, and the last ones can run past its right and bottom
    // edges. The bottom-right corner, right edge and bottom edge are copied after the centre so
    // that they cover that overrun; copied earlier, they would be painted over.
    if (m.right > 0 && m.bottom > 0) {
        copy(QRect(w - m.right, h - m.bottom, m.right, m.bottom),
             QRect(fx + fw - m.right, fy + fh - m.bottom, m.right, m.bottom));
    }
    if (m.right > 0) {
        copy(QRect(w - m.right, m.top, m.right, innerH),
             QRect(fx + fw - m.right, fy + m.top, m.right, pieceH));
    }
    if (m.bottom > 0) {
        copy(QRect(m.left, h - m.bottom, innerW, m.bottom),
             QRect(fx + m.left, fy + fh - m.bottom, pieceW, m.bottom));
    }
    return result;
}

namespace {

// With MagentaKey, KeyedOut gives a copy whose magenta pixels are transparent; otherwise the image
// is drawn unchanged.
void Put(QPainter& device, QPoint at, const QImage& composed, Transparency transparency) {
    device.drawImage(at, transparency == Transparency::MagentaKey
                             ? detail::KeyedOut(composed, kMagenta)
                             : composed);
}

} // namespace

void DrawThreePart(QPainter& canvas, QRect target, const QImage& image, FrameLayout layout,
                   Transparency transparency, int count, int frame, int leftMargin,
                   int rightMargin) {
    if (target.isEmpty() || image.isNull()) {
        return;
    }
    const QImage source = Opaque(image);
    const QRect f = FrameRect(source, layout, count, frame);
    // When the target is narrower than both margins, the strips overlap, and the right strip,
    // drawn last, covers the left.
    leftMargin = std::clamp(leftMargin, 0, f.width());
    rightMargin = std::clamp(rightMargin, 0, f.width());
    const int w = target.width(), h = target.height();
    QImage composed(target.size(), QImage::Format_ARGB32);
    if (composed.isNull()) {
        return;
    }
    composed.fill(Qt::transparent);
    StretchCopy(composed, QRect(0, 0, leftMargin, h), source,
                QRect(f.left(), f.top(), leftMargin, f.height()));
    // A frame whose margins leave no middle piece draws only the two margin strips.
    const int piece = f.width() - leftMargin - rightMargin;
    if (piece > 0) {
        // Each piece keeps the middle piece's width and is stretched only in height. Example: a
        // frame 40 wide, margins 10 and 10, and a target 75 wide give pieces at 10, 30 and 50; the
        // piece at 50 runs to 69, and the right strip drawn afterwards at 65 to 74 covers its end.
        for (int x = leftMargin; x < w - rightMargin; x += piece) {
            StretchCopy(composed, QRect(x, 0, piece, h), source,
                        QRect(f.left() + leftMargin, f.top(), piece, f.height()));
        }
    }
    StretchCopy(composed, QRect(w - rightMargin, 0, rightMargin, h), source,
                QRect(f.right() + 1 - rightMargin, f.top(), rightMargin, f.height()));
    Put(canvas, target.topLeft(), composed, transparency);
}

void DrawFrame(QPainter& device, QRect target, const QImage& image, Transparency transparency,
               int count, int frame) {
    if (target.isEmpty() || image.isNull()) {
        return;
    }
    const QImage source = Opaque(image);
    QImage composed(target.size(), QImage::Format_RGB32);
    StretchCopy(composed, composed.rect(), source,
                FrameRect(source, FrameLayout::SideBySide, count, frame));
    Put(device, target.topLeft(), composed, transparency);
}

void DrawTransparent(QPainter& device, QRect target, const QImage& bitmap, TColor key) {
    if (target.isEmpty() || bitmap.isNull()) {
        return;
    }
    // Nothing is scaled: the bitmap's top-left part, cut to the target's size, is drawn. Example:
    // a 20 x 20 target and a 50 x 10 bitmap draw source (0, 0, 20, 10).
    device.drawImage(target.topLeft(), detail::KeyedOut(bitmap, key),
                     QRect(QPoint(0, 0), target.size()) & bitmap.rect());
}

void TileBitmap(QPainter& canvas, QRect target, const QImage& image, QRect source) {
    // When no part of the source lies inside the image, the piece is empty and nothing is drawn.
    // Tiles are not clipped to the target.
    source = detail::Inside(source, image);
    ForEachTile(target, source.size(), [&](QPoint at) { canvas.drawImage(at, image, source); });
}

void DrawElement(QPainter& device, QRect target, int count, int frame,
                 const TDataSkinObject& element) {
    if (target.isEmpty() || element.Image.isNull()) {
        return;
    }
    // Any Tile or Trans value other than 1 means a stretched centre or an opaque copy.
    const QImage cut = RenderNinePart(
        target.size(), element.Image,
        {element.LeftWidth, element.TopHeight, element.RightWidth, element.BottomHeight},
        FrameLayout::SideBySide, element.Tile == 1 ? CentreFill::Tile : CentreFill::Stretch, count,
        frame);
    Put(device, target.topLeft(), cut,
        element.Trans == 1 ? Transparency::MagentaKey : Transparency::Opaque);
}

void DrawStripFrame(QPainter& device, QRect target, int count, int frame, const QImage& bitmap) {
    DrawFrame(device, target, bitmap, Transparency::MagentaKey, count, frame);
}

} // namespace vellumo::skin
