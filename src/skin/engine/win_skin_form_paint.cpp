// Painting of a skinned window's frame: borders, the title band composed off screen with
// caption text and caption buttons, and the window region cut from the borders.

#include "skin/engine/win_skin_form.h"

#include "platform/code_page.h"
#include "skin/rules/caption_text.h"
#include "skin/data/nine_part.h"
#include "skin/data/region.h"
#include "skin/engine/win_skin_data.h"

#include <QPainter>
#include <QWidget>

namespace vellumo::skin {

namespace {

QRect ToQRect(const WinRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Top and bottom borders hold their frames stacked, left and right side by side.
FrameLayout LayoutOf(const TDataSkinBorder& border, const skin::SkinData& data) {
    // Addresses are compared, so only the skin data's own TopBorder and BottomBorder objects count
    // as stacked.
    return &border == &data.TopBorder || &border == &data.BottomBorder ? FrameLayout::Stacked
                                                                       : FrameLayout::SideBySide;
}

} // namespace

QImage TWinSkinForm::RenderBorder(const TDataSkinBorder& border, QSize size) const {
    // An empty size gives a null image, which callers check before drawing.
    if (size.width() <= 0 || size.height() <= 0) {
        return QImage();
    }
    // BorderFrame chooses the image frame from the active state and the border's frame count.
    const int frame = BorderFrame(active_, border.FrameCount);
    const Margins margins{border.LeftWidth, border.TopHeight, border.RightWidth,
                          border.BottomHeight};
    // The border's Tile setting decides whether the centre part is tiled or stretched.
    return RenderNinePart(size, border.Image, margins, LayoutOf(border, skinData_->Data()),
                          BorderTiles(border.Tile) ? CentreFill::Tile : CentreFill::Stretch,
                          border.FrameCount, frame);
}

void TWinSkinForm::PaintFrame(QPainter& painter) {
    if (!PaintingAllowed()) {
        return;
    }
    // Painting errors are swallowed: the next paint event paints the frame again.
    try {
        const skin::SkinData& data = skinData_->Data();
        const int w = window_->width();
        const int h = window_->height();
        // paintWidth_ keeps the width for PaintTitle, which lays out the caption buttons to it.
        paintWidth_ = w;
        const FrameParts parts = LayOutFrameParts({w, h}, thickness_, menuBarHeight_);
        // The side borders are rendered at full height. Only their parts below the title band are
        // drawn here, from source y thickness_.top. Their top ends go into the title band.
        const QImage left = RenderBorder(data.LeftBorder, {thickness_.left, h});
        const QImage right = RenderBorder(data.RightBorder, {thickness_.right, h});
        painter.drawImage(0, thickness_.top, left, 0, thickness_.top);
        painter.drawImage(parts.right.left, thickness_.top, right, 0, thickness_.top);
        const QImage bottom = RenderBorder(data.BottomBorder, ToQRect(parts.bottom).size());
        if (!bottom.isNull()) {
            painter.drawImage(parts.bottom.left, parts.bottom.top, bottom);
        }
        // The title band gets the top ends of the side borders first.
        titleBitmap_ = QImage(w, thickness_.top, QImage::Format_RGB32);
        if (!titleBitmap_.isNull()) {
            titleBitmap_.fill(Qt::black);
            QPainter title(&titleBitmap_);
            title.drawImage(0, 0, left);
            title.drawImage(parts.right.left, 0, right);
            PaintTitle(title, parts);
            title.end();
            painter.drawImage(0, 0, titleBitmap_);
        }
    } catch (const std::exception&) {
    }
}

// The order matters. DrawCaptionText sets textRect_, and LayoutCaptionButtons reads textRect_ to
// place the buttons before they are drawn.
void TWinSkinForm::PaintTitle(QPainter& title, const FrameParts& parts) {
    const QImage top = RenderBorder(skinData_->Data().TopBorder, ToQRect(parts.title).size());
    if (!top.isNull()) {
        title.drawImage(parts.title.left, 0, top);
    }
    DrawCaptionText(title, ToQRect(parts.title));
    LayoutCaptionButtons(paintWidth_);
    DrawCaptionButtons(title);
}

void TWinSkinForm::DrawCaptionText(QPainter& painter, const QRect& band) {
    const skin::SkinData& data = skinData_->Data();
    const TDataSkinTitle& t = data.Title;
    painter.setFont(captionFont_);
    painter.setPen(
        ToQColor(active_ ? data.SkinColours.TitleTextActive : data.SkinColours.TitleTextNoActive));
    const QFontMetrics metrics(captionFont_);
    const QString caption = QString::fromStdString(Cp936ToUtf8(captionText_));
    const QString measured = QString::fromStdString(captionPrefix_) + ' ' + caption;
    CaptionTextStyle style;
    // The title skin's margins and text back widths go into the style PlaceCaptionText uses.
    style.textShift = t.LeftWidth;
    style.textShiftVert = t.TopHeight;
    style.textRightClip = t.RightWidth;
    style.textAlignment = t.TextAlignment;
    style.textBackLeft = t.TextBackLeft;
    style.textBackRight = t.TextBackRight;
    CaptionTextWindow facts;
    facts.rightToLeft = rightToLeft_;
    // A window of type Qt::Dialog counts as a popup for text placement.
    facts.popup = window_->windowType() == Qt::Dialog;
    facts.rightButtonsLeft = rightButtonsLeft_;
    const WinRect placed = PlaceCaptionText(
        {band.left(), band.top(), band.left() + band.width(), band.top() + band.height()},
        metrics.horizontalAdvance(measured), metrics.height(), style, facts);
    textRect_ = ToQRect(placed);
    // The text back is a three-part image with two frames: frame 1 for an active window, frame 2
    // otherwise.
    if (!t.Image.isNull()) {
        DrawThreePart(painter,
                      QRect(textRect_.left(), band.top(), textRect_.width(), band.height()),
                      t.Image, FrameLayout::Stacked, Transparency::MagentaKey, 2, active_ ? 1 : 2,
                      t.TextBackLeft, t.TextBackRight);
    }
    // Example: textRect_ width 30 with TextBackLeft 10 and TextBackRight 20 leaves width 0, so no
    // text is drawn.
    const QRect textArea = textRect_.adjusted(t.TextBackLeft, 0, -t.TextBackRight, 0);
    if (textArea.width() <= 0) {
        return;
    }
    // Text too long for the area is cut at the right with an ellipsis.
    const QString shown = metrics.elidedText(QString::fromStdString(captionPrefix_) + caption,
                                             Qt::ElideRight, textArea.width());
    painter.drawText(
        textArea,
        Qt::TextSingleLine | Qt::AlignTop | (rightToLeft_ ? Qt::AlignRight : Qt::AlignLeft), shown);
}

CaptionWindowFacts TWinSkinForm::WindowFacts() const {
    // Collects the window's state for IsButtonVisible and the layout rules.
    CaptionWindowFacts facts;
    facts.maximized = windowState_ == WindowState::Maximized;
    facts.active = active_;
    facts.hasSystemMenu = hasSystemMenu_;
    facts.hasMinimizeBox = hasMinimizeBox_;
    facts.hasMaximizeBox = hasMaximizeBox_;
    facts.mdiChildMaximized = MdiChildMaximized();
    facts.menuBarHeight = menuBarHeight_;
    return facts;
}

void TWinSkinForm::LayoutCaptionButtons(int width) {
    const CaptionWindowFacts facts = WindowFacts();
    std::vector<CaptionButtonSpec> specs;
    std::vector<WinRect> rects;
    // specs and rects run parallel to SysButtons by index. The current rects go in, and
    // LayOutCaptionButtons writes the new ones.
    specs.reserve(SysButtons.size());
    for (TWinSysButton& button : SysButtons) {
        const TDataSkinSysButton& b = button.SkinButton;
        button.visible = IsButtonVisible(b.Action, b.Visibility, b.Visibility1, facts);
        specs.push_back({b.Align, b.Xcoord, b.Ycoord, b.Image.width(), b.Image.height(),
                         b.FrameCount, button.visible});
        rects.push_back(button.rect);
    }
    CaptionLayoutFrame frame;
    frame.windowWidth = width;
    frame.textRect = {textRect_.left(), textRect_.top(), textRect_.left() + textRect_.width(),
                      textRect_.top() + textRect_.height()};
    frame.frameLeft = thickness_.left;
    frame.frameTop = thickness_.top;
    frame.frameRight = thickness_.right;
    frame.menuBarHeight = menuBarHeight_;
    frame.rightToLeft = rightToLeft_;
    if (skinData_->Data().MenuBar) {
        frame.menuBarLeftWidth = skinData_->Data().MenuBar->LeftWidth;
    }
    // The result is stored for DrawCaptionText, which reads it on the next paint.
    rightButtonsLeft_ = LayOutCaptionButtons(specs, frame, rects);
    for (size_t i = 0; i < SysButtons.size(); ++i) {
        SysButtons[i].rect = rects[i];
    }
}

void TWinSkinForm::DrawCaptionButtons(QPainter& painter) {
    const QIcon icon = window_->windowIcon();
    for (const TWinSysButton& button : SysButtons) {
        const TDataSkinSysButton& b = button.SkinButton;
        // Buttons that are hidden, have no image, or have Visibility 100 are skipped.
        if (!button.visible || b.Image.isNull() || b.Visibility == 100) {
            continue;
        }
        const QRect rect = ToQRect(button.rect);
        // An icon button draws the window's icon at iconSize_ square instead of a skin image.
        if (IsIconButton(b.Action)) {
            if (!icon.isNull()) {
                painter.drawPixmap(rect.topLeft(), icon.pixmap(iconSize_, iconSize_));
            }
            continue;
        }
        // A button the mouse is on shows its state; the others their title frame.
        const int frame = active_ && button.state != TNCObject::Normal
                              ? CaptionButtonStateFrame(button.state, b.Visibility)
                              : CaptionButtonTitleFrame(active_, b.FrameCount);
        DrawFrame(painter, rect, b.Image, Transparency::MagentaKey, b.FrameCount, frame);
    }
}

void TWinSkinForm::RepaintButton(TNCObject& button) {
    if (!window_.isNull()) {
        // Only the button's rectangle is invalidated.
        window_->update(ToQRect(button.rect));
    }
}

void TWinSkinForm::UpdateRegion() {
    QWidget& window = *window_;
    const int w = window.width();
    const int h = window.height();
    if (state_ == AttachState::Destroyed || w <= 0 || h <= 0) {
        return;
    }
    // The mask is rebuilt only when none exists yet, when the size changed, or while reskinning.
    if (hasRegion_ && regionSize_ == window.size() && state_ != AttachState::Reskinning) {
        return;
    }
    const skin::SkinData& data = skinData_->Data();
    const FrameThickness& t = thickness_;
    // A border whose Trans equals 1 cuts magenta pixels out of the window's shape.
    const bool anyTransparent = data.LeftBorder.Trans == 1 || data.RightBorder.Trans == 1 ||
                                data.TopBorder.Trans == 1 || data.BottomBorder.Trans == 1;
    regionSize_ = window.size();
    if (!anyTransparent) {
        // With no transparent border the mask is the whole window rectangle.
        region_ = QRegion(0, 0, w, h);
    } else {
        // The client rectangle always stays in the mask. A frameless window gets nothing more.
        region_ = QRegion(t.left, t.top, w - t.left - t.right, h - t.top - t.bottom);
        if (frameKind_ != FrameKind::Frameless) {
            // Each border adds either its whole rectangle or the non-magenta pixels of its
            // rendered image.
            const auto piece = [&](const TDataSkinBorder& border, QRect rect, bool transparent) {
                if (!transparent) {
                    return QRegion(rect);
                }
                return RegionFromBitmap(RenderBorder(border, rect.size()), rect.left(), rect.top(),
                                        kMagenta);
            };
            region_ +=
                piece(data.LeftBorder, QRect(0, 0, t.left, h), data.LeftBorder.Trans == 1 && h > 1);
            region_ += piece(data.RightBorder, QRect(w - t.right, 0, t.right, h),
                             data.RightBorder.Trans == 1 && h > 1);
            region_ += piece(data.BottomBorder,
                             QRect(t.left, h - t.bottom, w - t.left - t.right, t.bottom),
                             data.BottomBorder.Trans == 1 && t.bottom >= 2);
            const QRect topPiece(t.left, 0, w - t.left - t.right, t.top);
            if (data.TopBorder.Trans == 1 && t.top > 1 && !topPiece.isEmpty()) {
                // The title band as last painted, so caption text and buttons count too.
                const QImage band = titleBitmap_.width() == w && titleBitmap_.height() == t.top
                                        ? titleBitmap_.copy(topPiece)
                                        : RenderBorder(data.TopBorder, topPiece.size());
                region_ += RegionFromBitmap(band, topPiece.left(), 0, kMagenta);
            } else {
                region_ += QRegion(topPiece);
            }
        }
    }
    hasRegion_ = true;
    window.setMask(region_);
}

} // namespace vellumo::skin
