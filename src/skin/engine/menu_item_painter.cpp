/*
 * Paints owner-drawn menu items off screen, then copies each one onto the menu's painter in one
 * step. DrawMenuItem builds an item-sized bitmap at the device's integer scale and lays down the
 * popup background or the Menu colour. It then adds one of three things: the MenuItem element's
 * separator rows, the element's frame plus the content, or a flat Hilight or Menu fill plus the
 * content. DrawItemContent asks LayoutMenuItem for the glyph, caption and shortcut boxes and draws
 * into them. SeparatorArtRows measures what DrawSeparator later draws: both read frame 2 of the
 * same side-by-side frames.
 */
#include "skin/engine/menu_item_painter.h"

#include "skin/data/integer_scale_canvas.h"
#include "skin/data/nine_part.h"
#include "skin/data/pixels.h"
#include "skin/data/qt_geometry.h"
#include "skin/rules/menu_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <qdrawutil.h>

namespace vellumo::skin {

namespace {

// The MenuItem element image holds this many frames side by side: frame 2 is read for the
// separator, frame 4 for a selected item and frame 1 for any other item.
constexpr int kMenuItemFrames = 5;

// Gives the element's left margin only when the skin has a MenuItem element with a loaded image,
// and none otherwise. DrawMenuItem uses the same test to choose the element path.
std::optional<int> LeftWidthOf(const SkinData& skin) {
    if (skin.MenuItem && !skin.MenuItem->Image.isNull()) {
        return skin.MenuItem->LeftWidth;
    }
    return std::nullopt;
}

// Disabled wins over selected: a disabled item keeps the shadow colour even while highlighted.
QColor TextColour(const MenuItemFacts& facts, const SkinData& skin) {
    const TSkinColours& colours = skin.SkinColours;
    if (!facts.enabled) {
        // A disabled text in the menu text's own colour would not look disabled.
        return ToQColor(colours.ButtonShadow == colours.MenuText ? SystemColour(kColourButtonShadow)
                                                                 : colours.ButtonShadow);
    }
    return ToQColor(facts.selected ? colours.HilightText : colours.MenuText);
}

// A two-stroke tick, moved one pixel down and right of the box centre and drawn antialiased with a
// 2-pixel pen. save and restore keep the antialiasing and the pen from reaching the caption drawn
// afterwards.
void DrawCheckMark(QPainter& canvas, const QRect& box, const QColor& colour) {
    const QPointF c = QRectF(box).center() + QPointF(1, 1);
    QPainterPath mark;
    mark.moveTo(c + QPointF(-3.5, 0));
    mark.lineTo(c + QPointF(-1, 2.5));
    mark.lineTo(c + QPointF(3.5, -2.5));
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(QPen(colour, 2));
    canvas.drawPath(mark);
    canvas.restore();
}

// An icon wins over the tick: a checked item with an icon gets the sunken checker box behind the
// icon and no tick. The pixmap is centred, so a 16-wide icon in a 20-wide box starts (20 - 16) / 2
// = 2 pixels in.
void DrawGlyph(QPainter& canvas, const QRect& box, const MenuItemFacts& facts,
               const SkinData& skin) {
    if (!facts.icon.isNull()) {
        if (facts.checked) {
            // A checked item with an image: its box is a checker of face and highlight,
            // sunk into the menu.
            QBrush checker(ToQColor(skin.SkinColours.ButtonHilight), Qt::Dense4Pattern);
            canvas.fillRect(box, ToQColor(skin.SkinColours.ButtonFace));
            canvas.fillRect(box, checker);
            QPalette palette;
            palette.setColor(QPalette::Light, ToQColor(skin.SkinColours.ButtonHilight));
            palette.setColor(QPalette::Dark, ToQColor(skin.SkinColours.ButtonShadow));
            qDrawShadePanel(&canvas, box, palette, true, 1);
        }
        // Asking for QIcon::Disabled lets the icon supply its own greyed look for disabled items.
        const QPixmap image =
            facts.icon.pixmap(box.size(), facts.enabled ? QIcon::Normal : QIcon::Disabled);
        canvas.drawPixmap(box.left() + (box.width() - image.width()) / 2,
                          box.top() + (box.height() - image.height()) / 2, image);
        return;
    }
    if (facts.checked) {
        DrawCheckMark(canvas, box, TextColour(facts, skin));
    }
}

// The arrow of an item that opens a submenu: a small triangle pointing right, in the room
// the item keeps right of its shortcut.
void DrawSubmenuArrow(QPainter& canvas, const QRect& item, const QColor& colour) {
    // The tip sits 5 pixels left of the item's right edge, and the triangle reaches 4 pixels back
    // from it and 4 above and below.
    const QPointF tip(item.right() - 5, item.center().y() + 0.5);
    QPainterPath arrow;
    arrow.moveTo(tip + QPointF(-4, -4));
    arrow.lineTo(tip);
    arrow.lineTo(tip + QPointF(-4, 4));
    arrow.closeSubpath();
    canvas.fillPath(arrow, colour);
}

} // namespace

// Scans frame 2 from its top row and counts the rows from the first row with any non-key pixel
// down to the bottom. For example, a frame on rows 0 to 11 whose first non-magenta pixel is on row
// 8 gives 11 + 1 - 8 = 4. Alpha is masked off on both sides, so only RGB is compared.
std::optional<int> SeparatorArtRows(const TDataSkinObject& menuItem) {
    const QRect frame = FrameRect(menuItem.Image, FrameLayout::SideBySide, kMenuItemFrames, 2);
    const QRgb key = ToQColor(kMagenta).rgb() & 0xFFFFFF;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if ((menuItem.Image.pixel(x, y) & 0xFFFFFF) != key) {
                return frame.bottom() + 1 - y;
            }
        }
    }
    return std::nullopt;
}

