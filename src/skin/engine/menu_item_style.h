#pragma once

#include <QProxyStyle>

namespace vellumo::skin {

// The measuring of skinned menus: items grow by the MenuItem element's left margin and by
// the glyph column (12 with images, 10 in a menu bar's drop-down, 35 without) over the style's own
// size; the menu's border is the background's 3 pixels. Menus paint no panel of their own under the
// skin's background. Widgets that are not skinned menus measure as usual.
class MenuItemStyle : public QProxyStyle {
    Q_OBJECT

public:
    MenuItemStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    // The menu's own panel, frame and empty area are left out where the skin paints the
    // background.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace vellumo::skin
