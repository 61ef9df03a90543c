/*
 * Draws the thumb of a QSlider with the skin and leaves the channel and tick marks to the control.
 * ThumbRect asks the slider's style where the handle lies, from an option copied from the slider's
 * state, and PaintSkin paints that rectangle. The element used depends on orientation.
 */
#include "skin/controls/skin_track_bar.h"

#include "skin/data/nine_part.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

namespace vellumo::skin {

TSkinTrackBar::TSkinTrackBar(QWidget& slider, SkinHost& host)
    : TSkinControl(slider, SkinControlKind::TrackBar, host) {
    slider.update();
}

QRect TSkinTrackBar::ThumbRect() const {
    const auto* slider = qobject_cast<const QSlider*>(Control());
    if (slider == nullptr) {
        // Anything but a QSlider yields an empty rectangle.
        return {};
    }
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // Vertical sliders show their minimum at the bottom, which the style reads as upsideDown. A
    // vertical slider without inverted appearance gives true, and a horizontal one gives its
    // invertedAppearance.
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Vertical);
    option.subControls = QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

void TSkinTrackBar::PaintSkin(QPainter& painter, const QRect&) {
    const auto* slider = qobject_cast<const QSlider*>(Control());
    if (slider == nullptr) {
        return;
    }
    const SkinData& skin = *Skin();
    const std::optional<TDataSkinObject>& element =
        slider->orientation() == Qt::Horizontal ? skin.TrackbarThumbHorz : skin.TrackbarThumbVert;
    const QRect thumb = ThumbRect();
    // With an image, the thumb is filled with the face colour and then frame 2 of the strip is
    // drawn over it. The frame count is at least 1, even if the element gives 0.
    if (element && !element->Image.isNull()) {
        painter.fillRect(thumb, ToQColor(skin.SkinColours.ButtonFace));
        DrawStripFrame(painter, thumb, std::max(element->FrameCount, 1), 2, element->Image);
        return;
    }
    // Without the element, only a ButtonShadow outline one pixel inside the thumb's edge is drawn.
    painter.setPen(ToQColor(skin.SkinColours.ButtonShadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
}

} // namespace vellumo::skin
