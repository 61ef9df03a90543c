#pragma once

#include "theme.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace vellumo::skinmaker {

// The images of a skin in `theme`, each named as the description refers to it.
std::vector<std::pair<std::string, QImage>> DrawSkinImages(const Theme& theme);

// The description (skin.ini) that goes with the images.
std::string SkinDescription(const Theme& theme);

} // namespace vellumo::skinmaker
