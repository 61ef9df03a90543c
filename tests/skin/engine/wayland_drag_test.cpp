// Caption and border drags of a skinned window as a Wayland client (run through with_weston,
// which starts a headless Weston). That compositor has no seat, so it takes over no
// interactive move or resize; and as a Wayland client cannot place its own window, the drag
// must then leave the window where and as it is instead of moving it by hand.

#include "platform/window_placer.h"
#include "skin_engine_fixture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

namespace vellumo::skin::testing {

namespace {

std::string Text(QRect r) {
    return QString("%1x%2 at %3,%4")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .toStdString();
}

} // namespace

TEST_F(SkinEngineTest, UnderWaylandARefusedDragLeavesTheWindowAlone) {
    if (WindowPlacerOf(QGuiApplication::platformName()) != WindowPlacer::Compositor) {
        GTEST_SKIP() << "needs Qt's Wayland platform: run through with_weston";
    }
    StartSkin(*form, TestSkin());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Without a seat the compositor never activates the window, which would start the skin.
    EXPECT_FALSE(form->isActiveWindow());
    ASSERT_TRUE(TSkinManage::Instance()->SkinWindow(form.get()));
    ASSERT_NE(WaitForSkin(*form), nullptr);

    const QRect start = form->geometry();
    const struct {
        const char* part;
        QPoint from;
        QPoint by;
    } drags[] = {
        {"caption", QPoint(100, 12), QPoint(50, 30)},
        {"right border", QPoint(form->width() - 2, 100), QPoint(30, 0)},
        {"top border", QPoint(100, 1), QPoint(0, -10)},
    };
    for (const auto& drag : drags) {
        DragBy(*form, drag.from, drag.by);
        EXPECT_EQ(Text(form->geometry()), Text(start)) << drag.part;
    }
}

} // namespace vellumo::skin::testing
