/*
 * Checks the demo store in three layers. First come the generated catalogue's nodes, page shapes
 * and product ids, which must agree with each other. Next come the pages built from that
 * catalogue. Last comes a running store process that serves those pages, their pictures and the
 * bestseller frames over HTTP. The catalogue and page checks call the demo functions directly. The
 * fixture tests share one store process for the whole suite, fetch through an HttpClient, and
 * check the answers against the same catalogue functions.
 */
#include "demo_catalogue.h"
#include "demo_store_process.h"
#include "listing/http_client.h"
#include "listing/page_decoding.h"
#include "listing/recommendations.h"
#include "platform/code_page.h"
#include "store_pages.h"
#include "store_pictures.h"
#include "text/marker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace vellumo {
namespace {

using demo::DemoStoreProcess;

// Every node must have 3 to 60 pages, with the last page neither empty nor overfull. The catalogue
// as a whole must mix short and long nodes and include nodes that repeat their last page.
TEST(DemoCatalogueTest, CoversTheCatalogueWithHonestShapes) {
    const auto& nodes = demo::CatalogueNodes();
    ASSERT_GT(nodes.size(), 600u);
    EXPECT_TRUE(demo::IsCatalogueNode("56109"));
    EXPECT_FALSE(demo::IsCatalogueNode("12345"));
    int shortNodes = 0;
    int repeatingNodes = 0;
    for (const std::string& node : nodes) {
        const demo::NodeShape shape = demo::ShapeOf(node);
        ASSERT_GE(shape.pages, 3);
        ASSERT_LE(shape.pages, 60);
        // With k products per page and 3 pages, a node holds between 2k+1 and 3k products.
        ASSERT_GT(shape.products, (shape.pages - 1) * demo::kProductsPerPage);
        ASSERT_LE(shape.products, shape.pages * demo::kProductsPerPage);
        shortNodes += shape.pages < 50;
        repeatingNodes += shape.pastTheEnd == demo::PastTheEnd::LastPage;
    }
    EXPECT_GT(shortNodes, 0);
    EXPECT_LT(shortNodes, static_cast<int>(nodes.size()));
    EXPECT_GT(repeatingNodes, 0);
}

// Walks every page of node 56109. Each id must be unique and found again by ProductById with the
// same title, and the number of ids must equal the node's product total.
TEST(DemoCatalogueTest, PagesFollowTheShapeAndProductsAreFoundById) {
    const std::string node = "56109";
    const demo::NodeShape shape = demo::ShapeOf(node);
    std::set<std::string> ids;
    for (int page = 1; page <= shape.pages; ++page) {
        for (const auto& product : demo::PageOf(node, 3, page)) {
            EXPECT_TRUE(ids.insert(product.id).second) << product.id;
            const auto found = demo::ProductById(product.id);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->title, product.title);
        }
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(shape.products));
    EXPECT_FALSE(demo::ProductById("bk12345n1"));
    // The id whose index equals the product count lies past the last product and must not exist.
    EXPECT_FALSE(demo::ProductById("bk56109n" + std::to_string(shape.products)));
    const auto pastTheEnd = demo::PageOf(node, 3, shape.pages + 1);
    // Past its last page, a node either repeats that page or gives nothing, as its shape says.
    if (shape.pastTheEnd == demo::PastTheEnd::LastPage) {
        EXPECT_EQ(pastTheEnd.front().id, demo::PageOf(node, 3, shape.pages).front().id);
    } else {
        EXPECT_TRUE(pastTheEnd.empty());
    }
}

// In a decoded listing page, the first product block starts at byte 1000 or later, and the
// CP936-encoded label must appear after it. FindMarker gives -1 when it finds nothing.
TEST(DemoStorePagesTest, ListingPagesKeepTheirProductsBehindByte1000) {
    const std::string page = DecodeListingPage(demo::ListingPage("56109", 1, 1));
    const int32_t first = FindMarker("<div id=\"product\">", page, 0);
    EXPECT_GE(first, 1000);
    EXPECT_NE(FindMarker(Utf8ToCp936("市场价"), page, first), -1);
}

class DemoStoreTest : public ::testing::Test {
protected:
    // One store process serves the whole suite: it is created before the first test and deleted
    // after the last.
    static void SetUpTestSuite() { store_ = new DemoStoreProcess(VELLUMO_DEMO_STORE_PATH); }
    static void TearDownTestSuite() { delete store_; }
    static DemoStoreProcess* store_;
    HttpClient client_;
};

DemoStoreProcess* DemoStoreTest::store_ = nullptr;

