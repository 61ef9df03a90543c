/*
 * Drives a live Qt form through the SkinEngineTest fixture: a test starts a skin with StartSkin,
 * shows and activates the form, waits with WaitForSkin for the manager to attach a TWinSkinForm,
 * and then compares that form skin's Snapshot with what the widget itself reports (margins, window
 * flags, mask, cursor, grabbed pixels). Input reaches the form skin as real or directly sent Qt
 * events: clicks, moves, activation and state changes. Some checks read the snapshot right after
 * an event, while others wait with qWaitFor, because the window system applies maximise, restore
 * and close later. Before reading button rects, a test calls grab so that the form is painted at
 * its current size.
 */
#include "skin/controls/skin_control.h"
#include "skin/engine/skin_events.h"
#include "skin_engine_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace vellumo::skin::testing {
namespace {

using State = TWinSkinForm::AttachState;

// StartSkin is given no skin bytes, so the skin data is empty. The form must keep its frame, its
// margins and its size, and report must hold no message.
TEST_F(SkinEngineTest, WithoutSkinFileWindowsStayPlainAndNothingIsSaid) {
    TSkinData& skinData = StartSkin(*form, {});
    EXPECT_TRUE(skinData.Empty());
    const QSize size = form->size();
    ShowAndActivate(*form);
    // Gives the manager time to attach a skin if it were going to; a check made straight after
    // showing would pass even if the form were later skinned.
    Pump(300);
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(form.get()), nullptr);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form->contentsMargins(), QMargins());
    EXPECT_EQ(form->size(), size);
    EXPECT_TRUE(report.messages.empty());
}

TEST_F(SkinEngineTest, ActivatedFormIsTakenOverWithFrameAndControls) {
    StartSkin(*form, TestSkin());
    // Taken before the skin attaches, so the growth caused by the frame can be measured.
    const QSize client = form->size();
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    // Left image 8 wide with 2 frames: 4 pixels; the top image 56 high with 2 frames: 28.
    EXPECT_EQ(formSkin->Snapshot().frame.thickness, (FrameThickness{4, 28, 4, 4}));
    EXPECT_EQ(form->contentsMargins(), QMargins(4, 28, 4, 4));
    // The frame adds 4 + 4 horizontally and 28 + 4 vertically, so the outer size grows by 8 by 32
    // while the client keeps its size.
    EXPECT_EQ(form->size(), client + QSize(8, 32));
    EXPECT_TRUE(formSkin->Snapshot().frame.captionRemoved);
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form->isVisible());
    // The children sit inside the frame.
    EXPECT_GE(form->edit->geometry().left(), 4);
    EXPECT_GE(form->edit->geometry().top(), 28);
    // Each control got its skin control; the plain frame is a panel.
    ASSERT_NE(TSkinControl::Of(*form->edit), nullptr);
    EXPECT_EQ(TSkinControl::Of(*form->edit)->Kind(), SkinControlKind::Edit);
    EXPECT_EQ(TSkinControl::Of(*form->button)->Kind(), SkinControlKind::Button);
    // The plain frame is looked up by its object name. The test only asserts that the edit's skin
    // control exists, so this line and the previous one rely on Panel1 and the button being
    // present in the form.
    EXPECT_EQ(TSkinControl::Of(*form->findChild<QWidget*>("Panel1"))->Kind(), SkinControlKind::Box);
    // A skinned window says so, so it is never skinned twice.
    SkinQueryEvent query;
    QCoreApplication::sendEvent(form.get(), &query);
    EXPECT_TRUE(query.skinned);
    // Refused because the form already has a skin; this is the duplicate case.
    EXPECT_FALSE(TSkinManage::Instance()->SkinWindow(form.get()));
}

TEST_F(SkinEngineTest, FormWithTag99StaysPlain) {
    form->setProperty("tag", 99);
    TSkinData& skinData = StartSkin(*form, TestSkin());
    // DisableTag is set to 5, which is not 99, so what keeps the form plain is its own tag of 99
    // and not a match with DisableTag.
    skinData.DisableTag = 5;
    ShowAndActivate(*form);
    Pump(300);
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(form.get()), nullptr);
}

