/*
 * Paints tab bars and tab widgets from the skin's Tabs element. TSkinTab31 draws every tab of a
 * QTabBar with its icon and text. TSkinTab, on a QTabWidget, gives the widget's bar its own
 * TSkinTab31 unless the bar is already skinned, and releases that control in RestoreControl. It
 * also draws a border around the widget's page stack from the element's second image.
 */
#include "skin/controls/skin_tab.h"

#include "skin/data/nine_part.h"
#include "skin/rules/control_frames.h"

#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace vellumo::skin {

namespace {

// Both classes call this before painting, so PaintSkin can dereference Tabs.
bool HasTabs(const SkinData* skin) {
    return skin != nullptr && skin->Tabs && !skin->Tabs->Image.isNull();
}

} // namespace

TSkinTab31::TSkinTab31(QTabBar& bar, SkinControlKind kind, SkinHost& host)
    : TSkinControl(bar, kind, host), bar_(&bar) {
    bar.update();
}

bool TSkinTab31::BeforeMessage(QEvent& event) {
    if (event.type() == QEvent::Paint && HasTabs(Skin())) {
        PaintWindow();
        return false;
    }
    return true;
}

void TSkinTab31::PaintSkin(QPainter& painter, const QRect& rect) {
    const SkinData& skin = *Skin();
    const TDataSkinBorder& element = *skin.Tabs;
    painter.fillRect(rect, ToQColor(skin.SkinColours.ButtonFace));
    painter.setFont(bar_->font());
    for (int i = 0; i < bar_->count(); ++i) {
        const QRect tab = bar_->tabRect(i);
        const bool current = i == bar_->currentIndex();
        DrawElement(painter, tab, 5, TabFrame(current), element);
        // A colour of -1 in the element means no colour of its own, and ButtonText is used
        // instead.
        const int colour = current ? element.MouseOverColour : element.NormalColour;
        painter.setPen(
            ToQColor(colour == -1 ? skin.SkinColours.ButtonText : static_cast<TColor>(colour)));
        QRect text = tab;
        const QIcon icon = bar_->tabIcon(i);
        // The icon sits 6 pixels in from the tab's left edge, centred vertically, and the text
        // area starts after it. With a 16-pixel icon and a tab at left 0, the text is centred in
        // the space from 24 onwards.
        if (!icon.isNull()) {
            const QSize size = bar_->iconSize();
            painter.drawPixmap(tab.left() + 6, tab.top() + (tab.height() - size.height()) / 2,
                               icon.pixmap(size));
            text.setLeft(tab.left() + 8 + size.width());
        }
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, bar_->tabText(i));
    }
}

TSkinTab::TSkinTab(QWidget& tabs, SkinHost& host) : TSkinControl(tabs, SkinControlKind::Tab, host) {
    if (auto* widget = qobject_cast<QTabWidget*>(&tabs)) {
        // A bar that TSkinControl::Of already finds a control for keeps that control, so one bar
        // never gets two.
        if (QTabBar* bar = widget->tabBar(); bar != nullptr && TSkinControl::Of(*bar) == nullptr) {
            bar_ = new TSkinTab31(*bar, SkinControlKind::Tab, Host());
        }
    }
    tabs.update();
}

void TSkinTab::RestoreControl() {
    // bar_ is a QPointer, so it reads null once the bar's control has been destroyed, and Release
    // is then skipped.
    if (!bar_.isNull()) {
        bar_->Release();
    }
}

void TSkinTab::PaintSkin(QPainter& painter, const QRect&) {
    const SkinData& skin = *Skin();
    const auto* widget = qobject_cast<const QTabWidget*>(Control());
    // The ring needs Image2 as well as the Tabs image; without either, the widget is left
    // unpainted by the skin.
    if (!HasTabs(&skin) || skin.Tabs->Image2.isNull() || widget == nullptr) {
        return;
    }
    const auto* pages = widget->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (pages == nullptr) {
        return;
    }
    // A ring 2 pixels wide around the pages; the pages themselves are left out.
    const QRect border = pages->geometry().adjusted(-2, -2, 2, 2);
    const QImage image = RenderNinePart(border.size(), skin.Tabs->Image2, {4, 5, 4, 4},
                                        FrameLayout::SideBySide, CentreFill::Stretch, 1, 1);
    painter.save();
    // Clipping out the pages' own rectangle leaves only the 2-pixel ring. With pages at (4, 30)
    // sized 200 x 100, the ring spans (2, 28) sized 204 x 104.
    painter.setClipRegion(QRegion(border).subtracted(QRegion(pages->geometry())));
    DrawTransparent(painter, border, image);
    painter.restore();
}

} // namespace vellumo::skin
