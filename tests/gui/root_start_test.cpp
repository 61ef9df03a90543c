// The program binary itself, started as root the way a container starts it: without the
// variables that turn the embedded browser's sandbox off. It is driven over Qt's VNC platform
// through to a listing window with its recommendations panel shown, and must still be alive
// there with the list in place.

#include "demo_store.h"
#include "qt_test_main.h"
#include "vnc_input.h"

#include "listing/http_client.h"
#include "listing/list_file.h"
#include "listing/listing_run.h"
#include "listing/store_settings.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace vellumo::testing {

namespace {

// The VNC screen, and where the windows lie on it: both are centred on the screen, the
// catalogue window 617 x 687 with its browse button 40 high at the top of the 119 pixels wide
// right column, the listing window 988 x 676 with the save button 152 wide at 824 pixels in
// its 49 pixels high command bar.
constexpr QSize kScreen(1280, 1024);
QPoint CentredWindowAt(QSize window, QPoint inside) {
    const QPoint centre((kScreen.width() - 1) / 2, (kScreen.height() - 1) / 2);
    const QPoint windowCentre((window.width() - 1) / 2, (window.height() - 1) / 2);
    return centre - windowCentre + inside;
}
const QPoint kBrowseButton = CentredWindowAt({617, 687}, {617 - 119 / 2, 20});
const QPoint kSaveButton = CentredWindowAt({988, 676}, {824 + 152 / 2, 49 / 2});
constexpr quint32 kReturn = 0xFF0D;

quint16 FreeLoopbackPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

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
        const quint16 vncPort = FreeLoopbackPort();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QTWEBENGINE_DISABLE_SANDBOX");
        environment.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        environment.insert("VELLUMO_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", QString("vnc:size=%1x%2:port=%3")
                                                  .arg(kScreen.width())
                                                  .arg(kScreen.height())
                                                  .arg(vncPort));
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

        VncInput input;
        QVERIFY(input.Connect(vncPort, 30000));
        QTest::qWait(1000);
        // Browse node 56109, chosen at start, and say yes to the download.
        input.Click(kBrowseButton);
        QTest::qWait(1000);
        input.Press(kReturn);

        // The recommendations page is written before the listing pages are fetched and shown
        // in the panel after them.
        QVERIFY2(WaitForFile(home.filePath("tmp/tmp.htm"), program, 60000), errorsSoFar());
        QTest::qWait(8000);
        QVERIFY2(program.state() == QProcess::Running, errorsSoFar());
        QCOMPARE(QByteArray(errorsSoFar()).count("without its sandbox"), 1);

        // The list is there: the save button writes it to a file.
        const QString saved = home.filePath("saved.list");
        input.Click(kSaveButton);
        QTest::qWait(2000);
        input.Type(saved);
        input.Press(kReturn);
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