TEST_F(SkinEngineTest, ControlTagsAndSkin3rdRowsDecide) {
    auto* other = new QLineEdit(form.get());
    form->layout()->addWidget(other);
    form->edit->setProperty("tag", 199);
    // A tag of -99 does not exclude the control: this edit must still get an Edit skin control,
    // while the edit tagged 199 gets none.
    other->setProperty("tag", -99);
    TSkinData& skinData = StartSkin(*form, TestSkin());
    std::vector<std::string> rows = skinData.Skin3rd();
    // Skin3rd returns a copy, so the rows go back through SetSkin3rd. The nil row is put first,
    // ahead of the rows the skin already had.
    rows.insert(rows.begin(), "QPushButton=nil");
    skinData.SetSkin3rd(rows);
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    EXPECT_EQ(TSkinControl::Of(*form->edit), nullptr);
    ASSERT_NE(TSkinControl::Of(*other), nullptr);
    EXPECT_EQ(TSkinControl::Of(*other)->Kind(), SkinControlKind::Edit);
    EXPECT_EQ(TSkinControl::Of(*form->button), nullptr);
}

TEST_F(SkinEngineTest, OnSkinControlAndOnFormSkinAreAskedFirst) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    std::vector<std::string> asked;
    // The handler sees every control the engine meets. When it sets skinned, the engine keeps that
    // control instead of choosing one by class, which is why the button ends up as a BitButton.
    skinData.OnSkinControl = [&](TWinSkinForm& formSkin, TSkinData&, QWidget&, QWidget& control,
                                 std::string_view controlClass, TSkinControl*& skinned) {
        asked.emplace_back(controlClass);
        if (&control == form->button) {
            skinned = CreateSkinControl(SkinControlKind::BitButton, control, formSkin);
        }
    };
    std::vector<std::string> windows;
    // Asked once per top-level window, with its qualified class name. Setting doSkin to false
    // leaves that window plain.
    skinData.OnFormSkin = [&](TSkinData&, std::string_view className, bool& doSkin) {
        windows.emplace_back(className);
        doSkin = className != "QMessageBox";
    };
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    EXPECT_EQ(TSkinControl::Of(*form->button)->Kind(), SkinControlKind::BitButton);
    // Class names reach the handler upper-cased, as this check for QLINEEDIT shows.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "QLINEEDIT"), asked.end());
    // By this point exactly one window, the form, has been asked about.
    EXPECT_EQ(windows, std::vector<std::string>{"vellumo::TestForm"});

    QMessageBox box(QMessageBox::NoIcon, "Question", "Text", QMessageBox::Yes | QMessageBox::No,
                    form.get());
    ShowAndActivate(box);
    Pump(300);
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(&box), nullptr);
    EXPECT_EQ(windows.back(), "QMessageBox");
}

QRgb PixelAt(QWidget& window, QPoint p) {
    // The alpha byte is masked off so that the result compares with the plain RGB border
    // constants.
    return window.grab().toImage().pixel(p) & 0xFFFFFF;
}

// Frame one of the two-frame border images is drawn while the form is active, and frame two once
// it is deactivated.
TEST_F(SkinEngineTest, InactiveWindowShowsFrameTwoOfItsBorders) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    const QPoint leftBorder(1, 100);
    const QPoint bottomBorder(150, form->height() - 2);
    EXPECT_EQ(PixelAt(*form, leftBorder), kActiveBorder);
    EXPECT_EQ(PixelAt(*form, bottomBorder), kActiveBorder);
    QEvent deactivate(QEvent::WindowDeactivate);
    // The deactivation is sent straight to the form, so the repaint does not wait on the window
    // system.
    QCoreApplication::sendEvent(form.get(), &deactivate);
    EXPECT_EQ(PixelAt(*form, leftBorder), kInactiveBorder);
    EXPECT_EQ(PixelAt(*form, bottomBorder), kInactiveBorder);
}

