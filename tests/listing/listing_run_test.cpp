#include "listing/listing_run.h"

#include "listing_pages.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace vellumo {
namespace {

using testing::ExpectedLine;
using testing::LoopbackServer;
using testing::RawResponse;
using testing::Respond;
using testing::StorePage;
using testing::TestProduct;

// Products "<page>-<i>" for i = 1..count.
std::vector<TestProduct> PageProducts(int page, int count) {
    // Each product keeps the TestProduct defaults apart from its id: PageProducts(4, 3) gives ids
    // 4-1, 4-2 and 4-3, so pages differ only in their ids.
    std::vector<TestProduct> products(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        products[static_cast<size_t>(i)].id = std::to_string(page) + "-" + std::to_string(i + 1);
    }
    return products;
}

int PageNumber(const std::string& request) {
    const size_t at = request.find("&pageNow=");
    // Reads the digits after "&pageNow=", whose length is 9; a request without it counts as page
    // 0. For "...&pageNow=12 HTTP/1.1", stoi stops at the space and gives 12.
    return at == std::string::npos ? 0 : std::stoi(request.substr(at + 9));
}

// A store whose page N holds the products given for N (three fresh ones when none are
// given), and answers with `failures` for the pages listed there.
class FakeStore {
public:
    // A page set here replaces the default three products; an empty vector makes a page without
    // products.
    std::map<int, std::vector<TestProduct>> pages;
    // Checked before pages, so a failure wins over any products set for the same page number.
    std::map<int, RawResponse> failures;

    LoopbackServer::Responder Responder() {
        // Captures this, so the store must outlive the server that calls it; ListingRunTest
        // declares store_ before server_, so the server is destroyed first.
        return [this](const std::string& request) {
            const int page = PageNumber(request);
            if (const auto failure = failures.find(page); failure != failures.end()) {
                return failure->second;
            }
            const auto products = pages.find(page);
            // The store sends UTF-8; the run turns it into code page 936.
            return Respond("200 OK", StorePage(products != pages.end() ? products->second
                                                                       : PageProducts(page, 3)));
        };
    }
};

// Flattens the pages in order into the lines expected from them, one per product.
std::vector<std::string> LinesOf(const std::vector<std::vector<TestProduct>>& pages) {
    std::vector<std::string> lines;
    for (const auto& page : pages) {
        for (const auto& product : page) {
            lines.push_back(ExpectedLine(product));
        }
    }
    return lines;
}

class ListingRunTest : public ::testing::Test {
protected:
    FakeStore store_;
    std::unique_ptr<LoopbackServer> server_;
    HttpClient client_;
    std::unique_ptr<ListingRun> run_;

    // Must run after the test has filled store_, because the server thread reads those maps while
    // serving; the first two settings both point at the loopback origin.
    void Start() {
        server_ = std::make_unique<LoopbackServer>(store_.Responder());
        StoreSettings settings{server_->Origin(), server_->Origin(), "http://127.0.0.1:8003"};
        run_ = std::make_unique<ListingRun>(client_, settings);
    }

    std::vector<std::string> Targets() { return server_->Targets(); }

    // Builds the target the run should request; sort indexes suffixes, so 2 gives sortType=time
    // and 0 an empty sortType, and only 0 to 4 are valid.
    static std::string Target(int sort, int page, const std::string& node = "56109") {
        static const char* suffixes[] = {"", "market", "time", "price", "dprice"};
        return std::string("/browse/browse.asp?source=vantrel&sortType=") + suffixes[sort] +
               "&nodeID=" + node + "&pageNow=" + std::to_string(page);
    }
};

TEST_F(ListingRunTest, RequestsThePageRangeInOrder) {
    Start();
    std::vector<std::string> lines;
    std::vector<std::pair<int, size_t>> progress;
    // Sort 2 over pages 3 to 5; the callback records each page with the running line count, and
    // three products a page give 3, 6 and 9.
    const RunOutcome outcome =
        run_->StartListing("56109", 2, 3, 5, lines,
                           [&](int page, size_t count) { progress.emplace_back(page, count); });
    EXPECT_EQ(outcome.end, RunEnd::LastPage);
    EXPECT_EQ(outcome.pagesFetched, 3);
    EXPECT_EQ(Targets(), (std::vector<std::string>{Target(2, 3), Target(2, 4), Target(2, 5)}));
    EXPECT_EQ(lines, LinesOf({PageProducts(3, 3), PageProducts(4, 3), PageProducts(5, 3)}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, size_t>>{{3, 3}, {4, 6}, {5, 9}}));
    // After the last page, the counter reads 6, one past page 5, and the previous page's first id
    // is that page's first product.
    EXPECT_EQ(run_->PageCounter(), 6);
    EXPECT_EQ(run_->CurrentSortSuffix(), "&sortType=time");
    EXPECT_EQ(run_->Ids().PrevPageFirstId, "5-1");
    EXPECT_EQ(run_->Ids().PageFirstId, "");
    EXPECT_EQ(run_->ListUrl(),
              server_->Origin() + "/browse/browse.asp?source=vantrel&sortType=time&nodeID=56109");
}

TEST_F(ListingRunTest, OnePageRangeAndEmptyRange) {
    Start();
    std::vector<std::string> lines;
    // Sort 4 with first and last page both 1 makes exactly one request.
    EXPECT_EQ(run_->StartListing("56109", 4, 1, 1, lines).end, RunEnd::LastPage);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(4, 1)});
    // A first page after the last page makes no request and still ends as LastPage, yet it empties
    // the lines the previous run filled.
    EXPECT_EQ(run_->StartListing("56109", 1, 3, 2, lines).end, RunEnd::LastPage);
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_TRUE(lines.empty()) << "a new run clears the list";
}

