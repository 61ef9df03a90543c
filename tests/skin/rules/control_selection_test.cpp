/*
 * Checks how SelectSkinControl maps a control's facts (class name, tag, family and two flags) plus
 * SelectionSettings to a ControlSelection. That selection holds a skin control kind, a
 * walk-children flag, a child kind and a transparency flag. The cases cover a disabling tag,
 * skin3rd rows of Class=kind that override the built-in rules, and the built-in rules per family.
 * Each rule is gated by the enabled types in TSkinControlTypes and, for tabs, by whether the skin
 * has a Tabs element. SelectForeignChildControl, a fixed table from family to kind, is checked
 * last.
 */
#include "skin/rules/control_selection.h"

#include "skin/rules/skin3rd_defaults.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumo::skin {
namespace {

using F = ControlFamily;
using K = SkinControlKind;

// Every case spells out the whole input, so each row reads alone, and the test body copies it into
// SelectionSettings.
struct SelectionCase {
    const char* name;
    ControlFacts control;
    std::vector<std::string> rows;
    TSkinControlTypes controls;
    bool skinHasTabs;
    ControlSelection expected;
};

// Builds an expected selection in the order kind, walk, child, transparent. The defaults let most
// rows name only a kind.
ControlSelection Sel(K kind, bool walk = false, K child = K::None, bool transparent = false) {
    return {kind, walk, child, transparent};
}

// The Default() set used by most rows. Without removes one control type, so a case can show what
// depends on it.
const TSkinControlTypes kDefault = TSkinControlTypes::Default();

class SelectSkinControlTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectSkinControlTest, ChoosesTheSkinControl) {
    const SelectionCase& c = GetParam();
    SelectionSettings settings;
    settings.skinControls = c.controls;
    settings.skinHasTabs = c.skinHasTabs;
    settings.skin3rd = c.rows;
    const ControlSelection got = SelectSkinControl(c.control, settings);
    // On failure the chosen kind is printed by its skin class name.
    EXPECT_EQ(got, c.expected) << c.name << ": got " << SkinControlClassName(got.kind);
}

// Own windows map straight from family to kind. A memo falls back to an edit when scroll bars are
// off. A label of family Other stays unskinned even with All() types and Tabs.
INSTANTIATE_TEST_SUITE_P(
    OwnWindows, SelectSkinControlTest,
    testing::Values(
        SelectionCase{
            "panel", {"vellumo::Panel", 0, F::Panel}, {}, kDefault, false, Sel(K::Box, true)},
        SelectionCase{
            "list box", {"QListWidget", 0, F::ListBox}, {}, kDefault, false, Sel(K::Scrollbar)},
        SelectionCase{
            "memo", {"QPlainTextEdit", 0, F::Memo}, {}, kDefault, false, Sel(K::Scrollbar)},
        SelectionCase{"memo without scroll bars is an edit",
                      {"QPlainTextEdit", 0, F::Memo},
                      {},
                      kDefault.Without(xcScrollbar),
                      false,
                      Sel(K::Edit)},
        SelectionCase{"edit", {"QLineEdit", 0, F::LineEdit}, {}, kDefault, false, Sel(K::Edit)},
        SelectionCase{
            "radio", {"QRadioButton", 0, F::RadioButton}, {}, kDefault, false, Sel(K::RadioButton)},
        SelectionCase{
            "check", {"QCheckBox", 0, F::CheckBox}, {}, kDefault, false, Sel(K::CheckBox)},
        SelectionCase{
            "button", {"QPushButton", 0, F::PushButton}, {}, kDefault, false, Sel(K::Button)},
        SelectionCase{
            "label", {"QLabel", 0, F::Other}, {}, TSkinControlTypes::All(), true, Sel(K::None)}));

// Tag 199 turns skinning off while -99 does not, and tag 55 asks for scroll bars on a push button
// in place of its button look.
INSTANTIATE_TEST_SUITE_P(
    Tags, SelectSkinControlTest,
    testing::Values(
        SelectionCase{
            "tag 199", {"QLineEdit", 199, F::LineEdit}, {}, kDefault, false, Sel(K::None)},
        SelectionCase{
            "tag -99", {"QLineEdit", -99, F::LineEdit}, {}, kDefault, false, Sel(K::Edit)},
        SelectionCase{"tag 55 wants scroll bars",
                      {"QPushButton", 55, F::PushButton},
                      {},
                      kDefault,
                      false,
                      Sel(K::Scrollbar)}));

