#pragma once

#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;

namespace vellumo::skin {

struct MenuItemFacts;
class TSkinData;

// The skin of one menu window (a popup QMenu while it is shown). The skin manager keeps one
// per skinned menu window. It paints the menu's background and 3-pixel border from the
// MenuBackground element (rendered nine-part at the menu's size into PopupBackground) and,
// unless the menu's Tag excludes it or popup menus are not skinned, draws every item itself
// from the MenuItem element, with the item sizes from a proxy style that widens the
// platform's measure. While the manager is switched off, and for a menu kept plain, the menu
// paints and measures itself.
class TWinSkinPopMenu : public QObject {
    Q_OBJECT

public:
    TWinSkinPopMenu(QMenu& menu, TSkinData& skinData);
    // Gives the menu its own painting and measuring back.
    ~TWinSkinPopMenu() override;

    // The menu skin of a shown menu, or null.
    static TWinSkinPopMenu* Of(const QMenu& menu);
    // Marks a menu that the skin leaves in the platform's look when it is shown next (a
    // window's own system menu while the skin's system menu is switched off), or takes the
    // mark away.
    static void KeepPlain(QMenu& menu, bool plain);

    QMenu* Menu() const { return menu_.data(); }
    TSkinData* SkinData() const { return skinData_.data(); }
    // Set for the menus a form skin opened itself (its system menu).
    bool OwnMenu() const { return ownMenu_; }
    void SetOwnMenu(bool flag) { ownMenu_ = flag; }

    const QImage& PopupBackground() const { return popupBackground_; }
    // Whether the skin paints and measures the menu now (the manager is switched on).
    bool Skinning() const;
    // Whether the items are drawn by the skin (owner-drawn).
    bool OwnerDrawn() const { return ownerDrawn_ && Skinning(); }
    // Whether the skin paints the menu's background and border.
    bool HasBackground() const;
    // What an item of this menu shows now.
    MenuItemFacts FactsOf(QAction& action) const;
    // Whether any item of the menu has an icon; the items then get an image column.
    bool HasImageList() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderBackground();
    void PaintItems();

    QPointer<QMenu> menu_;
    QPointer<TSkinData> skinData_;
    bool ownMenu_ = false;
    bool ownerDrawn_ = false;
    bool plain_ = false;
    QImage popupBackground_;
};

} // namespace vellumo::skin
