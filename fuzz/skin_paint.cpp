/*
 * Paints every part of a loaded skin at three window sizes, so that the image routines of the skin
 * data layer run on whatever the loader accepted. For each size, PaintSkin cuts the four borders
 * in nine parts for frames 1 and 2 and turns each cut into a region keyed on magenta. It then
 * draws the elements, the title and menu bar bands and the button strips onto a canvas of that
 * size, and composes both scroll bars. No result is checked: only the calls themselves are run.
 */
#include "skin_paint.h"

#include "skin/data/nine_part.h"
#include "skin/data/region.h"
#include "skin/data/scroll_bar_painter.h"
#include "skin/data/skin_elements.h"

#include <QPainter>

namespace vellumo::fuzz {

namespace {

using namespace skin;

// Window sizes: a single pixel, narrower and lower than most margins, and a plain one.
constexpr QSize kSizes[] = {{1, 1}, {7, 30}, {40, 9}};

void PaintBorder(const TDataSkinBorder& border, FrameLayout layout, QSize size) {
    // Frames 1 and 2 are cut whatever the border's FrameCount is.
    for (const int frame : {1, 2}) {
        const QImage cut = RenderNinePart(
            size, border.Image,
            {border.LeftWidth, border.TopHeight, border.RightWidth, border.BottomHeight}, layout,
            border.Tile == 1 ? CentreFill::Stretch : CentreFill::Tile, border.FrameCount, frame);
        RegionFromBitmap(cut, 1, 2, kMagenta);
    }
}

void PaintElements(const SkinData& skin, QPainter& painter, QRect target) {
    DrawElement(painter, target, skin.Buttons.FrameCount, 3, skin.Buttons);
    for (const ElementInfo& info : ElementTable()) {
        if (const TDataSkinObject* element = ElementOf(skin, info)) {
            DrawElement(painter, target, element->FrameCount, element->FrameCount, *element);
        }
    }
    const TDataSkinTitle& title = skin.Title;
    DrawThreePart(painter, target, title.Image, FrameLayout::Stacked, Transparency::MagentaKey, 2,
                  1, title.TextBackLeft, title.TextBackRight);
    if (skin.MenuBar) {
        DrawThreePart(painter, target, skin.MenuBar->Image, FrameLayout::Stacked,
                      Transparency::Opaque, 2, 2, skin.MenuBar->LeftWidth,
                      skin.MenuBar->RightWidth);
    }
    const TDataSkinButton& b = skin.Buttons;
    DrawStripFrame(painter, target, b.RadioFrameCount, b.RadioFrameCount, b.RadioImage);
    DrawStripFrame(painter, target, b.CheckFrameCount, 2, b.CheckImage);
    for (const TDataSkinSysButton& button : skin.CaptionButtons) {
        DrawStripFrame(painter, target, button.FrameCount, 4, button.Image);
    }
}

void PaintScrollBars(const SkinData& skin, QSize size) {
    for (const bool horizontal : {false, true}) {
        ScrollBarPicture picture;
        picture.horizontal = horizontal;
        picture.length = horizontal ? size.width() : size.height();
        picture.extent = 3;
        // The track is the length less 6. For the 7 by 30 size the horizontal bar gets a track of
        // 1 and the vertical one 24. The 1 by 1 size gives -5 for both, so tracks shorter than the
        // thumb, and negative ones, are composed too.
        picture.thumb = {.trackLength = picture.length - 6, .thumbSize = 3, .thumbPos = 1};
        ComposeScrollBar(skin, picture);
    }
}

} // namespace

void PaintSkin(const SkinData& skin) {
    // Every size runs the whole set: borders, elements and scroll bars.
    for (const QSize size : kSizes) {
        PaintBorder(skin.LeftBorder, FrameLayout::SideBySide, size);
        PaintBorder(skin.RightBorder, FrameLayout::SideBySide, size);
        PaintBorder(skin.TopBorder, FrameLayout::Stacked, size);
        PaintBorder(skin.BottomBorder, FrameLayout::Stacked, size);
        QImage canvas(size, QImage::Format_RGB32);
        QPainter painter(&canvas);
        PaintElements(skin, painter, canvas.rect());
        PaintScrollBars(skin, size);
    }
}

} // namespace vellumo::fuzz
