/*
 * Centres a window's frame on its screen's available area, and shows a window raised and active.
 */
#include "platform/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace vellumo {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    // Only the frame's size is used, so the whole decorated window, not just its client area, is
    // centred.
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void ShowAndActivate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace vellumo
