/*
 * Paints and drives the scroll bars of a scrollable control, or a standalone bar, from the skin.
 * Each bar has a BarState slot, 0 for horizontal and 1 for vertical, found by the watched object.
 * A paint composes an image from the thumb geometry held in that slot. A press is hit-tested
 * against the same geometry and either starts a thumb drag or steps the bar and starts a repeat
 * timer that both bars share. Release clears both the repeat and the drag, and events the skin
 * does not take fall through to the base filter.
 */
#include "skin/controls/skin_scrollbar.h"

#include "skin/data/nine_part.h"
#include "skin/data/qt_geometry.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace vellumo::skin {

namespace {

// The first repeat comes 300 ms after the press, and later ones every 50 ms.
constexpr int kRepeatDelay = 300;
constexpr int kRepeatInterval = 50;
// The smallest thumb in pixels, so a long range still leaves a thumb that can be grabbed.
constexpr int kMinimumThumb = 8;

} // namespace

TSkinScrollbar::TSkinScrollbar(QAbstractScrollArea& area, SkinControlKind kind, SkinHost& host)
    : TSkinControl(area, kind, host), area_(&area) {
    // Each bar of the area gets this object as its filter, since the bars' events are not the
    // area's.
    WatchBar(area.horizontalScrollBar());
    WatchBar(area.verticalScrollBar());
    // One timer serves both bars; repeatingBar_ records which bar it is driving.
    connect(&repeat_, &QTimer::timeout, this, &TSkinScrollbar::RepeatTick);
}

TSkinScrollbar::TSkinScrollbar(QScrollBar& bar, SkinHost& host)
    : TSkinControl(bar, SkinControlKind::Scrollbar, host) {
    // The control is the bar itself: its events come through the control's own filter.
    bars_[bar.orientation() == Qt::Horizontal ? 0 : 1].bar = &bar;
    bar.update();
    connect(&repeat_, &QTimer::timeout, this, &TSkinScrollbar::RepeatTick);
}

TSkinScrollbar::~TSkinScrollbar() = default;

void TSkinScrollbar::WatchBar(QScrollBar* bar) {
    if (bar == nullptr) {
        return;
    }
    bars_[bar->orientation() == Qt::Horizontal ? 0 : 1].bar = bar;
    bar->installEventFilter(this);
    bar->update();
}

void TSkinScrollbar::RestoreControl() {
    repeat_.stop();
    for (BarState& state : bars_) {
        if (!state.bar.isNull()) {
            // A standalone bar is the control itself, and the base Release removes that filter.
            if (area_ != nullptr) {
                state.bar->removeEventFilter(this);
            }
            state.bar->update();
        }
    }
}

// A linear search over the two slots; returns null for a bar that is not tracked.
const TSkinScrollbar::BarState* TSkinScrollbar::StateOf(const QScrollBar& bar) const {
    for (const BarState& state : bars_) {
        if (state.bar == &bar) {
            return &state;
        }
    }
    return nullptr;
}

TSkinScrollbar::BarState* TSkinScrollbar::StateOfBar(QObject* bar) {
    for (BarState& state : bars_) {
        if (state.bar == bar) {
            return &state;
        }
    }
    return nullptr;
}

bool TSkinScrollbar::eventFilter(QObject* watched, QEvent* event) {
    BarState* state = StateOfBar(watched);
    // Bar events are taken only while the skin has a Scrollbar element; otherwise the bar handles
    // them itself.
    if (state != nullptr && Skin() != nullptr && Skin()->Scrollbar) {
        if (HandleBarEvent(*state, *event)) {
            return true;
        }
    }
    if (watched == Control() && area_ == nullptr) {
        // A standalone bar has no frame of its own to paint.
        return false;
    }
    return TSkinControl::eventFilter(watched, event);
}

int TSkinScrollbar::Extent(const QScrollBar& bar) const {
    return bar.orientation() == Qt::Horizontal ? bar.height() : bar.width();
}

int TSkinScrollbar::AlongBar(const QScrollBar& bar, QPoint point) const {
    return bar.orientation() == Qt::Horizontal ? point.x() : point.y();
}

bool TSkinScrollbar::HandleBarEvent(BarState& state, QEvent& event) {
    QScrollBar& bar = *state.bar;
    const int length = bar.orientation() == Qt::Horizontal ? bar.width() : bar.height();
    // Bars longer than kLongestSkinnedScrollBar keep their own painting and their own mouse
    // handling.
    if (length > kLongestSkinnedScrollBar) {
        return false;
    }
    switch (event.type()) {
    case QEvent::Paint:
        PaintBar(state);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() == Qt::LeftButton) {
            Press(state, mouse);
        }
        // Presses with other buttons are swallowed too, so the bar never receives a click that the
        // skin has not hit-tested.
        return true;
    }
    case QEvent::MouseMove:
        Move(state, static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
            Release(state);
        }
        return true;
    default:
        return false;
    }
}

void TSkinScrollbar::UpdateThumb(BarState& state) {
    // During a drag the thumb follows the mouse, not a value recomputed from the slider, so it is
    // left as it is.
    if (state.dragging) {
        return;
    }
    const QScrollBar& bar = *state.bar;
    const int length = bar.orientation() == Qt::Horizontal ? bar.width() : bar.height();
    const int extent = Extent(bar);
    // ComputeThumb receives the previous thumb along with the current slider values.
    state.thumb = ComputeThumb(
        state.thumb, length, extent,
        ScrollInfoFromSlider(bar.minimum(), bar.maximum(), bar.pageStep(), bar.value()), extent,
        kMinimumThumb);
}

