/*
 * Decides which skin control class a component of a skinned form gets, using its class name, Tag,
 * family and the skin's settings. SelectSkinControl runs a fixed order: the Tag rule, then the
 * walk-only classes, then the first matching Skin3rd row (handed to SelectByKind), then the
 * kBuiltInRules table, then SelectFurtherClass. The first step that decides returns at once. Apart
 * from the form rule, every rule that picks a skin control also needs a SkinControls flag, so a
 * skin can switch a family off. SelectForeignChildControl is separate and maps families directly
 * for the children of foreign windows.
 */
#include "skin/rules/control_selection.h"

#include "text/ascii.h"

#include <algorithm>
#include <array>

namespace vellumo::skin {

namespace {

// Caps the length of the kind taken from a Skin3rd row; longer text is cut short, not rejected.
constexpr size_t kMaxKindLength = 50;

// Classes that get no skin themselves while their own components are walked.
constexpr std::array<std::string_view, 4> kWalkOnlyClasses = {"TDBCOMBOBOXEH", "TQRPREVIEW",
                                                              "TFRDESIGNERPAGE", "TFRPBOX"};

// A selection that only sets the kind; callers set walkComponents, childKind or setTransparent on
// the result afterwards.
ControlSelection Skin(SkinControlKind kind) {
    return {kind, false, SkinControlKind::None, false};
}

// A Skin3rd kind decides even when it is unknown or its SkinControls element is missing.
ControlSelection SelectByKind(const std::string& kind, const SelectionSettings& s) {
    const TSkinControlTypes c = s.skinControls;
    auto gated = [&](TSkinControlType type, SkinControlKind result) {
        return c.Has(type) ? Skin(result) : ControlSelection{};
    };
    if (kind == "combobox") {
        return gated(xcCombo, SkinControlKind::ComBox);
    }
    if (kind == "edit") {
        return gated(xcEdit, SkinControlKind::Edit);
    }
    if (kind == "radiobutton") {
        return gated(xcRadioButton, SkinControlKind::RadioButton);
    }
    // A trackbar kind is gated on the button flag, as the built-in Slider rule is, and both this
    // kind and a panel also get their Transparent property set.
    if (kind == "panel" || kind == "trackbar") {
        const TSkinControlType type = kind == "panel" ? xcPanel : xcButton;
        if (!c.Has(type)) {
            return {};
        }
        ControlSelection selection =
            Skin(kind == "panel" ? SkinControlKind::Box : SkinControlKind::TrackBar);
        selection.setTransparent = true;
        return selection;
    }
    if (kind == "button") {
        return gated(xcButton, SkinControlKind::Button);
    }
    if (kind == "bitbtn") {
        return gated(xcButton, SkinControlKind::BitButton);
    }
    // A tab kind needs both the skin's Tabs element and the tab flag.
    if (kind == "tab") {
        return s.skinHasTabs ? gated(xcTab, SkinControlKind::Tab) : ControlSelection{};
    }
    if (kind == "progress") {
        return gated(xcProgress, SkinControlKind::Progress);
    }
    if (kind == "scrollbar") {
        return gated(xcScrollbar, SkinControlKind::Scrollbar);
    }
    if (kind == "groupbox") {
        return gated(xcGroupBox, SkinControlKind::GroupBox);
    }
    // Groups need the panel flag. Their children get a kind only when the radio button flag is
    // set; a check group then gives its children CheckBox without the check box flag being
    // consulted.
    if (kind == "radiogroup" || kind == "checkgroup") {
        if (!c.Has(xcPanel)) {
            return {};
        }
        ControlSelection selection = Skin(SkinControlKind::GroupBox);
        if (c.Has(xcRadioButton)) {
            selection.childKind =
                kind == "radiogroup" ? SkinControlKind::RadioButton : SkinControlKind::CheckBox;
        }
        return selection;
    }
    if (kind == "checkbox") {
        return gated(xcCheckBox, SkinControlKind::CheckBox);
    }
    return {};
}

// One row of the built-in table: a test on the control's facts, the SkinControls flag it needs,
// the kind it yields and whether the control's own components are walked too.
struct BuiltInRule {
    bool (*matches)(const ControlFacts&);
    TSkinControlType needs;
    SkinControlKind result;
    bool walkComponents;
};

bool IsEdit(ControlFamily f) {
    return f == ControlFamily::LineEdit || f == ControlFamily::Memo || f == ControlFamily::RichEdit;
}

// The built-in rules in their order; a rule whose SkinControls element is missing lets the
// next rules try. Tabs need the skin's Tabs element as well (checked below).
constexpr std::array<BuiltInRule, 17> kBuiltInRules = {{
    {[](const ControlFacts& c) { return c.family == ControlFamily::TabBar; }, xcTab,
     SkinControlKind::Tab31, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::TabWidget; }, xcTab,
     SkinControlKind::Tab, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::CheckBox; }, xcCheckBox,
     SkinControlKind::CheckBox, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::Slider; }, xcButton,
     SkinControlKind::TrackBar, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::SpinBox; }, xcButton,
     SkinControlKind::UpDown, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::RadioButton; }, xcRadioButton,
     SkinControlKind::RadioButton, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::DateTimeEdit; }, xcEdit,
     SkinControlKind::Edit, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::RichEdit; }, xcScrollbar,
     SkinControlKind::Scrollbar, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::Panel; }, xcPanel,
     SkinControlKind::Box, true},
    {[](const ControlFacts& c) { return c.family == ControlFamily::Memo; }, xcScrollbar,
     SkinControlKind::Scrollbar, false},
    {[](const ControlFacts& c) {
         // Tag 55 matches whatever the family. The RichEdit and Memo rules come before the edit
         // rule, so those controls become Scrollbar while the scroll bar flag is set and reach
         // Edit only when that flag is missing. In the same way, a push button with an icon falls
         // through to Button when the bit button flag is missing.
         return c.family == ControlFamily::ListBox || c.family == ControlFamily::ScrollArea ||
                c.tag == 55;
     },
     xcScrollbar, SkinControlKind::Scrollbar, false},
    // Then the common controls: push buttons with an icon (bit buttons) before plain push
    // buttons, edits, tool buttons (speed buttons), combo boxes and group boxes.
    {[](const ControlFacts& c) { return c.family == ControlFamily::PushButton && c.hasIcon; },
     xcBitBtn, SkinControlKind::BitButton, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::PushButton; }, xcButton,
     SkinControlKind::Button, false},
    {[](const ControlFacts& c) { return IsEdit(c.family); }, xcEdit, SkinControlKind::Edit, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::ToolButton; }, xcSpeedButton,
     SkinControlKind::SpeedButton, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::ComboBox; }, xcCombo,
     SkinControlKind::ComBox, false},
    {[](const ControlFacts& c) { return c.family == ControlFamily::GroupBox; }, xcGroupBox,
     SkinControlKind::GroupBox, false},
}};

