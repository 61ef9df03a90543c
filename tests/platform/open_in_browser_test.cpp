#include "platform/open_in_browser.h"

#include "browser_recorder.h"
#include "platform/code_page.h"
#include "qt_test_main.h"

#include <QTest>

namespace vellumo {

class OpenInBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void init() { recorder_.opened.clear(); }

    void SendsTheTypedBytesOfTheSearchText() {
        const std::string address =
            "http://127.0.0.1:1/search/search.asp?source=vantrel&searchWord=" +
            Utf8ToCp936("政治 a&b");
        OpenInBrowser(address);
        QCOMPARE(recorder_.opened.size(), 1);
        QCOMPARE(recorder_.opened.front().toEncoded(),
                 QByteArray("http://127.0.0.1:1/search/search.asp?source=vantrel&searchWord="
                            "%D5%FE%D6%CE%20a&b"));
    }

    // A typed escape keeps its meaning (QUrl writes an unreserved one as the letter itself,
    // which any server reads alike); a lone "%" becomes the byte "%" on the wire.
    void KeepsEscapesAndRepairsALonePercent() {
        OpenInBrowser("http://127.0.0.1:1/search/search.asp?searchWord=%41%2F100%");
        QCOMPARE(recorder_.opened.size(), 1);
        QCOMPARE(recorder_.opened.front().toEncoded(),
                 QByteArray("http://127.0.0.1:1/search/search.asp?searchWord=A%2F100%25"));
    }

private:
    testing::BrowserRecorder recorder_;
};

VELLUMO_QTEST(OpenInBrowserTest);

} // namespace vellumo

#include "open_in_browser_test.moc"