// A top border whose 4-pixel middle piece is two pixels of one colour and two of another.
Bytes StripedTopSkin(int stretch) {
    // Twelve columns make a 4-pixel fixed start, a 4-pixel middle (columns 4 to 7, red then green)
    // and a 4-pixel fixed end.
    QImage top(12, 28, QImage::Format_RGB32);
    top.fill(0x101010);
    for (int y = 0; y < 28; ++y) {
        top.setPixel(4, y, 0xFF0000);
        top.setPixel(5, y, 0xFF0000);
        top.setPixel(6, y, 0x00FF00);
        top.setPixel(7, y, 0x00FF00);
    }
    QImage side(4, 60, QImage::Format_RGB32);
    side.fill(0x101010);
    const std::string description = "[Personality]\r\nLeft=side.bmp\r\nRight=side.bmp\r\n"
                                    "Bottom=side.bmp\r\nTop=top.bmp\r\nTopTopHeight=4\r\n"
                                    "TopBotHeight=4\r\nTopStretch=" +
                                    std::to_string(stretch) + "\r\n";
    // Packs the description and both images into the skin bytes that StartSkin takes.
    return SkinFile(description, {{"top.bmp", top}, {"side.bmp", side}});
}

TEST_F(SkinEngineTest, BorderWithStretchZeroRepeatsItsMiddle) {
    // An empty title keeps caption text out of the band whose pixels are sampled.
    form->setWindowTitle("");
    StartSkin(*form, StripedTopSkin(0));
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    const int left =
        formSkin->Snapshot().frame.thickness.left + 4; // after the fixed start of the strip
    const QImage shot = form->grab().toImage();
    // Row 27 is the last row of the 28-pixel top band. The middle repeats every 4 pixels, so left
    // and left + 4 are red and left + 2 is green.
    EXPECT_EQ(shot.pixel(left, 27) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(left + 2, 27) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(left + 4, 27) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SkinEngineTest, BorderWithStretchOneStretchesItsMiddle) {
    form->setWindowTitle("");
    StartSkin(*form, StripedTopSkin(1));
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    const int left = formSkin->Snapshot().frame.thickness.left + 4;
    const QImage shot = form->grab().toImage();
    // With stretching, the red half is widened, so left + 4 is still red. width - 9 lies just left
    // of the fixed end and the right border, so it still belongs to the stretched middle and shows
    // the green half.
    EXPECT_EQ(shot.pixel(left + 4, 27) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(form->width() - 9, 27) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(SkinEngineTest, RightAlignedCloseButtonAndCenteredCaption) {
    // TextAlignment=1 selects the centred caption text checked at the end.
    StartSkin(*form, TestSkin("TextAlignment=1\r\n"));
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->resize(400, form->height());
    // Painting lays the buttons out again for the new 400-pixel width before the snapshot is read.
    form->grab();
    const FrameSnapshot frame = formSkin->Snapshot();
    const TWinSysButton& close = frame.buttons[0];
    EXPECT_TRUE(close.visible);
    // Right-aligned with Xcoord 30: left = 400 - 30 = 370. The 132-pixel image has 6 frames, so
    // the button is 22 wide, ending at 392, and 20 high from top 4 to 24.
    EXPECT_EQ(close.rect, (WinRect{370, 4, 392, 24}));
    EXPECT_EQ(frame.rightButtonsLeft, 370);
    // The maximise button (Visibility 2) shows while the window is not maximised, the
    // restore button (Visibility 1) does not.
    EXPECT_TRUE(frame.buttons[1].visible);
    EXPECT_FALSE(frame.buttons[2].visible);
    // Centred in the band between the side borders.
    const QRect text = frame.textRect;
    // The text band is 400 - 8 = 392 wide. The gap on the left is text.left() - 4 and the gap on
    // the right is 392 - width - that gap; the two may differ by one pixel when the spare width is
    // odd.
    EXPECT_NEAR(text.left() - 4, 400 - 8 - text.width() - (text.left() - 4), 1);
}

TEST_F(SkinEngineTest, RegionCutsTransparentBorderPixels) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    const QRegion mask = form->mask();
    // The test skin's corner pixel at 0,0 is transparent and is cut from the region, while the
    // pixel next to it at 1,0 is kept.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(form->width() / 2, form->height() / 2)));
    EXPECT_FALSE(mask.contains(QPoint(form->width() - 4, 0)));
    // A resize rebuilds it for the new size.
    form->resize(form->width() + 50, form->height() + 20);
    // The bottom-right corner of the larger window lies inside the mask, so the mask is not left
    // at the old size.
    EXPECT_TRUE(form->mask().contains(QPoint(form->width() - 1, form->height() - 1)));
}

TEST_F(SkinEngineTest, MaximiseButtonOfMaximisedWindowRestoresItAtOnce) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->grab();
    ClickAt(*form, CentreOf(formSkin->Snapshot().buttons[1].rect));
    // The form skin records Maximized as soon as the button is clicked; the window itself follows
    // later, which is why the wait comes next.
    EXPECT_EQ(formSkin->Snapshot().frame.windowState, WindowState::Maximized);
    (void)QTest::qWaitFor([&] { return form->isMaximized(); }, 1000);
    ASSERT_TRUE(form->isMaximized());
    form->grab();
    // While the form is maximised, the restore button (index 2) is shown and replaces the maximise
    // button.
    ASSERT_TRUE(formSkin->Snapshot().buttons[2].visible);
    ClickAt(*form, CentreOf(formSkin->Snapshot().buttons[2].rect));
    // Normal at once, before the window has been restored.
    EXPECT_EQ(formSkin->Snapshot().frame.windowState, WindowState::Normal);
    EXPECT_TRUE(form->isMaximized());
    (void)QTest::qWaitFor([&] { return !form->isMaximized(); }, 1000);
    EXPECT_FALSE(form->isMaximized());
    // The maximise button shows again in its normal look, not in the hot look of its click.
    form->grab();
    ASSERT_TRUE(formSkin->Snapshot().buttons[1].visible);
    // The click left the maximise button hot, and after the restore its state must return to
    // Normal.
    EXPECT_EQ(formSkin->Snapshot().buttons[1].state, TNCObject::Normal);
}

TEST_F(SkinEngineTest, MinimisedWindowHasTheWindowSystemsCaptionBack) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    const auto frameless = [&] {
        return form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint);
    };
    ASSERT_TRUE(frameless());
    form->showMinimized();
    // Minimising drops the frameless flag so that the window system draws its own caption, and
    // showNormal sets the flag again.
    EXPECT_FALSE(frameless());
    form->showNormal();
    EXPECT_TRUE(frameless());
}

