#pragma once

#include "skin/data/skin_data.h"
#include "skin/rules/caption_buttons.h"
#include "skin/rules/nc_object.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QIcon;
class QPainter;

namespace vellumo::skin {

// A caption button of one window: its skin data (a copy, since icon buttons get the
// window's icon) and its place and state.
struct TWinSysButton : TNCObject {
    TDataSkinSysButton SkinButton;
};

// The caption buttons of one skinned window: made from the skin, laid out at every title
// paint, drawn into the title band and found under the mouse. The tracker follows the hot
// button; a hover watch lets it go once the mouse is elsewhere, since a popup that a button
// opened takes the mouse without a leave event.
class CaptionButtonRow {
public:
    // `repaint` repaints a rectangle of the frame; `cursorInFrame` tells where the mouse is,
    // in frame coordinates.
    CaptionButtonRow(std::function<void(const QRect&)> repaint,
                     std::function<QPoint()> cursorInFrame);

    // One button for each caption button of the skin; icon buttons without an image of
    // their own show `icon`.
    void Build(const std::vector<TDataSkinSysButton>& skinButtons, const QImage& icon);
    void Clear();

    void LayOut(const CaptionWindowFacts& facts, const CaptionLayoutFrame& frame);
    // Draws the visible buttons: the window's icon for icon buttons, the others in the frame
    // of their state while the window is active and the mouse is on them.
    void Draw(QPainter& painter, bool active, const QIcon& icon, int iconSize) const;

    // The visible button with an action at a point in frame coordinates, or null.
    TWinSysButton* At(QPoint framePoint);
    TWinSysButton* Hot() const { return static_cast<TWinSysButton*>(tracker_.HotObject()); }
    std::optional<size_t> HotIndex() const;
    HotTracker& Tracker() { return tracker_; }
    const std::vector<TWinSysButton>& Buttons() const { return buttons_; }
    // The largest left edge of the right-aligned buttons of the last layout, 0 without any.
    int RightButtonsLeft() const { return rightButtonsLeft_; }

    void StartHoverWatch() { hoverTimer_.start(); }
    void StopHoverWatch() { hoverTimer_.stop(); }

private:
    void HoverTick();

    std::vector<TWinSysButton> buttons_;
    HotTracker tracker_;
    QTimer hoverTimer_;
    std::function<QPoint()> cursorInFrame_;
    int rightButtonsLeft_ = 0;
};

} // namespace vellumo::skin