void TSkinScrollbar::PaintBar(BarState& state) {
    QScrollBar& bar = *state.bar;
    UpdateThumb(state);
    ScrollBarPicture picture;
    picture.horizontal = bar.orientation() == Qt::Horizontal;
    picture.length = picture.horizontal ? bar.width() : bar.height();
    picture.extent = Extent(bar);
    picture.thumb = state.thumb;
    picture.scrollPart = state.scrollPart;
    const QImage composed = ComposeScrollBar(*Skin(), picture);
    QPainter painter(&bar);
    painter.drawImage(bar.rect(), composed);
}

void TSkinScrollbar::Press(BarState& state, QMouseEvent& mouse) {
    QScrollBar& bar = *state.bar;
    UpdateThumb(state);
    const int at = AlongBar(bar, mouse.position().toPoint());
    const ScrollHit hit = ScrollHitAt(at, Extent(bar), state.thumb);
    const bool horizontal = bar.orientation() == Qt::Horizontal;
    state.scrollPart = ScrollPartFor(horizontal, hit);
    state.lastMouse = at;
    // A hit on the thumb starts a drag: the start mouse position and thumb position are kept, and
    // the slider is marked as down.
    if (hit == ScrollHit::Thumb) {
        state.dragging = true;
        state.dragStartPos = at;
        state.dragStartThumb = state.thumb.thumbPos;
        bar.setSliderDown(true);
    } else if (hit != ScrollHit::None) {
        // An arrow or track hit steps once at once, then repeats from the timer after
        // kRepeatDelay.
        Step(state, hit);
        state.repeating = hit;
        repeatingBar_ = &state;
        repeat_.start(kRepeatDelay);
    }
    bar.update();
}

void TSkinScrollbar::Move(BarState& state, QMouseEvent& mouse) {
    QScrollBar& bar = *state.bar;
    state.lastMouse = AlongBar(bar, mouse.position().toPoint());
    if (!state.dragging) {
        return;
    }
    const ScrollInfo info =
        ScrollInfoFromSlider(bar.minimum(), bar.maximum(), bar.pageStep(), bar.value());
    // Movement is measured from the drag start, not from the last move, so rounding never builds
    // up.
    const int movement = state.lastMouse - state.dragStartPos;
    const int position = DragPosition(state.dragStartThumb, movement, state.thumb, info);
    // The drawn thumb stays inside the track: with a start of 10, movement 25, track 100 and thumb
    // 20 it lands at 35, while movement 90 clamps to 80.
    state.thumb.thumbPos = std::clamp(state.dragStartThumb + movement, 0,
                                      std::max(state.thumb.trackLength - state.thumb.thumbSize, 0));
    if (position != bar.sliderPosition()) {
        // The slider value never goes past the bar's maximum.
        bar.setSliderPosition(std::min(position, bar.maximum()));
    }
    bar.update();
}

void TSkinScrollbar::Release(BarState& state) {
    QScrollBar& bar = *state.bar;
    repeat_.stop();
    repeatingBar_ = nullptr;
    state.repeating = ScrollHit::None;
    if (state.dragging) {
        state.dragging = false;
        bar.setSliderDown(false);
    }
    // scrollPart goes back to 0, the value a bar starts with.
    state.scrollPart = 0;
    bar.update();
}

void TSkinScrollbar::Step(BarState& state, ScrollHit hit) {
    QScrollBar& bar = *state.bar;
    switch (hit) {
    case ScrollHit::LineUp:
        bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case ScrollHit::LineDown:
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case ScrollHit::PageUp:
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case ScrollHit::PageDown:
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    default:
        break;
    }
}

void TSkinScrollbar::RepeatTick() {
    // The first tick comes after kRepeatDelay; from then on the timer runs at kRepeatInterval.
    repeat_.setInterval(kRepeatInterval);
    // The bar can be destroyed while the button is held; the repeat then stops.
    if (repeatingBar_ == nullptr || repeatingBar_->bar.isNull()) {
        repeat_.stop();
        return;
    }
    BarState& state = *repeatingBar_;
    // The thumb is recomputed first, so the hit test sees where the last step moved it.
    UpdateThumb(state);
    // Page steps stop once the thumb has reached the mouse.
    const ScrollHit under = ScrollHitAt(state.lastMouse, Extent(*state.bar), state.thumb);
    if (under == state.repeating) {
        Step(state, state.repeating);
    }
}

void TSkinScrollbar::PaintSkin(QPainter& painter, const QRect&) {
    if (area_ == nullptr) {
        return;
    }
    // The bars paint on their own widgets; the control keeps only the square between two bars.
    const QScrollBar* vertical = bars_[1].bar;
    const QScrollBar* horizontal = bars_[0].bar;
    const bool showsVertical = vertical != nullptr && vertical->isVisible();
    const bool showsHorizontal = horizontal != nullptr && horizontal->isVisible();
    // The corner square exists only when both bars are visible.
    if (!showsVertical || !showsHorizontal) {
        return;
    }
    const QSize viewport = area_->viewport()->size();
    // BarRects takes the area and viewport sizes, the vertical bar's width and whether the layout
    // runs right to left.
    const ScrollBarRects rects =
        BarRects({area_->width(), area_->height()}, {viewport.width(), viewport.height()},
                 vertical->width(), true, true, area_->layoutDirection() == Qt::RightToLeft);
    painter.fillRect(ToQRect(rects.corner), ToQColor(Skin()->SkinColours.ButtonFace));
}

} // namespace vellumo::skin