// Rows match the whole class name regardless of case, so "QPush" misses a QPushButton row. Both
// "nil" and an unknown kind give None over the built-in Button, while a row with an empty kind is
// skipped and a later row used. Some kinds check other types than their own: bitbtn needs
// xcButton, and check group children need xcRadioButton. A tab needs a Tabs element. Panel and
// trackbar kinds come out transparent, and group kinds set a child kind.
INSTANTIATE_TEST_SUITE_P(Skin3rd, SelectSkinControlTest,
                         testing::Values(SelectionCase{"nil wins over a built-in rule",
                                                       {"QPushButton", 0, F::PushButton},
                                                       {"QPushButton=nil"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::None)},
                                         SelectionCase{"unknown kind decides too",
                                                       {"QPushButton", 0, F::PushButton},
                                                       {"qpushbutton=Knob"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::None)},
                                         SelectionCase{"row without kind is no match",
                                                       {"QPushButton", 0, F::PushButton},
                                                       {"QPushButton=", "QPushButton=edit"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::Edit)},
                                         SelectionCase{"prefix of a longer class is no match",
                                                       {"QPush", 0, F::PushButton},
                                                       {"QPushButton=edit"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::Button)},
                                         SelectionCase{"bitbtn needs only xcButton",
                                                       {"TcxButton", 0, F::Other},
                                                       {"TcxButton=bitbtn"},
                                                       kDefault.Without(xcBitBtn),
                                                       false,
                                                       Sel(K::BitButton)},
                                         SelectionCase{"bitbtn without xcButton",
                                                       {"TcxButton", 0, F::Other},
                                                       {"TcxButton=bitbtn"},
                                                       kDefault.Without(xcButton),
                                                       false,
                                                       Sel(K::None)},
                                         SelectionCase{"panel kind sets Transparent",
                                                       {"TTBDock", 0, F::Other},
                                                       {"TTBDock=Panel"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::Box, false, K::None, true)},
                                         SelectionCase{"trackbar kind needs xcButton",
                                                       {"MyDial", 0, F::Other},
                                                       {"MyDial=trackbar"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::TrackBar, false, K::None, true)},
                                         SelectionCase{"radio group children",
                                                       {"TRzRadioGroup", 0, F::Other},
                                                       {"TRzRadioGroup=Radiogroup"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::GroupBox, false, K::RadioButton)},
                                         SelectionCase{"check group children need xcRadioButton",
                                                       {"TRzCheckGroup", 0, F::Other},
                                                       {"TRzCheckGroup=CheckGroup"},
                                                       kDefault.Without(xcRadioButton),
                                                       false,
                                                       Sel(K::GroupBox)},
                                         SelectionCase{"check group with radio buttons",
                                                       {"TRzCheckGroup", 0, F::Other},
                                                       {"TRzCheckGroup=CheckGroup"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::GroupBox, false, K::CheckBox)},
                                         SelectionCase{"tab kind needs a Tabs element",
                                                       {"MyTabs", 0, F::Other},
                                                       {"MyTabs=tab"},
                                                       kDefault,
                                                       false,
                                                       Sel(K::None)},
                                         SelectionCase{"tab kind",
                                                       {"MyTabs", 0, F::Other},
                                                       {"MyTabs=tab"},
                                                       kDefault,
                                                       true,
                                                       Sel(K::Tab)}));

