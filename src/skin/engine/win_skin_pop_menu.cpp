/*
 * Attaches a skin to one QMenu through an event filter that answers the skin query, renders the
 * MenuBackground element nine-part again on each resize, and on paint draws that image and, when
 * owner-drawn, every visible item through DrawMenuItem with facts read from its action. Unless the
 * menu is marked plain, the constructor stores this object in a dynamic property, which Of() reads
 * back, and installs the shared MenuItemStyle; the destructor undoes both. Skinning() is checked
 * on every event, so switching the manager off hands painting back without removing the object.
 */
#include "skin/engine/win_skin_pop_menu.h"

#include "skin/data/nine_part.h"
#include "skin/engine/menu_item_painter.h"
#include "skin/engine/menu_item_style.h"
#include "skin/engine/skin_events.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/rules/control_selection.h"

#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace vellumo::skin {

namespace {

// kPopMenuProperty carries this skin object for Of(); kPlainMenuProperty is the flag KeepPlain
// sets.
constexpr char kPopMenuProperty[] = "vellumoPopMenu";
constexpr char kPlainMenuProperty[] = "vellumoPlainMenu";

// One measuring style serves every skinned menu; the skin manager owns it. A menu whose
// style goes away falls back to the application's.
MenuItemStyle& SharedMenuStyle(TSkinManage& manager) {
    // The style is created on first use as a direct child of the manager, which then owns it;
    // later calls find it and reuse it.
    auto* style = manager.findChild<MenuItemStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        style = new MenuItemStyle;
        style->setParent(&manager);
    }
    return *style;
}

} // namespace

TWinSkinPopMenu::TWinSkinPopMenu(QMenu& menu, TSkinData& skinData)
    : menu_(&menu), skinData_(&skinData), plain_(menu.property(kPlainMenuProperty).toBool()) {
    setObjectName("TWinSkinPopMenu");
    // Owner drawing needs popup menus among the skinned controls and a Tag that is not disabled;
    // the choice is fixed for this object's life.
    ownerDrawn_ = skinData.SkinControls.Has(xcPopupMenu) &&
                  !IsDisabledByTag(menu.property("tag").toInt(), skinData.DisableTag);
    menu.installEventFilter(this);
    // A plain menu keeps the filter, so it still answers the skin query, but it gets no property
    // and no style.
    if (plain_) {
        return;
    }
    // The style finds the menu's skin through the menu, already while it measures below.
    menu.setProperty(kPopMenuProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // The new style measures the items again and resizes the shown menu.
    menu.setStyle(&SharedMenuStyle(TSkinManage::Create()));
    RenderBackground();
    menu.update();
}

TWinSkinPopMenu::~TWinSkinPopMenu() {
    if (menu_.isNull()) {
        return;
    }
    menu_->removeEventFilter(this);
    if (plain_) {
        return;
    }
    // This reverses the constructor, and setStyle(nullptr) returns the menu to the application's
    // style; plain menus had neither of them set.
    menu_->setProperty(kPopMenuProperty, QVariant());
    menu_->setStyle(nullptr);
    menu_->update();
}

void TWinSkinPopMenu::KeepPlain(QMenu& menu, bool plain) {
    menu.setProperty(kPlainMenuProperty, plain);
}

TWinSkinPopMenu* TWinSkinPopMenu::Of(const QMenu& menu) {
    // The result is null when the property is unset or holds no TWinSkinPopMenu.
    return qobject_cast<TWinSkinPopMenu*>(menu.property(kPopMenuProperty).value<QObject*>());
}

bool TWinSkinPopMenu::HasBackground() const {
    if (!Skinning()) {
        return false;
    }
    const std::optional<TDataSkinObject>& element = skinData_->Data().MenuBackground;
    return element && !element->Image.isNull();
}

bool TWinSkinPopMenu::HasImageList() const {
    // Hidden actions with icons count too.
    const QList<QAction*> actions = menu_->actions();
    return std::any_of(actions.begin(), actions.end(),
                       [](const QAction* action) { return !action->icon().isNull(); });
}

bool TWinSkinPopMenu::Skinning() const {
    TSkinManage* manager = TSkinManage::Instance();
    return !plain_ && manager != nullptr && manager->SkinningOn() && !skinData_.isNull() &&
           !skinData_->Empty();
}

void TWinSkinPopMenu::RenderBackground() {
    // The image is cleared first, so any early return leaves it null, which the paint step treats
    // as no background.
    popupBackground_ = QImage();
    if (skinData_.isNull() || skinData_->Empty()) {
        return;
    }
    const std::optional<TDataSkinObject>& element = skinData_->Data().MenuBackground;
    if (!element || element->Image.isNull() || menu_->size().isEmpty()) {
        return;
    }
    popupBackground_ = RenderNinePart(
        menu_->size(), element->Image,
        {element->LeftWidth, element->TopHeight, element->RightWidth, element->BottomHeight},
        FrameLayout::SideBySide, element->Tile == 1 ? CentreFill::Tile : CentreFill::Stretch, 1, 1);
}

MenuItemFacts TWinSkinPopMenu::FactsOf(QAction& action) const {
    MenuItemFacts facts;
    const QString text = action.text();
    // Text after the first tab is the shortcut: "Open\tCtrl+O" gives caption "Open" and shortcut
    // "Ctrl+O". Without a tab, the action's shortcut is shown in the platform's notation.
    const qsizetype tab = text.indexOf('\t');
    facts.caption = tab < 0 ? text : text.left(tab);
    facts.shortcut =
        tab < 0 ? action.shortcut().toString(QKeySequence::NativeText) : text.mid(tab + 1);
    facts.icon = action.icon();
    facts.separator = action.isSeparator();
    facts.checked = action.isCheckable() && action.isChecked();
    facts.enabled = action.isEnabled();
    facts.isDefault = menu_->defaultAction() == &action;
    // A disabled item never shows selected, even when it is the active action.
    facts.selected = menu_->activeAction() == &action && facts.enabled;
    facts.submenu = action.menu() != nullptr;
    if (HasImageList()) {
        facts.imageListWidth =
            menu_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu_);
    }
    return facts;
}

void TWinSkinPopMenu::PaintItems() {
    const auto& skin = skinData_->Data();
    QPainter painter(menu_);
    for (QAction* action : menu_->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        DrawMenuItem(painter, menu_->actionGeometry(action), FactsOf(*action), skin,
                     popupBackground_, menu_->font());
    }
}

bool TWinSkinPopMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != menu_) {
        return false;
    }
    // The query is answered before the Skinning check, so even a plain or switched-off menu
    // reports itself skinned.
    if (event->type() == SkinEventType(SKIN_MSG_QUERY)) {
        static_cast<SkinQueryEvent*>(event)->skinned = true;
        return true;
    }
    if (!Skinning()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
        // Returns false so the menu still handles its resize once the background matches the new
        // size.
        RenderBackground();
        return false;
    case QEvent::Paint: {
        if (!popupBackground_.isNull()) {
            // The border and background; the style leaves the menu's own panel out.
            QPainter(menu_).drawImage(0, 0, popupBackground_);
        }
        if (!OwnerDrawn()) {
            // The menu draws its items itself, over the background when there is one.
            return false;
        }
        PaintItems();
        // Returning true stops the menu's own paint from drawing over the owner-drawn items.
        return true;
    }
    default:
        return false;
    }
}

} // namespace vellumo::skin
