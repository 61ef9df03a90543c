#pragma once

#include "skin/controls/skin_header.h"
#include "skin/controls/skin_scrollbar.h"

#include <QPointer>

class QTreeView;

namespace vellumo::skin {

// List views with a header (tree and table views): their scroll bars as any scrollable
// control, and their header as a TSkinHeader.
class TSkinListView : public TSkinScrollbar {
    Q_OBJECT

public:
    TSkinListView(QAbstractScrollArea& view, QHeaderView& header, SkinHost& host);

    TSkinHeader* Header() const { return header_; }

protected:
    void RestoreControl() override;

private:
    QPointer<TSkinHeader> header_;
};

} // namespace vellumo::skin