TEST_F(ListingRunTest, AFailedRequestEndsTheRunQuietlyKeepingEarlierPages) {
    // Page 3 answers 404 with an empty body: pages 1 and 2 keep their six lines, and the third
    // request is the last one made.
    store_.failures[3] = Respond("404 Not Found", "");
    Start();
    std::vector<std::string> lines;
    const RunOutcome outcome = run_->StartListing("56109", 1, 1, 50, lines);
    EXPECT_EQ(outcome.end, RunEnd::FailedRequest);
    EXPECT_NE(outcome.failure.find("404"), std::string::npos) << outcome.failure;
    EXPECT_EQ(outcome.failureKind, HttpFailure::Status);
    EXPECT_EQ(outcome.failureStatus, 404);
    EXPECT_EQ(outcome.pagesFetched, 2);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3), PageProducts(2, 3)}));
    EXPECT_EQ(Targets().size(), 3u);
}

TEST_F(ListingRunTest, AFailedFirstRequestGivesAnEmptyList) {
    std::vector<std::string> lines{"old"};
    HttpClient unreachableClient;
    // The test relies on nothing listening on loopback port 1, so the first request fails as a
    // Connection failure with status 0 and the old line is cleared.
    ListingRun unreachable(unreachableClient, {"http://127.0.0.1:1", "", ""});
    const RunOutcome outcome = unreachable.StartListing("56109", 1, 1, 50, lines);
    EXPECT_EQ(outcome.end, RunEnd::FailedRequest);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_EQ(outcome.failureKind, HttpFailure::Connection);
    EXPECT_EQ(outcome.failureStatus, 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ListingRunTest, APageWithoutProductsEndsTheRun) {
    // Page 3 has no product blocks, which ends the run with the six lines of pages 1 and 2 after
    // three requests.
    store_.pages[3] = {};
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::EmptyPage);
    EXPECT_EQ(Targets().size(), 3u);
    EXPECT_EQ(lines.size(), 6u);
}

TEST_F(ListingRunTest, ARepeatOnPageTwosThirdProductEndsTheRun) {
    // Page 2 gets four products, and the third repeats page 1's first id; the run keeps page 2's
    // first two lines and drops the repeat and the fourth product.
    store_.pages[2] = PageProducts(2, 4);
    store_.pages[2][2].id = "1-1";
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::RepeatedPage);
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3), PageProducts(2, 2)}));
}

TEST_F(ListingRunTest, APageIdenticalToThePreviousOneEndsTheRun) {
    // Page 2 serves exactly page 1's products, so its first id already appeared and none of its
    // lines are added.
    store_.pages[2] = PageProducts(1, 3);
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::RepeatedPage);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3)}));
}

TEST_F(ListingRunTest, EmptyAndInvalidNodeIdsRequestNothing) {
    Start();
    std::vector<std::string> lines{"old"};
    // An empty node ends as NotStarted, while a node with a letter or an eleven-digit node throws;
    // in each case nothing is requested and the caller's lines stay untouched.
    EXPECT_EQ(run_->StartListing("", 1, 1, 50, lines).end, RunEnd::NotStarted);
    EXPECT_THROW(run_->StartListing("12a", 1, 1, 50, lines), std::invalid_argument);
    EXPECT_THROW(run_->StartListing("99999999999", 1, 1, 50, lines), std::invalid_argument);
    EXPECT_EQ(lines, std::vector<std::string>{"old"});
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(NodeIdToTag("56109"), 56109);
}

TEST_F(ListingRunTest, TheSameNodeTwiceIsNotCutShortByTheFirstRun) {
    Start();
    std::vector<std::string> lines;
    // Three runs of the same node each fetch their full three pages, so nothing an earlier run
    // kept cuts a later one short; nine targets in all, and the last run leaves nine lines.
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 3, lines).end, RunEnd::LastPage);
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 3, lines).end, RunEnd::LastPage);
    EXPECT_EQ(run_->StartListing("56109", 3, 1, 3, lines).end, RunEnd::LastPage);
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(Targets().size(), 9u);
}

TEST_F(ListingRunTest, CancellingBetweenPagesKeepsTheLinesSoFar) {
    Start();
    std::vector<std::string> lines;
    std::atomic<bool> cancel{false};
    const RunOutcome outcome = run_->StartListing(
        "56109", 1, 1, 50, lines, [&](int page, size_t) { cancel = page == 2; }, &cancel);
    EXPECT_EQ(outcome.end, RunEnd::Cancelled);
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_EQ(lines.size(), 6u);
}