TEST_F(DemoStoreTest, ServesEveryPageOfTheStore) {
    const StoreSettings settings{store_->Origin(), store_->Origin(), "http://127.0.0.1:8003"};
    const auto product = demo::PageOf("1160", 1, 1).front();
    const std::string detail = client_.Get(settings.ProductDetailAddress(product.id));
    EXPECT_NE(detail.find(product.title), std::string::npos);
    const std::string frame = client_.Get(
        store_->Origin() + "/union/asso_product.asp?prodid=" + product.id + "&source=vantrel");
    EXPECT_NE(frame.find(demo::FormatPrice(product.storeCents)), std::string::npos);
    const std::string search = client_.Get(settings.SiteSearchAddress(Utf8ToCp936("经济学")));
    EXPECT_NE(search.find("/detail/product.asp?source=vantrel&prodid=bk"), std::string::npos);
    EXPECT_EQ(client_.Get(settings.NoticePageAddress()), demo::NoticeFragment());
    // An unknown node or product must make Get throw HttpError rather than return a page.
    for (const std::string& missing :
         {settings.ListingAddress("12345", 1) + "&pageNow=1",
          settings.BestsellerBrowseAddress("12345"), settings.ProductDetailAddress("nope")}) {
        EXPECT_THROW(client_.Get(missing), HttpError) << missing;
    }
}

// Every picture the pages ask for is there: a cover per product, the same at every request,
// in one of several colours and carrying the start of the title; the logo and the cart button.
TEST_F(DemoStoreTest, ServesThePicturesItsPagesUse) {
    const std::string images = store_->Origin() + "/images/";
    std::set<std::string> fills;
    for (const auto& product : demo::PageOf("1160", 1, 1)) {
        // Covers are served as SVG even under a .jpg name, and a second request returns the same
        // bytes.
        const std::string cover = client_.Get(images + product.id + ".jpg");
        ASSERT_TRUE(cover.starts_with("<svg ")) << cover;
        EXPECT_EQ(client_.Get(images + product.id + ".jpg"), cover);
        // The shown text sits between the end of the first <text> tag and </text>. It must be
        // non-empty and must be how the product title begins.
        const size_t text = cover.find("\">", cover.find("<text ")) + 2;
        const std::string shown = cover.substr(text, cover.find("</text>", text) - text);
        EXPECT_FALSE(shown.empty()) << cover;
        EXPECT_TRUE(product.title.starts_with(shown)) << shown << " of " << product.title;
        const size_t fill = cover.find("fill=\"#", cover.find("<rect x="));
        fills.insert(cover.substr(fill, 11));
    }
    // The fill value following the first rectangle must vary at least once among this page's
    // covers.
    EXPECT_GT(fills.size(), 1u);
    EXPECT_NE(client_.Get(images + "logo.gif").find("<svg "), std::string::npos);
    EXPECT_NE(client_.Get(images + "btn-cart.gif").find("<svg "), std::string::npos);
    // An unknown product, an unknown name and an encoded parent-folder path must all fail.
    for (const char* missing : {"bk12345n1.jpg", "nope.png", "..%2Fetc%2Fpasswd"}) {
        EXPECT_THROW(client_.Get(images + missing), HttpError) << missing;
    }
}

// The listing and detail pages point at those pictures.
TEST(DemoStorePagesTest, PagesAskForTheCoverOfTheirProducts) {
    const auto product = demo::PageOf("1160", 1, 1).front();
    const std::string cover = "<img src=\"/images/" + product.id + ".jpg\"";
    EXPECT_NE(demo::ListingPage("1160", 1, 1).find(cover), std::string::npos);
    EXPECT_NE(demo::AssociateFramePage(product).find(cover), std::string::npos);
    EXPECT_EQ(demo::StorePicture(product.id + ".jpg"), demo::CoverPicture(product));
}

TEST_F(DemoStoreTest, TheBestsellerPageGivesTenFramesAndTheNotice) {
    // A home folder named after the process id keeps concurrent runs apart. It is removed at the
    // end even when an expectation fails, since EXPECT does not stop the test.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("vellumo-demo-" + std::to_string(getpid()));
    const StoreSettings settings{store_->Origin(), store_->Origin(), "http://127.0.0.1:8003"};
    Recommendations recommendations(client_, settings, home);
    EXPECT_TRUE(recommendations.UpdatePage("1160"));
    std::string frames;
    const auto bestsellers = demo::ProductsOf("1160", 1);
    for (size_t i = 0; i < 10; ++i) {
        frames += settings.AssociateFrame(bestsellers[i].id);
    }
    // The expected frames are the associate frames of node 1160's first ten bestsellers,
    // concatenated in order.
    EXPECT_EQ(recommendations.RecommendFrames(), frames);
    std::filesystem::remove_all(home);
}

} // namespace
} // namespace vellumo
