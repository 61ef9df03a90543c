/*
 * Helpers for the screen programs: check for an X display, wait for the skin manager to attach an
 * active form skin to a window, grab the window from the screen, and save the picture into the
 * screenshot folder.
 */
#include "screen_shots.h"

#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_form.h"

#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace vellumo::skin::testing {

bool HasXDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("skipped: no X display");
        return false;
    }
    return true;
}

// qWaitFor processes events between checks. Each check fetches the manager again and allows for it
// being absent. Because the wait's own result is ignored, the condition is tested once more so
// that only an active form skin is returned.
TWinSkinForm* WaitUntilSkinned(QWidget& window, int timeoutMs) {
    TWinSkinForm* formSkin = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            const TSkinManage* manager = TSkinManage::Instance();
            formSkin = manager != nullptr ? manager->FormSkinOf(&window) : nullptr;
            return formSkin != nullptr && formSkin->State() == TWinSkinForm::AttachState::Active;
        },
        timeoutMs);
    return formSkin != nullptr && formSkin->State() == TWinSkinForm::AttachState::Active ? formSkin
                                                                                         : nullptr;
}

QImage ScreenShot(QWidget& window) {
    // The window and its frame paint a little after they are shown or changed.
    QTest::qWait(400);
    // The grab is taken by native window id and converted to RGB32, so pictures compare in one
    // pixel format.
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool SaveScreenShot(const QImage& shot, const char* name) {
    const QString path = QDir(VELLUMO_SCREENSHOT_DIR).filePath(name);
    // Saving fails on a null image, on a folder that cannot be created, or on a failed write. The
    // file format follows the suffix of `name`.
    if (shot.isNull() || !QDir().mkpath(VELLUMO_SCREENSHOT_DIR) || !shot.save(path)) {
        std::fprintf(stderr, "%s: could not save\n", qPrintable(path));
        return false;
    }
    std::printf("saved %s\n", qPrintable(path));
    return true;
}

} // namespace vellumo::skin::testing
