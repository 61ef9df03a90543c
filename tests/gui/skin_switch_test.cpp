// Switching skins while the program runs, on the real windows offscreen: through the skinned
// system menu and the catalogue window's context menu, every open window takes the chosen
// skin on at once; a broken skin file changes nothing and says so once; the choice holds at
// the next start.

#include "program_under_test.h"
#include "qt_test_main.h"

#include "platform/panel.h"
#include "platform/window_placement.h"
#include "skin/data/skin_loader.h"
#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"
#include "skin/rules/frame_metrics.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QSettings>

#include <cstdlib>

namespace vellumo::testing {

namespace {

class SilentReport : public skin::SkinReport {
public:
    void ShowMessage(const std::string&) override {}
};

std::string BundledSkin(const std::string& name) {
    return std::string(std::getenv("VELLUMO_BUNDLED_SKINS")) + "/" + name + ".skn";
}

// A bundled skin as the loader reads it, apart from the program.
skin::SkinData LoadedSkin(const std::string& name) {
    const std::string bytes = ReadFile(QString::fromStdString(BundledSkin(name)));
    skin::SkinData data;
    SilentReport report;
    if (!skin::LoadSkin(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                        data, report)) {
        qFatal("the bundled skin %s does not load", name.c_str());
    }
    return data;
}

const skin::TWinSkinForm* ActiveSkinOf(const QWidget& window) {
    const skin::TSkinManage* manager = skin::TSkinManage::Instance();
    const skin::TWinSkinForm* formSkin =
        manager != nullptr ? manager->FormSkinOf(&window) : nullptr;
    return formSkin != nullptr && formSkin->State() == skin::AttachState::Active ? formSkin
                                                                                 : nullptr;
}

skin::FrameThickness ThicknessOf(const skin::SkinData& data, skin::FrameKind kind) {
    const auto size = [](const skin::TDataSkinBorder& border) {
        return skin::BorderImageSize{border.Image.width(), border.Image.height(),
                                     border.FrameCount};
    };
    return skin::ComputeFrameThickness(size(data.LeftBorder), size(data.TopBorder),
                                       size(data.RightBorder), size(data.BottomBorder), kind);
}

// The caption button of a window's skin that carries out `action` (12: the system menu).
const skin::TWinSysButton* ButtonWithAction(const skin::FrameSnapshot& snapshot, int action) {
    for (const skin::TWinSysButton& button : snapshot.buttons) {
        if (button.SkinButton.Action == action && button.visible) {
            return &button;
        }
    }
    return nullptr;
}

// The popup menu that has opened, or null when none opens in time.
QMenu* OpenPopup() {
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    });
    return opened ? menu : nullptr;
}

QAction* ActionNamed(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Clicks an item of the popup menu that is open now; false when there is no such item.
bool ClickItem(const QString& text) {
    QMenu* menu = OpenPopup();
    QAction* action = menu != nullptr ? ActionNamed(*menu, text) : nullptr;
    if (action == nullptr) {
        return false;
    }
    const QPoint centre = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, centre);
    QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
    // An item with a submenu opens it.
    return action->menu() == nullptr ||
           QTest::qWaitFor([&] { return QApplication::activePopupWidget() == action->menu(); });
}

// Chooses a skin as a user does in a skinned window: the system menu button, then the
// submenu "皮肤", then the skin.
bool ChooseInSystemMenu(QWidget& window, const QString& skinName) {
    // A second opening within the double-click time would be taken for a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The caption buttons are laid out when the title band is painted.
    window.grab();
    const skin::TWinSkinForm* formSkin = ActiveSkinOf(window);
    if (formSkin == nullptr) {
        return false;
    }
    const skin::FrameSnapshot snapshot = formSkin->Snapshot();
    const skin::TWinSysButton* button = ButtonWithAction(snapshot, 12);
    if (button == nullptr) {
        return false;
    }
    const QPoint centre((button->rect.left + button->rect.right) / 2,
                        (button->rect.top + button->rect.bottom) / 2);
    QTest::mouseMove(&window, centre);
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    return ClickItem(QString::fromUtf8("皮肤")) && ClickItem(skinName);
}

