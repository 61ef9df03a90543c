/*
 * Keeps the caption buttons of one skinned window. Build copies the skin buttons and gives icon
 * buttons the window icon. LayOut places the buttons for the current window state and records the
 * right-aligned edge. Draw and At then use those rectangles. The HotTracker holds a pointer into
 * buttons_, so Clear empties the tracker before the vector. A 250 ms timer drops the hot button
 * when the cursor has left it.
 */
#include "skin/engine/caption_button_row.h"

#include "skin/data/nine_part.h"
#include "skin/data/qt_geometry.h"

#include <QIcon>
#include <QPainter>

namespace vellumo::skin {

// The tracker repaints a button by its rectangle, converted to a QRect for the frame's repaint
// callback.
CaptionButtonRow::CaptionButtonRow(std::function<void(const QRect&)> repaint,
                                   std::function<QPoint()> cursorInFrame)
    : tracker_(
          [repaint = std::move(repaint)](TNCObject& button) { repaint(ToQRect(button.rect)); }),
      cursorInFrame_(std::move(cursorInFrame)) {
    hoverTimer_.setInterval(250);
    QObject::connect(&hoverTimer_, &QTimer::timeout, [this] { HoverTick(); });
}

void CaptionButtonRow::Build(const std::vector<TDataSkinSysButton>& skinButtons,
                             const QImage& icon) {
    Clear();
    buttons_.reserve(skinButtons.size());
    for (const TDataSkinSysButton& skinButton : skinButtons) {
        TWinSysButton button;
        button.SkinButton = skinButton;
        // Icon buttons count as one frame, so the whole icon image is one frame rather than a
        // strip of states.
        if (IsIconButton(skinButton.Action)) {
            if (button.SkinButton.Image.isNull()) {
                button.SkinButton.Image = icon;
            }
            button.SkinButton.FrameCount = 1;
        }
        buttons_.push_back(std::move(button));
    }
}

void CaptionButtonRow::Clear() {
    // The tracker points into the buttons: it forgets them with them.
    tracker_.Clear();
    buttons_.clear();
}

void CaptionButtonRow::LayOut(const CaptionWindowFacts& facts, const CaptionLayoutFrame& frame) {
    std::vector<CaptionButtonSpec> specs;
    std::vector<WinRect> rects;
    specs.reserve(buttons_.size());
    rects.reserve(buttons_.size());
    for (TWinSysButton& button : buttons_) {
        const TDataSkinSysButton& b = button.SkinButton;
        button.visible = IsButtonVisible(b.Action, b.Visibility, b.Visibility1, facts);
        specs.push_back({b.Align, b.Xcoord, b.Ycoord, b.Image.width(), b.Image.height(),
                         b.FrameCount, button.visible});
        rects.push_back(button.rect);
    }
    // The rectangles go in holding the last layout's positions and come back placed. Hidden
    // buttons still get a spec, so the indices line up with buttons_.
    rightButtonsLeft_ = LayOutCaptionButtons(specs, frame, rects);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].rect = rects[i];
    }
}

void CaptionButtonRow::Draw(QPainter& painter, bool active, const QIcon& icon, int iconSize) const {
    for (const TWinSysButton& button : buttons_) {
        const TDataSkinSysButton& b = button.SkinButton;
        // A Visibility of 100 keeps a button hit-testable by At but never drawn.
        if (!button.visible || b.Image.isNull() || b.Visibility == 100) {
            continue;
        }
        const QRect rect = ToQRect(button.rect);
        if (IsIconButton(b.Action)) {
            if (!icon.isNull()) {
                painter.drawPixmap(rect.topLeft(), icon.pixmap(iconSize, iconSize));
            }
            continue;
        }
        // A state frame is used only while the window is active and the mouse is on or pressing
        // the button. Otherwise the frame follows the title's active or inactive look.
        const int frame = active && button.state != TNCObject::Normal
                              ? CaptionButtonStateFrame(button.state, b.Visibility)
                              : CaptionButtonTitleFrame(active, b.FrameCount);
        DrawFrame(painter, rect, b.Image, Transparency::MagentaKey, b.FrameCount, frame);
    }
}

TWinSysButton* CaptionButtonRow::At(QPoint p) {
    for (TWinSysButton& button : buttons_) {
        // Buttons with a negative Action are decoration and never take the mouse.
        if (button.visible && button.SkinButton.Action >= 0 && button.rect.Contains(p.x(), p.y())) {
            return &button;
        }
    }
    return nullptr;
}

std::optional<size_t> CaptionButtonRow::HotIndex() const {
    const TWinSysButton* hot = Hot();
    if (hot == nullptr) {
        return std::nullopt;
    }
    // Hot points into buttons_, so subtracting the start of the vector gives its index.
    return static_cast<size_t>(hot - buttons_.data());
}

// Each timer tick compares the cursor with the hot button's rectangle. This covers a popup that
// takes the mouse without a leave event.
void CaptionButtonRow::HoverTick() {
    const TNCObject* hot = tracker_.HotObject();
    if (hot == nullptr) {
        return;
    }
    const QPoint p = cursorInFrame_();
    if (!hot->rect.Contains(p.x(), p.y())) {
        tracker_.LeaveHot();
    }
}

} // namespace vellumo::skin