TEST_F(SkinEngineTest, CloseButtonClosesTheWindowAndHotTracksTheMouse) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->grab();
    const QPoint close = CentreOf(formSkin->Snapshot().buttons[0].rect);
    QTest::mouseMove(form.get(), close);
    // Hover alone makes the close button (index 0) hot, with no press needed.
    EXPECT_EQ(formSkin->Snapshot().hotButton, 0u);
    EXPECT_EQ(formSkin->Snapshot().buttons[0].state, TNCObject::Hot);
    // Point 150,14 is caption area away from every button, so the hot button is cleared. The other
    // tests use the same point as plain caption.
    QTest::mouseMove(form.get(), QPoint(150, 14));
    EXPECT_EQ(formSkin->Snapshot().hotButton, std::nullopt);
    ClickAt(*form, close);
    (void)QTest::qWaitFor([&] { return !form->isVisible(); }, 1000);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SkinEngineTest, CaptionDragMovesTheWindow) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    const QPoint start = form->pos();
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(100, 12));
    // Built by hand so that the move carries the left button as held, with its global position
    // mapped from the same local point.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 42), form->mapToGlobal(QPointF(150, 42)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.get(), &move);
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(150, 42));
    // The window moves by the drag distance: 150 - 100 = 50 and 42 - 12 = 30.
    EXPECT_EQ(form->pos(), start + QPoint(50, 30));
}

