/*
 * Paints the frame of a skinned window over what the window painted, and cuts its window region
 * from that frame. Paint draws the side and bottom borders straight onto the window. It then
 * builds the title band on a canvas at the device's integer scale, in this order: the top ends of
 * the side borders, the top border, the caption text and the caption buttons. DrawCaptionText
 * stores textRect_, which PaintTitle hands to the button row's layout in the same paint.
 * UpdateRegion builds a mask from the magenta pixels of the transparent borders, and it reuses the
 * last title bitmap so that the caption and the buttons count. Release clears the mask and both
 * caches.
 */
#include "skin/engine/frame_painter.h"

#include "platform/qt_text.h"
#include "skin/data/integer_scale_canvas.h"
#include "skin/data/nine_part.h"
#include "skin/data/qt_geometry.h"
#include "skin/data/region.h"
#include "skin/engine/caption_button_row.h"
#include "skin/rules/caption_text.h"
#include "skin/rules/integer_scale.h"

#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QWidget>

namespace vellumo::skin {

namespace {

// The caption is drawn after two blanks.
constexpr std::string_view kCaptionPrefix = "  ";

// Top and bottom borders hold their frames stacked, left and right side by side.
FrameLayout LayoutOf(const TDataSkinBorder& border, const SkinData& data) {
    // The test compares addresses, so the border must be a member of this same data object; a copy
    // of TopBorder would get SideBySide.
    return &border == &data.TopBorder || &border == &data.BottomBorder ? FrameLayout::Stacked
                                                                       : FrameLayout::SideBySide;
}

// The part of an integer-scale canvas under a rectangle in logical coordinates.
QImage LogicalCopy(const QImage& canvas, const QRect& logical) {
    // Example: at scale 2 the logical rect (10,0,40,20) copies device pixels (20,0,80,40), and the
    // ratio makes the copy draw at 40x20 logical.
    const int scale = IntegerScale(canvas.devicePixelRatio());
    QImage copy = canvas.copy(QRect(logical.topLeft() * scale, logical.size() * scale));
    copy.setDevicePixelRatio(scale);
    return copy;
}

} // namespace

FramePainter::FramePainter(const FormFrameState& frame, CaptionButtonRow& buttons)
    : frame_(frame), buttons_(buttons),
      captionFont_(QFontDatabase::systemFont(QFontDatabase::TitleFont)) {
    // The bold title font is also used for measuring in DrawCaptionText, and callers read it
    // through CaptionFont() to size the caption.
    captionFont_.setBold(true);
}

QImage FramePainter::RenderBorder(const TDataSkinBorder& border, const SkinData& data,
                                  QSize size) const {
    // An empty size gives a null image; the bottom and top borders check for it before they are
    // drawn.
    if (size.width() <= 0 || size.height() <= 0) {
        return QImage();
    }
    // The skin frame shown is chosen from the active state and the border's frame count, and the
    // Tile flag picks tiling or stretching for the centre.
    const int frame = BorderFrame(frame_.active, border.FrameCount);
    const Margins margins{border.LeftWidth, border.TopHeight, border.RightWidth,
                          border.BottomHeight};
    return RenderNinePart(size, border.Image, margins, LayoutOf(border, data),
                          BorderTiles(border.Tile) ? CentreFill::Tile : CentreFill::Stretch,
                          border.FrameCount, frame);
}

void FramePainter::SetCaption(std::string cp936) {
    // The caption is converted before the bytes are moved into captionText_, because the move
    // empties cp936.
    captionShown_ = FromCp936(cp936);
    captionText_ = std::move(cp936);
}

void FramePainter::Paint(QPainter& painter, const QWidget& window, const SkinData& data,
                         const CaptionWindowFacts& facts, const QIcon& icon, int iconSize) {
    // A frame that fails to paint is left as it is: the next paint event paints it again.
    try {
        const FrameThickness& t = frame_.thickness;
        const int w = window.width();
        const int h = window.height();
        // LayOutFrameParts gives the title, right and bottom rectangles for this window size,
        // thickness and menu bar height.
        const FrameParts parts = LayOutFrameParts({w, h}, t, frame_.menuBarHeight);
        DrawBitmapsUnsmoothed(painter);
        const QImage left = RenderBorder(data.LeftBorder, data, {t.left, h});
        const QImage right = RenderBorder(data.RightBorder, data, {t.right, h});
        // The side borders are rendered at full height, but only their rows from t.top down go
        // straight onto the window. Example: with h=300 and t.top=30, rows 30 to 299 are drawn at
        // y=30, and rows 0 to 29 go into the title band.
        painter.drawImage(0, t.top, left, 0, t.top);
        painter.drawImage(parts.right.left, t.top, right, 0, t.top);
        const QImage bottom = RenderBorder(data.BottomBorder, data, ToQRect(parts.bottom).size());
        if (!bottom.isNull()) {
            painter.drawImage(parts.bottom.left, parts.bottom.top, bottom);
        }
        // The title band is composed at the device's integer scale, so its bitmaps are
        // repeated whole pixels and its caption text is drawn at the device's resolution.
        // It gets the top ends of the side borders first.
        titleBitmap_ = IntegerScaleCanvas({w, t.top}, QImage::Format_RGB32, painter);
        // A null canvas leaves the title band and the buttons unpainted for this paint.
        if (titleBitmap_.isNull()) {
            return;
        }
        // Black gives a set colour to the pixels that no border image covers.
        titleBitmap_.fill(Qt::black);
        QPainter title(&titleBitmap_);
        DrawBitmapsUnsmoothed(title);
        title.drawImage(0, 0, left);
        title.drawImage(parts.right.left, 0, right);
        // PaintTitle lays the buttons out from this paint's caption rect, and only then does Draw
        // paint them on top.
        PaintTitle(title, window, data, parts, facts);
        buttons_.Draw(title, frame_.active, icon, iconSize);
        // Painting on the bitmap is finished before the bitmap is used as the source image.
        title.end();
        painter.drawImage(0, 0, titleBitmap_);
    } catch (const std::exception&) {
    }
}

void FramePainter::PaintTitle(QPainter& title, const QWidget& window, const SkinData& data,
                              const FrameParts& parts, const CaptionWindowFacts& facts) {
    const QImage top = RenderBorder(data.TopBorder, data, ToQRect(parts.title).size());
    if (!top.isNull()) {
        title.drawImage(parts.title.left, 0, top);
    }
    // DrawCaptionText must run first, since it sets textRect_, which the layout below reads.
    DrawCaptionText(title, window, data, ToQRect(parts.title));

    CaptionLayoutFrame layout;
    layout.windowWidth = window.width();
    layout.textRect = ToWinRect(textRect_);
    layout.frameLeft = frame_.thickness.left;
    layout.frameTop = frame_.thickness.top;
    layout.frameRight = frame_.thickness.right;
    layout.menuBarHeight = frame_.menuBarHeight;
    layout.rightToLeft = frame_.rightToLeft;
    // Without a menu bar in the skin, menuBarLeftWidth keeps the default of CaptionLayoutFrame.
    if (data.MenuBar) {
        layout.menuBarLeftWidth = data.MenuBar->LeftWidth;
    }
    buttons_.LayOut(facts, layout);
}

void FramePainter::DrawCaptionText(QPainter& painter, const QWidget& window, const SkinData& data,
                                   const QRect& band) {
    const TDataSkinTitle& t = data.Title;
    painter.setFont(captionFont_);
    painter.setPen(ToQColor(frame_.active ? data.SkinColours.TitleTextActive
                                          : data.SkinColours.TitleTextNoActive));
    const QFontMetrics metrics(captionFont_);
    // The width used for placement measures one blank more than the text that is drawn (prefix
    // plus caption), which leaves spare room after the caption.
    const QString prefix = QString::fromLatin1(kCaptionPrefix.data(), kCaptionPrefix.size());
    CaptionTextStyle style;
    style.textShift = t.LeftWidth;
    style.textShiftVert = t.TopHeight;
    style.textRightClip = t.RightWidth;
    style.textAlignment = t.TextAlignment;
    style.textBackLeft = t.TextBackLeft;
    style.textBackRight = t.TextBackRight;
    CaptionTextWindow facts;
    facts.rightToLeft = frame_.rightToLeft;
    facts.popup = window.windowType() == Qt::Dialog;
    // This value is read before this paint's buttons_.LayOut call, so it comes from the row as it
    // stood before this paint.
    facts.rightButtonsLeft = buttons_.RightButtonsLeft();
    const WinRect placed =
        PlaceCaptionText(ToWinRect(band), metrics.horizontalAdvance(prefix + ' ' + captionShown_),
                         metrics.height(), style, facts);
    textRect_ = ToQRect(placed);
    if (!t.Image.isNull()) {
        // The text-back image is drawn behind the caption span with magenta as its transparent
        // key: frame 1 of its two stacked frames when active, frame 2 when not.
        DrawThreePart(painter,
                      QRect(textRect_.left(), band.top(), textRect_.width(), band.height()),
                      t.Image, FrameLayout::Stacked, Transparency::MagentaKey, 2,
                      frame_.active ? 1 : 2, t.TextBackLeft, t.TextBackRight);
    }
    // Example: a textRect 200 wide with TextBackLeft 10 and TextBackRight 12 leaves 178 pixels for
    // the text.
    const QRect textArea = textRect_.adjusted(t.TextBackLeft, 0, -t.TextBackRight, 0);
    if (textArea.width() <= 0) {
        return;
    }
    // A caption too long for the area is cut on the right with an ellipsis.
    const QString shown =
        metrics.elidedText(prefix + captionShown_, Qt::ElideRight, textArea.width());
    painter.drawText(textArea,
                     Qt::TextSingleLine | Qt::AlignTop |
                         (frame_.rightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                     shown);
}

void FramePainter::UpdateRegion(QWidget& window, const SkinData& data) {
    if (frame_.state == AttachState::Destroyed || window.width() <= 0 || window.height() <= 0) {
        return;
    }
    // A reskin recuts the region even at the same size, since the borders it came from have
    // changed.
    if (regionSize_ == window.size() && frame_.state != AttachState::Reskinning) {
        return;
    }
    regionSize_ = window.size();
    window.setMask(BorderRegion(data, window.size()));
}

QRegion FramePainter::BorderRegion(const SkinData& data, QSize size) const {
    const int w = size.width();
    const int h = size.height();
    const FrameThickness& t = frame_.thickness;
    // When no border has Trans set to 1, the whole rectangle stays in the window.
    const bool anyTransparent = data.LeftBorder.Trans == 1 || data.RightBorder.Trans == 1 ||
                                data.TopBorder.Trans == 1 || data.BottomBorder.Trans == 1;
    if (!anyTransparent) {
        return QRegion(0, 0, w, h);
    }
    // The client rectangle is always kept. Example: 400x300 with thickness 4/30/4/4 gives
    // (4,30,392,266).
    QRegion region(t.left, t.top, w - t.left - t.right, h - t.top - t.bottom);
    if (frame_.kind == FrameKind::Frameless) {
        return region;
    }
    const auto piece = [&](const TDataSkinBorder& border, QRect rect, bool transparent) {
        if (!transparent) {
            return QRegion(rect);
        }
        // A transparent border adds only the pixels of its rendered image that are not keyed by
        // kMagenta, placed at the rect's origin.
        return RegionFromBitmap(RenderBorder(border, data, rect.size()), rect.left(), rect.top(),
                                kMagenta);
    };
    // A side border is cut from its bitmap only when it is more than one pixel high, and the
    // bottom only when it is at least two pixels thick; otherwise the whole rect is added.
    region += piece(data.LeftBorder, QRect(0, 0, t.left, h), data.LeftBorder.Trans == 1 && h > 1);
    region += piece(data.RightBorder, QRect(w - t.right, 0, t.right, h),
                    data.RightBorder.Trans == 1 && h > 1);
    region += piece(data.BottomBorder, QRect(t.left, h - t.bottom, w - t.left - t.right, t.bottom),
                    data.BottomBorder.Trans == 1 && t.bottom >= 2);
    const QRect topPiece(t.left, 0, w - t.left - t.right, t.top);
    if (data.TopBorder.Trans == 1 && t.top > 1 && !topPiece.isEmpty()) {
        // The title band as last painted, so caption text and buttons count too.
        const QImage band = titleBitmap_.deviceIndependentSize() == QSizeF(w, t.top)
                                ? LogicalCopy(titleBitmap_, topPiece)
                                : RenderBorder(data.TopBorder, data, topPiece.size());
        region += RegionFromBitmap(band, topPiece.left(), 0, kMagenta);
    } else {
        region += QRegion(topPiece);
    }
    return region;
}

void FramePainter::Release(QWidget& window) {
    window.clearMask();
    // Forgetting regionSize_ makes the next UpdateRegion cut a new mask, and dropping the bitmap
    // keeps BorderRegion from using an old title band.
    regionSize_.reset();
    titleBitmap_ = QImage();
}

} // namespace vellumo::skin
