#include "platform/window_placer.h"

namespace vellumo {

WindowPlacer WindowPlacerOf(QStringView platformName) {
    // "wayland", and the plugins named after their buffer integration ("wayland-egl").
    return platformName == u"wayland" || platformName.startsWith(u"wayland-")
               ? WindowPlacer::Compositor
               : WindowPlacer::Program;
}

} // namespace vellumo
