#pragma once

#include "skin/data/lzh.h"

#include <span>
#include <string>

namespace vellumo::skin {

struct SkinEntry {
    std::string name; // a bare file name
    Bytes bytes;
};

// The container image of version 20000 holding the entries in order (names one per line,
// each ended by CR LF; reserved header words 0). Throws std::invalid_argument for more than
// 1001 entries, a name holding a line end or NUL, or an image longer than a reader accepts
// (TLZH::kMaxImageSize).
Bytes WriteContainer(std::span<const SkinEntry> entries);

// A whole skin file: the container compressed behind its 4-byte length.
Bytes PackSkin(std::span<const SkinEntry> entries);

} // namespace vellumo::skin
