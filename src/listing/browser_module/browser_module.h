#pragma once

#include "listing/page_view.h"

#include <QObject>

namespace vellumo {

// The plugin object of the module vellumo-browser.so, which holds the web engine for the
// recommendations panel; the panel loads it the first time it shows a page.
class BrowserModule : public QObject, public PageViewModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELLUMO_PAGE_VIEW_MODULE_IID)
    Q_INTERFACES(vellumo::PageViewModule)

public:
    PageView* CreatePageView(LinkClicked linkClicked, QWidget* parent) override;
};

} // namespace vellumo
