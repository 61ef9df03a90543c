/*
 * Builds the environment for skinned-window tests: a small form, a test skin whose border and
 * button images are painted in code, and helpers that drive Qt Test input and wait for the skin
 * manager to take a window over. SetUp makes a fresh form and checks the temporary folder.
 * StartSkin then writes the skin bytes as Skin.skn in that folder and starts a TSkinData on the
 * form. After that, ShowAndActivate and WaitForSkin let the manager attach. TearDown destroys the
 * form first, then lets events run briefly before the next test.
 */
#include "skin_engine_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>

namespace vellumo {

// The object names Edit1, Button1 and Panel1 let tests find the children by name. The frame is not
// kept in a member; it belongs to the form through its parent. Its minimum height of 40 keeps it
// from collapsing in the layout.
TestForm::TestForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Test form");
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    edit->setObjectName("Edit1");
    button = new QPushButton("OK", this);
    button->setObjectName("Button1");
    auto* frame = new QFrame(this);
    frame->setObjectName("Panel1");
    frame->setMinimumHeight(40);
    layout->addWidget(edit);
    layout->addWidget(button);
    layout->addWidget(frame);
    resize(300, 200);
}

} // namespace vellumo

namespace vellumo::skin::testing {

namespace {

// A border strip: `frames` frames side by side (or stacked), frame 1 in kActiveBorder and
// frame 2 in kInactiveBorder, with the top-left pixel of every frame magenta.
QImage Border(int frameWidth, int frameHeight, bool stacked) {
    // Side by side doubles the width, stacked doubles the height. For example, Border(4, 60,
    // false) gives 8 x 60 and Border(40, 28, true) gives 40 x 56.
    const int w = stacked ? frameWidth : frameWidth * 2;
    const int h = stacked ? frameHeight * 2 : frameHeight;
    QImage image(w, h, QImage::Format_RGB32);
    for (int frame = 0; frame < 2; ++frame) {
        const QRect r = stacked ? QRect(0, frame * frameHeight, frameWidth, frameHeight)
                                : QRect(frame * frameWidth, 0, frameWidth, frameHeight);
        // QRect's right() and bottom() are inclusive, so the <= loops fill exactly frameWidth x
        // frameHeight pixels of one frame.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                image.setPixel(x, y, frame == 0 ? kActiveBorder : kInactiveBorder);
            }
        }
        // The magenta pixel is set after the fill so it overwrites the frame colour, once per
        // frame at that frame's own top-left corner.
        image.setPixel(r.topLeft(), qRgb(255, 0, 255));
    }
    return image;
}

