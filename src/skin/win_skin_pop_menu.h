#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace vellumo::skin {

struct MenuItemFacts;
class TSkinData;

// The skin of one popup menu window. It paints the menu's background and 3-pixel border from
// the MenuBackground element (rendered nine-part at the menu's size into PopupBackground)
// and every item owner-drawn from the MenuItem element; the item sizes come from a proxy
// style that widens the platform's measure. While the manager is switched off, or the
// skin has no MenuBackground image, the menu paints its own background.
class TWinSkinPopMenu : public QObject {
    Q_OBJECT

public:
    TWinSkinPopMenu(QMenu& menu, TSkinData& skinData);
    ~TWinSkinPopMenu() override;

    // The popup object of a menu, or null.
    static TWinSkinPopMenu* Of(const QMenu& menu);

    QMenu* Menu() const { return menu_; }
    TSkinData* SkinData() const { return skinData_; }
    const QImage& PopupBackground() const { return popupBackground_; }
    // What an item of this menu shows now.
    MenuItemFacts FactsOf(QAction& action) const;
    // Whether the menu's items carry images (the platform's image list).
    bool HasImageList() const;
    // Gives the menu its own painting and measuring back and frees this object.
    void Release();
    // Whether the skin paints and measures the menu now (the manager is switched on).
    bool Skinning() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderBackground();
    void Paint();

    QMenu* menu_;
    QPointer<TSkinData> skinData_;
    QImage popupBackground_;
};

} // namespace vellumo::skin
