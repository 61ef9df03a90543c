#pragma once

#include "listing/list_line_fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

// The product ids a listing run carries from page to page (both empty at the start of a
// run): the id of the first product listed from the page being parsed, and the same for
// the previous page.
struct PageIds {
    std::string PageFirstId;
    std::string PrevPageFirstId;
};

// What the end of a page means for the run.
enum class PageVerdict {
    NextPage,     // the page had products and repeated nothing: fetch the next page
    NoProducts,   // no product block at or after byte 1000: the run is over
    RepeatedPage, // a product had the previous page's first id: the run is over
};

// The list line of a product, its fields joined by JoinListLine. A product is always one
// line: every byte 0x00 to 0x1F inside a field becomes a blank, and a field longer than
// 4096 bytes is cut to at most 4096, never inside a double-byte character.
std::string ListLine(const ProductFields& product);

// Scans one decoded listing page (code page 936) forward from byte 1000 and appends one
// list line per product block to `lines`. Updates `ids`: the first listed product's id
// becomes PageFirstId; at the end of a NextPage page PageFirstId moves into PrevPageFirstId
// and is emptied. Stops at the first product whose id equals PrevPageFirstId (lines
// already added from this page stay). Ids are taken and compared as the list line shows
// them; a block with an empty id is skipped, so an empty id never counts as a repeat.
//
// Field searches never run into the next product block: an optional field (author,
// publisher, date, the two prices, stock) whose markers are not both found before the next
// block is empty and moves nothing. A block without its picture block, id or title
// markers is skipped. The scan always moves forward and ends; each block is handled at
// most once.
PageVerdict ParseProductPage(std::string_view page, PageIds& ids, std::vector<std::string>& lines);

} // namespace vellumo