// A caption button strip of three 22 x 20 frames: normal, pressed, hot.
QImage ButtonStrip(QRgb colour) {
    // 66 is three frames of 22 pixels. All three are filled with one colour, so the normal,
    // pressed and hot states look the same.
    QImage image(66, 20, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

Bytes TestSkin(const std::string& personalityExtra, const std::string& moreSections) {
    // The first line of a key wins, so the extra lines come first.
    const std::string description = "[Personality]\r\n" + personalityExtra +
                                    "Left=left.bmp\r\nLeftFrame=2\r\n"
                                    "Right=right.bmp\r\nRightFrame=2\r\n"
                                    "Top=top.bmp\r\nTopFrame=2\r\n"
                                    "Bottom=bottom.bmp\r\nBottomFrame=2\r\n"
                                    "\r\n[BUTTON.CLOSE]\r\nAction=0\r\nAlign=1\r\nXcoord=30\r\n"
                                    "Ycoord=4\r\nframe=3\r\nButtonImage=close.bmp\r\n"
                                    "[BUTTON.MAXIMISE]\r\nAction=1\r\nAlign=1\r\nXcoord=54\r\n"
                                    "Ycoord=4\r\nVisibility=2\r\nframe=3\r\nButtonImage=max.bmp\r\n"
                                    "[BUTTON.RESTORE]\r\nAction=1\r\nAlign=1\r\nXcoord=54\r\n"
                                    "Ycoord=4\r\nVisibility=1\r\nframe=3\r\n"
                                    "ButtonImage=restore.bmp\r\n" +
                                    moreSections;
    // The image names match the file names in the description. Each border strip holds the two
    // frames that the Frame=2 keys announce. Top is 28 pixels tall and the other borders are 4
    // wide or tall.
    return SkinFile(description, {{"left.bmp", Border(4, 60, false)},
                                  {"right.bmp", Border(4, 60, false)},
                                  {"top.bmp", Border(40, 28, true)},
                                  {"bottom.bmp", Border(40, 4, true)},
                                  {"close.bmp", ButtonStrip(0xC03030)},
                                  {"max.bmp", ButtonStrip(0x30C030)},
                                  {"restore.bmp", ButtonStrip(0x3030C0)}});
}

void Pump(int ms) {
    QTest::qWait(ms);
}

// The move comes first so the widget sees the pointer over p before the press. All three events
// use p in window coordinates.
void ClickAt(QWidget& window, QPoint p) {
    QTest::mouseMove(&window, p);
    QTest::mousePress(&window, Qt::LeftButton, {}, p);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, p);
}

// Integer division rounds toward zero: left 0 and right 9 give x 4.
QPoint CentreOf(const WinRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void DragBy(QWidget& window, QPoint from, QPoint by) {
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    const QPointF to = from + by;
    // A single move is sent straight to the window with LeftButton in the buttons held, so the
    // receiver sees a drag in progress. The global position is mapped from the window point.
    QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(&window, &move);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint());
}

// qWaitFor processes events while it polls for up to 1000 ms, and its result is ignored. The
// condition is checked once more at the end, so a timeout returns null even when a form skin
// exists but is not yet Active.
TWinSkinForm* WaitForSkin(QWidget& window) {
    TWinSkinForm* formSkin = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            TSkinManage* manager = TSkinManage::Instance();
            formSkin = manager != nullptr ? manager->FormSkinOf(&window) : nullptr;
            return formSkin != nullptr && formSkin->State() == TWinSkinForm::AttachState::Active;
        },
        1000);
    return formSkin != nullptr && formSkin->State() == TWinSkinForm::AttachState::Active ? formSkin
                                                                                         : nullptr;
}

void ShowAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    window.raise();
    // Pending events are processed once here; waiting for the skin to become active is left to
    // WaitForSkin.
    QApplication::processEvents();
}

void SkinEngineTest::SetUp() {
    // An ASSERT in SetUp ends the test before the body runs when the temporary folder could not be
    // made.
    ASSERT_TRUE(folder.isValid());
    form = std::make_unique<TestForm>();
}

void SkinEngineTest::TearDown() {
    // The form, and with it any skin data parented to it, is destroyed before the pump, so events
    // posted during destruction run inside this test.
    form.reset();
    Pump(10);
}

std::string SkinEngineTest::SkinPath() const {
    return QDir(folder.path()).filePath("Skin.skn").toStdString();
}

TSkinData& SkinEngineTest::StartSkin(QWidget& owner, const Bytes& skin) {
    // An empty skin writes no file, so the path names whatever already is there, possibly nothing.
    // This lets tests start a skin on a missing file.
    if (!skin.empty()) {
        QFile file(QString::fromStdString(SkinPath()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(skin.data()), static_cast<qint64>(skin.size()));
    }
    // The TSkinData gets owner as its parent and is not deleted here. The report is attached
    // before Loaded, and the file is named before SetActive.
    auto* skinData = new TSkinData(&owner);
    skinData->setObjectName("SkinData1");
    skinData->SetReport(report);
    skinData->Loaded();
    skinData->SetSkinFile(SkinPath());
    skinData->SetActive(true);
    return *skinData;
}

} // namespace vellumo::skin::testing
