#pragma once

#include "platform/panel.h"

#include <QUrl>

#include <filesystem>
#include <functional>

class QWebEngineView;

namespace vellumo {

// PanelTuiJian: the panel at the bottom of the listing window that shows the local
// recommendations page in the embedded browser WebBrowser1. The browser (and with it the
// whole web engine) is created the first time there is a page to show. No script runs in the
// page and no window opens by itself. Every http or https link the user clicks, all of them
// opening new windows by the page's base target, goes to `openLink` instead; links of any
// other scheme go nowhere.
class RecommendationsPanel : public Panel {
    Q_OBJECT

public:
    using OpenLink = std::function<void(const QUrl& url)>;

    explicit RecommendationsPanel(OpenLink openLink, QWidget* parent = nullptr);

    // Navigates WebBrowser1 to the local page file (loaded afresh also when the path is the
    // same as before).
    void ShowPage(const std::filesystem::path& file);

    // Null until the first page was shown.
    QWebEngineView* Browser() const { return WebBrowser1; }

private:
    OpenLink openLink_;
    QWebEngineView* WebBrowser1 = nullptr;
};

} // namespace vellumo