// Handles families the table does not cover, each gated on its flag; a Form gets Box with its
// components walked, and no flag is checked for it. Returns nullopt when nothing fits, which the
// caller turns into None.
std::optional<ControlSelection> SelectFurtherClass(const ControlFacts& c,
                                                   const TSkinControlTypes& types) {
    struct Further {
        ControlFamily family;
        TSkinControlType needs;
        SkinControlKind result;
    };
    static constexpr std::array<Further, 4> kFurther = {{
        {ControlFamily::ProgressBar, xcProgress, SkinControlKind::Progress},
        {ControlFamily::ScrollBar, xcScrollbar, SkinControlKind::Scrollbar},
        {ControlFamily::StatusBar, xcStatusBar, SkinControlKind::StatusBar},
        {ControlFamily::ToolBar, xcToolbar, SkinControlKind::Toolbar},
    }};
    for (const Further& f : kFurther) {
        if (c.family == f.family && types.Has(f.needs)) {
            return Skin(f.result);
        }
    }
    if (c.family == ControlFamily::Form) {
        ControlSelection selection = Skin(SkinControlKind::Box);
        selection.walkComponents = true;
        return selection;
    }
    return std::nullopt;
}

} // namespace

// Indexed by the enum's value, so the array order must follow SkinControlKind; the static_assert
// checks only the count.
std::string_view SkinControlClassName(SkinControlKind kind) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "",           "TSkinComBox",    "TSkinEdit",      "TSkinRadioButton", "TSkinCheckBox",
        "TSkinBox",   "TSkinTrackBar",  "TSkinButton",    "TSkinBitButton",   "TSkinTab",
        "TSkinTab31", "TSkinProgress",  "TSkinScrollbar", "TSkinGroupBox",    "TSkinUpDown",
        "TSkinSizer", "TSkinStatusBar", "TSkinToolbar",   "TSkinSpeedButton"};
    static_assert(kNames.size() == static_cast<size_t>(SkinControlKind::SpeedButton) + 1);
    return kNames[static_cast<size_t>(kind)];
}