void DrawSeparator(QPainter& canvas, const QRect& item, const TDataSkinObject& menuItem) {
    const QRect frame = FrameRect(menuItem.Image, FrameLayout::SideBySide, kMenuItemFrames, 2);
    // SeparatorSourceRows picks which rows of the frame to use for an item of this height.
    const SeparatorRows rows = SeparatorSourceRows(frame.height(), item.height());
    const QRect source(frame.left(), frame.top() + rows.top, frame.width(), rows.height);
    // The end widths are clamped so that left plus right never exceeds the source width. For
    // example, a 10-wide source with LeftWidth 6 and RightWidth 6 gives left 6, right 4 and no
    // middle column in the source.
    const int left = std::min(menuItem.LeftWidth, source.width());
    const int right = std::min(menuItem.RightWidth, source.width() - left);
    QImage composed(item.size(), QImage::Format_RGB32);
    // The parts are composed into an opaque RGB32 image, so the source is made opaque first.
    const QImage image = detail::Opaque(menuItem.Image);
    const int middle = item.width() - left - right;
    detail::StretchCopy(composed, QRect(0, 0, left, item.height()), image,
                        QRect(source.left(), source.top(), left, source.height()));
    // A middle part is drawn only when the item is wider than the two ends together. Otherwise the
    // right end is still placed at the item's right edge and may overlap the left end.
    if (middle > 0) {
        detail::StretchCopy(composed, QRect(left, 0, middle, item.height()), image,
                            QRect(source.left() + left, source.top(), source.width() - left - right,
                                  source.height()));
    }
    detail::StretchCopy(composed, QRect(item.width() - right, 0, right, item.height()), image,
                        QRect(source.right() + 1 - right, source.top(), right, source.height()));
    // Whatever transparency the separator shows comes from this last step, not from the composed
    // image itself.
    DrawTransparent(canvas, item, composed);
}

