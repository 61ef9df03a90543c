#pragma once

class QWidget;

namespace vellumo {

// Places a top-level window, with the frame it has on the screen, in the centre of the
// desktop it is on.
void CentreOnScreen(QWidget& window);

// Shows a top-level window and activates it, so that every window the program shows takes the
// keyboard; an X server without a window manager would otherwise leave it inactive.
void ShowAndActivate(QWidget& window);

} // namespace vellumo