// C++ % keeps the dividend's sign: Tag 199 gives 99 and matches the default of 99, while Tag -199
// gives -99 and does not.
bool IsDisabledByTag(int tag, int disableTag) {
    return tag % 100 == disableTag;
}

std::optional<std::string> Skin3rdKindFor(std::span<const std::string> rows,
                                          std::string_view className) {
    // Example: the row "QLineEdit=Edit" for the class "qlineedit" yields "edit".
    const std::string prefix = AsciiLower(className) + "=";
    for (const std::string& row : rows) {
        const std::string lower = AsciiLower(row);
        // The size test rejects a bare "class=" row, so the scan goes on to later rows; substr
        // keeps at most kMaxKindLength characters.
        if (lower.size() > prefix.size() && lower.starts_with(prefix)) {
            return lower.substr(prefix.size(), kMaxKindLength);
        }
    }
    return std::nullopt;
}

ControlSelection SelectSkinControl(const ControlFacts& c, const SelectionSettings& s) {
    // The Tag rule comes first, so a disabled Tag skips even the walk-only classes and the Skin3rd
    // rows.
    if (IsDisabledByTag(c.tag, s.disableTag)) {
        return {};
    }
    const std::string upper = AsciiUpper(c.className);
    // Compared against the upper-cased class name, so the entries in the list must be written in
    // capitals.
    if (std::find(kWalkOnlyClasses.begin(), kWalkOnlyClasses.end(), upper) !=
        kWalkOnlyClasses.end()) {
        ControlSelection walkOnly;
        walkOnly.walkComponents = true;
        return walkOnly;
    }
    // A Skin3rd row decides outright: its result, even None, is returned without trying the
    // built-in rules.
    if (const auto kind = Skin3rdKindFor(s.skin3rd, c.className)) {
        return SelectByKind(*kind, s);
    }
    for (const BuiltInRule& rule : kBuiltInRules) {
        if (!rule.matches(c) || !s.skinControls.Has(rule.needs)) {
            continue;
        }
        // A tab rule also needs the Tabs element; without it the next rules get to try.
        if (rule.needs == xcTab && !s.skinHasTabs) {
            continue;
        }
        ControlSelection selection = Skin(rule.result);
        selection.walkComponents = rule.walkComponents;
        // A date-time edit with a drop-down calendar is given ComBox, but its rule still required
        // the edit flag, not the combo flag.
        if (c.family == ControlFamily::DateTimeEdit && c.dropDownCalendar) {
            selection.kind = SkinControlKind::ComBox;
        }
        return selection;
    }
    return SelectFurtherClass(c, s.skinControls).value_or(ControlSelection{});
}

// Families not listed, such as Slider, SpinBox and ScrollBar, give None; tool buttons share the
// push button's Button class.
SkinControlKind SelectForeignChildControl(ControlFamily family) {
    switch (family) {
    case ControlFamily::SizeGrip:
        return SkinControlKind::Sizer;
    case ControlFamily::CheckBox:
        return SkinControlKind::CheckBox;
    case ControlFamily::RadioButton:
        return SkinControlKind::RadioButton;
    case ControlFamily::PushButton:
    case ControlFamily::ToolButton:
        return SkinControlKind::Button;
    case ControlFamily::ComboBox:
        return SkinControlKind::ComBox;
    case ControlFamily::TabBar:
        return SkinControlKind::Tab;
    case ControlFamily::LineEdit:
    case ControlFamily::Memo:
    case ControlFamily::RichEdit:
        return SkinControlKind::Edit;
    default:
        return SkinControlKind::None;
    }
}

} // namespace vellumo::skin
