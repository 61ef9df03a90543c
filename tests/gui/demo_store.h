#pragma once

#include <QProcess>
#include <QString>

namespace vellumo::testing {

// The demo store running on a free loopback port for the life of the object. While it runs,
// VELLUMO_STORE_HOST and VELLUMO_NOTICE_HOST point at it (they are set back to the closed
// port of the test harness afterwards); create it before the program under test, which
// reads them when it starts.
class DemoStore {
public:
    DemoStore();
    ~DemoStore();
    DemoStore(const DemoStore&) = delete;
    DemoStore& operator=(const DemoStore&) = delete;

    // "http://127.0.0.1:<port>"
    QString host() const { return host_; }

private:
    QProcess process_;
    QString host_;
    QByteArray previousStoreHost_;
    QByteArray previousNoticeHost_;
};

} // namespace vellumo::testing
