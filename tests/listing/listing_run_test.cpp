#include "listing/listing_run.h"

#include "listing_pages.h"
#include "loopback_server.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace vellumo {
namespace {

using testing::ExpectedLine;
using testing::ListingPageOf;
using testing::LoopbackServer;
using testing::RawResponse;
using testing::Respond;
using testing::TestProduct;

// Products "<page>-<i>" for i = 1..count.
std::vector<TestProduct> PageProducts(int page, int count) {
    std::vector<TestProduct> products(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        products[static_cast<size_t>(i)].id = std::to_string(page) + "-" + std::to_string(i + 1);
    }
    return products;
}

int PageNumber(const std::string& request) {
    const size_t at = request.find("&pageNow=");
    return at == std::string::npos ? 0 : std::stoi(request.substr(at + 9));
}

// A store whose page N holds the products given for N (three fresh ones when none are
// given), and answers with `failures` for the pages listed there.
class FakeStore {
public:
    std::map<int, std::vector<TestProduct>> pages;
    std::map<int, RawResponse> failures;

    LoopbackServer::Responder Responder() {
        return [this](const std::string& request) {
            const int page = PageNumber(request);
            if (const auto failure = failures.find(page); failure != failures.end()) {
                return failure->second;
            }
            const auto products = pages.find(page);
            // The store sends UTF-8; the run turns it into code page 936.
            return Respond("200 OK", Cp936ToUtf8(ListingPageOf(products != pages.end()
                                                                   ? products->second
                                                                   : PageProducts(page, 3))));
        };
    }
};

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

    void Start() {
        server_ = std::make_unique<LoopbackServer>(store_.Responder());
        StoreSettings settings{server_->Origin(), server_->Origin(), "http://127.0.0.1:8003"};
        run_ = std::make_unique<ListingRun>(client_, settings);
    }

    std::vector<std::string> Targets() { return server_->Targets(); }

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
    const RunOutcome outcome =
        run_->StartListing("56109", 2, 3, 5, lines,
                           [&](int page, size_t count) { progress.emplace_back(page, count); });
    EXPECT_EQ(outcome.end, RunEnd::LastPage);
    EXPECT_EQ(outcome.pagesFetched, 3);
    EXPECT_EQ(Targets(), (std::vector<std::string>{Target(2, 3), Target(2, 4), Target(2, 5)}));
    EXPECT_EQ(lines, LinesOf({PageProducts(3, 3), PageProducts(4, 3), PageProducts(5, 3)}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, size_t>>{{3, 3}, {4, 6}, {5, 9}}));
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
    EXPECT_EQ(run_->StartListing("56109", 4, 1, 1, lines).end, RunEnd::LastPage);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(4, 1)});
    EXPECT_EQ(run_->StartListing("56109", 1, 3, 2, lines).end, RunEnd::LastPage);
    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_TRUE(lines.empty()) << "a new run clears the list";
}

TEST_F(ListingRunTest, AFailedRequestEndsTheRunQuietlyKeepingEarlierPages) {
    store_.failures[3] = Respond("404 Not Found", "");
    Start();
    std::vector<std::string> lines;
    const RunOutcome outcome = run_->StartListing("56109", 1, 1, 50, lines);
    EXPECT_EQ(outcome.end, RunEnd::FailedRequest);
    EXPECT_NE(outcome.failure.find("404"), std::string::npos) << outcome.failure;
    EXPECT_EQ(outcome.pagesFetched, 2);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3), PageProducts(2, 3)}));
    EXPECT_EQ(Targets().size(), 3u);
}

TEST_F(ListingRunTest, AFailedFirstRequestGivesAnEmptyList) {
    std::vector<std::string> lines{"old"};
    HttpClient unreachableClient;
    ListingRun unreachable(unreachableClient, {"http://127.0.0.1:1", "", ""});
    const RunOutcome outcome = unreachable.StartListing("56109", 1, 1, 50, lines);
    EXPECT_EQ(outcome.end, RunEnd::FailedRequest);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ListingRunTest, APageWithoutProductsEndsTheRun) {
    store_.pages[3] = {};
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::EmptyPage);
    EXPECT_EQ(Targets().size(), 3u);
    EXPECT_EQ(lines.size(), 6u);
}

TEST_F(ListingRunTest, ARepeatOnPageTwosThirdProductEndsTheRun) {
    store_.pages[2] = PageProducts(2, 4);
    store_.pages[2][2].id = "1-1";
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::RepeatedPage);
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3), PageProducts(2, 2)}));
}

TEST_F(ListingRunTest, APageIdenticalToThePreviousOneEndsTheRun) {
    store_.pages[2] = PageProducts(1, 3);
    Start();
    std::vector<std::string> lines;
    EXPECT_EQ(run_->StartListing("56109", 1, 1, 50, lines).end, RunEnd::RepeatedPage);
    EXPECT_EQ(lines, LinesOf({PageProducts(1, 3)}));
}

TEST_F(ListingRunTest, EmptyAndInvalidNodeIdsRequestNothing) {
    Start();
    std::vector<std::string> lines{"old"};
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
    store_.failures[2] = RawResponse{"", false, true};
    Start();
    std::vector<std::string> lines;
    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        while (Targets().size() < 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        cancel = true;
    });
    const RunOutcome outcome = run_->StartListing("56109", 1, 1, 50, lines, {}, &cancel);
    canceller.join();
    EXPECT_EQ(outcome.end, RunEnd::Cancelled);
    EXPECT_EQ(lines.size(), 3u);
}

} // namespace
} // namespace vellumo