// A tab bar gets Tab31 with Tabs and nothing without, and a tab widget gets Tab. A date edit is an
// edit unless its second flag is set, then a combo box. A push button with its first flag set is a
// bit button unless xcBitBtn is off. A form is walked as a box even with a default-constructed
// type set. TQRPreview, of family Panel, is walked but not skinned, and a panel without xcPanel is
// neither.
INSTANTIATE_TEST_SUITE_P(
    BuiltIn, SelectSkinControlTest,
    testing::Values(
        SelectionCase{"tab bar", {"QTabBar", 0, F::TabBar}, {}, kDefault, true, Sel(K::Tab31)},
        SelectionCase{
            "tab bar without Tabs", {"QTabBar", 0, F::TabBar}, {}, kDefault, false, Sel(K::None)},
        SelectionCase{
            "tab widget", {"QTabWidget", 0, F::TabWidget}, {}, kDefault, true, Sel(K::Tab)},
        SelectionCase{"slider", {"QSlider", 0, F::Slider}, {}, kDefault, false, Sel(K::TrackBar)},
        SelectionCase{"spin box", {"QSpinBox", 0, F::SpinBox}, {}, kDefault, false, Sel(K::UpDown)},
        SelectionCase{
            "date edit", {"QDateEdit", 0, F::DateTimeEdit}, {}, kDefault, false, Sel(K::Edit)},
        SelectionCase{"date edit with calendar",
                      {"QDateEdit", 0, F::DateTimeEdit, false, true},
                      {},
                      kDefault,
                      false,
                      Sel(K::ComBox)},
        SelectionCase{
            "rich edit", {"QTextEdit", 0, F::RichEdit}, {}, kDefault, false, Sel(K::Scrollbar)},
        SelectionCase{
            "scroll area", {"QTreeView", 0, F::ScrollArea}, {}, kDefault, false, Sel(K::Scrollbar)},
        SelectionCase{"bit button",
                      {"QPushButton", 0, F::PushButton, true},
                      {},
                      kDefault,
                      false,
                      Sel(K::BitButton)},
        SelectionCase{"bit button without xcBitBtn",
                      {"QPushButton", 0, F::PushButton, true},
                      {},
                      kDefault.Without(xcBitBtn),
                      false,
                      Sel(K::Button)},
        SelectionCase{"speed button",
                      {"QToolButton", 0, F::ToolButton},
                      {},
                      kDefault,
                      false,
                      Sel(K::SpeedButton)},
        SelectionCase{
            "combo box", {"QComboBox", 0, F::ComboBox}, {}, kDefault, false, Sel(K::ComBox)},
        SelectionCase{
            "group box", {"QGroupBox", 0, F::GroupBox}, {}, kDefault, false, Sel(K::GroupBox)},
        SelectionCase{
            "progress", {"QProgressBar", 0, F::ProgressBar}, {}, kDefault, false, Sel(K::Progress)},
        SelectionCase{
            "status bar", {"QStatusBar", 0, F::StatusBar}, {}, kDefault, false, Sel(K::StatusBar)},
        SelectionCase{
            "tool bar", {"QToolBar", 0, F::ToolBar}, {}, kDefault, false, Sel(K::Toolbar)},
        SelectionCase{"nested form",
                      {"vellumo::TForm3", 0, F::Form},
                      {},
                      TSkinControlTypes(),
                      false,
                      Sel(K::Box, true)},
        SelectionCase{
            "walk only", {"TQRPreview", 0, F::Panel}, {}, kDefault, false, Sel(K::None, true)},
        SelectionCase{"panel without xcPanel",
                      {"vellumo::Panel", 0, F::Panel},
                      {},
                      kDefault.Without(xcPanel),
                      false,
                      Sel(K::None)}));

// The default skin3rd rows add kinds for other class names, such as TLMDGROUPBOX as a group box,
// while a Qt line edit still reaches the built-in Edit rule.
TEST(SelectSkinControlTest, DefaultRowsLeaveQtClassesToTheBuiltInRules) {
    const auto& defaults = DefaultSkin3rdRows();
    // The defaults are copied into the vector of strings that SelectionSettings holds.
    const std::vector<std::string> rows(defaults.begin(), defaults.end());
    SelectionSettings settings;
    settings.skin3rd = rows;
    EXPECT_EQ(SelectSkinControl({"QLineEdit", 0, F::LineEdit}, settings).kind, K::Edit);
    EXPECT_EQ(SelectSkinControl({"TLMDGROUPBOX", 0, F::Other}, settings).kind, K::GroupBox);
}

TEST(SelectSkinControlTest, DisableTagIsConfigurable) {
    SelectionSettings settings;
    // With disableTag 5, a tag of 105 turns skinning off but 99 does not.
    settings.disableTag = 5;
    EXPECT_EQ(SelectSkinControl({"QLineEdit", 105, F::LineEdit}, settings).kind, K::None);
    EXPECT_EQ(SelectSkinControl({"QLineEdit", 99, F::LineEdit}, settings).kind, K::Edit);
}

TEST(SelectForeignChildControlTest, TableByFamily) {
    // This table is smaller than the own-window rules: tool buttons become plain buttons and memos
    // become edits. Group boxes, list boxes and Other get no kind.
    EXPECT_EQ(SelectForeignChildControl(F::PushButton), K::Button);
    EXPECT_EQ(SelectForeignChildControl(F::ToolButton), K::Button);
    EXPECT_EQ(SelectForeignChildControl(F::CheckBox), K::CheckBox);
    EXPECT_EQ(SelectForeignChildControl(F::RadioButton), K::RadioButton);
    EXPECT_EQ(SelectForeignChildControl(F::ComboBox), K::ComBox);
    EXPECT_EQ(SelectForeignChildControl(F::SizeGrip), K::Sizer);
    EXPECT_EQ(SelectForeignChildControl(F::TabBar), K::Tab);
    EXPECT_EQ(SelectForeignChildControl(F::LineEdit), K::Edit);
    EXPECT_EQ(SelectForeignChildControl(F::Memo), K::Edit);
    EXPECT_EQ(SelectForeignChildControl(F::GroupBox), K::None);
    EXPECT_EQ(SelectForeignChildControl(F::Other), K::None);
    EXPECT_EQ(SelectForeignChildControl(F::ListBox), K::None);
}

} // namespace
} // namespace vellumo::skin