TEST_F(SkinEngineTest, SecondSystemMenuOpeningClosesOnlyWithACaptionButtonHot) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->grab();
    const QPoint at = form->mapToGlobal(QPoint(20, 10));
    formSkin->ShowSystemMenu(at);
    ASSERT_NE(formSkin->Snapshot().systemMenu, nullptr);
    EXPECT_TRUE(formSkin->Snapshot().systemMenu->isVisible());
    // The time the menu was opened, used to tell a quick second opening from a slow one.
    const std::optional<uint32_t> opened = formSkin->Snapshot().lastSysMenuTick;
    ASSERT_TRUE(opened.has_value());
    formSkin->Snapshot().systemMenu->hide();
    // A second right click on the caption does nothing.
    formSkin->ShowSystemMenu(at);
    EXPECT_FALSE(formSkin->Snapshot().systemMenu->isVisible());
    // The refused call leaves the opening time unchanged, so the next quick call is still measured
    // from the first opening.
    EXPECT_EQ(formSkin->Snapshot().lastSysMenuTick, opened);
    // Lets any close that might have been posted arrive before the visibility check.
    Pump(50);
    EXPECT_TRUE(form->isVisible());
    // After the double-click time the menu opens again; a second opening right after it,
    // with a caption button hot (the icon button clicked twice), closes the window.
    Pump(QApplication::doubleClickInterval() + 20);
    form->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(formSkin->Snapshot().frame.active);
    // Hovering the maximise button makes a caption button hot, which is the condition under which
    // a quick second opening closes the window.
    QTest::mouseMove(form.get(), CentreOf(formSkin->Snapshot().buttons[1].rect));
    ASSERT_NE(formSkin->Snapshot().hotButton, std::nullopt);
    formSkin->ShowSystemMenu(at);
    EXPECT_NE(formSkin->Snapshot().lastSysMenuTick, opened);
    EXPECT_TRUE(form->isVisible());
    formSkin->ShowSystemMenu(at);
    (void)QTest::qWaitFor([&] { return !form->isVisible(); }, 1000);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SkinEngineTest, SecondPressOnTheSystemMenuButtonClosesTheWindowOnlyWhenQuick) {
    StartSkin(*form, TestSkin("", "[BUTTON.SYSMENU]\r\nAction=3\r\nAlign=0\r\nXcoord=4\r\n"
                                  "Ycoord=4\r\nframe=3\r\nButtonImage=close.bmp\r\n"));
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->grab();
    ASSERT_TRUE(formSkin->Snapshot().buttons[3].visible);
    const QPoint button = CentreOf(formSkin->Snapshot().buttons[3].rect);
    QMenu* menu = formSkin->Snapshot().systemMenu;
    ASSERT_NE(menu, nullptr);
    const auto openMenu = [&] {
        ClickAt(*form, button);
        return QTest::qWaitFor([&] { return menu->isVisible(); }, 1000);
    };
    // An open menu has the mouse grabbed: a press on the button reaches the menu.
    const auto pressButtonOverMenu = [&] {
        QTest::mousePress(menu, Qt::LeftButton, {}, menu->mapFromGlobal(form->mapToGlobal(button)));
    };
    // A press after the double-click time only closes the menu, as any press outside it.
    ASSERT_TRUE(openMenu());
    // Waits past the double-click time so that the next press counts as slow.
    Pump(QApplication::doubleClickInterval() + 50);
    pressButtonOverMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 1000));
    Pump(50);
    EXPECT_TRUE(form->isVisible());
    // Pressed again at once, while the menu is open, the button closes the window.
    form->activateWindow();
    // A second wait past the double-click time, so that the click opening the menu is not itself
    // taken as a quick press after the earlier one.
    Pump(QApplication::doubleClickInterval() + 50);
    ASSERT_TRUE(openMenu());
    pressButtonOverMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 1000));
}

TEST_F(SkinEngineTest, SystemMenuItemsFollowTheWindowState) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    formSkin->ShowSystemMenu(form->mapToGlobal(QPoint(20, 10)));
    const QList<QAction*> actions = formSkin->Snapshot().systemMenu->actions();
    // The menu has five entries. Index 0 is Restore, index 1 is Maximise, index 3 is a separator
    // and index 4 is Close.
    ASSERT_EQ(actions.size(), 5);
    // The menu carries the tag 33333.
    EXPECT_EQ(formSkin->Snapshot().systemMenu->property("tag").toInt(), 33333);
    EXPECT_FALSE(actions[0]->isEnabled()); // Restore: the window is normal
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(actions[4]->text(), QString::fromUtf8("关闭(&C)\tShift+F4"));
    EXPECT_FALSE(actions[4]->icon().isNull());
    actions[1]->trigger();
    // Triggering the action updates the form skin's state at once, with no wait needed.
    EXPECT_EQ(formSkin->Snapshot().frame.windowState, WindowState::Maximized);
    formSkin->Snapshot().systemMenu->hide();
}

