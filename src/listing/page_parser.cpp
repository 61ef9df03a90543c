#include "listing/page_parser.h"

#include "listing/near_search.h"
#include "platform/code_page.h"

#include <cstdint>

namespace vellumo {

namespace {

constexpr int32_t kFirstSearchOffset = 1000;
constexpr std::string_view kProductBlock = "<div id=\"product\">";
constexpr std::string_view kPictureBlock = "<div id=\"product-pic\">";

struct ListLabels {
    std::string listPrice = Utf8ToCp936(" 市场价：");
    std::string storePrice = Utf8ToCp936(" 卓越价：");
    std::string stock = Utf8ToCp936(" 存货：");
    std::string id = Utf8ToCp936("  ID：");
    std::string yen = Utf8ToCp936("￥");
};

const ListLabels& Labels() {
    static const ListLabels labels;
    return labels;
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
    if (!ExtractField(block, "prodid=", "\"", position, product.id)) {
        return BlockResult::Skipped;
    }
    if (product.id == ids.PrevPageFirstId) {
        return BlockResult::Repeated;
    }
    std::string_view title;
    if (!ExtractField(block, "class=\"medium\">", "</a>", position, title)) {
        return BlockResult::Skipped;
    }
    product.title = TrimControlsAndBlanks(title);
    if (ids.PageFirstId.empty()) {
        ids.PageFirstId = product.id;
    }

    const std::string& yen = Labels().yen;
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
    const ListLabels& labels = Labels();
    std::string line;
    line.reserve(product.title.size() + product.author.size() + product.publisher.size() +
                 product.pubDate.size() + product.listPrice.size() + product.storePrice.size() +
                 product.stock.size() + product.id.size() + 40);
    line += product.title;
    line += "  ";
    line += product.author;
    line += "  ";
    line += product.publisher;
    line += "  ";
    line += product.pubDate;
    line += labels.listPrice;
    line += product.listPrice;
    line += labels.storePrice;
    line += product.storePrice;
    line += labels.stock;
    line += product.stock;
    line += labels.id;
    line += product.id;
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
