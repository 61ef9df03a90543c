/*
 * Exercises Panel on a fresh, named instance per test: which mouse input raises Clicked and
 * DoubleClicked, the contents margins its bevels and border reserve, the colours its bevel edges
 * are drawn in, and its tag.
 */
#include "platform/panel.h"

#include "qt_test_main.h"

#include <QSignalSpy>
#include <QTest>

namespace vellumo {

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void ClickIsPressAndReleaseInside() {
        Panel panel("PanelOnlineView");
        // At 100x40, (50,20) lies inside the panel and (150,20) outside it.
        panel.resize(100, 40);
        QSignalSpy clicks(&panel, &Panel::Clicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(clicks.count(), 1);

        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 20));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(150, 20));
        QCOMPARE(clicks.count(), 1);

        QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(50, 20));
        QCOMPARE(clicks.count(), 1);
    }

    void DoubleClickGivesOneClickThenDoubleClick() {
        Panel panel("Panel2");
        panel.resize(100, 40);
        QSignalSpy clicks(&panel, &Panel::Clicked);
        QSignalSpy doubleClicks(&panel, &Panel::DoubleClicked);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        // After the earlier single click, the double click must raise DoubleClicked once and add
        // no Clicked, so the click count stays 1.
        QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(doubleClicks.count(), 1);
    }

    void ChildrenSitInsideBothBevelsAndTheBorder() {
        Panel panel("PanelTuiJian");
        panel.SetBevelOuter(Panel::Bevel::Raised);
        panel.SetBevelInner(Panel::Bevel::Lowered);
        panel.SetBorderWidth(2);
        // Both settings must give the same 4-pixel margin on each side, so trading the outer bevel
        // for a single border does not move the children.
        QCOMPARE(panel.contentsMargins(), QMargins(4, 4, 4, 4));
        panel.SetSingleBorder(true);
        panel.SetBevelOuter(Panel::Bevel::None);
        QCOMPARE(panel.contentsMargins(), QMargins(4, 4, 4, 4));
    }

    // The pressed look is the inner bevel lowered: its top-left edge turns dark.
    void InnerBevelLooksPressedWhenLowered() {
        Panel panel("Panel30");
        panel.resize(135, 40);
        panel.SetBevelOuter(Panel::Bevel::Lowered);
        panel.SetBevelInner(Panel::Bevel::Raised);
        const QRgb light = panel.palette().color(QPalette::Light).rgb();
        const QRgb dark = panel.palette().color(QPalette::Dark).rgb();
        // Column 0 is the outer bevel's left edge and column 1 the inner's; in a 135-pixel width,
        // column 133 is the inner bevel's right edge, so lowering the inner bevel swaps its left
        // edge to dark and its right edge to light.
        QCOMPARE(panel.grab().toImage().pixel(1, 5), light);
        QCOMPARE(panel.grab().toImage().pixel(0, 5), dark);
        panel.SetBevelInner(Panel::Bevel::Lowered);
        QCOMPARE(panel.grab().toImage().pixel(1, 5), dark);
        QCOMPARE(panel.grab().toImage().pixel(133, 5), light);
    }

    void TagIsTheTagProperty() {
        Panel panel("Panel55");
        panel.SetTag(43);
        // SetTag and the "tag" property must read back through each other.
        QCOMPARE(panel.property("tag").toInt(), 43);
        panel.setProperty("tag", 7);
        QCOMPARE(panel.Tag(), 7);
    }
};

VELLUMO_QTEST(PanelTest);

} // namespace vellumo

#include "panel_test.moc"
