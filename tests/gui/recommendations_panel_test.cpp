#include "listing/recommendations_panel.h"

#include "platform/code_page.h"
#include "qt_test_main.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <fstream>

namespace vellumo::testing {

// The embedded browser of the recommendations panel on a local page like the one the
// program composes: code page 936 without a charset, a base target that opens links in new
// windows.
class RecommendationsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheLocalPageAndSendsItsLinksToTheExternalBrowser() {
        QTemporaryDir folder;
        std::ofstream(folder.filePath("secret.htm").toStdString()) << "secret";
        const std::string page =
            "<htm><head><title>" + Utf8ToCp936("推荐") +
            "</title></head><base target=_Blank><body>"
            "<a href=\"http://127.0.0.1:1/forum\" style=\"display:block;height:40px\">" +
            Utf8ToCp936("岚石论坛") +
            "</a><script>"
            "var request = new XMLHttpRequest();"
            "try { request.open('GET', 'secret.htm', false); request.send();"
            "      document.title += ' read'; }"
            "catch (e) { document.title += ' blocked'; }"
            "</script></body></htm>";
        std::ofstream(folder.filePath("tmp.htm").toStdString(), std::ios::binary) << page;

        QList<QUrl> opened;
        RecommendationsPanel panel([&](const QUrl& url) { opened.append(url); });
        panel.resize(600, 250);
        panel.show();
        QVERIFY(panel.Browser() == nullptr);
        panel.ShowPage(folder.filePath("tmp.htm").toStdString());
        QWebEngineView* browser = panel.Browser();
        QVERIFY(browser != nullptr);
        QCOMPARE(browser->objectName(), QString("WebBrowser1"));
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(30000));

        // Read as GBK, and no other local file may be read by the page.
        QCOMPARE(browser->title(), QString::fromUtf8("推荐 blocked"));

        QTRY_VERIFY(browser->focusProxy() != nullptr);
        QTest::mouseClick(browser->focusProxy(), Qt::LeftButton, {}, QPoint(30, 20));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.front(), QUrl("http://127.0.0.1:1/forum"));
        QCOMPARE(browser->url(), QUrl::fromLocalFile(folder.filePath("tmp.htm")));
    }
};

VELLUMO_QTEST(RecommendationsPanelTest);

} // namespace vellumo::testing

#include "recommendations_panel_test.moc"
