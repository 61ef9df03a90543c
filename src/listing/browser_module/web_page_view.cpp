/*
 * Gives the view its recommendations page and shows a local file by turning its path into a file
 * URL.
 */
#include "listing/browser_module/web_page_view.h"

#include "listing/browser_module/recommendations_page.h"

namespace vellumo {

WebPageView::WebPageView(PageViewModule::LinkClicked linkClicked, QWidget* parent)
    : QWebEngineView(parent) {
    setObjectName("WebBrowser1");
    // The page is a child of the view and is deleted with it.
    setPage(new RecommendationsPage(std::move(linkClicked), this));
}

void WebPageView::ShowPage(const std::filesystem::path& file) {
    setUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

} // namespace vellumo
