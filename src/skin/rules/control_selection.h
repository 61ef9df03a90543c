#pragma once

#include "skin/rules/skin_control_types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vellumo::skin {

// The skin control classes a control can get; painted by the control skins.
enum class SkinControlKind {
    None,
    ComBox,
    Edit,
    RadioButton,
    CheckBox,
    Box,
    TrackBar,
    Button,
    BitButton,
    Tab,
    Tab31,
    Progress,
    Scrollbar,
    GroupBox,
    UpDown,
    Sizer,
    StatusBar,
    Toolbar,
    SpeedButton,
};

// The class name of the skin control of a kind ("TSkinComBox", ...; "" for None).
std::string_view SkinControlClassName(SkinControlKind kind);

// The family of control a Qt widget belongs to, as the selection rules tell controls apart.
// Families nest: a memo and a rich edit are edits, a rich edit is a memo.
enum class ControlFamily {
    Other,
    CheckBox,     // QCheckBox
    RadioButton,  // QRadioButton
    PushButton,   // QPushButton
    ToolButton,   // QToolButton (speed button)
    Slider,       // QSlider (track bar)
    SpinBox,      // QSpinBox, QDoubleSpinBox (up-down)
    DateTimeEdit, // QDateTimeEdit
    RichEdit,     // QTextEdit
    Memo,         // QPlainTextEdit
    ListBox,      // QListWidget, QListView
    ScrollArea,   // any other scroll area: it has scroll bars
    LineEdit,     // QLineEdit
    Panel,        // our Panel, a plain QFrame container
    Form,         // one of our forms placed inside another window
    TabBar,       // QTabBar (tab set)
    TabWidget,    // QTabWidget (tabbed notebook)
    GroupBox,     // QGroupBox
    ComboBox,     // QComboBox
    ProgressBar,  // QProgressBar
    ScrollBar,    // QScrollBar
    StatusBar,    // QStatusBar
    ToolBar,      // QToolBar
    SizeGrip,     // QSizeGrip
};

// What the selection knows of one component of a skinned form.
struct ControlFacts {
    std::string_view className; // the Qt class name, as Skin3rd rows see it
    int tag = 0;
    ControlFamily family = ControlFamily::Other;
    bool hasIcon = false;          // a push button showing an icon (a bit button)
    bool dropDownCalendar = false; // a date-time edit that drops a calendar down
};

// The skin data's settings the selection reads.
struct SelectionSettings {
    int disableTag = 99;
    TSkinControlTypes skinControls = TSkinControlTypes::Default();
    bool skinHasTabs = false; // the skin has a Tabs element
    std::span<const std::string> skin3rd;
};

struct ControlSelection {
    SkinControlKind kind = SkinControlKind::None;
    bool walkComponents = false; // the control's own components are walked as well
    SkinControlKind childKind = SkinControlKind::None; // what each child of a group gets
    bool setTransparent = false; // the control's "Transparent" property is set to True
    bool operator==(const ControlSelection&) const = default;
};

// Whether the Tag of a component excludes it from skinning: Tag mod 100 (with the sign of
// the Tag) equal to the disable tag.
bool IsDisabledByTag(int tag, int disableTag);

// The kind of the first Skin3rd row for the class ("class=kind", compared without regard to
// letter case; the kind lower-cased and at most 50 characters). A row with nothing after
// the equals sign is no match.
std::optional<std::string> Skin3rdKindFor(std::span<const std::string> rows,
                                          std::string_view className);

// The skin control of one component of a form: the Tag rule, the classes that are only
// walked, then the Skin3rd rows, then the built-in rules; first match wins.
ControlSelection SelectSkinControl(const ControlFacts& control, const SelectionSettings& settings);

// What the children of a foreign window (a message box, a file dialog) get, by their family
// alone: no setting, Tag or Skin3rd row is consulted.
SkinControlKind SelectForeignChildControl(ControlFamily family);

} // namespace vellumo::skin
