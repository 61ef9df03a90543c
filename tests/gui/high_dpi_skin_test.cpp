// The catalogue window in the Paper skin at the device pixel ratio that QT_SCALE_FACTOR sets,
// offscreen, grabbed in device pixels. At a whole ratio the skin's bitmaps are whole device
// pixels (a one-pixel line of the skin is exactly `ratio` device pixels wide, with no blended
// colour at its edges) while the caption text and the system menu's items have the device's
// own detail; at a fractional ratio the frame is drawn at the scale below and Qt scales the
// rest without blending the skin's colours. At every ratio the window region is cut in
// logical pixels from the skin's transparent border pixels and the mouse finds the caption
// buttons at their logical places. Saves build/screenshots/skin-paper-scale<ratio>.png.

#include "program_under_test.h"
#include "qt_test_main.h"
#include "screen_shots.h"

#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"
#include "skin/rules/integer_scale.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>

#include <memory>
#include <optional>

namespace vellumo::testing {

namespace {

using skin::testing::SaveScreenShot;
using skin::testing::WaitUntilSkinned;

constexpr QRgb kMagenta = 0xFF00FF;

bool IsMagenta(QRgb pixel) {
    return (pixel & 0xFFFFFF) == kMagenta;
}

// A pixel of the frame of a side border's strip (two frames side by side) that the window
// shows: the first while it is active.
QRgb SidePixel(const skin::TDataSkinBorder& border, bool active, int x, int y) {
    const int frameWidth = border.Image.width() / border.FrameCount;
    return border.Image.pixel((active ? 0 : 1) * frameWidth + x, y);
}

// Whether the device pixels of the aligned `scale` x `scale` block at logical (x, y) all
// have one colour.
bool BlockIsUniform(const QImage& shot, int x, int y, int scale) {
    const QRgb first = shot.pixel(x * scale, y * scale);
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            if (shot.pixel(x * scale + dx, y * scale + dy) != first) {
                return false;
            }
        }
    }
    return true;
}

// A mouse move to a point of the window, sent to it directly: under a scale factor the
// offscreen platform's cursor, which QTest moves, mixes device and logical coordinates.
void MoveMouse(QWidget& window, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
}

} // namespace

class HighDpiSkinTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString file = QDir(VELLUMO_BUNDLED_SKINS_DIR).filePath("Paper.skn");
        program_ = std::make_unique<ProgramUnderTest>(file);
        formSkin_ = WaitUntilSkinned(*program_->form1);
        QVERIFY(formSkin_ != nullptr);
        // The caption buttons and caption text are laid out when the frame is painted.
        QTest::qWait(200);
        shot_ = program_->form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot_.isNull());
    }

    void TheRatioIsTheOneAskedFor() {
        const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(program_->form1->devicePixelRatio(), asked);
        QCOMPARE(shot_.size(), program_->form1->size() * asked);
        QVERIFY(SaveScreenShot(shot_,
                               qPrintable("skin-paper-scale" + QString::number(asked) + ".png")));
    }

    void RegionIsCutInLogicalPixels() {
        const QWidget& window = *program_->form1;
        const QRegion mask = window.mask();
        QCOMPARE(mask.boundingRect(), window.rect());
        const skin::FrameSnapshot snapshot = formSkin_->Snapshot();
        const skin::TDataSkinBorder& left = Skin().LeftBorder;
        const skin::TDataSkinBorder& right = Skin().RightBorder;
        const skin::FrameThickness& t = snapshot.frame.thickness;
        const bool active = snapshot.frame.active;
        // The side borders' top rows are copied whole; their magenta corners are cut.
        int cut = 0;
        for (int y = 0; y < left.TopHeight; ++y) {
            for (int x = 0; x < t.left; ++x) {
                const bool transparent = IsMagenta(SidePixel(left, active, x, y));
                cut += transparent;
                QCOMPARE(mask.contains(QPoint(x, y)), !transparent);
            }
            for (int x = 0; x < t.right; ++x) {
                const bool transparent = IsMagenta(SidePixel(right, active, x, y));
                QCOMPARE(mask.contains(QPoint(window.width() - t.right + x, y)), !transparent);
            }
        }
        QVERIFY(cut > 0);
        QVERIFY(mask.contains(QPoint(t.left, window.height() / 2)));
    }

    void MouseFindsEachCaptionButtonAtItsLogicalPlace() {
        QWidget& window = *program_->form1;
        const skin::FrameSnapshot snapshot = formSkin_->Snapshot();
        int found = 0;
        for (size_t i = 0; i < snapshot.buttons.size(); ++i) {
            const skin::TWinSysButton& button = snapshot.buttons[i];
            if (!button.visible || button.SkinButton.Action < 0) {
                continue;
            }
            MoveMouse(window, QPoint((button.rect.left + button.rect.right) / 2,
                                     (button.rect.top + button.rect.bottom) / 2));
            QCOMPARE(formSkin_->Snapshot().hotButton, std::optional<size_t>(i));
            ++found;
        }
        QVERIFY(found >= 3);
        // Above the buttons the caption has none.
        MoveMouse(window, QPoint(window.width() / 2, 1));
        QCOMPARE(formSkin_->Snapshot().hotButton, std::nullopt);
    }

    void LeftBorderShowsOnlyTheSkinsColours() {
        // Halfway down, every device pixel across the left border is a colour of the
        // border's middle row, in the order of the row: nothing blended at any ratio.
        const double ratio = program_->form1->devicePixelRatio();
        const skin::TDataSkinBorder& left = Skin().LeftBorder;
        const skin::FrameSnapshot snapshot = formSkin_->Snapshot();
        const int thickness = snapshot.frame.thickness.left;
        const int y = static_cast<int>(program_->form1->height() / 2 * ratio);
        const int deviceWidth = static_cast<int>(thickness * ratio);
        int column = 0;
        for (int x = 0; x < deviceWidth; ++x) {
            const QRgb shown = shot_.pixel(x, y);
            while (column < thickness &&
                   SidePixel(left, snapshot.frame.active, column, MiddleRow(left)) != shown) {
                ++column;
            }
            QVERIFY2(column < thickness, qPrintable(QString("device column %1").arg(x)));
        }
    }

    void OnePixelLinesAreWholeDevicePixels() {
        const double ratio = program_->form1->devicePixelRatio();
        const int scale = skin::IntegerScale(ratio);
        if (scale != ratio) {
            QSKIP("at a fractional ratio Qt scales the frame drawn at the scale below");
        }
        const QWidget& window = *program_->form1;
        const skin::FrameThickness& t = formSkin_->Snapshot().frame.thickness;
        // Every logical pixel of the side and bottom borders is one colour in all its device
        // pixels.
        for (int y = t.top; y < window.height(); ++y) {
            for (int x = 0; x < t.left; ++x) {
                QVERIFY2(BlockIsUniform(shot_, x, y, scale),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
            for (int x = window.width() - t.right; x < window.width(); ++x) {
                QVERIFY(BlockIsUniform(shot_, x, y, scale));
            }
        }
        for (int y = window.height() - t.bottom; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                QVERIFY(BlockIsUniform(shot_, x, y, scale));
            }
        }
        // Halfway down, the logical row across the left border into the client area: the
        // border image's middle row, then the client's colour.
        const skin::TDataSkinBorder& left = Skin().LeftBorder;
        const bool active = formSkin_->Snapshot().frame.active;
        const int y = window.height() / 2 * scale;
        const auto logical = [&](int x) {
            return x < t.left ? SidePixel(left, active, x, MiddleRow(left))
                              : shot_.pixel(x * scale, y);
        };
        // A one-pixel line, a column that differs from both neighbours, is exactly `scale`
        // device pixels wide, in the image's colour edge to edge.
        int lines = 0;
        for (int x = 1; x < t.left; ++x) {
            if (logical(x) == logical(x - 1) || logical(x) == logical(x + 1)) {
                continue;
            }
            ++lines;
            QCOMPARE(shot_.pixel(x * scale - 1, y), logical(x - 1));
            for (int d = 0; d < scale; ++d) {
                QCOMPARE(shot_.pixel(x * scale + d, y), logical(x));
            }
            QCOMPARE(shot_.pixel((x + 1) * scale, y), logical(x + 1));
        }
        QVERIFY(lines > 0);
        // The line along the top of the title band: `scale` device rows, then the next colour.
        const skin::TDataSkinBorder& top = Skin().TopBorder;
        const int x = window.width() / 2 * scale;
        for (int d = 0; d < scale; ++d) {
            QCOMPARE(shot_.pixel(x, d), top.Image.pixel(top.Image.width() / 2, 0));
        }
        QCOMPARE(shot_.pixel(x, scale), top.Image.pixel(top.Image.width() / 2, 1));
        QVERIFY(top.Image.pixel(top.Image.width() / 2, 0) !=
                top.Image.pixel(top.Image.width() / 2, 1));
    }

    void CaptionTextHasTheDevicesDetail() {
        const double ratio = program_->form1->devicePixelRatio();
        const int scale = skin::IntegerScale(ratio);
        if (scale != ratio || scale < 2) {
            QSKIP("the caption is drawn at the device's resolution only at a whole ratio");
        }
        // Pixel-doubled text would leave every aligned block of the caption one colour; text
        // drawn at the device's resolution has edges inside the blocks.
        const QRect text = formSkin_->Snapshot().textRect;
        QVERIFY(!text.isEmpty());
        int detailed = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) {
                detailed += !BlockIsUniform(shot_, x, y, scale);
            }
        }
        QVERIFY2(detailed >= 20, qPrintable(QString::number(detailed)));
        // Outside the caption the title band is bitmaps: whole device pixels.
        const QWidget& window = *program_->form1;
        for (int y = 0; y < formSkin_->Snapshot().frame.thickness.top; ++y) {
            for (int x = 0; x < window.width(); ++x) {
                if (!text.contains(x, y)) {
                    QVERIFY2(BlockIsUniform(shot_, x, y, scale),
                             qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void SystemMenuItemsHaveTheDevicesDetail() {
        const double ratio = program_->form1->devicePixelRatio();
        const int scale = skin::IntegerScale(ratio);
        if (scale != ratio || scale < 2) {
            QSKIP("menu items are drawn at the device's resolution only at a whole ratio");
        }
        formSkin_->ShowSystemMenu(program_->form1->geometry().center());
        QMenu* menu = formSkin_->Snapshot().systemMenu;
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage picture = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        menu->hide();
        QVERIFY(SaveScreenShot(picture, "skin-paper-menu-scale2.png"));
        // The close command: the skin's item bitmap at its left end and the glyph in whole
        // device pixels, its caption and shortcut with edges inside the blocks.
        const QRect item = menu->actionGeometry(menu->actions().back());
        const int glyphColumn = 24;
        int detailed = 0;
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                const bool uniform = BlockIsUniform(picture, x, y, scale);
                if (x < item.left() + glyphColumn) {
                    QVERIFY2(uniform, qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
                detailed += !uniform;
            }
        }
        QVERIFY2(detailed >= 20, qPrintable(QString::number(detailed)));
    }

private:
    const skin::SkinData& Skin() const { return formSkin_->SkinData()->Data(); }
    // The row of a side border's image halfway between its top and bottom ends.
    static int MiddleRow(const skin::TDataSkinBorder& border) {
        return border.TopHeight +
               (border.Image.height() - border.TopHeight - border.BottomHeight) / 2;
    }

    std::unique_ptr<ProgramUnderTest> program_;
    skin::TWinSkinForm* formSkin_ = nullptr;
    QImage shot_;
};

VELLUMO_QTEST(HighDpiSkinTest);

} // namespace vellumo::testing

#include "high_dpi_skin_test.moc"