TEST_F(SkinEngineTest, UnknownCaptionActionIsPostedToTheWindow) {
    // Action 42 is not a known action, so clicking the button posts a caption-action event to the
    // window.
    StartSkin(*form, TestSkin("", "[BUTTON.HELP]\r\nAction=42\r\nAlign=0\r\nXcoord=40\r\n"
                                  "Ycoord=4\r\nframe=3\r\nButtonImage=close.bmp\r\n"));
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    form->grab();
    struct Catcher : QObject {
        int action = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == SkinEventType(SKIN_MSG_CAPTION_ACTION)) {
                action = static_cast<CaptionActionEvent*>(e)->Action();
            }
            // Returning false lets the event go on to the form after its action has been noted.
            return false;
        }
    } catcher;
    form->installEventFilter(&catcher);
    ClickAt(*form, CentreOf(formSkin->Snapshot().buttons[3].rect));
    (void)QTest::qWaitFor([&] { return catcher.action != 0; }, 1000);
    EXPECT_EQ(catcher.action, 42);
    form->removeEventFilter(&catcher);
}

TEST_F(SkinEngineTest, SwitchingOffGivesTheWindowItsFrameAndSizeBack) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    const QSize size = form->size();
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    ASSERT_NE(form->size(), size);
    // Turning the skin off detaches each form skin asynchronously. The wait allows up to two
    // seconds.
    skinData.SetActive(false);
    (void)QTest::qWaitFor(
        [&] { return TSkinManage::Instance()->FormSkinOf(form.get()) == nullptr; }, 2000);
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(form.get()), nullptr);
    EXPECT_EQ(form->size(), size);
    EXPECT_EQ(form->contentsMargins(), QMargins());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form->mask().isEmpty());
    EXPECT_EQ(TSkinControl::Of(*form->edit), nullptr);
    // Detaching gives back the frame, size, margins and mask and removes the control skins, but
    // does not hide the window.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SkinEngineTest, NewSkinIsTakenOnKeepingTheClientSize) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    const QSize client = form->contentsRect().size();
    bool changed = false;
    skinData.OnSkinChanged = [&](TSkinData&) { changed = true; };
    // A skin whose left and right borders are single frames: 8 pixels each.
    QFile file(QString::fromStdString(SkinPath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // LeftFrame=1 and RightFrame=1 make the 8-pixel-wide side images single frames, so each side
    // border becomes 8 pixels instead of 4.
    const Bytes thicker = TestSkin("LeftFrame=1\r\nRightFrame=1\r\n");
    file.write(reinterpret_cast<const char*>(thicker.data()), static_cast<qint64>(thicker.size()));
    file.close();
    // Points at the same path whose bytes were just rewritten, so the skin is loaded again from
    // the new contents.
    skinData.SetSkinFile(SkinPath());
    (void)QTest::qWaitFor([&] { return changed; }, 2000);
    EXPECT_TRUE(changed);
    EXPECT_EQ(formSkin->Snapshot().frame.thickness, (FrameThickness{8, 28, 8, 4}));
    // The outer size grows by the extra 8 pixels of side border, while the client area keeps its
    // size.
    EXPECT_EQ(form->contentsRect().size(), client);
    EXPECT_EQ(form->contentsMargins(), QMargins(8, 28, 8, 4));
}

TEST_F(SkinEngineTest, DestroyedWindowReleasesItsSkin) {
    StartSkin(*form, TestSkin());
    // The box has no parent, so it is a top-level window that the manager skins in its own right.
    auto* box = new QMessageBox(QMessageBox::NoIcon, "Question", "Text", QMessageBox::Ok);
    ShowAndActivate(*box);
    ASSERT_NE(WaitForSkin(*box), nullptr);
    delete box;
    // The deleted pointer is only used as a lookup key here, and the skin is already gone.
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(box), nullptr);
    // The manager purges it at the next occasion; the form is skinned as usual.
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    // After the purge, only the form's skin is left.
    EXPECT_EQ(TSkinManage::Instance()->FormSkins().size(), 1u);
}

