#pragma once

#include "listing/page_view.h"

#include <QWebEngineView>

namespace vellumo {

// The embedded browser WebBrowser1: a web view on the recommendations page.
class WebPageView : public QWebEngineView, public PageView {
public:
    WebPageView(PageViewModule::LinkClicked linkClicked, QWidget* parent);

    QWidget* Widget() override { return this; }
    void ShowPage(const std::filesystem::path& file) override;
};

} // namespace vellumo
