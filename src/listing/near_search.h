#pragma once

#include <cstdint>
#include <string_view>

namespace vellumo {

// The same answer as FindMarker (the first offset at or after `from` where the whole marker
// lies in the text, or -1; an empty marker never matches), for callers that search many
// short markers a short way ahead, as the page parser does: it sets nothing up per call,
// where a general substring search costs more to prepare than the scan itself. A negative
// `from` counts as 0.
int32_t FindNear(std::string_view text, std::string_view marker, int32_t from);

} // namespace vellumo
