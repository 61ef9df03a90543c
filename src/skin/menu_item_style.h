#pragma once

#include <QProxyStyle>

namespace vellumo::skin {

// The measuring of skinned menus: items grow by the MenuItem element's left margin and by
// the glyph column (12 with images, 35 without) over the platform's size; the menu's border
// is the background's 3 pixels. Widgets that are not skinned menus measure as usual.
class MenuItemStyle : public QProxyStyle {
    Q_OBJECT

public:
    MenuItemStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

} // namespace vellumo::skin
