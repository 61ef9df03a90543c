// The program binary itself, started as root the way a container starts it: without the
// variables that turn the embedded browser's sandbox off. It is driven with mouse and
// keyboard on a display of the test's own through to a listing window with its
// recommendations panel shown, and must still be alive there with the list in place. The
// web engine comes into the process with the browser module beside the program, only once
// the panel shows its page.

#include "demo_store.h"
#include "mapped_libraries.h"
#include "program_process.h"
#include "qt_test_main.h"
#include "x_session.h"

#include "listing/http_client.h"
#include "listing/list_file.h"
#include "listing/listing_run.h"
#include "listing/store_settings.h"

#include <QDir>
#include <QFileInfo>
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
        ProgramProcess program(VELLUMO_PROGRAM_PATH, environment);
        QVERIFY(program.Started());

        // Browse node 56109, chosen at start, and say yes to the download.
        const QString catalogue = session.FindWindow("(Vellumo V2.1)", 30000);
        QVERIFY2(!catalogue.isEmpty(), program.Errors());
        // The browser module, found beside the program, is loaded only for the panel.
        const QString process = QString::number(program.Id());
        QCOMPARE(MappedBrowserLibraries(process), QStringList());
        session.Click(catalogue, kBrowseButton);
        QTest::qWait(1000);
        session.Key("Return");

        // The recommendations page is written before the listing pages are fetched and shown
        // in the panel after them.
        QVERIFY2(program.WaitForFile(home.filePath("tmp/tmp.htm"), 60000), program.Errors());
        QTest::qWait(8000);
        QVERIFY2(program.Running(), program.Errors());
        QCOMPARE(QByteArray(program.Errors()).count("without its sandbox"), 1);
        const QStringList mapped = MappedBrowserLibraries(process);
        QVERIFY2(
            mapped.contains(QFileInfo(VELLUMO_PROGRAM_PATH).dir().filePath("vellumo-browser.so")),
            qPrintable(mapped.join(' ')));
        QVERIFY(!mapped.filter("libQt6WebEngineCore").isEmpty());

        // The list is there: the save button writes it to a file.
        const QString saved = home.filePath("saved.list");
        const QString listing = session.FindWindow("青藤阅览", 10000);
        QVERIFY2(!listing.isEmpty(), program.Errors());
        session.Click(listing, kSaveButton);
        QTest::qWait(2000);
        session.Type(saved);
        session.Key("Return");
        QVERIFY2(program.WaitForFile(saved, 20000), program.Errors());
        QTest::qWait(500);
        HttpClient client;
        std::vector<std::string> expected;
        ListingRun(client, StoreSettings::FromEnvironment())
            .StartListing("56109", 1, 1, 50, expected);
        QVERIFY(!expected.empty());
        QCOMPARE(ReadListFile(saved.toStdString()), expected);
        QVERIFY(program.Running());
    }
};

VELLUMO_QTEST(RootStartTest);

} // namespace vellumo::testing

#include "root_start_test.moc"
