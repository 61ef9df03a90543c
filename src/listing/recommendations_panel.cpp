#include "listing/recommendations_panel.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vellumo {

namespace {

// The page of a window that a link asked for: it never shows anything, it hands the
// link's address over and goes away.
class LinkCatcherPage : public QWebEnginePage {
public:
    LinkCatcherPage(RecommendationsPanel::OpenLink openLink, QObject* parent)
        : QWebEnginePage(parent), openLink_(std::move(openLink)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        openLink_(url);
        deleteLater();
        return false;
    }

private:
    RecommendationsPanel::OpenLink openLink_;
};

// The recommendations page: a local file in code page 936 without a charset, whose frames
// come from the store. It may load the store's frames but no other local file; links that
// would leave it open in the external browser.
class RecommendationsPage : public QWebEnginePage {
public:
    RecommendationsPage(RecommendationsPanel::OpenLink openLink, QObject* parent)
        : QWebEnginePage(parent), openLink_(std::move(openLink)) {
        QWebEngineSettings* settings = this->settings();
        settings->setDefaultTextEncoding("GBK");
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    }

protected:
    QWebEnginePage* createWindow(WebWindowType) override {
        return new LinkCatcherPage(openLink_, this);
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type == NavigationTypeLinkClicked && isMainFrame) {
            openLink_(url);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    RecommendationsPanel::OpenLink openLink_;
};

} // namespace

RecommendationsPanel::RecommendationsPanel(OpenLink openLink, QWidget* parent)
    : Panel("PanelTuiJian", parent), openLink_(std::move(openLink)) {
    SetBevelInner(Bevel::Lowered);
    SetBorderWidth(2);
    setFixedHeight(250);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void RecommendationsPanel::ShowPage(const std::filesystem::path& file) {
    if (WebBrowser1 == nullptr) {
        WebBrowser1 = new QWebEngineView(this);
        WebBrowser1->setObjectName("WebBrowser1");
        WebBrowser1->setPage(new RecommendationsPage(openLink_, WebBrowser1));
        layout()->addWidget(WebBrowser1);
    }
    WebBrowser1->setUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

} // namespace vellumo
