/*
 * A proxy style that re-measures menus with a TWinSkinPopMenu attached and leaves out some of
 * their painting. Each override first looks up that skin object with PopMenuOf. Widgets without
 * one, and menus that are not owner drawn or have no skin background, fall through to the base
 * style. Item sizes start from the base style's result: separators get a height from
 * SeparatorItemHeight, and other items get a width from MeasuredMenuItemWidth.
 */
#include "skin/engine/menu_item_style.h"

#include "skin/engine/menu_item_painter.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_pop_menu.h"
#include "skin/rules/menu_geometry.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace vellumo::skin {

namespace {

// The border the MenuBackground element draws around the items.
constexpr int kPopupBorder = 3;

// Null for any widget that is not a QMenu, or for a QMenu with no skin object attached.
const TWinSkinPopMenu* PopMenuOf(const QWidget* widget) {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu != nullptr ? TWinSkinPopMenu::Of(*menu) : nullptr;
}

// A drop-down of a menu bar, or any other popup menu.
MenuItemOwner OwnerOf(const QMenu& menu) {
    // A menu counts as a menu-bar drop-down when any object its menu action is associated with is
    // a QMenuBar.
    const QList<QObject*> users = menu.menuAction()->associatedObjects();
    const bool fromBar = std::any_of(users.begin(), users.end(), [](const QObject* user) {
        return qobject_cast<const QMenuBar*>(user) != nullptr;
    });
    return fromBar ? MenuItemOwner::BarPopup : MenuItemOwner::Popup;
}

} // namespace

MenuItemStyle::MenuItemStyle() = default;

QSize MenuItemStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                      const QSize& size, const QWidget* widget) const {
    QSize measured = QProxyStyle::sizeFromContents(type, option, size, widget);
    const TWinSkinPopMenu* popMenu = PopMenuOf(widget);
    // Only menu items of owner-drawn skinned menus are changed; any other contents type or widget
    // keeps the base size.
    if (type != CT_MenuItem || popMenu == nullptr || !popMenu->OwnerDrawn()) {
        return measured;
    }
    const SkinData& skin = popMenu->SkinData()->Data();
    const bool element = skin.MenuItem && !skin.MenuItem->Image.isNull();
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator) {
        // The style's own separator is a hairline: the skin's art and the etched line need
        // rows of their own.
        measured.setHeight(
            SeparatorItemHeight(element ? SeparatorArtRows(*skin.MenuItem) : std::nullopt));
        return measured;
    }
    // The left margin counts only when the MenuItem element has an image; DrawMenuItem uses the
    // same test.
    std::optional<int> leftWidth;
    if (element) {
        leftWidth = skin.MenuItem->LeftWidth;
    }
    // Only the width is replaced: the item keeps the base style's height. The owner kind decides
    // the glyph column added to that width.
    measured.setWidth(MeasuredMenuItemWidth(measured.width(), leftWidth, popMenu->HasImageList(),
                                            OwnerOf(*popMenu->Menu())));
    return measured;
}

int MenuItemStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    const TWinSkinPopMenu* popMenu = PopMenuOf(widget);
    // With a skin background, the panel width becomes the background's 3-pixel border and the
    // margins drop to 0, so items start right inside that border.
    if (popMenu != nullptr && popMenu->HasBackground()) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return kPopupBorder;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return 0;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void MenuItemStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const TWinSkinPopMenu* popMenu = PopMenuOf(widget);
    // Returning without drawing leaves this area to the skin's own background.
    if ((element == PE_PanelMenu || element == PE_FrameMenu) && popMenu != nullptr &&
        popMenu->HasBackground()) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MenuItemStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const TWinSkinPopMenu* popMenu = PopMenuOf(widget);
    if (element == CE_MenuEmptyArea && popMenu != nullptr && popMenu->HasBackground()) {
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace vellumo::skin
