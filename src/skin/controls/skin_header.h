#pragma once

#include "skin/controls/skin_control.h"

class QHeaderView;

namespace vellumo::skin {

// List headers: every section from the Headerbar element (frame 2 for the pressed section,
// else 1) with its icon and text.
class TSkinHeader : public TSkinControl {
    Q_OBJECT

public:
    TSkinHeader(QHeaderView& header, SkinHost& host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintSections();

    QHeaderView* header_;
};

} // namespace vellumo::skin
