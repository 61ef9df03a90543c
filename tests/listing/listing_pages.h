#pragma once

#include <string>
#include <vector>

namespace vellumo::testing {

// One product of a test listing page; each field is UTF-8 and becomes code page 936. A
// piece whose field is `kMissing` is left out of the block with its markers.
struct TestProduct {
    std::string id = "P1";
    std::string title = "Title";
    std::string author = "A";
    std::string publisher = "P";
    std::string pubDate = "2008-1";
    std::string listPrice = "30.00";
    std::string storePrice = "22.50";
    std::string stock = "有货";
};

inline const std::string kMissing = "\x01missing";

// The product block in the store's markup as the store sends it: UTF-8, each field's bytes
// as they are given (so a field may carry bytes that are not UTF-8).
std::string ProductMarkup(const TestProduct& product);
// The same block in code page 936.
std::string ProductBlock(const TestProduct& product);

// A listing page: blanks up to byte 1000, the blocks, a closing line; code page 936.
std::string ListingPage(const std::vector<std::string>& blocks);
std::string ListingPageOf(const std::vector<TestProduct>& products);
// The listing page as the store sends it: the blocks of ProductMarkup.
std::string StorePage(const std::vector<TestProduct>& products);

// The list line the parser should make of a product with all its pieces.
std::string ExpectedLine(const TestProduct& product);

} // namespace vellumo::testing
