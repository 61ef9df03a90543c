/*
 * Composes a skinned scroll bar into a 16-pixel-thick RGB32 image that runs along the bar's axis.
 * The painting order matters because each element covers what was painted before it. The image is
 * filled with the Scrollbar colour, then the track is drawn between the arrows, then both arrows,
 * and the thumb goes on top.
 */
#include "skin/data/scroll_bar_painter.h"

#include "skin/data/nine_part.h"

#include <QPainter>

namespace vellumo::skin {

namespace {

// A rectangle along the bar's axis from `start`, `length` long, over the whole thickness.
QRect AlongBar(bool horizontal, int start, int length) {
    // A horizontal bar is `length` wide and 16 high; a vertical bar is the other way round.
    return horizontal ? QRect(start, 0, length, kScrollBarComposeThickness)
                      : QRect(0, start, kScrollBarComposeThickness, length);
}

} // namespace

QImage ComposeScrollBar(const SkinData& skin, const ScrollBarPicture& picture) {
    // Returns a null image when the skin has no Scrollbar image, or when the length is outside 1
    // .. 10000.
    if (!skin.Scrollbar || skin.Scrollbar->Image.isNull() || picture.length <= 0 ||
        picture.length > kLongestSkinnedScrollBar) {
        return QImage();
    }
    const bool horizontal = picture.horizontal;
    const int length = picture.length;
    const QSize size = horizontal ? QSize(length, kScrollBarComposeThickness)
                                  : QSize(kScrollBarComposeThickness, length);
    QImage bar(size, QImage::Format_RGB32);
    bar.fill(ToQColor(skin.SkinColours.Scrollbar));
    QPainter painter(&bar);

    const std::optional<TDataSkinObject>& track = horizontal ? skin.HorzScroll : skin.VertScroll;
    // The track is drawn only when the bar is longer than both extents together; e.g. length 40
    // with extent 16 gives a track that starts at 16 and is 8 long.
    if (track && !track->Image.isNull() && length > 2 * picture.extent) {
        DrawElement(painter, AlongBar(horizontal, picture.extent, length - 2 * picture.extent), 4,
                    1, *track);
    }

    const int arrow = ArrowLength(length, picture.extent);
    const ArrowFrames frames = ScrollArrowFrames(horizontal, picture.scrollPart);
    // Both arrows have the same length: the first starts at 0 and the second ends at the bar's
    // end.
    DrawElement(painter, AlongBar(horizontal, 0, arrow), 23, frames.first, *skin.Scrollbar);
    DrawElement(painter, AlongBar(horizontal, length - arrow, arrow), 23, frames.second,
                *skin.Scrollbar);

    const std::optional<TDataSkinObject>& thumbElement =
        horizontal ? skin.HorzScrollThumb : skin.VertScrollThumb;
    const ThumbGeometry& thumb = picture.thumb;
    // The thumb is drawn only when it has a positive size and fits within the track length.
    if (thumbElement && !thumbElement->Image.isNull() && thumb.thumbSize > 0 &&
        thumb.trackLength >= thumb.thumbSize) {
        // The thumb is stretched, never tiled; its transparency is its own.
        TDataSkinObject stretched = *thumbElement;
        // The change is made on a copy, so the skin's own element keeps its Tile value.
        stretched.Tile = 0;
        // thumbPos is counted from the end of the first extent. The frame count passed is at least
        // 1, even when the element's FrameCount is 0.
        DrawElement(painter, AlongBar(horizontal, picture.extent + thumb.thumbPos, thumb.thumbSize),
                    std::max(thumbElement->FrameCount, 1), ScrollThumbFrame(picture.scrollPart),
                    stretched);
    }
    return bar;
}

} // namespace vellumo::skin
