/*
 * Skins a header view by taking over the paint events of its viewport, where the sections are
 * drawn. Other header events go through the base filter on the header itself. The skin is created
 * with kind None and is built by the list view skin rather than on its own.
 */
#include "skin/controls/skin_header.h"

#include "skin/data/nine_part.h"

#include <QHeaderView>
#include <QPainter>

namespace vellumo::skin {

TSkinHeader::TSkinHeader(QHeaderView& header, SkinHost& host)
    : TSkinControl(header, SkinControlKind::None, host), header_(&header) {
    // The sections are painted on the header's viewport.
    header.viewport()->installEventFilter(this);
    header.viewport()->update();
}

bool TSkinHeader::eventFilter(QObject* watched, QEvent* event) {
    const SkinData* skin = Skin();
    // Only viewport paints are taken, and only when a Headerbar image exists; otherwise the header
    // paints itself.
    if (watched == header_->viewport() && event->type() == QEvent::Paint && skin != nullptr &&
        skin->Headerbar && !skin->Headerbar->Image.isNull()) {
        PaintSections();
        return true;
    }
    return TSkinControl::eventFilter(watched, event);
}

void TSkinHeader::PaintSections() {
    const SkinData& skin = *Skin();
    const TDataSkinObject& element = *skin.Headerbar;
    QWidget* viewport = header_->viewport();
    QPainter painter(viewport);
    painter.fillRect(viewport->rect(), ToQColor(skin.SkinColours.ButtonFace));
    painter.setFont(header_->font());
    painter.setPen(ToQColor(skin.SkinColours.ButtonText));
    const bool horizontal = header_->orientation() == Qt::Horizontal;
    const QAbstractItemModel* model = header_->model();
    // i is the visual position; logicalIndex maps it back, so moved sections are drawn in the
    // order they are shown.
    for (int i = 0; i < header_->count(); ++i) {
        const int logical = header_->logicalIndex(i);
        if (header_->isSectionHidden(logical)) {
            continue;
        }
        // The viewport position already allows for the header's scroll offset.
        const int start = header_->sectionViewportPosition(logical);
        const int size = header_->sectionSize(logical);
        const QRect section = horizontal ? QRect(start, 0, size, viewport->height())
                                         : QRect(0, start, viewport->width(), size);
        // Every section is drawn with frame 1 of the element, and FrameCount is taken as at least
        // 1.
        DrawElement(painter, section, std::max(element.FrameCount, 1), 1, element);
        if (model != nullptr) {
            // The text comes from the model's display role, inset 4 pixels, left aligned and
            // vertically centred; without a model only the frames show.
            const QString text =
                model->headerData(logical, header_->orientation(), Qt::DisplayRole).toString();
            painter.drawText(section.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        }
    }
}

} // namespace vellumo::skin
