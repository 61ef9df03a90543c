#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo::demo {

// One book of the demo store; texts are UTF-8, prices in cents.
struct DemoProduct {
    std::string id; // "bk" node "n" index, e.g. "bk56109n42"
    std::string title;
    std::string author;
    std::string publisher;
    std::string pubDate; // "2006-8"
    int listCents = 0;
    int storeCents = 0;
    std::string stock;
    int salesRank = 0;
};

// What a listing page past a node's last page shows.
enum class PastTheEnd {
    NoProducts, // a page without product blocks
    LastPage,   // the last page again (a run then stops at a repeated page)
};

struct NodeShape {
    int pages = 0;
    int products = 0;
    PastTheEnd pastTheEnd = PastTheEnd::NoProducts;
};

inline constexpr int kProductsPerPage = 20;

// The node ids of the built-in catalogue, in table order, without repeats.
const std::vector<std::string>& CatalogueNodes();
bool IsCatalogueNode(std::string_view node);

// The deterministic shape of a node: 3 to 60 pages, the last one partly filled.
NodeShape ShapeOf(std::string_view node);

// All products of a node in one sort order: 1 sales ranking, 2 newest first, 3 highest
// store price first, 4 lowest store price first (any other value counts as 1).
std::vector<DemoProduct> ProductsOf(std::string_view node, int sortType);

// The products a listing page shows (page 1 is the first), following PastTheEnd for pages
// behind the last one; nothing for pages before the first.
std::vector<DemoProduct> PageOf(std::string_view node, int sortType, int page);

// The product with this id, when it names a product of a catalogue node.
std::optional<DemoProduct> ProductById(std::string_view id);

// "30.00" for 3000 cents.
std::string FormatPrice(int cents);

} // namespace vellumo::demo
