#pragma once

#include "demo_store_process.h"

#include <QByteArray>

namespace vellumo::testing {

// The demo store on a free loopback port for the life of the object, with
// VELLUMO_STORE_HOST and VELLUMO_NOTICE_HOST pointing at it (set back to the test harness's
// closed port afterwards). Create it before the program under test, which reads them when it
// starts.
class DemoStore {
public:
    DemoStore();
    ~DemoStore();
    DemoStore(const DemoStore&) = delete;
    DemoStore& operator=(const DemoStore&) = delete;

    const std::string& Host() const { return process_.Origin(); }

private:
    QByteArray previousStoreHost_;
    QByteArray previousNoticeHost_;
    demo::DemoStoreProcess process_;
};

} // namespace vellumo::testing
