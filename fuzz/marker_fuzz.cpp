// Marker search and extraction on arbitrary bytes: the first byte splits the input into a
// start marker, an end marker and a text, and the position starts anywhere, negative too.
#include "text/marker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t startLength = static_cast<uint8_t>(input[0]) % 8;
    const size_t endLength = static_cast<uint8_t>(input[1]) % 8;
    const int32_t position = static_cast<int8_t>(input[2]);
    std::string_view rest = input.substr(3);
    const std::string_view startMarker = rest.substr(0, std::min(startLength, rest.size()));
    rest.remove_prefix(startMarker.size());
    const std::string_view endMarker = rest.substr(0, std::min(endLength, rest.size()));
    rest.remove_prefix(endMarker.size());

    int32_t at = position;
    int32_t afterStart = 0;
    std::string result;
    vellumo::ExtractBetween(rest, startMarker, endMarker, at, afterStart, result);
    if (at >= 0 && (static_cast<size_t>(at) + endMarker.size() > rest.size() ||
                    rest.substr(static_cast<size_t>(at), endMarker.size()) != endMarker)) {
        std::abort();
    }
    if (result.size() > rest.size()) {
        std::abort();
    }
    return 0;
}
