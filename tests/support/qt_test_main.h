#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace vellumo::testing {

// Qt Test runs one test object per call; a program of several test files registers each
// file's object here, and the shared main runs them all in one QApplication.
bool RegisterQtTest(std::function<std::unique_ptr<QObject>()> make);

} // namespace vellumo::testing

#define VELLUMO_QTEST(Class)                                                                       \
    static const bool kRegistered##Class =                                                         \
        ::vellumo::testing::RegisterQtTest([] { return std::make_unique<Class>(); })
