/*
 * Tests how the skin engine takes over windows the application does not skin itself: message
 * boxes, a non-native file dialog and an MDI form. Each test starts a skin on a form through the
 * fixture's StartSkin, shows a window and uses WaitForSkin to get the TWinSkinForm the manager
 * attached. It then checks which TSkinData serves it, its palette, the kind of skin each child
 * control got, its geometry or what its caption buttons do. A modal message box is inspected from
 * a zero-delay timer, because exec() only returns after a button is clicked.
 */
#include "skin/controls/skin_control.h"
#include "skin_engine_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSizeGrip>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace vellumo {

// A small MDI form of the tests: an MDI area with two child windows.
class TestMdiForm : public QWidget {
    Q_OBJECT

public:
    // Puts the MDI area in a layout and adds two labelled child windows; the Qt parent chain owns
    // all of them.
    TestMdiForm() {
        setWindowTitle("MDI form");
        auto* layout = new QVBoxLayout(this);
        area = new QMdiArea(this);
        layout->addWidget(area);
        first = area->addSubWindow(new QLabel("first"));
        second = area->addSubWindow(new QLabel("second"));
        resize(400, 300);
    }

    QMdiArea* area;
    QMdiSubWindow* first;
    QMdiSubWindow* second;
};

} // namespace vellumo

namespace vellumo::skin::testing {
namespace {

// The caption is long for the box, and the skin keeps 400 pixels clear right of it.
constexpr char kLongCaption[] = "A rather long caption for a small box";

TEST_F(SkinEngineTest, MessageBoxIsSkinnedWithTheMainSkinDataAndWidenedForItsCaption) {
    TSkinData& skinData = StartSkin(*form, TestSkin("TextRightClip=400\r\n"));
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);

    QMessageBox box(QMessageBox::NoIcon, kLongCaption, "Text", QMessageBox::Yes | QMessageBox::No,
                    form.get());
    QMargins layoutBefore;
    int widthBefore = 0;
    QMessageBox::StandardButton answered = QMessageBox::NoButton;
    bool checked = false;
    // The timer fires inside exec()'s event loop. The ASSERTs here return only from the lambda, so
    // checked is set first and tested after exec(). The final click on Yes is what ends the modal
    // loop.
    QTimer::singleShot(0, [&] {
        // The margins and width are taken before WaitForSkin, so the differences below measure the
        // skin's own changes.
        layoutBefore = box.layout()->contentsMargins();
        widthBefore = box.width();
        box.activateWindow();
        TWinSkinForm* formSkin = WaitForSkin(box);
        checked = true;
        ASSERT_NE(formSkin, nullptr);
        EXPECT_EQ(formSkin->SkinData(), &skinData);
        // Gives the widening and the moving of the children time to take effect.
        QTest::qWait(50);
        // Widened past the caption's room; the children moved right by half the growth.
        EXPECT_GE(box.width(), 400 + 8);
        const QMargins after = box.layout()->contentsMargins();
        const int shift = after.left() - layoutBefore.left();
        const int rest = after.right() - layoutBefore.right();
        EXPECT_GT(shift, 0);
        // The growth is split between the two sides, within one pixel when it is odd.
        EXPECT_LE(std::abs(rest - shift), 1);
        EXPECT_EQ(box.contentsMargins(), QMargins(4, 28, 4, 4));
        // Push buttons get button skins; the message text stays plain.
        for (QAbstractButton* button : box.buttons()) {
            ASSERT_NE(TSkinControl::Of(*button), nullptr);
            EXPECT_EQ(TSkinControl::Of(*button)->Kind(), SkinControlKind::Button);
        }
        for (QLabel* label : box.findChildren<QLabel*>()) {
            EXPECT_EQ(TSkinControl::Of(*label), nullptr);
        }
        box.button(QMessageBox::Yes)->click();
    });
    // Taking the caption off does not end the modal loop: the answer comes back.
    answered = static_cast<QMessageBox::StandardButton>(box.exec());
    EXPECT_TRUE(checked);
    EXPECT_EQ(answered, QMessageBox::Yes);
    EXPECT_GT(widthBefore, 0);
}

TEST_F(SkinEngineTest, DialogSkinDataServesDialogsAndMainSkinDataTheForms) {
    TSkinData& main = StartSkin(*form, TestSkin());
    QWidget holder;
    // The holder widget owns this second skin data and deletes it at the end of the test. Marked
    // sfDialog, it must serve the message box, while the form keeps the main data.
    auto* dialogs = new TSkinData(&holder);
    dialogs->SetReport(report);
    dialogs->SkinFormtype = sfDialog;
    dialogs->Loaded();
    dialogs->SetSkinFile(SkinPath());
    ShowAndActivate(*form);
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    EXPECT_EQ(formSkin->SkinData(), &main);
    QMessageBox box(QMessageBox::NoIcon, "Question", "Text", QMessageBox::Ok, form.get());
    ShowAndActivate(box);
    TWinSkinForm* boxSkin = WaitForSkin(box);
    ASSERT_NE(boxSkin, nullptr);
    EXPECT_EQ(boxSkin->SkinData(), dialogs);
    box.hide();
}

TEST_F(SkinEngineTest, ForeignWindowTakesTheFaceColourUntilUnskinned) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    const QColor face = ToQColor(skinData.Data().SkinColours.ButtonFace);
    // The skin's face colour must differ from Qt's default, or the equality checks below would
    // prove nothing.
    const QColor qtFace = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(face, qtFace);
    QMessageBox box(QMessageBox::NoIcon, "Question", "Text", QMessageBox::Ok);
    ShowAndActivate(box);
    ASSERT_NE(WaitForSkin(box), nullptr);
    EXPECT_EQ(box.palette().color(QPalette::Window), face);
    EXPECT_EQ(box.button(QMessageBox::Ok)->palette().color(QPalette::Button), face);
    // Just inside the frame the box shows the face colour.
    const QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(box.contentsRect().topLeft() + QPoint(2, 2)), face);
    skinData.SetActive(false);
    (void)QTest::qWaitFor([&] { return TSkinManage::Instance()->FormSkinOf(&box) == nullptr; },
                          2000);
    EXPECT_EQ(box.palette().color(QPalette::Window), qtFace);
    // The palette is reset, not just set back to the old colours: the widget no longer holds a
    // palette of its own.
    EXPECT_FALSE(box.testAttribute(Qt::WA_SetPalette));
    box.hide();
}

