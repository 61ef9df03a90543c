#include "text/marker.h"

#include <cstring>

namespace vellumo {

int32_t FindMarker(std::string_view marker, std::string_view text, int32_t start) {
    const int64_t n = static_cast<int64_t>(text.size());
    const int64_t m = static_cast<int64_t>(marker.size());
    if (start < 0) {
        start = 0;
    }
    if (start >= n || m == 0 || m > n - start) {
        return -1;
    }
    // One forward scan from the start offset; glibc's memmem does the comparing.
    const void* hit = memmem(text.data() + start, static_cast<size_t>(n - start), marker.data(),
                             static_cast<size_t>(m));
    if (hit == nullptr) {
        return -1;
    }
    return static_cast<int32_t>(static_cast<const char*>(hit) - text.data());
}

namespace {

// Copies `count` bytes from `offset` with the clamping rules the extraction relies on: an
// offset below 0 is raised to 0 with the count unchanged, an offset at or past the end or a
// negative count gives nothing, and a count past the end is cut at the end.
std::string CopyBytes(std::string_view text, int64_t offset, int64_t count) {
    const int64_t n = static_cast<int64_t>(text.size());
    if (n == 0) {
        return {};
    }
    if (offset < 0) {
        offset = 0;
    }
    if (offset >= n || count < 0) {
        return {};
    }
    if (count > n - offset) {
        count = n - offset;
    }
    return std::string(text.substr(static_cast<size_t>(offset), static_cast<size_t>(count)));
}

} // namespace

void ExtractBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                    int32_t& position, int32_t& afterStart, std::string& result) {
    const int32_t s = FindMarker(startMarker, text, position);
    afterStart = s + static_cast<int32_t>(startMarker.size());
    const int32_t e = FindMarker(endMarker, text, afterStart);
    position = e;
    result = CopyBytes(text, afterStart, static_cast<int64_t>(e) - afterStart);
}

} // namespace vellumo
