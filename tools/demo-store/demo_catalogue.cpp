/*
 * Builds a made-up book catalogue that needs no stored data. Nodes come from the app's category
 * tables, and each node's page count, product count and past-the-end behaviour come from a hash of
 * its id. Each product is derived from a hash of node and index, so the same arguments always give
 * the same product. ProductsOf sorts a node's products in one of four orders and caches recent
 * results. PageOf cuts pages out of that list, and ProductById rebuilds a single product from its
 * id alone.
 */
#include "demo_catalogue.h"

#include "app/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace vellumo::demo {

namespace {

// Mixes the salt into the start value, then xors in each byte and multiplies. The last step folds
// high bits into the low ones, which the % choices below depend on. Different salts give unrelated
// values for the same key.
uint64_t Hash(std::string_view text, uint64_t salt) {
    uint64_t hash = 1469598103934665603ull ^ (salt * 1099511628211ull);
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash ^ (hash >> 29);
}

template <size_t N> const char* Pick(const std::array<const char*, N>& words, uint64_t hash) {
    return words[hash % N];
}

constexpr std::array<const char*, 16> kTitleStarts{
    "经济学", "管理",   "投资", "中国", "现代",   "世界", "企业", "金融",
    "营销",   "领导力", "战略", "财务", "心理学", "历史", "科技", "文化"};
constexpr std::array<const char*, 12> kTitleEnds{"原理",   "导论",     "简史",       "十讲",
                                                 "实务",   "的逻辑",   "（第三版）", "新论",
                                                 "与实践", "案例精选", "入门指南",   "的未来"};
constexpr std::array<const char*, 12> kSurnames{"王", "李", "张", "刘", "陈", "杨",
                                                "赵", "黄", "周", "吴", "徐", "孙"};
constexpr std::array<const char*, 12> kGivenNames{"伟",   "芳",   "建国", "晓明", "丽华", "志强",
                                                  "海燕", "文博", "子涵", "国栋", "雪",   "立新"};
constexpr std::array<const char*, 10> kPublishers{
    "中信出版社", "机械工业出版社", "人民邮电出版社", "北京大学出版社", "清华大学出版社",
    "商务印书馆", "上海人民出版社", "中华书局",       "三联书店",       "电子工业出版社"};
constexpr std::array<const char*, 4> kStock{"有货", "有货", "暂时缺货", "通常在1-2周内发货"};

// Each field uses its own salt on the key "node:index", so the fields vary independently. The id
// "bk" + node + "n" + index is the form ProductById parses.
DemoProduct MakeProduct(std::string_view node, int index) {
    const std::string key = std::string(node) + ":" + std::to_string(index);
    DemoProduct product;
    product.id = "bk" + std::string(node) + "n" + std::to_string(index);
    product.title = std::string(Pick(kTitleStarts, Hash(key, 1))) + Pick(kTitleEnds, Hash(key, 2));
    product.author =
        std::string(Pick(kSurnames, Hash(key, 3))) + Pick(kGivenNames, Hash(key, 4)) + " 著";
    product.publisher = Pick(kPublishers, Hash(key, 5));
    // Years run from 1998 to 2008 and months from 1 to 12 without a leading zero, e.g. "2003-7".
    product.pubDate =
        std::to_string(1998 + Hash(key, 6) % 11) + "-" + std::to_string(1 + Hash(key, 7) % 12);
    // The list price is a whole number of units from 15.00 to 127.00. The store price is 60 to 95
    // percent of it, rounded down in cents, e.g. 3000 at 80 percent gives 2400.
    product.listCents = static_cast<int>(15 + Hash(key, 8) % 113) * 100;
    product.storeCents = product.listCents * static_cast<int>(60 + Hash(key, 9) % 36) / 100;
    product.stock = Pick(kStock, Hash(key, 10));
    product.salesRank = static_cast<int>(Hash(key, 11) % 1000000);
    return product;
}

// Turns "2003-7" into 200307, so numeric order matches date order. It depends on the "-" that
// MakeProduct always writes.
int DateKey(const std::string& pubDate) {
    int year = 0;
    int month = 0;
    const auto dash = pubDate.find('-');
    std::from_chars(pubDate.data(), pubDate.data() + dash, year);
    std::from_chars(pubDate.data() + dash + 1, pubDate.data() + pubDate.size(), month);
    return year * 100 + month;
}

} // namespace

const std::vector<std::string>& CatalogueNodes() {
    // Collects node ids category by category, leaving out empty ids and keeping only the first of
    // any repeated id. The local static builds the list once, on first use.
    static const std::vector<std::string> nodes = [] {
        std::vector<std::string> nodes;
        std::set<std::string> seen;
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (const auto& entry : SliceEntries(CategorySlice(NameTable(), category))) {
                std::string node = LookupNodeId(NodeTable(), category, entry);
                if (!node.empty() && seen.insert(node).second) {
                    nodes.push_back(std::move(node));
                }
            }
        }
        return nodes;
    }();
    return nodes;
}

