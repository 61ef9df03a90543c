// The listing page parser on arbitrary pages: the input stands behind 1000 blanks (where the
// parser starts looking) and is parsed as it is and after decoding. The parser must end,
// list at most one line per product block and agree with FindMarker in its searches, and
// every line it lists must split back into its fields.
#include "listing/list_line_fields.h"
#include "listing/near_search.h"
#include "listing/page_decoding.h"
#include "listing/page_parser.h"
#include "text/marker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

size_t CountBlocks(std::string_view page) {
    size_t blocks = 0;
    for (int32_t at = vellumo::FindMarker("<div id=\"product\">", page, 1000); at >= 0;
         at = vellumo::FindMarker("<div id=\"product\">", page, at + 1)) {
        ++blocks;
    }
    return blocks;
}

// A listed line splits back into its fields, and the fields between the labels give the
// line again byte for byte. (Which field a blank goes to may differ from the page's: a field
// that starts with blanks gives them to the one before it.)
void CheckSplitsBack(const std::string& line) {
    const std::optional<vellumo::ProductFields> fields = vellumo::SplitListLine(line);
    if (!fields || vellumo::JoinListLine(*fields) != line) {
        std::abort();
    }
}

void ParseAndCheck(const std::string& page, bool previousPageHadEmptyId) {
    vellumo::PageIds ids{"", previousPageHadEmptyId ? "" : "P1"};
    std::vector<std::string> lines;
    const vellumo::PageVerdict verdict = vellumo::ParseProductPage(page, ids, lines);
    if (lines.size() > CountBlocks(page)) {
        std::abort();
    }
    if (verdict == vellumo::PageVerdict::NoProducts && !lines.empty()) {
        std::abort();
    }
    for (const std::string& line : lines) {
        CheckSplitsBack(line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string page = std::string(1000, ' ') + std::string(input);
    const bool emptyPrevious = size > 0 && (data[0] & 1) != 0;
    ParseAndCheck(page, emptyPrevious);
    ParseAndCheck(std::string(1000, ' ') + vellumo::DecodeListingPage(input), emptyPrevious);

    // The first byte picks a marker length and the second a start.
    if (size >= 2) {
        std::string_view text = input.substr(2);
        const std::string_view marker = text.substr(0, data[0] % 24);
        text.remove_prefix(marker.size());
        const int32_t from = static_cast<int8_t>(data[1]);
        if (vellumo::FindNear(text, marker, from) != vellumo::FindMarker(marker, text, from)) {
            std::abort();
        }
    }
    return 0;
}
