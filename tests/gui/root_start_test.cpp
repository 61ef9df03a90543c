// The program binary itself, started as root the way a container starts it: without the
// variables that turn the embedded browser's sandbox off. It is driven with mouse and
// keyboard on a display of the test's own through to a listing window with its
// recommendations panel shown, and must still be alive there with the list in place. The
// web engine comes into the process with the browser module beside the program, only once
// the panel shows its page.

#include "demo_store.h"
#include "mapped_libraries.h"
#include "qt_test_main.h"
#include "x_session.h"

#include "listing/http_client.h"
#include "listing/list_file.h"
#include "listing/listing_run.h"
#include "listing/store_settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace vellumo::testing {

namespace {

// The browse button, 40 high at the top of the catalogue window's 119 pixels wide right
// column, and the save button, 152 wide at 824 pixels in the listing window's 49 pixels high
// command bar; both in their window's client area.
const QPoint kBrowseButton(617 - 119 / 2, 20);
const QPoint kSaveButton(824 + 152 / 2, 49 / 2);

// Waits until the file exists or the program ends; true when the file is there.
bool WaitForFile(const QString& path, const QProcess& program, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired() || program.state() != QProcess::Running) {
            return false;
        }
        QTest::qWait(100);
    }
    return true;
}

} // namespace

class RootStartTest : public QObject {
    Q_OBJECT

private slots:
    void TheProgramStartedAsRootKeepsRunningWhenThePanelShows() {
        if (geteuid() != 0) {
            QSKIP("the embedded browser refuses its sandbox only to root");
        }
        DemoStore store;
        QTemporaryDir home;
        XSession session;
        QVERIFY2(session.Started(), qPrintable(session.Problem()));
        QProcessEnvironment environment =
            session.Environment(QProcessEnvironment::systemEnvironment());
        environment.remove("QTWEBENGINE_DISABLE_SANDBOX");
        environment.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        environment.insert("VELLUMO_HOME", home.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(VELLUMO_PROGRAM_PATH, QStringList{});
        QVERIFY(program.waitForStarted());
        QByteArray errors;
        auto errorsSoFar = [&] { return (errors += program.readAllStandardError()).constData(); };
        auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });

        // Browse node 56109, chosen at start, and say yes to the download.
        const QString catalogue = session.FindWindow("(Vellumo V2.1)", 30000);
        QVERIFY2(!catalogue.isEmpty(), errorsSoFar());
        // The browser module, found beside the program, is loaded only for the panel.
        const QString process = QString::number(program.processId());
        QCOMPARE(MappedBrowserLibraries(process), QStringList());
        session.Click(catalogue, kBrowseButton);
        QTest::qWait(1000);
        session.Key("Return");

        // The recommendations page is written before the listing pages are fetched and shown
        // in the panel after them.
        QVERIFY2(WaitForFile(home.filePath("tmp/tmp.htm"), program, 60000), errorsSoFar());
        QTest::qWait(8000);
        QVERIFY2(program.state() == QProcess::Running, errorsSoFar());
        QCOMPARE(QByteArray(errorsSoFar()).count("without its sandbox"), 1);
        const QStringList mapped = MappedBrowserLibraries(process);
        QVERIFY2(
            mapped.contains(QFileInfo(VELLUMO_PROGRAM_PATH).dir().filePath("vellumo-browser.so")),
            qPrintable(mapped.join(' ')));
        QVERIFY(!mapped.filter("libQt6WebEngineCore").isEmpty());

        // The list is there: the save button writes it to a file.
        const QString saved = home.filePath("saved.list");
        const QString listing = session.FindWindow("青藤阅览", 10000);
        QVERIFY2(!listing.isEmpty(), errorsSoFar());
        session.Click(listing, kSaveButton);
        QTest::qWait(2000);
        session.Type(saved);
        session.Key("Return");
        QVERIFY2(WaitForFile(saved, program, 20000), errorsSoFar());
        QTest::qWait(500);
        HttpClient client;
        std::vector<std::string> expected;
        ListingRun(client, StoreSettings::FromEnvironment())
            .StartListing("56109", 1, 1, 50, expected);
        QVERIFY(!expected.empty());
        QCOMPARE(ReadListFile(saved.toStdString()), expected);
        QVERIFY(program.state() == QProcess::Running);
    }
};

VELLUMO_QTEST(RootStartTest);

} // namespace vellumo::testing

#include "root_start_test.moc"
