// The program's windows in the bundled skin as a user sees them on a desktop with a window
// manager (the screen session: Xvfb with openbox), checked on the pixels the X server shows
// and saved into build/screenshots/: the catalogue window, a question box, the listing window
// with its scroll bars, its system menu, maximise and restore through the caption buttons
// clicked with xdotool, a second load of the skin, and the open and save dialogs; the two
// windows' outer sizes with the skin's frame inside, kept when the skin is switched off (the
// window manager's frame comes back around the window) and on again.

#include "app/catalogue_window.h"
#include "app/program_values.h"
#include "listing/http_client.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "platform/code_page.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "platform/window_placement.h"
#include "screen_shots.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace vellumo::skin::testing {

namespace {

// The mouse of the X server, moved and clicked as a user does.
void XDoTool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    // The windows keep handling their events meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(tool.exitCode(), 0);
}

// (xdotool's own wait for the move never ends when the mouse is already there.)
void MoveMouseTo(QPoint global) {
    XDoTool({"mousemove", QString::number(global.x()), QString::number(global.y())});
    QVERIFY(QTest::qWaitFor([&] { return QCursor::pos() == global; }, 5000));
}

void ClickAt(QPoint global) {
    MoveMouseTo(global);
    XDoTool({"click", "1"});
}

// Far from every window: the bottom-right corner of the screen.
void MoveMouseAway() {
    MoveMouseTo({1275, 1019});
}

// The screen shows no window manager's frame around the window: the ring of pixels just
// outside it has the colour of the bare screen. (Qt may go on reporting the frame the window
// manager had before the caption went, so the screen is asked.)
void ExpectNoFrameAround(QWidget& window) {
    QTest::qWait(400);
    const QRect ring = window.geometry().adjusted(-1, -1, 1, 1);
    const QImage screen = window.screen()->grabWindow(0).toImage();
    const QColor bare = screen.pixelColor(0, 0);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        QCOMPARE(screen.pixelColor(x, ring.top()), bare);
        QCOMPARE(screen.pixelColor(x, ring.bottom()), bare);
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        QCOMPARE(screen.pixelColor(ring.left(), y), bare);
        QCOMPARE(screen.pixelColor(ring.right(), y), bare);
    }
}

// A skinned window is frameless: its own size is its outer size, and its frame lies in its
// contents margins.
void ExpectSkinnedOuterSize(QWidget& window, QSize outer) {
    TWinSkinForm* formSkin = WaitUntilSkinned(window);
    QVERIFY(formSkin != nullptr);
    QCOMPARE(window.size(), outer);
    const FrameThickness t = formSkin->Snapshot().frame.thickness;
    QVERIFY(t.top > 0);
    QCOMPARE(window.contentsMargins(), QMargins(t.left, t.top, t.right, t.bottom));
    ExpectNoFrameAround(window);
}

QRect Rect(const WinRect& r) {
    return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)};
}

// The visible caption buttons of a window, as one rectangle of its frame.
QRect CaptionButtonsRect(const TWinSkinForm& formSkin) {
    QRect all;
    for (const TWinSysButton& button : formSkin.Snapshot().buttons) {
        if (button.visible) {
            all |= Rect(button.rect);
        }
    }
    return all;
}

QPoint CentreOfButton(const TWinSkinForm& formSkin, QWidget& window, size_t index) {
    return window.mapToGlobal(Rect(formSkin.Snapshot().buttons[index].rect).center());
}

// The index of the first visible caption button whose action toggles maximise.
std::optional<size_t> MaximiseButton(const TWinSkinForm& formSkin) {
    const std::vector<TWinSysButton> buttons = formSkin.Snapshot().buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].visible &&
            CaptionCommandFor(buttons[i].SkinButton.Action) == CaptionCommand::ToggleMaximize) {
            return i;
        }
    }
    return std::nullopt;
}

int RowsDifferingFromFirst(const QImage& image, const QRect& rect) {
    int rows = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != image.pixel(x, rect.top())) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class SkinnedScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void CatalogueWindow();
    void CatalogueWindowHasItsOuterSizeWithTheFrameInside();
    void QuestionBoxHasTheSkinsFaceAndTakesASecondLoad();
    void ListingWindowScrollBarsAndCornerArePainted();
    void ListingWindowHasItsOuterSizeWithTheFrameInside();
    void SystemMenuShowsASeparatorBeforeClose();
    void MaximiseAndRestoreLeaveTheCaptionButtonsAsTheyWere();
    void SecondSkinLoadLeavesNothingStale();
    void CaptionAndBorderDragsMoveAndSizeTheWindow();
    void FileDialogsHaveTheSkinsFaceAndTheGripInsideTheFrame();
    void SwitchingTheSkinOffAndOnKeepsTheOuterSize();