// A right click on a panel of the catalogue window.
void OpenContextMenu(TForm1& form) {
    auto& panel = *form.findChild<Panel*>("PanelRight");
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, panel.mapToGlobal(at));
    QApplication::sendEvent(&panel, &event);
}

// Chooses a skin through the context menu of the catalogue window's panels.
bool ChooseInContextMenu(TForm1& form, const QString& skinName) {
    OpenContextMenu(form);
    return ClickItem(skinName);
}

// Both windows are in the skin: frame thickness as the skin's borders give it, and its close
// button's picture in the caption.
void VerifyInSkin(const std::vector<QWidget*>& windows, const std::string& skinName) {
    const skin::SkinData expected = LoadedSkin(skinName);
    for (QWidget* window : windows) {
        QVERIFY(QTest::qWaitFor([&] {
            const skin::TWinSkinForm* formSkin = ActiveSkinOf(*window);
            return formSkin != nullptr && formSkin->SkinData()->SkinFile() == BundledSkin(skinName);
        }));
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const skin::FrameSnapshot snapshot = ActiveSkinOf(*window)->Snapshot();
        const skin::FrameThickness thickness = ThicknessOf(expected, snapshot.frame.kind);
        QCOMPARE(snapshot.frame.thickness.left, thickness.left);
        QCOMPARE(snapshot.frame.thickness.top, thickness.top);
        QCOMPARE(window->contentsMargins(),
                 QMargins(thickness.left, thickness.top, thickness.right, thickness.bottom));
        // The window region is cut from the skin's top-left corner.
        const QImage& left = expected.LeftBorder.Image;
        const int leftFrame = snapshot.frame.active ? 0 : 1;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < thickness.left; ++x) {
                const bool cut =
                    (left.pixel(leftFrame * thickness.left + x, y) & 0xFFFFFF) == 0xFF00FF;
                QCOMPARE(window->mask().contains(QPoint(x, y)), !cut);
            }
        }
        const skin::TWinSysButton* close = ButtonWithAction(snapshot, 0);
        QVERIFY(close != nullptr);
        // The button shows one of its strip's frames (normal, pressed, hot or inactive).
        const QImage& strip = close->SkinButton.Image;
        const int frames = close->SkinButton.FrameCount;
        const int frameWidth = strip.width() / frames;
        const auto shows = [&](int frame) {
            for (int y = 0; y < strip.height(); ++y) {
                for (int x = 0; x < frameWidth; ++x) {
                    const QRgb pixel = strip.pixel(frame * frameWidth + x, y) & 0xFFFFFF;
                    if (pixel != 0xFF00FF &&
                        (shown.pixel(close->rect.left + x, close->rect.top + y) & 0xFFFFFF) !=
                            pixel) {
                        return false;
                    }
                }
            }
            return true;
        };
        bool showsAFrame = false;
        for (int frame = 0; frame < frames; ++frame) {
            showsAFrame = showsAFrame || shows(frame);
        }
        QVERIFY2(showsAFrame, skinName.c_str());
    }
}

void VerifyPlain(const std::vector<QWidget*>& windows) {
    for (QWidget* window : windows) {
        QVERIFY(QTest::qWaitFor([&] { return ActiveSkinOf(*window) == nullptr; }));
        QVERIFY(!window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window->contentsMargins(), QMargins());
        QVERIFY(window->mask().isEmpty());
    }
}

std::optional<std::string> RememberedSkin(const ProgramUnderTest& program) {
    const QSettings settings(program.Path("vellumo.ini"), QSettings::IniFormat);
    if (!settings.contains("Skin/Name")) {
        return std::nullopt;
    }
    return settings.value("Skin/Name").toString().toStdString();
}

} // namespace

class SkinSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void EveryOpenWindowFollowsTheChosenSkin() {
        ProgramUnderTest program(ProgramSkin::Bundled);
        ShowAndActivate(*program.form3);
        ShowAndActivate(*program.form1);
        const std::vector<QWidget*> windows{program.form1.get(), program.form3.get()};
        QVERIFY(QTest::qWaitFor([&] { return ActiveSkinOf(*program.form3) != nullptr; }));

