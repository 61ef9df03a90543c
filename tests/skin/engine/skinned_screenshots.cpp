// Saves screenshots of the program's windows in the bundled skin, as an X server shows them,
// into build/screenshots/: the catalogue window after start-up, a question box over it, the
// listing window (empty, then with a long list and its scroll bars), its system menu and the
// open and save dialogs. Runs under Xvfb (xvfb-run) and reports itself skipped without a display.
// Without a window manager a window is activated only by activateWindow(), as the windows
// themselves do after showing.

#include "app/catalogue_window.h"
#include "app/program_values.h"
#include "listing/http_client.h"
#include "listing/listing_window.h"
#include "listing/store_settings.h"
#include "platform/code_page.h"
#include "platform/qt_dialogs.h"
#include "platform/window_placement.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool WaitUntilSkinned(QWidget& window) {
    return QTest::qWaitFor(
        [&] {
            const vellumo::skin::TSkinManage* manager = vellumo::skin::TSkinManage::Instance();
            const vellumo::skin::TWinSkinForm* formSkin =
                manager != nullptr ? manager->FormSkinOf(&window) : nullptr;
            return formSkin != nullptr &&
                   formSkin->State() == vellumo::skin::TWinSkinForm::AttachState::Active;
        },
        3000);
}

bool Save(QWidget& window, const char* name) {
    if (!WaitUntilSkinned(window) || !QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s: the window was not skinned and shown\n", name);
        return false;
    }
    QTest::qWait(400);
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString path = QDir(VELLUMO_SCREENSHOT_DIR).filePath(name);
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "%s: could not save\n", name);
        return false;
    }
    std::printf("saved %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int kSkipped = 77;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("skipped: no X display (run under xvfb-run)");
        return kSkipped;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QTemporaryDir home;
    if (!QDir().mkpath(VELLUMO_SCREENSHOT_DIR) ||
        !QFile::copy(VELLUMO_DEFAULT_SKIN, QDir(home.path()).filePath("Skin.skn"))) {
        std::fputs("no bundled skin or screenshot folder\n", stderr);
        return 1;
    }
    qputenv("VELLUMO_HOME", home.path().toUtf8());

    vellumo::ProgramValues values;
    vellumo::QtDialogs dialogs;
    const vellumo::StoreSettings settings = vellumo::StoreSettings::FromEnvironment();
    vellumo::TForm1 form1(values, dialogs);
    form1.setWindowTitle("(Vellumo V2.1)127.0.0.1 ");
    vellumo::TForm3 form3(values.listing, dialogs, vellumo::SharedHttpClient(), settings, form1);
    form1.SetListWindow(&form3);
    vellumo::ShowAndActivate(form1);
    bool ok = Save(form1, "skinned-catalogue-window.png");

    // The question box answers itself once its picture is taken.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ok = box != nullptr && Save(*box, "skinned-question-box.png") && ok;
        if (box != nullptr) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    const auto answer = dialogs.Ask(&form1, vellumo::Utf8ToCp936("是否装载上一次显示？"));
    ok = ok && answer == vellumo::Dialogs::Answer::Yes;

    form1.hide();
    vellumo::ShowAndActivate(form3);
    ok = Save(form3, "skinned-listing-window.png") && ok;

    // A list long and wide enough for both scroll bars, scrolled a little.
    const QString listPath = QDir(home.path()).filePath("shots.list");
    {
        QFile list(listPath);
        if (list.open(QIODevice::WriteOnly)) {
            for (int i = 0; i < 400; ++i) {
                // Wider than the list, so the horizontal bar shows up as well.
                list.write(QString("Line %1 of the listing | title | author | publisher | "
                                   "2008-01-01 | 39.00 | 29.30 | in stock | %2\r\n")
                               .arg(i)
                               .arg(QString("a long tail ").repeated(12))
                               .toUtf8());
            }
        }
    }
    form3.LoadListFile(listPath.toStdString());
    QTest::qWait(100);
    if (auto* list = form3.findChild<QListWidget*>("ListBox1")) {
        list->verticalScrollBar()->setValue(120);
        // The picture is of both bars: without them it shows nothing it is taken for.
        if (!list->verticalScrollBar()->isVisible() || !list->horizontalScrollBar()->isVisible()) {
            std::fprintf(stderr, "the listing window's list shows no scroll bars\n");
            ok = false;
        }
    } else {
        ok = false;
    }
    ok = Save(form3, "skinned-listing-window-scroll-bars.png") && ok;

    // The system menu of the listing window.
    if (vellumo::skin::TWinSkinForm* formSkin =
            vellumo::skin::TSkinManage::Instance()->FormSkinOf(&form3)) {
        formSkin->ShowSystemMenu(form3.mapToGlobal(QPoint(8, 24)));
        QMenu* menu = formSkin->Snapshot().systemMenu;
        ok = menu != nullptr && QTest::qWaitForWindowExposed(menu) && ok;
        if (menu != nullptr) {
            QTest::qWait(300);
            const QString path = QDir(VELLUMO_SCREENSHOT_DIR).filePath("skinned-system-menu.png");
            ok = menu->screen()->grabWindow(menu->winId()).save(path) && ok;
            std::printf("saved %s\n", qPrintable(path));
            menu->hide();
        }
    }

    // The open and save dialogs, closed once their pictures are taken.
    const auto shootDialog = [&](const char* name) {
        QTimer::singleShot(500, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ok = dialog != nullptr && Save(*dialog, name) && ok;
            if (dialog != nullptr) {
                dialog->reject();
            }
        });
    };
    const vellumo::FileDialogOptions options{
        home.path(), QString::fromUtf8("（列表文件*.list） (*.list)"), "list"};
    shootDialog("skinned-open-dialog.png");
    (void)dialogs.ChooseFileToOpen(&form3, options);
    shootDialog("skinned-save-dialog.png");
    (void)dialogs.ChooseFileToSave(&form3, options);
    return ok ? 0 : 1;
}
