/*
 * Tests StoreSettings, which holds the store host, notice host and forum address and builds from
 * them the listing, detail, search, bestseller and notice addresses and the associate frame; the
 * last test covers overriding the two hosts from the environment.
 */
#include "listing/store_settings.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumo {
namespace {

const StoreSettings kStore{"http://127.0.0.1:8001", "http://127.0.0.1:8002",
                           "http://127.0.0.1:8003"};

TEST(StoreSettingsTest, BuildsEveryAddress) {
    // ListingAddress takes the node and a sort type, here 2 for time; ListingPageAddress appends
    // the page number as "&pageNow=".
    EXPECT_EQ(ListingPageAddress(kStore.ListingAddress("56109", 2), 3),
              "http://127.0.0.1:8001/browse/browse.asp?source=vantrel&sortType=time&nodeID=56109"
              "&pageNow=3");
    EXPECT_EQ(kStore.ProductDetailAddress("B001"),
              "http://127.0.0.1:8001/detail/product.asp?prodid=B001&source=vantrel");
    EXPECT_EQ(kStore.BestsellerBrowseAddress("56109"),
              "http://127.0.0.1:8001/browse/browse.asp?source=vantrel&nodeid=56109");
    EXPECT_EQ(kStore.NoticePageAddress(), "http://127.0.0.1:8002/download/soft/ziv_udozuz.htm");
    EXPECT_EQ(kStore.AssociateFrame("B1"),
              "<iframe src=\"http://127.0.0.1:8001/union/asso_product.asp?prodid=B1&source=vantrel"
              "&lt1=%5Fblank&price=all&img=imgsm&border=y&bg1=ffffff&fc1=000000&lc1=0000ff\" "
              "width=\"120\" height=\"240\" scrolling=\"no\" marginwidth=\"0\" "
              "marginheight=\"0\" frameborder=\"0\"></iframe>");
}

TEST(StoreSettingsTest, SearchTextGoesInUnchanged) {
    const std::string text = Utf8ToCp936("经济 学 a&b");
    // The search text is appended as raw code page 936 bytes, blanks and "&" included; no escaping
    // happens here.
    EXPECT_EQ(kStore.SiteSearchAddress(text),
              "http://127.0.0.1:8001/search/search.asp?source=vantrel&searchWord=" + text);
}

TEST(StoreSettingsTest, PairsSortTypesWithTheirSuffixes) {
    // Sort types 1 to 4 map in order to market, time, price and dprice.
    EXPECT_EQ(SortSuffix(1), "&sortType=market");
    EXPECT_EQ(SortSuffix(2), "&sortType=time");
    EXPECT_EQ(SortSuffix(3), "&sortType=price");
    EXPECT_EQ(SortSuffix(4), "&sortType=dprice");
    EXPECT_EQ(kStore.ListingAddress("1", 4),
              "http://127.0.0.1:8001/browse/browse.asp?source=vantrel&sortType=dprice&nodeID=1");
}

TEST(StoreSettingsTest, EnvironmentOverridesTheHosts) {
    // setenv and unsetenv change the whole process environment, so later tests in the same process
    // see these values.
    setenv("VELLUMO_STORE_HOST", "http://127.0.0.1:5", 1);
    setenv("VELLUMO_NOTICE_HOST", "http://127.0.0.1:6", 1);
    const StoreSettings overridden = StoreSettings::FromEnvironment();
    EXPECT_EQ(overridden.storeHost, "http://127.0.0.1:5");
    EXPECT_EQ(overridden.noticeHost, "http://127.0.0.1:6");

    unsetenv("VELLUMO_STORE_HOST");
    // An empty variable counts as unset, so the notice host falls back to its default just as the
    // unset store host does.
    setenv("VELLUMO_NOTICE_HOST", "", 1);
    const StoreSettings defaults = StoreSettings::FromEnvironment();
    // The store's own domain, over plain HTTP.
    EXPECT_TRUE(defaults.storeHost.starts_with("http://")) << defaults.storeHost;
    // The default store host is plain HTTP on the store's own domain, while the notice host and
    // forum address end in the reserved ".invalid" domain.
    EXPECT_TRUE(defaults.storeHost.ends_with(".amazon.cn")) << defaults.storeHost;
    EXPECT_TRUE(defaults.noticeHost.ends_with(".invalid")) << defaults.noticeHost;
    EXPECT_TRUE(defaults.forumAddress.ends_with(".invalid")) << defaults.forumAddress;
}

} // namespace
} // namespace vellumo
