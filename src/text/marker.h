#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellumo {

// Text positions are 0-based byte offsets held as signed 32-bit integers; -1 means
// "not found". Texts and markers are code page 936 bytes and are compared byte for
// byte: no case folding, no notion of characters.

// Returns the first offset p >= start (a negative start counts as 0) at which the whole
// marker lies inside the text, or -1. An empty marker never matches.
int32_t FindMarker(std::string_view marker, std::string_view text, int32_t start);

// Finds startMarker from `position` on, then endMarker from just behind it, and returns in
// `result` the bytes between them. On return `position` holds the offset of the end marker
// (-1 when it is missing) and `afterStart` the offset behind the start marker (which is the
// start marker's length minus 1 when the start marker is missing). Callers rely on these
// exact values, including the backward move of `position` when the start marker is missing.
void ExtractBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                    int32_t& position, int32_t& afterStart, std::string& result);

} // namespace vellumo
