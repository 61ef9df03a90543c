#include "demo_store.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace vellumo::testing {

namespace {

quint16 FreeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("no free loopback port");
    return probe.serverPort();
}

bool Accepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

DemoStore::DemoStore()
    : previousStoreHost_(qgetenv("VELLUMO_STORE_HOST")),
      previousNoticeHost_(qgetenv("VELLUMO_NOTICE_HOST")) {
    // Another program may take the probed port before the store binds it: try again then.
    for (int attempt = 0; attempt < 5 && host_.isEmpty(); ++attempt) {
        const quint16 port = FreeLoopbackPort();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(VELLUMO_DEMO_STORE_PATH, {"--port", QString::number(port)});
        if (!process_.waitForStarted(5000))
            qFatal("the demo store did not start: %s", qPrintable(process_.errorString()));
        for (int wait = 0; wait < 100 && process_.state() == QProcess::Running; ++wait) {
            if (Accepts(port)) {
                host_ = QString("http://127.0.0.1:%1").arg(port);
                break;
            }
            QTest::qWait(50);
        }
        if (host_.isEmpty()) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    if (host_.isEmpty())
        qFatal("the demo store does not answer");
    qputenv("VELLUMO_STORE_HOST", host_.toUtf8());
    qputenv("VELLUMO_NOTICE_HOST", host_.toUtf8());
}

DemoStore::~DemoStore() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
    qputenv("VELLUMO_STORE_HOST", previousStoreHost_);
    qputenv("VELLUMO_NOTICE_HOST", previousNoticeHost_);
}

} // namespace vellumo::testing
