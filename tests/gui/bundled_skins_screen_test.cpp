// The catalogue window in each bundled skin, as the program folder's Skin.skn, as an X server
// shows it: saves build/screenshots/skin-<name>.png and checks on the pixels that the frame
// has the skin's colours and thickness and the window's face the skin's face colour. Runs on
// the screen session's display and reports itself skipped when there is no display at all.

#include "program_under_test.h"
#include "screen_shots.h"

#include "skin/data/colour.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <set>
#include <utility>

namespace vellumo::testing {

namespace {

// True when some pixel of the shot inside `area` is drawn in `colour` (or next to it, as
// text's full strokes are).
bool ShowsColour(const QImage& shot, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen(shot.pixel(x, y));
            const int distance = std::abs(seen.red() - colour.red()) +
                                 std::abs(seen.green() - colour.green()) +
                                 std::abs(seen.blue() - colour.blue());
            if (distance <= 48) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

using skin::testing::SaveScreenShot;
using skin::testing::ScreenShot;
using skin::testing::WaitUntilSkinned;

class BundledSkinsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void CatalogueWindowTakesEachSkin() {
        std::set<QRgb> frames, faces;
        std::set<int> thicknesses;
        for (const char* name : {"Paper", "Ink", "Slate"}) {
            const QString file = QDir(VELLUMO_BUNDLED_SKINS_DIR).filePath(name + QString(".skn"));
            ProgramUnderTest program(file);
            TForm1& window = *program.form1;
            const skin::TWinSkinForm* formSkin = WaitUntilSkinned(window);
            QVERIFY2(formSkin != nullptr, name);
            const skin::SkinData& data = formSkin->SkinData()->Data();
            const QImage shot = ScreenShot(window);
            QVERIFY(SaveScreenShot(shot, qPrintable("skin-" + QString(name).toLower() + ".png")));

            // Halfway down the left border, the screen shows the middle of the skin's active
            // left border image, column by column, and the client area starts after it.
            const skin::TDataSkinBorder& left = data.LeftBorder;
            const int thickness = left.Image.width() / left.FrameCount;
            QCOMPARE(formSkin->Snapshot().frame.thickness.left, thickness);
            const int imageRow =
                left.TopHeight + (left.Image.height() - left.TopHeight - left.BottomHeight) / 2;
            const int y = window.height() / 2;
            for (int x = 0; x < thickness; ++x) {
                QCOMPARE(QColor(shot.pixel(x, y)), QColor(left.Image.pixel(x, imageRow)));
            }
            QVERIFY(shot.pixel(thickness, y) != left.Image.pixel(thickness - 1, imageRow));
            frames.insert(shot.pixel(1, y));
            thicknesses.insert(thickness);

            // Low in the right-hand column, below the controls, the window shows the skin's face.
            const QPoint inside(window.width() - 60, window.height() - 60);
            QCOMPARE(QColor(shot.pixel(inside)), skin::ToQColor(data.SkinColours.ButtonFace));
            faces.insert(shot.pixel(inside));

            // Texts that Qt draws on the face take the skin's text colours, so that they read
            // on a dark face as on a light one.
            const std::pair<const char*, skin::TColor> texts[] = {
                {"RadioOnline", data.SkinColours.WindowText},
                {"PanelOnlineView", data.SkinColours.ButtonText},
            };
            for (const auto& [widgetName, colour] : texts) {
                QWidget& widget = program.Find<QWidget>(window, widgetName);
                const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
                QVERIFY2(ShowsColour(shot, area, skin::ToQColor(colour)),
                         qPrintable(QString(name) + " " + widgetName));
            }
        }
        // Each skin has its own frame and face colours; Ink keeps Paper's frame thickness and
        // Slate's frame is thicker.
        QCOMPARE(frames.size(), size_t(3));
        QCOMPARE(faces.size(), size_t(3));
        QCOMPARE(thicknesses.size(), size_t(2));
    }
};

} // namespace vellumo::testing

int main(int argc, char** argv) {
    return vellumo::skin::testing::RunProgramScreenTest<vellumo::testing::BundledSkinsScreenTest>(
        argc, argv);
}

#include "bundled_skins_screen_test.moc"
