#include "mdi_form.h"
#include "skin/controls/skin_control.h"
#include "skin/engine/win_skin_menu.h"
#include "skin_engine_fixture.h"

#include <QLayout>
#include <QPaintEvent>
#include <QTest>

namespace vellumo::skin::testing {
namespace {

using State = TWinSkinForm::AttachState;

// The test skin with MDI child buttons for the menu bar: three 20 x 20 strips of 4 frames.
const Bytes& MdiSkin() {
    static const Bytes skin = TestSkin("", "[MDICONTROLS]\r\nImage=close.bmp\r\n");
    return skin;
}

// The test skin's caption buttons: close, maximise (shown while normal), restore (shown
// while maximised), then the MDI child's minimise, restore and close.
constexpr size_t kClose = 0;
constexpr size_t kMaximize = 1;

bool ShowsSkinFrame(const QMdiSubWindow& child) {
    return child.windowFlags().testFlag(Qt::FramelessWindowHint) &&
           child.layout()->contentsMargins() == QMargins(4, 28, 4, 4);
}

// The colour of the left border half way down, as the child paints itself.
QRgb LeftBorderOf(QMdiSubWindow& child) {
    return child.grab().toImage().pixel(1, child.height() / 2) & 0xFFFFFF;
}

// A shown MDI form in the test skin, its documents skinned, the first one active.
class MdiChildTest : public SkinEngineTest {
protected:
    void SetUp() override {
        SkinEngineTest::SetUp();
        mdi = std::make_unique<MdiForm>();
        firstClient = mdi->first->contentsRect().size();
        firstSize = mdi->first->size();
        skinData = &StartSkin(*mdi, MdiSkin());
        ShowAndActivate(*mdi);
        frameSkin = WaitForSkin(*mdi);
        ASSERT_NE(frameSkin, nullptr);
        mdi->area->setActiveSubWindow(mdi->first);
        firstSkin = WaitForSkin(*mdi->first);
        secondSkin = WaitForSkin(*mdi->second);
        ASSERT_NE(firstSkin, nullptr);
        ASSERT_NE(secondSkin, nullptr);
        Pump(20);
    }

    void TearDown() override {
        mdi.reset();
        TSkinManage::Instance()->SetMdiMaximized(false);
        SkinEngineTest::TearDown();
    }

    TWinSkinMenu& MenuSkin() const { return *frameSkin->Snapshot().menuSkin; }

    // Waits until the child has followed its new state.
    static bool WaitForFrame(const QMdiSubWindow& child, bool skinFrame) {
        return QTest::qWaitFor([&] { return ShowsSkinFrame(child) == skinFrame; }, 1000);
    }

    std::unique_ptr<MdiForm> mdi;
    QSize firstClient;
    QSize firstSize;
    TSkinData* skinData = nullptr;
    TWinSkinForm* frameSkin = nullptr;
    TWinSkinForm* firstSkin = nullptr;
    TWinSkinForm* secondSkin = nullptr;
};

TEST_F(MdiChildTest, ChildrenGetTheSkinsFrameAndAreCounted) {
    EXPECT_EQ(frameSkin->Role(), TWinSkinForm::MdiRole::Frame);
    EXPECT_EQ(firstSkin->Role(), TWinSkinForm::MdiRole::Child);
    EXPECT_EQ(TSkinManage::Instance()->CountMdiChildren(), 2);
    for (QMdiSubWindow* child : {mdi->first, mdi->second}) {
        EXPECT_TRUE(ShowsSkinFrame(*child)) << child->windowTitle().toStdString();
        EXPECT_TRUE(child->isVisible());
        // Qt's frame is gone: the subwindow's own margins are empty.
        EXPECT_EQ(child->contentsMargins(), QMargins());
    }
    EXPECT_TRUE(firstSkin->Snapshot().frame.captionRemoved);
    // Fitted around the client it had inside Qt's frame.
    EXPECT_EQ(mdi->first->size(), firstClient + QSize(8, 32));
    // The document's controls are skinned with the child.
    auto* document = static_cast<MdiDocument*>(mdi->first->widget());
    ASSERT_NE(TSkinControl::Of(*document->edit), nullptr);
    EXPECT_EQ(TSkinControl::Of(*document->edit)->Kind(), SkinControlKind::Edit);
}

TEST_F(MdiChildTest, ChildShownLaterIsSkinnedOnlyThroughItsFrame) {
    QMdiSubWindow* third = mdi->area->addSubWindow(new MdiDocument("Document 3"));
    third->setGeometry(20, 200, 200, 120);
    // The manager leaves an MDI child alone unless its skinned frame asks.
    EXPECT_FALSE(TSkinManage::Instance()->SkinWindow(third));
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(third), nullptr);
    third->show();
    TWinSkinForm* thirdSkin = WaitForSkin(*third);
    ASSERT_NE(thirdSkin, nullptr);
    EXPECT_TRUE(ShowsSkinFrame(*third));
    EXPECT_EQ(TSkinManage::Instance()->CountMdiChildren(), 3);
}

TEST_F(MdiChildTest, ActiveChildFollowsTheAreaInItsBorders) {
    EXPECT_TRUE(firstSkin->Snapshot().frame.active);
    EXPECT_FALSE(secondSkin->Snapshot().frame.active);
    EXPECT_EQ(LeftBorderOf(*mdi->first), kActiveBorder);
    EXPECT_EQ(LeftBorderOf(*mdi->second), kInactiveBorder);
    mdi->area->setActiveSubWindow(mdi->second);
    EXPECT_FALSE(firstSkin->Snapshot().frame.active);
    EXPECT_TRUE(secondSkin->Snapshot().frame.active);
    EXPECT_EQ(LeftBorderOf(*mdi->first), kInactiveBorder);
    EXPECT_EQ(LeftBorderOf(*mdi->second), kActiveBorder);
}

// Records the regions a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(MdiChildTest, NewCaptionRepaintsTheChildsTitleBand) {
    Pump(50);
    PaintRecorder recorder(*mdi->first);
    mdi->first->setWindowTitle("Renamed");
    Pump(50);
    EXPECT_TRUE(recorder.painted.contains(QPoint(mdi->first->width() / 2, 14)));
    EXPECT_FALSE(recorder.painted.contains(QPoint(mdi->first->width() / 2, 60)));
}