TEST_F(SkinEngineTest, FileDialogChildrenAreSkinnedByTheirClass) {
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    QFileDialog dialog(form.get(), "Open", folder.path(), "Lists (*.list)");
    // Without this option no Qt widgets would exist inside the dialog for the engine to skin.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowAndActivate(dialog);
    TWinSkinForm* formSkin = WaitForSkin(dialog);
    ASSERT_NE(formSkin, nullptr);
    EXPECT_EQ(formSkin->Snapshot().frame.kind, FrameKind::Sizeable);
    const auto kindOf = [](QWidget* w) {
        const TSkinControl* control = TSkinControl::Of(*w);
        return control != nullptr ? control->Kind() : SkinControlKind::None;
    };
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_EQ(kindOf(button), SkinControlKind::Button);
    }
    for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
        EXPECT_EQ(kindOf(button), SkinControlKind::Button);
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        EXPECT_EQ(kindOf(combo), SkinControlKind::ComBox);
    }
    // Line edits are edits, except those inside a combo box, which belong to it.
    int edits = 0;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // A combo box's own line edit belongs to the combo, so it gets no skin of its own.
        const bool inCombo = qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr;
        EXPECT_EQ(kindOf(edit), inCombo ? SkinControlKind::None : SkinControlKind::Edit);
        edits += inCombo ? 0 : 1;
    }
    // Ensures at least one standalone line edit was actually checked.
    EXPECT_GT(edits, 0);
    // The size grip stays in the corner of the contents, inside the frame, also after the
    // dialog placed it again at a resize.
    auto* grip = dialog.findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    const auto gripInCorner = [&] {
        return grip->geometry().bottomRight() == dialog.contentsRect().bottomRight();
    };
    EXPECT_TRUE(gripInCorner());
    // The resize makes the dialog place the grip again, which the check after it must survive.
    dialog.resize(dialog.size() + QSize(40, 30));
    EXPECT_TRUE(gripInCorner());
    // Its title follows the window's.
    dialog.setWindowTitle("Open a list");
    // grab() forces a paint, so Snapshot's text rectangle reflects the new title.
    dialog.grab();
    EXPECT_GT(formSkin->Snapshot().textRect.width(), 0);
    dialog.hide();
}

TEST_F(SkinEngineTest, MdiChildCommandsGoToTheActiveChild) {
    TestMdiForm mdi;
    // Adds MDI minimise (Action 60) and close (Action 62) buttons. Because they follow the test
    // skin's own caption buttons, they become buttons[3] and buttons[4] below.
    StartSkin(mdi, TestSkin("", "[BUTTON.MDIMIN]\r\nAction=60\r\nAlign=0\r\nXcoord=40\r\n"
                                "Ycoord=4\r\nframe=3\r\nButtonImage=close.bmp\r\n"
                                "[BUTTON.MDICLOSE]\r\nAction=62\r\nAlign=0\r\nXcoord=70\r\n"
                                "Ycoord=4\r\nframe=3\r\nButtonImage=close.bmp\r\n"));
    ShowAndActivate(mdi);
    TWinSkinForm* formSkin = WaitForSkin(mdi);
    ASSERT_NE(formSkin, nullptr);
    EXPECT_EQ(formSkin->Role(), TWinSkinForm::MdiRole::Frame);
    mdi.area->setActiveSubWindow(mdi.second);
    // The paint done by grab() lays out the caption buttons, so Snapshot holds their rectangles.
    mdi.grab();
    const auto click = [&](const WinRect& r) { ClickAt(mdi, CentreOf(r)); };
    click(formSkin->Snapshot().buttons[3].rect);
    EXPECT_TRUE(mdi.second->isMinimized());
    mdi.area->setActiveSubWindow(mdi.first);
    click(formSkin->Snapshot().buttons[4].rect);
    (void)QTest::qWaitFor([&] { return mdi.area->subWindowList().size() == 1; }, 1000);
    EXPECT_EQ(mdi.area->subWindowList().size(), 1);
}

} // namespace
} // namespace vellumo::skin::testing

#include "foreign_window_test.moc"
