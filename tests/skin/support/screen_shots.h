#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>

class QWidget;

namespace vellumo::skin {
class TWinSkinForm;
}

namespace vellumo::skin::testing {

// The exit status of a screen program that has no display to run on: CTest's "skipped".
inline constexpr int kSkippedExit = 77;

// Whether there is an X display to run on; says so when there is none.
bool HasXDisplay();

// Waits until the skin manager has taken the window over; null when it did not in time.
TWinSkinForm* WaitUntilSkinned(QWidget& window, int timeoutMs = 5000);

// What the X server shows of a window once it has painted, as 32-bit RGB.
QImage ScreenShot(QWidget& window);

// Saves a picture into build/screenshots/ under `name`; says where, or why not.
bool SaveScreenShot(const QImage& shot, const char* name);

// The main function of a screen program that shows the program's windows: skipped without a
// display, else runs the Qt test class `Test` (the windows' embedded browser needs shared
// OpenGL contexts).
template <typename Test> int RunProgramScreenTest(int argc, char** argv) {
    if (!HasXDisplay()) {
        return kSkippedExit;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace vellumo::skin::testing
