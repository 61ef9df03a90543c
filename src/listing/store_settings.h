#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// The store's and the notice site's hosts, and every address the program builds on them.
// All addresses are built here and nowhere else. Node ids, product ids and search texts
// are put in as given (code page 936 bytes, nothing percent-encoded).
struct StoreSettings {
    std::string storeHost;    // scheme and host of the store, e.g. "http://www.amazon.cn"
    std::string noticeHost;   // scheme and host of the maker's notice site
    std::string forumAddress; // scheme and host of the maker's forum (notice fallback link)

    // The built-in defaults, with VELLUMO_STORE_HOST and VELLUMO_NOTICE_HOST overriding
    // the store host and the notice host when set and not empty. The notice host and the
    // forum default to names under ".invalid", which never resolve.
    static StoreSettings FromEnvironment();

    // ListUrl: store host, "/browse/browse.asp?source=vantrel", SortSuffix(sortType),
    // "&nodeID=", node id.
    std::string ListingAddress(std::string_view nodeId, int sortType) const;
    // Store host, "/search/search.asp?source=vantrel&searchWord=", the text as typed.
    std::string SiteSearchAddress(std::string_view searchText) const;
    // Store host, "/detail/product.asp?prodid=", product id, "&source=vantrel".
    std::string ProductDetailAddress(std::string_view productId) const;
    // Store host, "/browse/browse.asp?source=vantrel&nodeid=", node id (lower-case key).
    std::string BestsellerBrowseAddress(std::string_view nodeId) const;
    // The associate frame of one product: "<iframe src=\"", store host,
    // "/union/asso_product.asp?prodid=", product id, the fixed frame tail.
    std::string AssociateFrame(std::string_view productId) const;
    // Notice host, "/download/soft/ziv_udozuz.htm".
    std::string NoticePageAddress() const;
};

// The sort fragment of a listing address: 1 "&sortType=market" (sales ranking), 2 "time"
// (date on shelf), 3 "price" (highest price first), 4 "dprice" (lowest price first). Any
// other value is treated as 1.
std::string SortSuffix(int sortType);

// ListUrl followed by "&pageNow=" and the page number in decimal.
std::string ListingPageAddress(std::string_view listUrl, int page);

} // namespace vellumo