private:
    // Loads the skin file again, as a new skin, and waits until every window has taken it.
    bool LoadSkinAgain();
    // Runs `check` on the modal dialog that `open` shows, then closes it.
    void WithModalDialog(const std::function<void()>& open,
                         const std::function<void(QWidget&)>& check);

    QColor face_;
    QTemporaryDir home_;
    ProgramValues values_;
    QtDialogs dialogs_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
};

void SkinnedScreenTest::initTestCase() {
    QVERIFY(QFile::copy(VELLUMO_DEFAULT_SKIN, QDir(home_.path()).filePath("Skin.skn")));
    qputenv("VELLUMO_HOME", home_.path().toUtf8());
    form1_ = std::make_unique<TForm1>(values_, dialogs_);
    form1_->setWindowTitle("(Vellumo V2.1)127.0.0.1 ");
    form3_ = std::make_unique<TForm3>(values_.listing, dialogs_, SharedHttpClient(),
                                      StoreSettings::FromEnvironment(), *form1_);
    form1_->SetListWindow(form3_.get());
    MoveMouseAway();
    ShowAndActivate(*form1_);
    TWinSkinForm* formSkin = WaitUntilSkinned(*form1_);
    QVERIFY(formSkin != nullptr);
    face_ = ToQColor(formSkin->SkinData()->Data().SkinColours.ButtonFace);
}

void SkinnedScreenTest::CatalogueWindow() {
    const QImage shot = ScreenShot(*form1_);
    QVERIFY(SaveScreenShot(shot, "skinned-catalogue-window.png"));
    QCOMPARE(shot.size(), form1_->size());
}

void SkinnedScreenTest::CatalogueWindowHasItsOuterSizeWithTheFrameInside() {
    ExpectSkinnedOuterSize(*form1_, QSize(617, 687));
}

void SkinnedScreenTest::WithModalDialog(const std::function<void()>& open,
                                        const std::function<void(QWidget&)>& check) {
    bool checked = false;
    QTimer::singleShot(300, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr) {
            check(*dialog);
            dialog->close();
        }
        checked = dialog != nullptr;
    });
    open();
    QVERIFY2(checked, "no dialog was shown");
}

void SkinnedScreenTest::QuestionBoxHasTheSkinsFaceAndTakesASecondLoad() {
    WithModalDialog([&] { (void)dialogs_.Ask(form1_.get(), Utf8ToCp936("是否装载上一次显示？")); },
                    [&](QWidget& box) {
                        QVERIFY(WaitUntilSkinned(box) != nullptr);
                        const QImage before = ScreenShot(box);
                        QVERIFY(SaveScreenShot(before, "skinned-question-box.png"));
                        // The face just inside the frame, behind the text and the buttons.
                        QCOMPARE(before.pixelColor(box.contentsRect().topLeft() + QPoint(2, 2)),
                                 face_);
                        QVERIFY(LoadSkinAgain());
                        QCOMPARE(ScreenShot(box), before);
                    });
}

void SkinnedScreenTest::ListingWindowScrollBarsAndCornerArePainted() {
    form1_->hide();
    ShowAndActivate(*form3_);
    QVERIFY(WaitUntilSkinned(*form3_) != nullptr);
    QVERIFY(SaveScreenShot(ScreenShot(*form3_), "skinned-listing-window.png"));
    // A list longer and wider than the list box.
    const QString listPath = QDir(home_.path()).filePath("shots.list");
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 0; i < 400; ++i) {
        list.write(QString("Line %1 of the listing | title | author | publisher | 2008-01-01 | "
                           "39.00 | 29.30 | in stock | %2\r\n")
                       .arg(i)
                       .arg(QString("a long tail ").repeated(12))
                       .toUtf8());
    }
    list.close();
    form3_->LoadListFile(listPath.toStdString());
    auto* listBox = form3_->findChild<QListWidget*>("ListBox1");
    QVERIFY(listBox != nullptr);
    QScrollBar* vertical = listBox->verticalScrollBar();
    QScrollBar* horizontal = listBox->horizontalScrollBar();
    QVERIFY(QTest::qWaitFor([&] { return vertical->isVisible() && horizontal->isVisible(); }));
    vertical->setValue(120);
    const QImage shot = ScreenShot(*form3_);
    QVERIFY(SaveScreenShot(shot, "skinned-listing-window-scroll-bars.png"));
    // The square between the two bars has the skin's face, not the list's base colour.
    const QPoint corner(vertical->mapTo(form3_.get(), QPoint(vertical->width() / 2, 0)).x(),
                        horizontal->mapTo(form3_.get(), QPoint(0, horizontal->height() / 2)).y());
    QCOMPARE(shot.pixelColor(corner), face_);
    // The bars are the skin's: they do not look as Qt's style paints a bar of the same
    // place, size and colours.
    for (QScrollBar* bar : {vertical, horizontal}) {
        const QRect onScreen(bar->mapTo(form3_.get(), QPoint(0, 0)), bar->size());
        QScrollBar plain(bar->orientation());
        plain.setPalette(bar->palette());
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(bar->value());
        plain.resize(bar->size());
        QImage qtLook(bar->size(), QImage::Format_RGB32);
        plain.render(&qtLook);
        QVERIFY(shot.copy(onScreen) != qtLook);
    }
}