TEST_F(MdiChildTest, CaptionDragMovesTheChildInsideTheArea) {
    mdi->area->setActiveSubWindow(mdi->second);
    const QPoint start = mdi->second->pos();
    QTest::mousePress(mdi->second, Qt::LeftButton, {}, QPoint(60, 12));
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 32), mdi->second->mapToGlobal(QPointF(90, 32)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(mdi->second, &move);
    QTest::mouseRelease(mdi->second, Qt::LeftButton, {}, QPoint(90, 32));
    EXPECT_EQ(mdi->second->pos(), start + QPoint(30, 20));
    EXPECT_EQ(mdi->second->parentWidget(), mdi->area->viewport());
}

TEST_F(MdiChildTest, MaximisedChildHasItsButtonsInTheFramesMenuBar) {
    (void)mdi->first->grab();
    ClickAt(*mdi->first, CentreOf(firstSkin->Snapshot().buttons[kMaximize].rect));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->first->isMaximized(); }, 1000));
    // Its caption is back: Qt draws the maximised child, which has no frame in a main window.
    ASSERT_TRUE(WaitForFrame(*mdi->first, false));
    EXPECT_FALSE(firstSkin->Snapshot().frame.captionRemoved);
    EXPECT_EQ(mdi->first->layout()->contentsMargins(), QMargins());
    EXPECT_EQ(mdi->first->geometry(), mdi->area->viewport()->rect());
    EXPECT_TRUE(mdi->first->mask().isEmpty());
    EXPECT_TRUE(TSkinManage::Instance()->MdiMaximized());
    // The skin's three MDI buttons are in the bar.
    (void)mdi->bar->grab();
    const std::vector<TWinSkinMenu::MdiButton> buttons = MenuSkin().MdiButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // Restoring through the bar gives the child the skin's frame again.
    QTest::mouseClick(mdi->bar, Qt::LeftButton, {}, buttons[1].rect.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mdi->first->isMaximized(); }, 1000));
    EXPECT_TRUE(WaitForFrame(*mdi->first, true));
    EXPECT_FALSE(TSkinManage::Instance()->MdiMaximized());
    EXPECT_EQ(mdi->first->size(), firstClient + QSize(8, 32));
    (void)mdi->bar->grab();
    EXPECT_TRUE(MenuSkin().MdiButtons().empty());
}

TEST_F(MdiChildTest, QtsOwnChildControlsStayOutOfTheSkinnedBar) {
    mdi->first->showMaximized();
    ASSERT_TRUE(WaitForFrame(*mdi->first, false));
    // The other child puts its caption back while a child is maximised, so Qt maximises it
    // with its caption when it is activated and moves its own controls into the bar.
    ASSERT_TRUE(WaitForFrame(*mdi->second, false));
    mdi->area->setActiveSubWindow(mdi->second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->second->isMaximized(); }, 1000));
    Pump(20);
    QWidget* buttons = mdi->bar->cornerWidget(Qt::TopRightCorner);
    QWidget* icon = mdi->bar->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(buttons->isVisible());
    EXPECT_FALSE(icon->isVisible());
    (void)mdi->bar->grab();
    EXPECT_EQ(MenuSkin().MdiButtons().size(), 3u);
}

TEST_F(MdiChildTest, CaptionButtonsActOnTheChild) {
    (void)mdi->second->grab();
    ClickAt(*mdi->second, CentreOf(secondSkin->Snapshot().buttons[kClose].rect));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mdi->area->subWindowList().size() == 1; }, 1000));
    EXPECT_TRUE(mdi->isVisible());
    Pump(20);
    EXPECT_EQ(TSkinManage::Instance()->CountMdiChildren(), 1);
}

TEST_F(MdiChildTest, MdiMaximizedSwitchesTheChildrensCaption) {
    TSkinManage::Instance()->SetMdiMaximized(true);
    EXPECT_TRUE(WaitForFrame(*mdi->first, false));
    EXPECT_TRUE(WaitForFrame(*mdi->second, false));
    // Qt's frame is back around the same outer rectangle.
    EXPECT_NE(mdi->first->contentsMargins(), QMargins());
    TSkinManage::Instance()->SetMdiMaximized(false);
    EXPECT_TRUE(WaitForFrame(*mdi->first, true));
    EXPECT_TRUE(WaitForFrame(*mdi->second, true));
}

TEST_F(MdiChildTest, SwitchingOffGivesTheChildrenQtsFrameAndTheirSizeBack) {
    skinData->SetActive(false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return TSkinManage::Instance()->FormSkinOf(mdi.get()) == nullptr; }, 2000));
    EXPECT_EQ(TSkinManage::Instance()->CountMdiChildren(), 0);
    for (QMdiSubWindow* child : {mdi->first, mdi->second}) {
        EXPECT_FALSE(child->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(child->layout()->contentsMargins(), QMargins());
        EXPECT_TRUE(child->mask().isEmpty());
        EXPECT_TRUE(child->isVisible());
    }
    EXPECT_EQ(mdi->first->size(), firstSize);
    EXPECT_EQ(mdi->first->contentsRect().size(), firstClient);
}

} // namespace
} // namespace vellumo::skin::testing
