#include "listing/recommendations_panel.h"

#include "platform/code_page.h"
#include "qt_test_main.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <fstream>

namespace vellumo::testing {

// The embedded browser of the recommendations panel, loaded from the browser module as the
// program loads it, on a local page like the one the program composes: code page 936 without
// a charset, a base target that opens links in new windows.
class RecommendationsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheLocalPageAndSendsItsWebLinksToTheExternalBrowser() {
        QTemporaryDir folder;
        const std::string page =
            "<htm><head><title>" + Utf8ToCp936("推荐") +
            "</title></head><base target=_Blank><body>"
            "<a href=\"http://127.0.0.1:1/forum\" style=\"display:block;height:40px\">" +
            Utf8ToCp936("岚石论坛") +
            "</a><a href=\"file:///etc/passwd\" style=\"display:block;height:40px\">files</a>"
            "</body></htm>";
        RecommendationsPanel panel([&](const QUrl& url) { opened_.append(url); });
        QWebEngineView* shown = Show(panel, folder, page);
        QVERIFY(shown != nullptr);
        QWebEngineView& browser = *shown;
        QCOMPARE(browser.objectName(), QString("WebBrowser1"));

        // Read as GBK.
        QCOMPARE(browser.title(), QString::fromUtf8("推荐"));

        // The file link goes nowhere; the forum link to the external browser, and the panel
        // stays on its page.
        QTRY_VERIFY(browser.focusProxy() != nullptr);
        QTest::mouseClick(browser.focusProxy(), Qt::LeftButton, {}, QPoint(30, 60));
        QTest::mouseClick(browser.focusProxy(), Qt::LeftButton, {}, QPoint(30, 20));
        QTRY_COMPARE(opened_.size(), 1);
        QCOMPARE(opened_.front(), QUrl("http://127.0.0.1:1/forum"));
        QCOMPARE(browser.url(), QUrl::fromLocalFile(folder.filePath("tmp.htm")));
    }

    // A page holding active markup (as a notice could, were it put in verbatim): none of its
    // scripts runs, so it neither changes the document nor opens a window.
    void RunsNoScriptAndOpensNoWindow() {
        QTemporaryDir folder;
        std::ofstream(folder.filePath("secret.htm").toStdString()) << "secret";
        const std::string page =
            "<htm><head><title>still</title></head><base target=_Blank>"
            "<body onload=\"document.title='onload'\">"
            "<script>document.title = 'script'; document.body.innerHTML = 'changed';"
            "window.open('file:///etc/passwd'); window.open('http://127.0.0.1:1/popup');"
            "setTimeout(function() { location.href = 'secret.htm'; }, 100);</script>"
            "<img src=\"missing.png\" onerror=\"window.open('http://127.0.0.1:1/img');"
            "document.title='img'\">"
            "</body></htm>";
        RecommendationsPanel panel([&](const QUrl& url) { opened_.append(url); });
        QWebEngineView* shown = Show(panel, folder, page);
        QVERIFY(shown != nullptr);
        QWebEngineView& browser = *shown;
        QSignalSpy loads(&browser, &QWebEngineView::loadStarted);
        QTest::qWait(1000);
        QCOMPARE(browser.title(), QString("still"));
        QVERIFY(opened_.isEmpty());
        QCOMPARE(loads.size(), 0);
        QCOMPARE(browser.url(), QUrl::fromLocalFile(folder.filePath("tmp.htm")));
    }

private:
    // Writes the page to tmp.htm in `folder`, shows the panel on it and waits until it is
    // loaded; null when the browser existed before, is no web view or the page did not load.
    QWebEngineView* Show(RecommendationsPanel& panel, const QTemporaryDir& folder,
                         const std::string& page) {
        std::ofstream(folder.filePath("tmp.htm").toStdString(), std::ios::binary) << page;
        opened_.clear();
        panel.resize(600, 250);
        panel.show();
        if (panel.Browser() != nullptr) {
            return nullptr;
        }
        panel.ShowPage(folder.filePath("tmp.htm").toStdString());
        auto* browser = qobject_cast<QWebEngineView*>(panel.Browser());
        if (browser == nullptr) {
            return nullptr;
        }
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        if (!loaded.wait(30000) || !loaded.front().front().toBool()) {
            return nullptr;
        }
        return browser;
    }

    QList<QUrl> opened_;
};

VELLUMO_QTEST(RecommendationsPanelTest);

} // namespace vellumo::testing

#include "recommendations_panel_test.moc"
