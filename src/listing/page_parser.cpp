#include "listing/page_parser.h"

#include "listing/near_search.h"
#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vellumo {

namespace {

constexpr int32_t kFirstSearchOffset = 1000;
constexpr size_t kMaxFieldLength = 4096;
constexpr std::string_view kProductBlock = "<div id=\"product\">";
constexpr std::string_view kPictureBlock = "<div id=\"product-pic\">";

// The mark before both prices on a listing page.
const std::string& Yen() {
    static const std::string yen = Utf8ToCp936("￥");
    return yen;
}

// Takes the text between the two markers searched from `position` in `block`. When both
// are found there, the field gets the text and `position` moves to the end marker;
// otherwise the field is empty and `position` stays.
bool ExtractField(std::string_view block, std::string_view startMarker, std::string_view endMarker,
                  int32_t& position, std::string_view& field) {
    field = {};
    const int32_t start = FindNear(block, startMarker, position);
    if (start < 0) {
        return false;
    }
    const int32_t afterStart = start + static_cast<int32_t>(startMarker.size());
    const int32_t end = FindNear(block, endMarker, afterStart);
    if (end < 0) {
        return false;
    }
    field = block.substr(static_cast<size_t>(afterStart), static_cast<size_t>(end - afterStart));
    position = end;
    return true;
}

// Removes the bytes 0x00 to 0x20 from both ends.
std::string_view TrimControlsAndBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The field cut to kMaxFieldLength bytes, never between the two bytes of a double-byte
// character (a lead byte 0x81 to 0xFE and the byte behind it).
std::string_view CutToFieldLength(std::string_view field) {
    if (field.size() <= kMaxFieldLength) {
        return field;
    }
    size_t end = 0;
    for (;;) {
        const auto byte = static_cast<unsigned char>(field[end]);
        const size_t length = byte >= 0x81 && byte <= 0xFE ? 2 : 1;
        if (end + length > kMaxFieldLength) {
            return field.substr(0, end);
        }
        end += length;
    }
}

// Whether any byte of the text is below 0x20, eight bytes at a time. Subtracting 0x20 from
// every byte borrows nowhere when no byte is below 0x20, so a top bit it sets is one the
// byte had; the lowest byte below 0x20 always gets a top bit it did not have.
bool HasControlByte(std::string_view text) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (((word - kOnes * 0x20) & ~word & kOnes * 0x80) != 0) {
            return true;
        }
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x20) {
            return true;
        }
    }
    return false;
}

// A field's byte as its list line shows it: every byte 0x00 to 0x1F is a blank, since a
// line break, a NUL or an escape inside a field would split the line, cut a list file short
// or reach a terminal. No such byte is part of a double-byte character, whose second byte
// is 0x40 or above.
char ListedByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 ? ' ' : byte;
}

void BlankControlBytes(std::string& text) {
    if (HasControlByte(text)) {
        for (char& byte : text) {
            byte = ListedByte(byte);
        }
    }
}

// The product id as its list line shows it, which is what the repeat rule compares.
std::string ListedId(std::string_view id) {
    std::string listed(CutToFieldLength(id));
    BlankControlBytes(listed);
    return listed;
}

// Whether the id shows in a list line as `listed`. Compared in place, without a copy, since
// it is asked for every product.
bool IsListedAs(std::string_view id, std::string_view listed) {
    id = CutToFieldLength(id);
    return std::equal(id.begin(), id.end(), listed.begin(), listed.end(),
                      [](char byte, char shown) { return ListedByte(byte) == shown; });
}

enum class BlockResult { Listed, Skipped, Repeated };

// Handles the product block starting at `start`; `block` ends where the next block starts
// (or at the end of the page), so no search runs into the next product.
BlockResult ParseBlock(std::string_view block, int32_t start, PageIds& ids,
                       std::vector<std::string>& lines) {
    int32_t position = FindNear(block, kPictureBlock, start);
    if (position < 0) {
        return BlockResult::Skipped;
    }
    ProductFields product;
    // A block without an id, or with an empty one, lists nothing; an empty id must not
    // match the empty previous-page id of a run's first page.
    if (!ExtractField(block, "prodid=", "\"", position, product.id) || product.id.empty()) {
        return BlockResult::Skipped;
    }
    if (IsListedAs(product.id, ids.PrevPageFirstId)) {
        return BlockResult::Repeated;
    }
    std::string_view title;
    if (!ExtractField(block, "class=\"medium\">", "</a>", position, title)) {
        return BlockResult::Skipped;
    }
    product.title = TrimControlsAndBlanks(title);
    if (ids.PageFirstId.empty()) {
        ids.PageFirstId = ListedId(product.id);
    }

    const std::string& yen = Yen();
    ExtractField(block, "author\">", "</span>", position, product.author);
    ExtractField(block, "ProductCom\">", "</span>", position, product.publisher);
    ExtractField(block, "PubDate\">", "</span>", position, product.pubDate);
    ExtractField(block, yen, "</s>", position, product.listPrice);
    ExtractField(block, yen, "</span>", position, product.storePrice);
    ExtractField(block, "<div>", "</div>", position, product.stock);
    lines.push_back(ListLine(product));
    return BlockResult::Listed;
}

} // namespace

std::string ListLine(const ProductFields& product) {
    // Joined from the cut fields, so a line never keeps the room of an overlong field.
    std::string line =
        JoinListLine({CutToFieldLength(product.id), CutToFieldLength(product.title),
                      CutToFieldLength(product.author), CutToFieldLength(product.publisher),
                      CutToFieldLength(product.pubDate), CutToFieldLength(product.listPrice),
                      CutToFieldLength(product.storePrice), CutToFieldLength(product.stock)});
    // The labels hold no control bytes, so only the fields' ones change.
    BlankControlBytes(line);
    return line;
}

PageVerdict ParseProductPage(std::string_view page, PageIds& ids, std::vector<std::string>& lines) {
    const auto blockLength = static_cast<int32_t>(kProductBlock.size());
    int32_t start = FindNear(page, kProductBlock, kFirstSearchOffset);
    if (start < 0) {
        return PageVerdict::NoProducts;
    }
    while (start >= 0) {
        const int32_t next = FindNear(page, kProductBlock, start + blockLength);
        const std::string_view block = page.substr(0, next < 0 ? page.size() : next);
        if (ParseBlock(block, start, ids, lines) == BlockResult::Repeated) {
            return PageVerdict::RepeatedPage;
        }
        start = next;
    }
    ids.PrevPageFirstId = std::move(ids.PageFirstId);
    ids.PageFirstId.clear();
    return PageVerdict::NextPage;
}

} // namespace vellumo
