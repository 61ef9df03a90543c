/*
 * Builds the test store's product markup and the lines expected from it. ProductMarkup lays out
 * one product block from a TestProduct and leaves out each piece whose field equals kMissing.
 * StorePage joins such blocks through ListingPage, which puts 1000 blanks before them and a footer
 * div after. ProductBlock and ListingPageOf return the same text passed through Utf8ToCp936, and
 * ExpectedLine gives a complete product's list line in code page 936.
 */
#include "listing_pages.h"

#include "platform/code_page.h"

namespace vellumo::testing {

namespace {

// Returns the field between its markers, or nothing at all when the field is kMissing, so a test
// can drop a piece with its markers; an empty field still yields the markers with nothing between
// them.
std::string Piece(const std::string& field, const std::string& start, const std::string& end) {
    return field == kMissing ? "" : start + field + end;
}

} // namespace

std::string ProductMarkup(const TestProduct& p) {
    return "<div id=\"product\">\n  <div id=\"product-pic\"><a href=\"/detail/product.asp?" +
           Piece(p.id, "prodid=", "\"") + ">" + "<img src=\"x.jpg\"></a></div>\n  <a " +
           Piece(p.title, "class=\"medium\">", "</a>") + "\n  " +
           Piece(p.author, "<span class=\"author\">", "</span>") + "\n  " +
           Piece(p.publisher, "<span class=\"ProductCom\">", "</span>") + "\n  " +
           Piece(p.pubDate, "<span class=\"PubDate\">", "</span>") + "\n  " +
           Piece(p.listPrice, "<s>￥", "</s>") + " " +
           Piece(p.storePrice, "<span class=\"price\">￥", "</span>") + "\n  " +
           Piece(p.stock, "<div>", "</div>") + "\n</div>\n";
}

std::string ProductBlock(const TestProduct& product) {
    return Utf8ToCp936(ProductMarkup(product));
}

std::string ListingPage(const std::vector<std::string>& blocks) {
    // The page starts as 1000 spaces, so the first block always begins at byte 1000.
    std::string page(1000, ' ');
    for (const std::string& block : blocks) {
        page += block;
    }
    return page + "<div id=\"footer\"></div>\n";
}

std::string StorePage(const std::vector<TestProduct>& products) {
    std::vector<std::string> blocks;
    for (const TestProduct& product : products) {
        blocks.push_back(ProductMarkup(product));
    }
    return ListingPage(blocks);
}

std::string ListingPageOf(const std::vector<TestProduct>& products) {
    return Utf8ToCp936(StorePage(products));
}

// Every field is used as given, with no kMissing check, so this line fits only products whose
// pieces are all present.
std::string ExpectedLine(const TestProduct& p) {
    return Utf8ToCp936(p.title + "  " + p.author + "  " + p.publisher + "  " + p.pubDate +
                       " 市场价：" + p.listPrice + " 卓越价：" + p.storePrice + " 存货：" +
                       p.stock + "  ID：" + p.id);
}

} // namespace vellumo::testing
