#pragma once

#include "skin/data/skin_data.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_report.h"

#include <QImage>

#include <cstdint>
#include <span>
#include <string_view>

namespace vellumo::skin {

// Loads a skin file into `data`. The skin is read into a fresh value and replaces `data` as
// a whole only when the container was accepted (then Empty is false); a refused file leaves
// `data` exactly as it was and returns false. A skin without a description loads with every
// key at its default. The menu glyphs, the fallback icon and the paint switch carry over.
bool LoadSkin(std::span<const uint8_t> skinFile, SkinData& data, SkinReport& report);

// The image an image key names: the file-name part of `value` (after the last "\" or ":")
// must end in ".bmp", in lower case, and name a non-empty entry holding a BMP; otherwise
// the result is a null image.
QImage LoadSkinImage(const TSkinReader& reader, std::string_view value);

} // namespace vellumo::skin