void SkinnedScreenTest::ListingWindowHasItsOuterSizeWithTheFrameInside() {
    ExpectSkinnedOuterSize(*form3_, QSize(988, 676));
}

void SkinnedScreenTest::SystemMenuShowsASeparatorBeforeClose() {
    TWinSkinForm* formSkin = WaitUntilSkinned(*form3_);
    QVERIFY(formSkin != nullptr);
    formSkin->ShowSystemMenu(form3_->mapToGlobal(QPoint(8, 24)));
    QMenu* menu = formSkin->Snapshot().systemMenu;
    QVERIFY(menu != nullptr);
    const auto closeMenu = qScopeGuard([menu] { menu->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage shot = ScreenShot(*menu);
    QVERIFY(SaveScreenShot(shot, "skinned-system-menu.png"));
    QAction* separator = nullptr;
    for (QAction* action : menu->actions()) {
        separator = action->isSeparator() ? action : separator;
    }
    QVERIFY(separator != nullptr);
    // Rows of the separator's item that differ from its first row: the line.
    const QRect item = menu->actionGeometry(separator).adjusted(8, 0, -8, 0);
    QVERIFY2(RowsDifferingFromFirst(shot, item) > 0, "no separator line");
}

void SkinnedScreenTest::MaximiseAndRestoreLeaveTheCaptionButtonsAsTheyWere() {
    form3_->activateWindow();
    TWinSkinForm* formSkin = WaitUntilSkinned(*form3_);
    QVERIFY(formSkin != nullptr);
    MoveMouseAway();
    const QImage before = ScreenShot(*form3_);
    const QRect buttons = CaptionButtonsRect(*formSkin);
    QVERIFY(!buttons.isEmpty());
    const std::optional<size_t> maximise = MaximiseButton(*formSkin);
    QVERIFY(maximise.has_value());
    ClickAt(CentreOfButton(*formSkin, *form3_, *maximise));
    QVERIFY(QTest::qWaitFor([&] { return form3_->isMaximized(); }, 5000));
    QVERIFY(SaveScreenShot(ScreenShot(*form3_), "skinned-listing-window-maximised.png"));
    const std::optional<size_t> restore = MaximiseButton(*formSkin);
    QVERIFY(restore.has_value());
    ClickAt(CentreOfButton(*formSkin, *form3_, *restore));
    QVERIFY(QTest::qWaitFor([&] { return !form3_->isMaximized(); }, 5000));
    MoveMouseAway();
    QTest::qWait(600); // the hover watch lets a hot button go
    const QImage after = ScreenShot(*form3_);
    QVERIFY(SaveScreenShot(after, "skinned-listing-window-restored.png"));
    QCOMPARE(CaptionButtonsRect(*formSkin).size(), buttons.size());
    QCOMPARE(after.copy(CaptionButtonsRect(*formSkin)), before.copy(buttons));
}

void SkinnedScreenTest::SecondSkinLoadLeavesNothingStale() {
    MoveMouseAway();
    const QImage before = ScreenShot(*form3_);
    const QSize size = form3_->size();
    QVERIFY(LoadSkinAgain());
    QCOMPARE(form3_->size(), size);
    QCOMPARE(ScreenShot(*form3_), before);
}

// Under a window manager a press on the caption or a border hands the drag to it; the mouse
// of the X server drives it from there.
void SkinnedScreenTest::CaptionAndBorderDragsMoveAndSizeTheWindow() {
    form3_->activateWindow();
    QVERIFY(WaitUntilSkinned(*form3_) != nullptr);
    const auto drag = [](QPoint from, QPoint by) {
        MoveMouseTo(from);
        XDoTool({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step) {
            MoveMouseTo(from + by * step / 4);
        }
        XDoTool({"mouseup", "1"});
    };
    const QRect before = form3_->geometry();
    drag(form3_->mapToGlobal(QPoint(form3_->width() / 2, 8)), QPoint(-60, -40));
    QVERIFY(
        QTest::qWaitFor([&] { return form3_->pos() == before.topLeft() - QPoint(60, 40); }, 5000));
    QCOMPARE(form3_->size(), before.size());
    const QRect moved = form3_->geometry();
    // The window is at its least width: it is made wider.
    drag(form3_->mapToGlobal(QPoint(form3_->width() - 2, form3_->height() / 2)), QPoint(80, 0));
    QVERIFY(QTest::qWaitFor([&] { return form3_->width() == moved.width() + 80; }, 5000));
    QCOMPARE(form3_->pos(), moved.topLeft());
    QCOMPARE(form3_->height(), moved.height());
    QVERIFY(SaveScreenShot(ScreenShot(*form3_), "skinned-listing-window-dragged.png"));
}

void SkinnedScreenTest::FileDialogsHaveTheSkinsFaceAndTheGripInsideTheFrame() {
    const FileDialogOptions options{home_.path(), QString::fromUtf8("（列表文件*.list） (*.list)"),
                                    "list"};
    const auto checkDialog = [&](const char* name) {
        return [&, name](QWidget& dialog) {
            QVERIFY(WaitUntilSkinned(dialog) != nullptr);
            const QImage shot = ScreenShot(dialog);
            QVERIFY(SaveScreenShot(shot, name));
            QCOMPARE(shot.pixelColor(dialog.contentsRect().topLeft() + QPoint(2, 2)), face_);
            // The frame's bottom-right corner looks the same with the grip hidden: the grip
            // covers none of it.
            auto* grip = dialog.findChild<QSizeGrip*>();
            QVERIFY(grip != nullptr && grip->isVisible());
            const QRect contents = dialog.contentsRect();
            const QRect rightBorder(contents.right() + 1, contents.bottom() - 20,
                                    dialog.width() - contents.right() - 1, 21);
            const QRect bottomBorder(contents.right() - 20, contents.bottom() + 1, 21,
                                     dialog.height() - contents.bottom() - 1);
            grip->hide();
            const QImage withoutGrip = ScreenShot(dialog);
            grip->show();
            QCOMPARE(shot.copy(rightBorder), withoutGrip.copy(rightBorder));
            QCOMPARE(shot.copy(bottomBorder), withoutGrip.copy(bottomBorder));
            QVERIFY(shot.pixelColor(rightBorder.center()) != face_);
        };
    };
    WithModalDialog([&] { (void)dialogs_.ChooseFileToOpen(form3_.get(), options); },
                    checkDialog("skinned-open-dialog.png"));
    WithModalDialog([&] { (void)dialogs_.ChooseFileToSave(form3_.get(), options); },
                    checkDialog("skinned-save-dialog.png"));
}

// The listing window, with the size the drags gave it, keeps it as its outer size.
void SkinnedScreenTest::SwitchingTheSkinOffAndOnKeepsTheOuterSize() {
    QVERIFY(WaitUntilSkinned(*form3_) != nullptr);
    const QSize outer = form3_->size();
    auto* skinData = form1_->findChild<TSkinData*>("SkinData1");
    QVERIFY(skinData != nullptr);
    skinData->SetActive(false);
    QVERIFY(QTest::qWaitFor(
        [&] { return TSkinManage::Instance()->FormSkinOf(form3_.get()) == nullptr; }, 5000));
    // The window manager frames the window again.
    QVERIFY(QTest::qWaitFor([&] { return form3_->frameGeometry() != form3_->geometry(); }, 5000));
    QVERIFY2(QTest::qWaitFor([&] { return form3_->frameGeometry().size() == outer; }, 5000),
             qPrintable(QString("a frame of %1x%2")
                            .arg(form3_->frameGeometry().width())
                            .arg(form3_->frameGeometry().height())));
    QCOMPARE(form3_->contentsMargins(), QMargins());
    QTest::qWait(400);
    const QRect frame = form3_->frameGeometry();
    QVERIFY(SaveScreenShot(form3_->screen()
                               ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                               .toImage(),
                           "unskinned-listing-window-with-frame.png"));
    skinData->SetActive(true);
    ExpectSkinnedOuterSize(*form3_, outer);
}

bool SkinnedScreenTest::LoadSkinAgain() {
    auto* skinData = form1_->findChild<TSkinData*>("SkinData1");
    if (skinData == nullptr) {
        return false;
    }
    bool changed = false;
    skinData->OnSkinChanged = [&](TSkinData&) { changed = true; };
    skinData->SetSkinFile(skinData->SkinFile());
    const bool done = QTest::qWaitFor([&] { return changed; }, 5000);
    skinData->OnSkinChanged = nullptr;
    return done;
}

} // namespace vellumo::skin::testing

int main(int argc, char** argv) {
    if (!vellumo::skin::testing::HasXDisplay()) {
        return vellumo::skin::testing::kSkippedExit;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // A blinking caret would make two pictures of the same window differ.
    QApplication::setCursorFlashTime(0);
    // Qt's own texts as the program shows them.
    vellumo::InstallChineseQtTexts(app);
    vellumo::skin::testing::SkinnedScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "skinned_screen_test.moc"
