/*
 * Saves both host variables, starts the demo store process, and points both variables at its host;
 * the destructor puts the saved values back.
 */
#include "demo_store.h"

namespace vellumo::testing {

DemoStore::DemoStore()
    : previousStoreHost_(qgetenv("VELLUMO_STORE_HOST")),
      previousNoticeHost_(qgetenv("VELLUMO_NOTICE_HOST")), process_(VELLUMO_DEMO_STORE_PATH) {
    qputenv("VELLUMO_STORE_HOST", QByteArray::fromStdString(Host()));
    qputenv("VELLUMO_NOTICE_HOST", QByteArray::fromStdString(Host()));
}

// Restores the values as they were when the object was created.
DemoStore::~DemoStore() {
    qputenv("VELLUMO_STORE_HOST", previousStoreHost_);
    qputenv("VELLUMO_NOTICE_HOST", previousNoticeHost_);
}

} // namespace vellumo::testing
