/*
 * Builds every store and notice address by plain concatenation onto the hosts held in
 * StoreSettings. FromEnvironment fills the hosts from environment variables or built-in defaults.
 * The address methods then join fixed paths and query keys with the caller's ids, unescaped.
 * SortSuffix supplies the sort part of ListingAddress, and ListingPageAddress appends a page
 * number to that result.
 */
#include "listing/store_settings.h"

#include <cstdlib>

namespace vellumo {

namespace {

constexpr const char* kDefaultStoreHost = "http://www.amazon.cn";
// We run no notice site and no forum: these names are reserved never to resolve.
constexpr const char* kDefaultNoticeHost = "http://notice.vellumo.invalid";
constexpr const char* kDefaultForumAddress = "http://forum.vellumo.invalid";

constexpr std::string_view kFrameTail =
    "&source=vantrel&lt1=%5Fblank&price=all&img=imgsm&border=y&bg1=ffffff&fc1=000000"
    "&lc1=0000ff\" width=\"120\" height=\"240\" scrolling=\"no\" marginwidth=\"0\" "
    "marginheight=\"0\" frameborder=\"0\"></iframe>";

std::string EnvironmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so VELLUMO_STORE_HOST set to "" still gives the default
    // host rather than an address with no host.
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

} // namespace

StoreSettings StoreSettings::FromEnvironment() {
    // The forum address has no environment override; it is always the built-in default.
    return {EnvironmentOr("VELLUMO_STORE_HOST", kDefaultStoreHost),
            EnvironmentOr("VELLUMO_NOTICE_HOST", kDefaultNoticeHost), kDefaultForumAddress};
}

std::string SortSuffix(int sortType) {
    switch (sortType) {
    case 2:
        return "&sortType=time";
    case 3:
        return "&sortType=price";
    case 4:
        return "&sortType=dprice";
    // Covers 1 and every other value, such as 0, 5 or a negative number.
    default:
        return "&sortType=market";
    }
}

std::string StoreSettings::ListingAddress(std::string_view nodeId, int sortType) const {
    return Join(
        {storeHost, "/browse/browse.asp?source=vantrel", SortSuffix(sortType), "&nodeID=", nodeId});
}

std::string ListingPageAddress(std::string_view listUrl, int page) {
    // Example: listUrl "L" and page 3 give "L&pageNow=3".
    return Join({listUrl, "&pageNow=", std::to_string(page)});
}

std::string StoreSettings::SiteSearchAddress(std::string_view searchText) const {
    return Join({storeHost, "/search/search.asp?source=vantrel&searchWord=", searchText});
}

std::string StoreSettings::ProductDetailAddress(std::string_view productId) const {
    return Join({storeHost, "/detail/product.asp?prodid=", productId, "&source=vantrel"});
}

std::string StoreSettings::BestsellerBrowseAddress(std::string_view nodeId) const {
    return Join({storeHost, "/browse/browse.asp?source=vantrel&nodeid=", nodeId});
}

std::string StoreSettings::AssociateFrame(std::string_view productId) const {
    return Join(
        {"<iframe src=\"", storeHost, "/union/asso_product.asp?prodid=", productId, kFrameTail});
}

std::string StoreSettings::NoticePageAddress() const {
    return Join({noticeHost, "/download/soft/ziv_udozuz.htm"});
}

} // namespace vellumo
