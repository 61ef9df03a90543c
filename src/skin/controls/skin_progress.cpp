/*
 * Skins progress bars when the skin has a Progress element. The paint event is consumed, and the
 * bar is drawn as the element's nine-part frame with its second image tiled up to the current
 * value. FilledWidth turns the value into the pixel width used for that clip.
 */
#include "skin/controls/skin_progress.h"

#include "skin/data/nine_part.h"
#include "skin/rules/scroll_geometry.h"

#include <QPainter>
#include <QProgressBar>

namespace vellumo::skin {

TSkinProgress::TSkinProgress(QWidget& bar, SkinHost& host)
    : TSkinControl(bar, SkinControlKind::Progress, host) {
    bar.update();
}

int TSkinProgress::FilledWidth(int width, int minimum, int maximum, int value) {
    // An empty or inverted range, such as a busy bar with minimum and maximum both 0, shows no
    // fill and avoids a zero divisor.
    if (maximum <= minimum) {
        return 0;
    }
    // Clamping keeps values outside the range from filling below 0 or beyond the inside width.
    return std::clamp(MulDiv(value - minimum, width, maximum - minimum), 0, width);
}

bool TSkinProgress::BeforeMessage(QEvent& event) {
    const SkinData* skin = Skin();
    if (event.type() == QEvent::Paint && skin != nullptr && skin->Progress &&
        !skin->Progress->Image.isNull()) {
        PaintWindow();
        return false;
    }
    return true;
}

void TSkinProgress::PaintSkin(QPainter& painter, const QRect& rect) {
    const TDataSkinBorder& element = *Skin()->Progress;
    painter.fillRect(rect, ToQColor(Skin()->SkinColours.ButtonFace));
    DrawElement(painter, rect, std::max(element.FrameCount, 1), 1, element);
    const auto* bar = qobject_cast<const QProgressBar*>(Control());
    if (bar == nullptr || element.Image2.isNull()) {
        return;
    }
    // The inside is the rect minus the element's four border sizes.
    const QRect inside = rect.adjusted(element.LeftWidth, element.TopHeight, -element.RightWidth,
                                       -element.BottomHeight);
    const int filled = FilledWidth(inside.width(), bar->minimum(), bar->maximum(), bar->value());
    if (filled > 0) {
        painter.save();
        painter.setClipRect(QRect(inside.left(), inside.top(), filled, inside.height()));
        // The chunk keeps its width but takes the inside height, and is then tiled along the whole
        // inside; the clip limits it to the filled part, starting from the left.
        const QImage chunk = element.Image2.scaled(element.Image2.width(), inside.height());
        TileBitmap(painter, inside, chunk, chunk.rect());
        painter.restore();
    }
}

} // namespace vellumo::skin
