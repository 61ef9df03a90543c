#include "skin/controls/skin_list_view.h"

#include <QHeaderView>

namespace vellumo::skin {

TSkinListView::TSkinListView(QAbstractScrollArea& view, QHeaderView& header)
    : TSkinScrollbar(view, SkinControlKind::Scrollbar), header_(new TSkinHeader(header)) {}

void TSkinListView::RestoreControl() {
    TSkinScrollbar::RestoreControl();
    if (!header_.isNull()) {
        header_->Release();
    }
}

} // namespace vellumo::skin
