#pragma once

#include <QStringView>

namespace vellumo {

// Who decides where a top-level window sits on the screen.
enum class WindowPlacer { Program, Compositor };

// The placer under the Qt platform plugin named `platformName` (as
// QGuiApplication::platformName() gives it). Under Wayland only the compositor places a
// window: a client's move() is not carried out there, and Qt's idea of where the window is
// would part from where it is shown. Every other platform lets the program place its windows.
WindowPlacer WindowPlacerOf(QStringView platformName);

} // namespace vellumo
