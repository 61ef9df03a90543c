// The outer sizes of the two windows, plain and in the bundled skin, offscreen: a plain window
// and the frame the platform gives it have the outer size, and a skinned one has it itself
// and holds the skin's frame inside.

#include "program_under_test.h"
#include "qt_test_main.h"

#include "platform/window_placement.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"

#include <vector>

Q_DECLARE_METATYPE(vellumo::testing::ProgramSkin)

namespace vellumo::testing {

namespace {

constexpr QSize kCatalogueOuter(617, 687);
constexpr QSize kListingOuter(988, 676);

// The form skin that has taken the window over; null while there is none.
const skin::TWinSkinForm* ActiveSkinOf(const QWidget& window) {
    const skin::TSkinManage* manager = skin::TSkinManage::Instance();
    const skin::TWinSkinForm* formSkin =
        manager != nullptr ? manager->FormSkinOf(&window) : nullptr;
    return formSkin != nullptr && formSkin->State() == skin::TWinSkinForm::AttachState::Active
               ? formSkin
               : nullptr;
}

// The margins the skin's frame takes inside the window.
QMargins SkinFrame(const skin::TWinSkinForm& formSkin) {
    const skin::FormFrameState frame = formSkin.Snapshot().frame;
    return {frame.thickness.left, frame.thickness.top + frame.menuBarHeight, frame.thickness.right,
            frame.thickness.bottom};
}

// Both windows shown, the listing window as the catalogue window shows it.
std::vector<std::pair<QWidget*, QSize>> ShowBothWindows(ProgramUnderTest& program) {
    ShowAndActivate(*program.form3);
    return {{program.form1.get(), kCatalogueOuter}, {program.form3.get(), kListingOuter}};
}

// The size a user sees: a skinned window is frameless and paints its frame itself; a plain
// one has the frame the window system puts around it (the offscreen platform claims one of 2
// pixels, and keeps claiming it when the window goes frameless).
QSize OuterSize(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? window.size()
                                                                  : window.frameGeometry().size();
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void WindowsHaveTheirOuterSizes_data() {
        QTest::addColumn<ProgramSkin>("skin");
        QTest::newRow("plain") << ProgramSkin::None;
        QTest::newRow("bundled skin") << ProgramSkin::Bundled;
    }

    void WindowsHaveTheirOuterSizes() {
        QFETCH(ProgramSkin, skin);
        ProgramUnderTest program(skin);
        for (const auto& [window, outer] : ShowBothWindows(program)) {
            if (skin == ProgramSkin::None) {
                QVERIFY(!QTest::qWaitFor([&] { return ActiveSkinOf(*window) != nullptr; }, 300));
                QCOMPARE(window->contentsMargins(), QMargins());
            } else {
                QVERIFY(QTest::qWaitFor([&] { return ActiveSkinOf(*window) != nullptr; }));
                QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
                const QMargins frame = SkinFrame(*ActiveSkinOf(*window));
                QVERIFY(frame.top() > 0 && frame.left() > 0);
                QCOMPARE(window->contentsMargins(), frame);
            }
            QCOMPARE(OuterSize(*window), outer);
        }
    }

    void SwitchingTheSkinOffAndOnKeepsTheOuterSizes() {
        ProgramUnderTest program(ProgramSkin::Bundled);
        const auto windows = ShowBothWindows(program);
        auto allSkinned = [&](bool skinned) {
            return QTest::qWaitFor([&] {
                for (const auto& [window, outer] : windows) {
                    if ((ActiveSkinOf(*window) != nullptr) != skinned) {
                        return false;
                    }
                }
                return true;
            });
        };
        QVERIFY(allSkinned(true));
        auto& skinData = program.Find<skin::TSkinData>(*program.form1, "SkinData1");
        skinData.SetActive(false);
        QVERIFY(allSkinned(false));
        for (const auto& [window, outer] : windows) {
            QCOMPARE(window->contentsMargins(), QMargins());
            QVERIFY(!window->windowFlags().testFlag(Qt::FramelessWindowHint));
            QCOMPARE(OuterSize(*window), outer);
        }
        skinData.SetActive(true);
        QVERIFY(allSkinned(true));
        for (const auto& [window, outer] : windows) {
            QCOMPARE(window->contentsMargins(), SkinFrame(*ActiveSkinOf(*window)));
            QCOMPARE(OuterSize(*window), outer);
        }
    }
};

VELLUMO_QTEST(WindowSizeTest);

} // namespace vellumo::testing

#include "window_size_test.moc"
