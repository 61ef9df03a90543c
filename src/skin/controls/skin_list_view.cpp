/*
 * Adds header skinning to the scroll bar skin of a tree or table view, and releases the header
 * skin together with the view's.
 */
#include "skin/controls/skin_list_view.h"

#include <QHeaderView>

namespace vellumo::skin {

TSkinListView::TSkinListView(QAbstractScrollArea& view, QHeaderView& header, SkinHost& host)
    : TSkinScrollbar(view, SkinControlKind::Scrollbar, host),
      header_(new TSkinHeader(header, host)) {}

void TSkinListView::RestoreControl() {
    TSkinScrollbar::RestoreControl();
    // The QPointer becomes null once the header skin is deleted, for example with its header
    // widget.
    if (!header_.isNull()) {
        header_->Release();
    }
}

} // namespace vellumo::skin
