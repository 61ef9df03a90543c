#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace vellumo::skinmaker {

// The bundled skin "Vellumo Paper": an ink-blue title band with rounded corners over warm
// paper faces, gold for hot states. Every image is named as the description refers to it.
std::vector<std::pair<std::string, QImage>> DrawDefaultSkin();

// The description (skin.ini) that goes with the images.
std::string DefaultSkinDescription();

} // namespace vellumo::skinmaker
