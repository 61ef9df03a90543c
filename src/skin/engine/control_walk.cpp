/*
 * Walks a form's widget tree and attaches skin controls. Components lists a container's child
 * widgets depth-first, a parent before its children. It skips separate windows and tab bars that
 * belong to a tab widget, and does not descend into composite widgets. FamilyOf sorts each widget
 * into a ControlFamily, and FactsOf adds the tag and a few per-class facts. SkinFormControls
 * applies the tag filter and the OnSkinControl hook, then the selection rules. SkinForeignChildren
 * uses only the family. Widgets that already have a skin control are never given a second one.
 */
#include "skin/engine/control_walk.h"

#include "skin/controls/skin_control.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"
#include "text/ascii.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <string>

namespace vellumo::skin {

namespace {

// QDateTimeEdit must be tested before QAbstractSpinBox. QTextEdit, QPlainTextEdit and QListView
// must come before QAbstractScrollArea, since they derive from it and would otherwise all fall
// into ScrollArea.
ControlFamily FamilyOf(const QWidget& w) {
    // Most derived classes first.
    if (qobject_cast<const QCheckBox*>(&w)) {
        return ControlFamily::CheckBox;
    }
    if (qobject_cast<const QRadioButton*>(&w)) {
        return ControlFamily::RadioButton;
    }
    if (qobject_cast<const QPushButton*>(&w)) {
        return ControlFamily::PushButton;
    }
    if (qobject_cast<const QToolButton*>(&w)) {
        return ControlFamily::ToolButton;
    }
    if (qobject_cast<const QSlider*>(&w)) {
        return ControlFamily::Slider;
    }
    if (qobject_cast<const QDateTimeEdit*>(&w)) {
        return ControlFamily::DateTimeEdit;
    }
    if (qobject_cast<const QAbstractSpinBox*>(&w)) {
        return ControlFamily::SpinBox;
    }
    if (qobject_cast<const QTextEdit*>(&w)) {
        return ControlFamily::RichEdit;
    }
    if (qobject_cast<const QPlainTextEdit*>(&w)) {
        return ControlFamily::Memo;
    }
    if (qobject_cast<const QListView*>(&w)) {
        return ControlFamily::ListBox;
    }
    if (qobject_cast<const QAbstractScrollArea*>(&w)) {
        return ControlFamily::ScrollArea;
    }
    if (qobject_cast<const QLineEdit*>(&w)) {
        return ControlFamily::LineEdit;
    }
    if (qobject_cast<const QTabBar*>(&w)) {
        return ControlFamily::TabBar;
    }
    if (qobject_cast<const QTabWidget*>(&w)) {
        return ControlFamily::TabWidget;
    }
    if (qobject_cast<const QGroupBox*>(&w)) {
        return ControlFamily::GroupBox;
    }
    if (qobject_cast<const QComboBox*>(&w)) {
        return ControlFamily::ComboBox;
    }
    if (qobject_cast<const QProgressBar*>(&w)) {
        return ControlFamily::ProgressBar;
    }
    if (qobject_cast<const QScrollBar*>(&w)) {
        return ControlFamily::ScrollBar;
    }
    if (qobject_cast<const QStatusBar*>(&w)) {
        return ControlFamily::StatusBar;
    }
    if (qobject_cast<const QToolBar*>(&w)) {
        return ControlFamily::ToolBar;
    }
    if (qobject_cast<const QSizeGrip*>(&w)) {
        return ControlFamily::SizeGrip;
    }
    // Our Panel, and plain frames used as containers.
    if (w.inherits("vellumo::Panel") || std::string_view(w.metaObject()->className()) == "QFrame") {
        return ControlFamily::Panel;
    }
    return ControlFamily::Other;
}

// Widgets whose children are their own parts, not components of the form: scroll areas
// (viewport, scroll bars), combo boxes and spin boxes (their line edit), tab widgets' bars.
bool IsComposite(const QWidget& w) {
    return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w);
}

// A tab bar whose parent is a tab widget is that widget's own part, so Components leaves it out.
bool IsPartOfTabWidget(const QWidget& w) {
    return qobject_cast<const QTabBar*>(&w) && qobject_cast<const QTabWidget*>(w.parentWidget());
}

// Child widgets are kept in children() order. Each is followed by its own components unless it is
// composite, whose children are parts of it.
std::vector<QWidget*> Components(QWidget& container) {
    std::vector<QWidget*> components;
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || IsPartOfTabWidget(*widget)) {
            continue;
        }
        components.push_back(widget);
        if (!IsComposite(*widget)) {
            const std::vector<QWidget*> nested = Components(*widget);
            components.insert(components.end(), nested.begin(), nested.end());
        }
    }
    return components;
}