        QVERIFY(ChooseInSystemMenu(*program.form3, "Slate"));
        VerifyInSkin(windows, "Slate");
        QCOMPARE(RememberedSkin(program), "Slate");
        QVERIFY(ChooseInSystemMenu(*program.form1, "Ink"));
        VerifyInSkin(windows, "Ink");
        QVERIFY(ChooseInSystemMenu(*program.form1, QString::fromUtf8("无皮肤")));
        VerifyPlain(windows);
        QCOMPARE(RememberedSkin(program), "");
        // Plain windows have no skinned system menu: the panels' context menu is the road.
        QVERIFY(ChooseInContextMenu(*program.form1, "Paper"));
        ShowAndActivate(*program.form3);
        VerifyInSkin(windows, "Paper");
        QCOMPARE(RememberedSkin(program), "Paper");
        QVERIFY(program.dialogs.errors.isEmpty());
    }

    void ABrokenSkinFileLeavesTheSkinInUseAndSaysSoOnce() {
        ProgramUnderTest program(ProgramSkin::Bundled);
        // Skinned at its first activation, from the program folder's skin file.
        QVERIFY(QTest::qWaitFor([&] { return ActiveSkinOf(*program.form1) != nullptr; }));
        QVERIFY(ChooseInContextMenu(*program.form1, "Paper"));
        VerifyInSkin({program.form1.get()}, "Paper");
        QVERIFY(QDir(program.home.path()).mkpath("skins"));
        QFile broken(program.Path("skins/Broken.skn"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a skin at all");
        broken.close();

        QVERIFY(ChooseInContextMenu(*program.form1, "Broken"));
        QVERIFY(QTest::qWaitFor([&] { return !program.dialogs.errors.isEmpty(); }));
        QTest::qWait(100);
        QCOMPARE(program.dialogs.errors.size(), 1);
        QVERIFY(program.dialogs.errors.front().contains("Broken.skn"));
        VerifyInSkin({program.form1.get()}, "Paper");
        QCOMPARE(RememberedSkin(program), "Paper");
    }

    void TheChoiceHoldsAtTheNextStart() {
        const struct {
            const char* chosen;
            std::string startFile; // below the bundled skins; empty: plain windows
        } cases[] = {{"Ink", BundledSkin("Ink")}, {"无皮肤", ""}};
        for (const auto& c : cases) {
            ProgramUnderTest program(ProgramSkin::Bundled);
            QVERIFY(ChooseInContextMenu(*program.form1, QString::fromUtf8(c.chosen)));
            QVERIFY(QTest::qWaitFor([&] { return RememberedSkin(program).has_value(); }));
            program.form3.reset();
            program.form1.reset();
            // The next start, on the same program folder.
            TForm1 again(program.values, program.dialogs);
            ShowAndActivate(again);
            const skin::TSkinData& skinData = *again.findChild<skin::TSkinData*>("SkinData1");
            if (c.startFile.empty()) {
                QVERIFY(!QTest::qWaitFor([&] { return ActiveSkinOf(again) != nullptr; }, 500));
                QVERIFY(!skinData.Active());
            } else {
                QCOMPARE(skinData.SkinFile(), c.startFile);
                QVERIFY(QTest::qWaitFor([&] { return ActiveSkinOf(again) != nullptr; }));
            }
        }
    }

    void WithoutAChoiceTheProgramFoldersSkinFileIsUsed() {
        ProgramUnderTest program(ProgramSkin::Bundled);
        const skin::TSkinData& skinData = *program.form1->findChild<skin::TSkinData*>("SkinData1");
        QCOMPARE(QString::fromStdString(skinData.SkinFile()), program.Path("Skin.skn"));
        QVERIFY(!RememberedSkin(program).has_value());
        // The menu offers the bundled skins, then plain windows; none is ticked.
        OpenContextMenu(*program.form1);
        QMenu* menu = OpenPopup();
        QVERIFY(menu != nullptr);
        QStringList items;
        for (const QAction* action : menu->actions()) {
            QVERIFY(!action->isChecked());
            items << action->text();
        }
        QCOMPARE(items, QStringList({"Ink", "Paper", "Slate", "", QString::fromUtf8("无皮肤")}));
        menu->hide();
    }
};

VELLUMO_QTEST(SkinSwitchTest);

} // namespace vellumo::testing

#include "skin_switch_test.moc"
