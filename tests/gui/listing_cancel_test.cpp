// The progress window of a download and its Cancel, against a store that answers the first
// listing page and then never answers again.

#include "demo_store.h"
#include "program_under_test.h"
#include "qt_test_main.h"

#include "listing/listing_run.h"
#include "platform/list_box.h"
#include "platform/panel.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fstream>

namespace vellumo::testing {

// Answers a request for listing page 1 with the given body, holds every later listing
// page request unanswered, and answers anything else with 404.
class StallingStore : public QObject {
    Q_OBJECT

public:
    // Port 0 lets the system pick a free loopback port, which Host reads back. Every accepted
    // socket's readyRead goes to Answer, so each connection is served from the bytes it has
    // received so far.
    explicit StallingStore(QByteArray firstPage) : firstPage_(std::move(firstPage)) {
        QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(*socket); });
            }
        });
    }

    // Only meaningful once listen has succeeded; before that the port is 0.
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    // A request may come in pieces, or several may come in one read, so bytes are collected per
    // socket and handled one complete header block at a time. The path is the second
    // space-separated token of the request line. For "GET /x?node=1&pageNow=2 HTTP/1.1" the path
    // contains "&pageNow=" but does not end in "&pageNow=1", so nothing is written and the client
    // waits. A path with no page number gets a 404.
    void Answer(QTcpSocket& socket) {
        QByteArray& pending = pending_[&socket];
        pending += socket.readAll();
        for (qsizetype end = pending.indexOf("\r\n\r\n"); end >= 0;
             end = pending.indexOf("\r\n\r\n")) {
            const QByteArray path = pending.left(pending.indexOf("\r\n")).split(' ').value(1);
            // Drops the header block with its blank line, so the next pass of the loop sees only
            // the following request.
            pending.remove(0, end + 4);
            if (path.endsWith("&pageNow=1")) {
                socket.write("HTTP/1.1 200 OK\r\nContent-Length: " +
                             QByteArray::number(firstPage_.size()) + "\r\n\r\n" + firstPage_);
            } else if (!path.contains("&pageNow=")) {
                socket.write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            }
        }
    }

    QTcpServer server_;
    QByteArray firstPage_;
    // Keyed by socket so partial requests from separate connections are never mixed.
    std::map<QTcpSocket*, QByteArray> pending_;
};

class ListingCancelTest : public QObject {
    Q_OBJECT

private slots:
    // The demo store exists only inside the block. It supplies the raw first page for the stalling
    // store to replay, and the lines one listing run of that page produces, which the program must
    // show after Cancel.
    void CancelKeepsTheLinesSoFar() {
        // The first page of node 56109 as the demo store serves it, and its lines.
        QByteArray firstPage;
        std::vector<std::string> firstLines;
        {
            DemoStore demo;
            HttpClient client;
            const StoreSettings settings = StoreSettings::FromEnvironment();
            firstPage = QByteArray::fromStdString(
                client.Get(ListingPageAddress(settings.ListingAddress("56109", 1), 1)));
            ListingRun(client, settings).StartListing("56109", 1, 1, 1, firstLines);
        }
        QVERIFY(!firstLines.empty());

        StallingStore store(firstPage);
        // Set before the program is built so that it talks to the stalling store. Afterwards the
        // variable points at loopback port 1.
        qputenv("VELLUMO_STORE_HOST", QByteArray::fromStdString(store.Host()));
        ProgramUnderTest program;
        qputenv("VELLUMO_STORE_HOST", "http://127.0.0.1:1");
        // The bestseller page cannot be had: the one of an earlier run is scanned instead.
        QVERIFY(QDir(program.home.path()).mkpath("tmp"));
        std::ofstream(program.Path("tmp/web.htm").toStdString()) << "<html></html>";

        QString shownProgress;
        bool wasModal = false;
        QTimer watcher;
        // The timer fires only while Click is running, so Click must keep events flowing while the
        // download waits on page 2. The guard on shownProgress makes it act once. After the
        // progress label reports page 1, it records the text and whether the window was modal,
        // then presses Cancel.
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* window = program.form3->findChild<QWidget*>("ProgressWindow");
            if (window == nullptr || !window->isVisible() || !shownProgress.isEmpty()) {
                return;
            }
            const QString text = window->findChild<QLabel*>("LabelProgress")->text();
            if (!text.contains(QString::fromUtf8("已下载第1页"))) {
                return;
            }
            shownProgress = text;
            wasModal = window->isModal();
            window->findChild<QPushButton*>("ButtonCancel")->click();
        });
        watcher.start(5);
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(*program.form1, "PanelOnlineView"));
        watcher.stop();

        // With 20 lines on page 1, the label reads "已下载第1页，共20行".
        QCOMPARE(shownProgress, QString::fromUtf8("已下载第1页，共%1行").arg(firstLines.size()));
        QVERIFY(wasModal);
        QVERIFY(program.form3->isVisible());
        QVERIFY(!program.form3->findChild<QWidget*>("ProgressWindow")->isVisible());
        // After Cancel the list holds exactly the first page's lines, and no error box was shown.
        QCOMPARE(program.Find<ListBox>(*program.form3, "ListBox1").Lines(), firstLines);
        QVERIFY(program.dialogs.errors.isEmpty());
    }
};

VELLUMO_QTEST(ListingCancelTest);

} // namespace vellumo::testing

#include "listing_cancel_test.moc"
