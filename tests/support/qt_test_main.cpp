/*
 * Collects test-object factories that other files register at static initialisation and runs each
 * under one QApplication. The qExec results are summed into exit status 0 or 1.
 */
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace vellumo::testing {

namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers find it ready whatever their order.
std::vector<std::function<std::unique_ptr<QObject>()>>& Registry() {
    static std::vector<std::function<std::unique_ptr<QObject>()>> registry;
    return registry;
}

} // namespace

bool RegisterQtTest(std::function<std::unique_ptr<QObject>()> make) {
    Registry().push_back(std::move(make));
    return true;
}

} // namespace vellumo::testing

int main(int argc, char** argv) {
    // The embedded browser needs this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : vellumo::testing::Registry()) {
        // Each test object exists only for its own run and is deleted before the next one is made.
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
