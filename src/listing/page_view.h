#pragma once

// The seam between the recommendations panel and its browser, which lives in a module of its
// own (src/listing/browser_module/) so that the program maps the web engine only once the
// panel shows a page. Nothing of the web engine is included here.

#include <QUrl>
#include <QtPlugin>

#include <filesystem>
#include <functional>

class QWidget;

namespace vellumo {

// A view showing one local page at a time.
class PageView {
public:
    virtual ~PageView() = default;

    // The view itself, a child of the parent it was made for.
    virtual QWidget* Widget() = 0;

    // Navigates to the local page file (loaded afresh also when it is the page shown).
    virtual void ShowPage(const std::filesystem::path& file) = 0;
};

// The browser module's entry: makes page views.
class PageViewModule {
public:
    // Gets every link the user clicks in a page, whatever its scheme.
    using LinkClicked = std::function<void(const QUrl& url)>;

    virtual ~PageViewModule() = default;

    // A new view named "WebBrowser1", a child of `parent`, which owns it.
    virtual PageView* CreatePageView(LinkClicked linkClicked, QWidget* parent) = 0;
};

} // namespace vellumo

#define VELLUMO_PAGE_VIEW_MODULE_IID "org.vellumo.PageViewModule/1.0"
Q_DECLARE_INTERFACE(vellumo::PageViewModule, VELLUMO_PAGE_VIEW_MODULE_IID)
