/*
 * Checks which platform plugin names make WindowPlacerOf leave window placement to the compositor;
 * among the rows, only "wayland" and "wayland-egl" do, and an empty name or any other plugin does
 * not.
 */
#include "platform/window_placer.h"

#include "qt_test_main.h"

#include <QTest>

namespace vellumo {

class WindowPlacerTest : public QObject {
    Q_OBJECT

private slots:
    void OnlyWaylandPluginsLeavePlacingToTheCompositor_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("byCompositor");
        QTest::newRow("wayland") << "wayland" << true;
        QTest::newRow("wayland-egl") << "wayland-egl" << true;
        QTest::newRow("xcb") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("windows") << "windows" << false;
        QTest::newRow("no name") << "" << false;
        // A name that merely begins with "wayland" must not count, so matching on the prefix alone
        // would fail this row.
        QTest::newRow("a name that only begins alike") << "waylandish" << false;
    }
    void OnlyWaylandPluginsLeavePlacingToTheCompositor() {
        QFETCH(QString, platform);
        QFETCH(bool, byCompositor);
        QCOMPARE(WindowPlacerOf(platform) == WindowPlacer::Compositor, byCompositor);
    }
};

VELLUMO_QTEST(WindowPlacerTest);

} // namespace vellumo

#include "window_placer_test.moc"
