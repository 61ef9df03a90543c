#pragma once

class QSize;
class QWidget;

namespace vellumo {

// Gives a top-level window the outer size `size`, its frame included, as a user sees it on
// the screen, and keeps that outer size whenever its frame changes: the window manager's
// frame is known only once the window is shown, and a frame the program paints itself (a
// skin) lies inside the window, which is then frameless. Until the window is shown it is
// `size` itself; so it stays where no window manager frames it.
void SetOuterSize(QWidget& window, QSize size);

// Whether the window keeps its outer size when its frame changes (SetOuterSize was called).
bool KeepsOuterSize(const QWidget& window);

// Tells a window that keeps its outer size that its frame changed (its frameless hint did)
// or the least size of its contents did: it takes the size inside its frame at once where
// that frame is known, else as soon as the window system shows it. Does nothing for other
// windows.
void FollowFrameChange(QWidget& window);

} // namespace vellumo
