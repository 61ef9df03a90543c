/*
 * Creates the skin object for a control from its declared kind and its actual Qt class. Each kind
 * is checked against the widget with qobject_cast; when the class does not fit, the switch breaks
 * out and a plain TSkinControl is made, so some skin object is always returned. The result is
 * allocated with new and handed to the caller.
 */
#include "skin/controls/skin_box.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_check_box.h"
#include "skin/controls/skin_com_box.h"
#include "skin/controls/skin_control.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_group_box.h"
#include "skin/controls/skin_list_view.h"
#include "skin/controls/skin_progress.h"
#include "skin/controls/skin_scrollbar.h"
#include "skin/controls/skin_sizer.h"
#include "skin/controls/skin_status_bar.h"
#include "skin/controls/skin_tab.h"
#include "skin/controls/skin_track_bar.h"
#include "skin/controls/skin_up_down.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>

namespace vellumo::skin {

TSkinControl* CreateSkinControl(SkinControlKind kind, QWidget& control, SkinHost& host) {
    // Cast once up front; several kinds need a button and fall back to a plain TSkinControl when
    // this is null.
    auto* button = qobject_cast<QAbstractButton*>(&control);
    switch (kind) {
    case SkinControlKind::Button:
        // Tool buttons of dialogs show only their icons: they keep them on the skinned face.
        if (button != nullptr && !button->icon().isNull()) {
            return new TSkinBitButton(*button, kind, host);
        }
        // A button without an icon gets the plain caption face.
        if (button != nullptr) {
            return new TSkinButton(*button, kind, host);
        }
        break;
    // Bit and speed buttons always take the icon face; TSkinBitButton falls back to the caption
    // alone when there is no icon.
    case SkinControlKind::BitButton:
    case SkinControlKind::SpeedButton:
        if (button != nullptr) {
            return new TSkinBitButton(*button, kind, host);
        }
        break;
    case SkinControlKind::CheckBox:
        if (button != nullptr) {
            return new TSkinCheckBox(*button, host);
        }
        break;
    case SkinControlKind::RadioButton:
        if (button != nullptr) {
            return new TSkinRadioButton(*button, host);
        }
        break;
    case SkinControlKind::ComBox:
        if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            return new TSkinComBox(*combo, host);
        }
        // A date edit that drops a calendar down is skinned as an edit.
        return new TSkinEdit(control, host);
    case SkinControlKind::Edit:
        return new TSkinEdit(control, host);
    case SkinControlKind::Box:
        return new TSkinBox(control, host);
    case SkinControlKind::Scrollbar:
        // Order matters: trees and tables are scroll areas too, so they are tested before the
        // general case, and a tree without a header falls through to the scroll-area skin.
        if (auto* tree = qobject_cast<QTreeView*>(&control); tree != nullptr && tree->header()) {
            return new TSkinListView(*tree, *tree->header(), host);
        }
        if (auto* table = qobject_cast<QTableView*>(&control)) {
            return new TSkinListView(*table, *table->horizontalHeader(), host);
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
            return new TSkinScrollbar(*area, kind, host);
        }
        // A lone scroll bar is not a scroll area and gets its own constructor.
        if (auto* bar = qobject_cast<QScrollBar*>(&control)) {
            return new TSkinScrollbar(*bar, host);
        }
        break;
    case SkinControlKind::Sizer:
        return new TSkinSizer(control, host);
    case SkinControlKind::GroupBox:
        return new TSkinGroupBox(control, host);
    case SkinControlKind::Progress:
        return new TSkinProgress(control, host);
    case SkinControlKind::TrackBar:
        return new TSkinTrackBar(control, host);
    case SkinControlKind::UpDown:
        return new TSkinUpDown(control, host);
    case SkinControlKind::StatusBar:
        return new TSkinStatusBar(control, host);
    case SkinControlKind::Tab:
    case SkinControlKind::Tab31:
        // A QTabBar gets TSkinTab31 under either kind; any other widget gets TSkinTab.
        if (auto* bar = qobject_cast<QTabBar*>(&control)) {
            return new TSkinTab31(*bar, kind, host);
        }
        return new TSkinTab(control, host);
    default:
        break;
    }
    // Unlisted kinds, and kinds whose control had the wrong class, end here.
    return new TSkinControl(control, kind, host);
}

} // namespace vellumo::skin
