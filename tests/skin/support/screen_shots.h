#pragma once

#include <QImage>

class QWidget;

namespace vellumo::skin {
class TWinSkinForm;
}

namespace vellumo::skin::testing {

// Waits until the skin manager has taken the window over; null when it did not in time.
TWinSkinForm* WaitUntilSkinned(QWidget& window, int timeoutMs = 5000);

// What the X server shows of a window once it has painted, as 32-bit RGB.
QImage ScreenShot(QWidget& window);

// Saves a picture into build/screenshots/ under `name`; says where, or why not.
bool SaveScreenShot(const QImage& shot, const char* name);

} // namespace vellumo::skin::testing
