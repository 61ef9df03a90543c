#include "listing/listing_run.h"

#include "listing_pages.h"
#include "loopback_server.h"
#include "platform/code_page.h"
#include "watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace vellumo {
namespace {

using namespace std::chrono_literals;
using testing::ExpectedLine;
using testing::ListingPageOf;
using testing::LoopbackServer;
using testing::RawResponse;
using testing::Respond;
using testing::TestProduct;

int PageNumber(const std::string& request) {
    const size_t at = request.find("&pageNow=");
    return at == std::string::npos ? 0 : std::stoi(request.substr(at + 9));
}

// The one product of page N, "N-1".
TestProduct ProductOfPage(int page) {
    TestProduct product;
    product.id = std::to_string(page) + "-1";
    return product;
}

// A store whose page N lists product "N-1" and brings `headers` along, except that page
// `hostilePage` gets `hostile`.
LoopbackServer::Responder Store(int hostilePage, RawResponse hostile,
                                const std::function<std::string(int page)>& headers = {}) {
    return [=](const std::string& request) {
        const int page = PageNumber(request);
        if (page == hostilePage) {
            return hostile;
        }
        return Respond("200 OK", Cp936ToUtf8(ListingPageOf({ProductOfPage(page)})),
                       headers ? headers(page) : "");
    };
}

// Runs pages 1 to `lastPage` of node 56109, guarded by a watchdog of ten seconds.
RunOutcome RunGuarded(HttpClient& client, const LoopbackServer& server, int lastPage,
                      std::vector<std::string>& lines) {
    ListingRun run(client, {server.Origin(), server.Origin(), server.Origin()});
    std::atomic<bool> cancel{false};
    const testing::Watchdog watchdog(cancel, 10s);
    return run.StartListing("56109", 1, 1, lastPage, lines, {}, &cancel);
}

TEST(HostileStoreTest, AStalledPageEndsTheRunAsAFailedRequestKeepingTheLines) {
    LoopbackServer server(Store(3, RawResponse{"", false, true}));
    HttpLimits limits;
    limits.request = 1s;
    HttpClient client(limits);
    std::vector<std::string> lines;
    const auto started = std::chrono::steady_clock::now();
    const RunOutcome outcome = RunGuarded(client, server, 50, lines);
    EXPECT_EQ(outcome.end, RunEnd::FailedRequest);
    EXPECT_NE(outcome.failure.find("time-out"), std::string::npos) << outcome.failure;
    EXPECT_EQ(lines, (std::vector<std::string>{ExpectedLine(ProductOfPage(1)),
                                               ExpectedLine(ProductOfPage(2))}));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// Every page sets two thousand new cookies of a hundred bytes; a jar that kept them all
// would send a Cookie header past what the transport takes within a few pages.
TEST(HostileStoreTest, ACookieFloodOnEveryPageLeavesTheRunWhole) {
    LoopbackServer server(Store(0, {}, [](int page) {
        std::string headers;
        for (int i = 0; i < 2000; ++i) {
            headers += "Set-Cookie: p" + std::to_string(page) + "c" + std::to_string(i) + "=" +
                       std::string(100, 'v') + "\r\n";
        }
        return headers;
    }));
    HttpClient client;
    std::vector<std::string> lines;
    const RunOutcome outcome = RunGuarded(client, server, 8, lines);
    EXPECT_EQ(outcome.end, RunEnd::LastPage) << outcome.failure;
    EXPECT_EQ(lines.size(), 8u);
    for (const std::string& request : server.Requests()) {
        EXPECT_LT(request.size(), CookieJar::kMaxHeaderBytes + 512);
    }
}

} // namespace
} // namespace vellumo