TEST_F(ListingRunTest, CancellingDuringARequestEndsTheRun) {
    // Page 2 stalls: the server reads the request but never answers, so only cancelling can end
    // that request.
    store_.failures[2] = RawResponse{"", false, true};
    Start();
    std::vector<std::string> lines;
    std::atomic<bool> cancel{false};
    // Polls every 10 ms until the server has recorded the second request, so the flag is set while
    // that request is open.
    std::thread canceller([&] {
        while (Targets().size() < 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        cancel = true;
    });
    const RunOutcome outcome = run_->StartListing("56109", 1, 1, 50, lines, {}, &cancel);
    canceller.join();
    EXPECT_EQ(outcome.end, RunEnd::Cancelled);
    // Only page 1's three lines survive; the cancelled page adds nothing.
    EXPECT_EQ(lines.size(), 3u);
}

// A first page with one hostile product among good ones, as the store sends it, and the
// products the list should show for it.
struct HostilePage {
    // The served products are what the store sends and the listed ones are what the run should
    // show; the two differ only where the run rewrites a title or drops a product.
    const char* name;
    std::vector<TestProduct> served;
    std::vector<TestProduct> listed;
};

// Prints a case by its name alone, because its titles may be huge or unprintable.
void PrintTo(const HostilePage& page, std::ostream* out) {
    *out << page.name;
}

TestProduct Titled(const std::string& id, const std::string& title) {
    TestProduct product;
    product.id = id;
    product.title = title;
    return product;
}

// A first page whose first product has the title `served`, followed by an ordinary product;
// the list shows that title as `listed`.
HostilePage HostileTitle(const char* name, const std::string& served, const std::string& listed) {
    // The ids 1-1 and 1-2 differ from the defaults of page 2, so no repeat check stops the run.
    return {name,
            {Titled("1-1", served), Titled("1-2", "Next")},
            {Titled("1-1", listed), Titled("1-2", "Next")}};
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Reuses the ListingRunTest fixture, so each case gets its own store, server and run.
class HostilePageTest : public ListingRunTest, public ::testing::WithParamInterface<HostilePage> {};

// Every hostile page gives its products one line each and the run goes on to page 2.
TEST_P(HostilePageTest, ListsEachProductOnOneLineAndGoesOn) {
    // Only page 1 is replaced; page 2 keeps its three default products, and the range 1 to 2 must
    // end as LastPage with both pages fetched.
    store_.pages[1] = GetParam().served;
    Start();
    std::vector<std::string> lines;
    const RunOutcome outcome = run_->StartListing("56109", 1, 1, 2, lines);
    EXPECT_EQ(outcome.end, RunEnd::LastPage);
    EXPECT_EQ(outcome.pagesFetched, 2);
    const std::vector<std::string> expected = LinesOf({GetParam().listed, PageProducts(2, 3)});
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Compared without printing: a line may run to kilobytes.
        EXPECT_TRUE(lines[i] == expected[i])
            << "line " << i << " has " << lines[i].size() << " bytes, expected "
            << expected[i].size() << ": " << lines[i].substr(0, 80);
        // Capacity may not exceed 8 × 4096 + 64 = 32832 bytes, so a line cut from a huge title
        // does not keep a buffer sized for the input.
        EXPECT_LE(lines[i].capacity(), 8 * 4096 + 64u) << "line " << i << " keeps unused room";
    }
}

// Bytes the run cannot turn into a code page 936 character become "?", control bytes such as CR,
// LF, NUL and ESC become a space, and a product with an empty id is dropped.
INSTANTIATE_TEST_SUITE_P(
    Pages, HostilePageTest,
    ::testing::Values(HostileTitle("EmojiTitle", "笑\xF0\x9F\x98\x80脸", "笑?脸"),
                      HostileTitle("ExtensionBTitle", "\xF0\xA0\x80\x80书", "?书"),
                      HostileTitle("StrayByteInTitle",
                                   "ok\xFF"
                                   "A",
                                   "ok?A"),
                      HostilePage{
                          "EmptyIdOnPageOne",
                          {Titled("", "No id"), Titled("1-1", "First"), Titled("1-2", "Second")},
                          {Titled("1-1", "First"), Titled("1-2", "Second")}},
                      HostileTitle("CarriageReturnInTitle", "a\rb", "a b"),
                      HostileTitle("LineFeedForgingALine", "a\n  ID：999", "a   ID：999"),
                      HostileTitle("NulInTitle", std::string("a\0b", 3), "a b"),
                      HostileTitle("EscapeSequenceInTitle",
                                   "a\x1B[2J\x1B]0;x\x07"
                                   "b",
                                   "a [2J ]0;x b"),
                      // About 1 MiB of UTF-8; the line keeps 4095 bytes of it, since the next
                      // character would end behind byte 4096.
                      HostileTitle("MegabyteTitle", "x" + Repeated("书", (1 << 20) / 3),
                                   "x" + Repeated("书", 2047))),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellumo
