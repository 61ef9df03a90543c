/*
 * Configures the web page so that no script runs and every link the user follows is passed out
 * through the callback instead of loading in the page.
 */
#include "listing/browser_module/recommendations_page.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace vellumo {

RecommendationsPage::RecommendationsPage(PageViewModule::LinkClicked linkClicked, QObject* parent)
    : QWebEnginePage(parent), linkClicked_(std::move(linkClicked)) {
    QWebEngineSettings* settings = this->settings();
    // Applies to the local file, which carries no charset of its own.
    settings->setDefaultTextEncoding("GBK");
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                // Only a user-initiated request is passed on; a window a page tries to open by
                // itself is dropped, and createWindow refuses all of them.
                if (request.isUserInitiated()) {
                    linkClicked_(request.requestedUrl());
                }
            });
}

QWebEnginePage* RecommendationsPage::createWindow(WebWindowType) {
    return nullptr;
}

bool RecommendationsPage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                                  bool isMainFrame) {
    // Frames follow the engine's default rules, so the store's frames can load and navigate inside
    // the page.
    if (!isMainFrame) {
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
    if (type == NavigationTypeLinkClicked) {
        linkClicked_(url);
    }
    // In the main frame only a typed navigation loads, as a load started by setUrl in ShowPage
    // does; a clicked link is handed out and refused, and other kinds such as reloads or redirects
    // are refused.
    return type == NavigationTypeTyped;
}

} // namespace vellumo