// A widget that already has a skin control keeps it, and None attaches nothing. Every control made
// here is recorded in `created`.
void Attach(std::vector<QPointer<TSkinControl>>& created, SkinControlKind kind, QWidget& control,
            SkinHost& host) {
    if (kind != SkinControlKind::None && TSkinControl::Of(control) == nullptr) {
        created.emplace_back(CreateSkinControl(kind, control, host));
    }
}

} // namespace

ControlFacts FactsOf(const QWidget& widget, const std::string& className) {
    ControlFacts facts;
    facts.className = className;
    // A widget without a "tag" property reads as tag 0.
    facts.tag = widget.property("tag").toInt();
    facts.family = FamilyOf(widget);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        facts.hasIcon = !button->icon().isNull();
    }
    if (const auto* edit = qobject_cast<const QDateTimeEdit*>(&widget)) {
        facts.dropDownCalendar = edit->calendarPopup();
    }
    return facts;
}

// The settings are taken from the skin data once, then each component in walk order is filtered,
// offered to the hook, and finally given the selected kind.
std::vector<QPointer<TSkinControl>> SkinFormControls(TWinSkinForm& formSkin, QWidget& form,
                                                     TSkinData& skinData) {
    std::vector<QPointer<TSkinControl>> created;
    SelectionSettings settings;
    settings.disableTag = skinData.DisableTag;
    settings.skinControls = skinData.SkinControls;
    settings.skinHasTabs = skinData.Data().Tabs.has_value();
    settings.skin3rd = skinData.Skin3rd();
    for (QWidget* control : Components(form)) {
        const std::string className = control->metaObject()->className();
        const ControlFacts facts = FactsOf(*control, className);
        // Tag-disabled widgets and widgets already skinned are skipped before the hook sees them.
        if (IsDisabledByTag(facts.tag, settings.disableTag) || TSkinControl::Of(*control)) {
            continue;
        }
        if (skinData.OnSkinControl) {
            TSkinControl* skinned = nullptr;
            skinData.OnSkinControl(formSkin, skinData, form, *control, AsciiUpper(className),
                                   skinned);
            // Whenever the hook hands back a control, the default selection is skipped for this
            // widget. The returned control is recorded only if it is bound to this widget.
            if (skinned != nullptr) {
                if (skinned->Control() == control) {
                    created.emplace_back(skinned);
                }
                continue;
            }
        }
        const ControlSelection selection = SelectSkinControl(facts, settings);
        Attach(created, selection.kind, *control, formSkin);
        // The flag is set only on widgets that already carry a "Transparent" property, so no new
        // dynamic property is added.
        if (selection.setTransparent && control->property("Transparent").isValid()) {
            control->setProperty("Transparent", true);
        }
        // Only direct children get the child kind, such as the parts of a composite that
        // Components did not enter.
        if (selection.childKind != SkinControlKind::None) {
            for (QWidget* child :
                 control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                Attach(created, selection.childKind, *child, formSkin);
            }
        }
    }
    return created;
}

// Skins child widgets of a window the skin's form rules do not cover. There is no tag filter and
// no hook; the kind comes from the family alone.
std::vector<QPointer<TSkinControl>> SkinForeignChildren(QWidget& window, SkinHost& host) {
    std::vector<QPointer<TSkinControl>> created;
    for (QWidget* child : Components(window)) {
        Attach(created, SelectForeignChildControl(FamilyOf(*child)), *child, host);
    }
    return created;
}

} // namespace vellumo::skin