void DrawItemContent(QPainter& canvas, const QRect& item, const MenuItemFacts& facts,
                     const SkinData& skin, const QFont& font) {
    // The layout works on Win-style rectangles, hence the conversions in and out.
    const MenuItemLayout layout = LayoutMenuItem(ToWinRect(item), facts.imageListWidth,
                                                 facts.checked, facts.separator, LeftWidthOf(skin));
    // An etched line: a shadow line over a highlight line, 4 pixels below the item top and one
    // pixel in from each end. When called from DrawMenuItem this is reached only without a
    // MenuItem element, because separators with an element go to DrawSeparator.
    if (facts.separator) {
        const int y = item.top() + 4;
        canvas.setPen(ToQColor(skin.SkinColours.ButtonShadow));
        canvas.drawLine(item.left() + 1, y, item.right() - 1, y);
        canvas.setPen(ToQColor(skin.SkinColours.ButtonHilight));
        canvas.drawLine(item.left() + 1, y + 1, item.right() - 1, y + 1);
        return;
    }
    DrawGlyph(canvas, ToQRect(layout.glyph), facts, skin);
    QFont itemFont = font;
    // A default item is bold; setBold(false) also clears any bold the caller's font had.
    itemFont.setBold(facts.isDefault);
    canvas.setFont(itemFont);
    canvas.setPen(TextColour(facts, skin));
    // An empty caption, or one that is just the accelerator mark, is drawn as a single space.
    const QString caption =
        facts.caption.isEmpty() || facts.caption == "&" ? QStringLiteral(" ") : facts.caption;
    const QRect captionRect = ToQRect(layout.caption);
    canvas.drawText(captionRect,
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic |
                        Qt::TextExpandTabs,
                    caption);
    if (!facts.shortcut.isEmpty()) {
        // The shortcut rectangle keeps the caption's left edge and height but ends at
        // layout.shortcutRight. The shortcut is right-aligned there, at the right of the item and
        // clear of the room kept for the submenu arrow.
        const QRect shortcutRect(captionRect.left(), captionRect.top(),
                                 layout.shortcutRight - captionRect.left(), captionRect.height());
        canvas.drawText(shortcutRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                        facts.shortcut);
    }
    if (facts.submenu) {
        DrawSubmenuArrow(canvas, item, TextColour(facts, skin));
    }
}

// Nothing is drawn for an empty item rectangle, nor when the off-screen canvas cannot be made.
void DrawMenuItem(QPainter& canvas, const QRect& item, const MenuItemFacts& facts,
                  const SkinData& skin, const QImage& popupBackground, const QFont& font) {
    if (item.isEmpty()) {
        return;
    }
    // Composed at the device's integer scale: whole-pixel bitmaps, text at full resolution.
    QImage bitmap = IntegerScaleCanvas(item.size(), QImage::Format_RGB32, canvas);
    if (bitmap.isNull()) {
        return;
    }
    const QRect local(QPoint(0, 0), item.size());
    QPainter paint(&bitmap);
    DrawBitmapsUnsmoothed(paint);
    if (!popupBackground.isNull()) {
        // item is both the target position and the source rectangle in the popup background, so
        // each item carries on the background that lies behind it.
        paint.drawImage(local, popupBackground, item);
    } else {
        bitmap.fill(ToQColor(skin.SkinColours.Menu));
    }
    const bool element = skin.MenuItem && !skin.MenuItem->Image.isNull();
    if (element && facts.separator) {
        DrawSeparator(paint, local, *skin.MenuItem);
    } else if (element) {
        // Frame 4 for the selected item, frame 1 otherwise; the content is then drawn over the
        // frame.
        DrawElement(paint, local, kMenuItemFrames, facts.selected ? 4 : 1, *skin.MenuItem);
        DrawItemContent(paint, local, facts, skin, font);
    } else {
        // Without an element the selection shows only as a Hilight fill behind the content.
        paint.fillRect(local,
                       ToQColor(facts.selected ? skin.SkinColours.Hilight : skin.SkinColours.Menu));
        DrawItemContent(paint, local, facts, skin, font);
    }
    paint.end();
    // The finished bitmap is copied onto the menu's canvas at the item's position in one step.
    canvas.drawImage(item.topLeft(), bitmap);
}

} // namespace vellumo::skin