bool IsCatalogueNode(std::string_view node) {
    const auto& nodes = CatalogueNodes();
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

NodeShape ShapeOf(std::string_view node) {
    const uint64_t hash = Hash(node, 0);
    NodeShape shape;
    // The page count runs from 3 to 60. Every page but the last is full, and the last holds 1 to
    // kProductsPerPage products. For example, 5 pages means 4 * kProductsPerPage + 1 up to 5 *
    // kProductsPerPage products.
    shape.pages = 3 + static_cast<int>(hash % 58);
    shape.products =
        (shape.pages - 1) * kProductsPerPage + 1 + static_cast<int>((hash >> 8) % kProductsPerPage);
    // Decides what a page past the last one returns for this node: nothing, or the last page
    // again.
    shape.pastTheEnd = (hash >> 16) % 2 == 0 ? PastTheEnd::NoProducts : PastTheEnd::LastPage;
    return shape;
}

// Returns the first node, in CatalogueNodes order, with at least `pages` pages, or an empty string
// when no node has that many.
std::string FirstNodeWithPages(int pages) {
    for (const std::string& node : CatalogueNodes()) {
        if (ShapeOf(node).pages >= pages) {
            return node;
        }
    }
    return {};
}

namespace {

std::vector<DemoProduct> MakeSortedProducts(std::string_view node, int sortType) {
    const NodeShape shape = ShapeOf(node);
    std::vector<DemoProduct> products;
    products.reserve(static_cast<size_t>(shape.products));
    for (int index = 0; index < shape.products; ++index) {
        products.push_back(MakeProduct(node, index));
    }
    // stable_sort keeps products with equal keys in index order, so ties come out the same on
    // every call.
    const auto by = [&](auto key) {
        std::stable_sort(
            products.begin(), products.end(),
            [&](const DemoProduct& a, const DemoProduct& b) { return key(a) < key(b); });
    };
    // Sort 2 is newest first, 3 is the highest store price first, 4 is the lowest store price
    // first. Any other value, 1 included, orders by ascending sales rank.
    switch (sortType) {
    case 2:
        by([](const DemoProduct& p) { return -DateKey(p.pubDate); });
        break;
    case 3:
        by([](const DemoProduct& p) { return -p.storeCents; });
        break;
    case 4:
        by([](const DemoProduct& p) { return p.storeCents; });
        break;
    default:
        by([](const DemoProduct& p) { return p.salesRank; });
        break;
    }
    return products;
}

} // namespace

std::vector<DemoProduct> ProductsOf(std::string_view node, int sortType) {
    // A listing run asks for the same node and order page after page: the sorted products
    // of the latest few listings are kept.
    using Key = std::pair<std::string, int>;
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<const std::vector<DemoProduct>>> cache;
    Key key{std::string(node), sortType};
    {
        // The lock is released while the list is built, so two threads may build the same key at
        // once. emplace keeps whichever entry was inserted first.
        std::lock_guard lock(mutex);
        if (const auto hit = cache.find(key); hit != cache.end()) {
            return *hit->second;
        }
    }
    auto products =
        std::make_shared<const std::vector<DemoProduct>>(MakeSortedProducts(node, sortType));
    std::lock_guard lock(mutex);
    // When 64 keys are cached, the whole cache is emptied before the new entry goes in, rather
    // than evicting single entries.
    if (cache.size() >= 64) {
        cache.clear();
    }
    cache.emplace(std::move(key), products);
    // The caller gets its own copy of the vector. The shared_ptr keeps the cached list alive even
    // if the cache is cleared meanwhile.
    return *products;
}

std::vector<DemoProduct> PageOf(std::string_view node, int sortType, int page) {
    const NodeShape shape = ShapeOf(node);
    // Pages count from 1, and page 0 or below is always empty.
    if (page < 1) {
        return {};
    }
    if (page > shape.pages) {
        if (shape.pastTheEnd == PastTheEnd::NoProducts) {
            return {};
        }
        // For a LastPage node, every page past the end repeats the last page, e.g. page 9 of a
        // 5-page node returns page 5.
        page = shape.pages;
    }
    const auto products = ProductsOf(node, sortType);
    // Page p covers the products from (p - 1) * kProductsPerPage onward. min stops the last page
    // at the end of the list.
    const size_t first = static_cast<size_t>(page - 1) * kProductsPerPage;
    const size_t last = std::min(products.size(), first + kProductsPerPage);
    return {products.begin() + static_cast<ptrdiff_t>(first),
            products.begin() + static_cast<ptrdiff_t>(last)};
}

std::optional<DemoProduct> ProductById(std::string_view id) {
    // rfind finds the last 'n', so a node id that itself contains 'n' still splits correctly.
    // Requiring n >= 3 demands at least one node character, e.g. "bk123n4" gives node "123" and
    // index 4.
    const size_t n = id.rfind('n');
    if (id.substr(0, 2) != "bk" || n == std::string_view::npos || n < 3) {
        return std::nullopt;
    }
    const std::string_view node = id.substr(2, n - 2);
    const std::string_view digits = id.substr(n + 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The index must be all digits, and the node must be a catalogue node. The index must also be
    // below that node's product count, so only ids MakeProduct could have made are accepted.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
        !IsCatalogueNode(node) || index >= ShapeOf(node).products) {
        return std::nullopt;
    }
    return MakeProduct(node, index);
}

std::string FormatPrice(int cents) {
    const std::string fraction = std::to_string(cents % 100);
    // A one-digit fraction gets a leading zero, e.g. 1505 gives "15.05" and 2400 gives "24.00".
    return std::to_string(cents / 100) + "." + (fraction.size() == 1 ? "0" : "") + fraction;
}

} // namespace vellumo::demo
