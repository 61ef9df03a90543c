#pragma once

#include "listing/page_view.h"

#include <QWebEnginePage>

namespace vellumo {

// The recommendations page: a local file in code page 936 without a charset, whose frames
// come from the store. No script runs in it, not even in the store's frames, and no window
// opens by itself. It may load the store's frames but no other local file. A link the user
// clicks, also one that asks for a new window (all of them do, by the page's base target),
// goes to `linkClicked`; the page itself never leaves the local file.
class RecommendationsPage : public QWebEnginePage {
public:
    RecommendationsPage(PageViewModule::LinkClicked linkClicked, QObject* parent);

protected:
    // Every new window is refused; a link the user clicked has gone to `linkClicked` in
    // newWindowRequested already.
    QWebEnginePage* createWindow(WebWindowType type) override;

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    PageViewModule::LinkClicked linkClicked_;
};

} // namespace vellumo
