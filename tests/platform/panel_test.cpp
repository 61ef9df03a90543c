#include "platform/panel.h"

#include "qt_test_main.h"

#include <QSignalSpy>
#include <QTest>

namespace vellumo {

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void clickIsPressAndReleaseInside() {
        Panel panel("PanelOnlineView");
        panel.resize(100, 40);
        QSignalSpy clicks(&panel, &Panel::clicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(clicks.count(), 1);

        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(150, 20));
        QCOMPARE(clicks.count(), 1);

        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(50, 20));
        QCOMPARE(clicks.count(), 1);
    }

    void doubleClickGivesOneClickThenDoubleClick() {
        Panel panel("Panel2");
        panel.resize(100, 40);
        QSignalSpy clicks(&panel, &Panel::clicked);
        QSignalSpy doubleClicks(&panel, &Panel::doubleClicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(doubleClicks.count(), 1);
    }

    void childrenSitInsideBothBevelsAndTheBorder() {
        Panel panel("PanelTuiJian");
        panel.setBevelOuter(Panel::Bevel::Raised);
        panel.setBevelInner(Panel::Bevel::Lowered);
        panel.setBorderWidth(2);
        QCOMPARE(panel.contentsMargins(), QMargins(4, 4, 4, 4));
        panel.setSingleBorder(true);
        panel.setBevelOuter(Panel::Bevel::None);
        QCOMPARE(panel.contentsMargins(), QMargins(4, 4, 4, 4));
    }

    // The pressed look is the inner bevel lowered: its top-left edge turns dark.
    void innerBevelLooksPressedWhenLowered() {
        Panel panel("Panel30");
        panel.resize(135, 40);
        panel.setBevelOuter(Panel::Bevel::Lowered);
        panel.setBevelInner(Panel::Bevel::Raised);
        const QRgb light = panel.palette().color(QPalette::Light).rgb();
        const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
        QCOMPARE(panel.grab().toImage().pixel(1, 5), light);
        QCOMPARE(panel.grab().toImage().pixel(0, 5), dark);
        panel.setBevelInner(Panel::Bevel::Lowered);
        QCOMPARE(panel.grab().toImage().pixel(1, 5), dark);
        QCOMPARE(panel.grab().toImage().pixel(133, 5), light);
    }

    void tagIsTheTagProperty() {
        Panel panel("Panel55");
        panel.setTag(43);
        QCOMPARE(panel.property("tag").toInt(), 43);
        panel.setProperty("tag", 7);
        QCOMPARE(panel.tag(), 7);
    }
};

VELLUMO_QTEST(PanelTest);

} // namespace vellumo

#include "panel_test.moc"
