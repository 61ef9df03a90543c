#pragma once

#include "platform/panel.h"

#include <QUrl>

#include <filesystem>
#include <functional>

class QLabel;

namespace vellumo {

class PageView;

// PanelTuiJian: the panel at the bottom of the listing window that shows the local
// recommendations page in the embedded browser WebBrowser1. The browser is a module of its
// own (browser_module_loader.h), loaded with the whole web engine the first time there is a
// page to show; when it cannot be loaded, a text saying so stands in its place. No script
// runs in the page and no window opens by itself. Every http or https link the user clicks,
// all of them opening new windows by the page's base target, goes to `openLink` instead;
// links of any other scheme go nowhere.
class RecommendationsPanel : public Panel {
    Q_OBJECT

public:
    using OpenLink = std::function<void(const QUrl& url)>;

    explicit RecommendationsPanel(OpenLink openLink, QWidget* parent = nullptr);

    // Navigates WebBrowser1 to the local page file (loaded afresh also when the path is the
    // same as before).
    void ShowPage(const std::filesystem::path& file);

    // WebBrowser1, a web view; null until the first page was shown, and when the browser
    // module could not be loaded.
    QWidget* Browser() const;

private:
    void CreateBrowser();

    OpenLink openLink_;
    PageView* WebBrowser1 = nullptr;
    // Says why there is no browser.
    QLabel* problem_ = nullptr;
};

} // namespace vellumo
