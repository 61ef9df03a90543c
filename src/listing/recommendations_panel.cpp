#include "listing/recommendations_panel.h"

#include "platform/browser_address.h"

#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vellumo {

namespace {

// The recommendations page: a local file in code page 936 without a charset, whose frames
// come from the store. No script runs in it, not even in the store's frames, and no window
// opens by itself. It may load the store's frames but no other local file. A link the user
// clicks goes to the external browser when it is an http or https address and nowhere
// otherwise; the page itself never leaves the local file.
class RecommendationsPage : public QWebEnginePage {
public:
    RecommendationsPage(RecommendationsPanel::OpenLink openLink, QObject* parent)
        : QWebEnginePage(parent), openLink_(std::move(openLink)) {
        QWebEngineSettings* settings = this->settings();
        settings->setDefaultTextEncoding("GBK");
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) {
                    if (request.isUserInitiated()) {
                        OpenWebLink(request.requestedUrl());
                    }
                });
    }

protected:
    // Every new window is refused; a link the user clicked has gone to the external browser
    // in newWindowRequested already.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame) {
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        }
        if (type == NavigationTypeLinkClicked) {
            OpenWebLink(url);
        }
        return type == NavigationTypeTyped;
    }

private:
    // A link of another scheme is dropped without a message: the page's contents come from
    // the network, and they must not be able to put error boxes in front of the user.
    void OpenWebLink(const QUrl& url) {
        if (IsWebAddress(url.toEncoded().toStdString())) {
            openLink_(url);
        }
    }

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
