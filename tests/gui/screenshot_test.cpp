// Saves screenshots of the two windows, as an X server shows them, into
// build/screenshots/: the catalogue window after start-up and the listing window after a
// run against the demo store; and checks that both windows, framed by the window manager,
// have their outer sizes in the centre of the screen. Runs on the screen session's display
// and reports itself skipped when there is no display at all.

#include "demo_store.h"
#include "program_under_test.h"
#include "screen_shots.h"

#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>

namespace vellumo::testing {

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void CatalogueWindowAfterStartUp() {
        ProgramUnderTest program;
        QVERIFY(QTest::qWaitForWindowExposed(program.form1.get()));
        Save(*program.form1, "catalogue-window.png");
    }

    void ListingWindowAfterARun() {
        DemoStore store;
        ProgramUnderTest program;
        program.dialogs.answers = {Dialogs::Answer::Yes};
        ProgramUnderTest::Click(program.Find<Panel>(*program.form1, "PanelOnlineView"));
        TForm3& form = *program.form3;
        QVERIFY(form.isVisible());
        QVERIFY(program.Find<ListBox>(form, "ListBox1").count() > 0);
        auto& browser = program.Find<QWebEngineView>(form, "WebBrowser1");
        QSignalSpy loaded(&browser, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.front().front().toBool(), true);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frames paint a little after the page reports itself loaded.
        QTest::qWait(1500);
        Save(form, "listing-window.png");
    }

    // The window manager's frame is known only once it has framed the window; the window
    // then takes the size inside it.
    void PlainWindowsHaveTheirOuterSizesWithTheWindowManagersFrame() {
        ProgramUnderTest program;
        const std::pair<QWidget*, QSize> windows[] = {{program.form1.get(), QSize(617, 687)},
                                                      {program.form3.get(), QSize(988, 676)}};
        for (const auto& [window, outer] : windows) {
            ShowAndActivate(*window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(QTest::qWaitFor([&] { return window->frameGeometry().size() == outer; }),
                     qPrintable(QString("%1: frame of %2x%3")
                                    .arg(window->objectName())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
            const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                                 window->geometry().top() - window->frameGeometry().top(),
                                 window->frameGeometry().right() - window->geometry().right(),
                                 window->frameGeometry().bottom() - window->geometry().bottom());
            QVERIFY2(frame.top() > 0, "the window manager put no frame around the window");
            QCOMPARE(window->size(), outer.shrunkBy(frame));
            const QPoint offCentre =
                window->frameGeometry().center() - window->screen()->availableGeometry().center();
            QVERIFY2(
                offCentre.manhattanLength() <= 2,
                qPrintable(QString("%1 pixels off the centre").arg(offCentre.manhattanLength())));
            const QPixmap shot = window->screen()->grabWindow(0, window->frameGeometry().x(),
                                                              window->frameGeometry().y(),
                                                              outer.width(), outer.height());
            QVERIFY(skin::testing::SaveScreenShot(
                shot.toImage(), qPrintable(window->objectName() + "-with-frame.png")));
            window->hide();
        }
    }

private:
    static void Save(QWidget& window, const char* name) {
        const QImage shot = skin::testing::ScreenShot(window);
        QCOMPARE(shot.size(), window.size());
        QVERIFY(skin::testing::SaveScreenShot(shot, name));
    }
};

} // namespace vellumo::testing

int main(int argc, char** argv) {
    return vellumo::skin::testing::RunProgramScreenTest<vellumo::testing::ScreenshotTest>(argc,
                                                                                          argv);
}

#include "screenshot_test.moc"
