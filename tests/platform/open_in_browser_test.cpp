#include "platform/open_in_browser.h"

#include "browser_recorder.h"
#include "platform/code_page.h"
#include "qt_test_main.h"

#include <QTest>

#include <stdexcept>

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

    // Only web addresses reach the desktop; every other scheme is refused with an error
    // before anything is opened.
    void OpensHttpAndHttpsAndRefusesEveryOtherScheme() {
        const struct {
            const char* address;
            bool opened;
        } cases[] = {
            {"http://127.0.0.1:1/detail/product.asp?prodid=A1&source=vantrel", true},
            {"https://127.0.0.1:1/forum", true},
            {"file:///etc/passwd", false},
            {"javascript:alert(1)", false},
            {"data:text/html,hello", false},
            {"ftp://127.0.0.1:1/file", false},
            {"mailto:someone@127.0.0.1", false},
            {"http:relative", false},
        };
        for (const auto& c : cases) {
            recorder_.opened.clear();
            bool refused = false;
            try {
                OpenInBrowser(c.address);
            } catch (const std::runtime_error&) {
                refused = true;
            }
            QVERIFY2(refused != c.opened, c.address);
            QCOMPARE(recorder_.opened.size(), c.opened ? 1 : 0);
            if (c.opened) {
                QCOMPARE(recorder_.opened.front(), QUrl(c.address));
            }
        }
    }

private:
    // Every scheme of the cases has a recorder, so that no address reaches the desktop.
    testing::BrowserRecorder recorder_{
        {"http", "https", "file", "javascript", "data", "ftp", "mailto"}};
};

VELLUMO_QTEST(OpenInBrowserTest);

} // namespace vellumo

#include "open_in_browser_test.moc"