TEST_F(SkinEngineTest, MenuWindowsGetMenuSkinsWhileShown) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    TSkinManage& manager = *TSkinManage::Instance();
    QMenu menu(form.get());
    menu.addAction("Item");
    menu.popup(form->mapToGlobal(QPoint(50, 50)));
    ASSERT_EQ(manager.MenuSkins().size(), 1u);
    EXPECT_EQ(manager.MenuSkins().front()->Menu(), &menu);
    // A menu skin made for any shown popup starts without the own-menu mark, which MarkPopupMenus
    // then sets.
    EXPECT_FALSE(manager.MenuSkins().front()->OwnMenu());
    manager.MarkPopupMenus();
    EXPECT_TRUE(manager.MenuSkins().front()->OwnMenu());
    menu.hide();
    // Hiding a menu removes its menu skin.
    EXPECT_TRUE(manager.MenuSkins().empty());

    // The system menu a form skin opens is marked as its own; the flag goes with the menu.
    formSkin->ShowSystemMenu(form->mapToGlobal(QPoint(20, 10)));
    ASSERT_EQ(manager.MenuSkins().size(), 1u);
    EXPECT_TRUE(manager.MenuSkins().front()->OwnMenu());
    formSkin->Snapshot().systemMenu->hide();
    EXPECT_TRUE(manager.MenuSkins().empty());
    // Hiding the system menu also clears the manager's menu flag.
    EXPECT_FALSE(manager.MenuFlag());

    // Without xcMainMenu no menu window is skinned.
    skinData.SkinControls = TSkinControlTypes::Default().Without(xcMainMenu);
    menu.popup(form->mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(manager.MenuSkins().empty());
    menu.hide();
}

TEST_F(SkinEngineTest, BordersOfASizeableWindowResizeIt) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    const QRect start = form->geometry();
    QTest::mouseMove(form.get(), QPoint(form->width() - 2, 100));
    // The cursor shape tracks the hit zone: a horizontal size cursor on the right border and an
    // arrow on the caption.
    EXPECT_EQ(form->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(form.get(), QPoint(150, 14));
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    DragBy(*form, QPoint(form->width() - 2, 100), QPoint(30, 0));
    EXPECT_EQ(form->geometry(), start.adjusted(0, 0, 30, 0));
    // height() - 1 is the bottom row of the window, which lies inside the 4-pixel bottom border.
    DragBy(*form, QPoint(100, form->height() - 1), QPoint(0, 25));
    EXPECT_EQ(form->geometry(), start.adjusted(0, 0, 30, 25));
    // The top rows of the title band size the window too.
    DragBy(*form, QPoint(100, 1), QPoint(0, -10));
    // The geometry changes add up: +30 on the right, +25 at the bottom, then the top edge moves up
    // by 10.
    EXPECT_EQ(form->geometry(), start.adjusted(0, -10, 30, 25));
}

TEST_F(SkinEngineTest, DoubleClickOnTheCaptionMaximisesAndRestores) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    // Point 150,14 is plain caption. A double click there toggles the maximised state, and the
    // skin records the new state before the window follows.
    QTest::mouseDClick(form.get(), Qt::LeftButton, {}, QPoint(150, 14));
    EXPECT_EQ(formSkin->Snapshot().frame.windowState, WindowState::Maximized);
    (void)QTest::qWaitFor([&] { return form->isMaximized(); }, 1000);
    ASSERT_TRUE(form->isMaximized());
    // A maximised window is not dragged by its caption.
    const QPoint pos = form->pos();
    DragBy(*form, QPoint(150, 14), QPoint(40, 40));
    // A drag on the caption of a maximised window does not move it.
    EXPECT_EQ(form->pos(), pos);
    QTest::mouseDClick(form.get(), Qt::LeftButton, {}, QPoint(150, 14));
    EXPECT_EQ(formSkin->Snapshot().frame.windowState, WindowState::Normal);
    (void)QTest::qWaitFor([&] { return !form->isMaximized(); }, 1000);
    EXPECT_FALSE(form->isMaximized());
}

} // namespace
} // namespace vellumo::skin::testing
