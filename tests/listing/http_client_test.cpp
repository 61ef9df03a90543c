/*
 * Tests HttpClient against a LoopbackServer that plays scripted raw responses and records every
 * request head it receives, so requests are compared byte for byte with ExpectedHead.
 * Parameterised suites cover failing statuses and redirects, body framings, time-outs from hostile
 * servers and cookie floods. Separate tests cover refused connections, unusable addresses, the
 * body cap, cancellation and limits read from the environment. Many tests follow a failing request
 * with a second one on the same client to show that a failure leaves no state behind. Time-out
 * tests pass a cancel flag watched for ten seconds, so a hung client fails the test instead of
 * blocking the suite.
 */
#include "listing/http_client.h"

#include "loopback_server.h"
#include "watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdlib.h>
#include <thread>

namespace vellumo {
namespace {

using namespace std::chrono_literals;
using testing::FullListener;
using testing::LoopbackServer;
using testing::RawResponse;
using testing::Respond;
using testing::Script;

// Builds the exact head the client must send: the request line, then Content-Type, Host with the
// port, Accept and User-Agent in this order, an optional Cookie line and the closing blank line.
// An empty cookie means no Cookie line at all, not an empty one; ExpectedHead("/p", 8080, "a=1")
// ends in "Cookie: a=1\r\n\r\n".
std::string ExpectedHead(const std::string& target, int port, const std::string& cookie = "") {
    std::string head = "GET " + target + " HTTP/1.1\r\n" + "Content-Type: text/html\r\n" +
                       "Host: 127.0.0.1:" + std::to_string(port) + "\r\n" +
                       "Accept: text/html, */*\r\n" +
                       "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";
    if (!cookie.empty()) {
        head += "Cookie: " + cookie + "\r\n";
    }
    return head + "\r\n";
}

TEST(HttpClientTest, SendsExactlyTheRequestLineAndHeadersInOrder) {
    LoopbackServer server(Script({Respond("200 OK", "hello")}));
    HttpClient client;
    const std::string target = "/browse/browse.asp?source=vantrel&sortType=time&nodeID=56109";
    EXPECT_EQ(client.Get(server.Origin() + target), "hello");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], ExpectedHead(target, server.Port()));
}

TEST(HttpClientTest, SendsTheTargetBytesUnchanged) {
    LoopbackServer server(Script({Respond("200 OK", "")}));
    HttpClient client;
    // The target holds a space, two raw high bytes and an escape; the expected head carries them
    // as given, so nothing is escaped and "%7E" is not decoded.
    const std::string target = "/search/search.asp?searchWord=a b\xBE\xAD%7E";
    client.Get(server.Origin() + target);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], ExpectedHead(target, server.Port()));
}

TEST(HttpClientTest, SendsCookiesOfEarlierResponsesAndKeepsTheConnection) {
    LoopbackServer server(Script({
        Respond("200 OK", "one", "Set-Cookie: session=abc; Path=/; HttpOnly\r\n"),
        Respond("200 OK", "two", "Set-Cookie2: lang=zh; Version=1, seen=1\r\n"),
        Respond("200 OK", "three", "Set-Cookie: session=xyz\r\n"),
        Respond("200 OK", "four"),
    }));
    HttpClient client;
    for (const char* body : {"one", "two", "three", "four"}) {
        EXPECT_EQ(client.Get(server.Origin() + "/p"), body);
    }
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], ExpectedHead("/p", server.Port()));
    EXPECT_EQ(requests[1], ExpectedHead("/p", server.Port(), "session=abc"));
    // Set-Cookie2 adds both cookies of its comma list; attributes such as Path, HttpOnly and
    // Version are never sent back.
    EXPECT_EQ(requests[2], ExpectedHead("/p", server.Port(), "session=abc; lang=zh; seen=1"));
    // The new session value replaces the old one in place, keeping its first position ahead of
    // lang and seen.
    EXPECT_EQ(requests[3], ExpectedHead("/p", server.Port(), "session=xyz; lang=zh; seen=1"));
    // All four requests go over one connection, so the client keeps the connection alive between
    // calls.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(client.Cookies().CookieHeader("127.0.0.1"), "session=xyz; lang=zh; seen=1");
}

// The 404 makes Get throw, yet its cookie is stored and sent with the next request.
TEST(HttpClientTest, KeepsCookiesOfFailedResponses) {
    LoopbackServer server(Script({
        Respond("404 Not Found", "", "Set-Cookie: visit=1\r\n"),
        Respond("200 OK", "ok"),
    }));
    HttpClient client;
    EXPECT_THROW(client.Get(server.Origin() + "/a"), HttpError);
    client.Get(server.Origin() + "/b");
    EXPECT_EQ(server.Requests().at(1), ExpectedHead("/b", server.Port(), "visit=1"));
}

struct FailureCase {
    const char* name;
    RawResponse response;
    HttpFailure failure;
    long status;
};

class HttpFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HttpFailureTest, FailsWithoutFollowing) {
    // A second response is scripted so that a followed redirect would show up as a second recorded
    // request.
    LoopbackServer server(Script({GetParam().response, Respond("200 OK", "after")}));
    HttpClient client;
    try {
        client.Get(server.Origin() + "/x");
        FAIL() << "the request did not fail";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Failure(), GetParam().failure) << error.what();
        EXPECT_EQ(error.Status(), GetParam().status);
    }
    EXPECT_EQ(server.Requests().size(), 1u) << "a redirect was followed";
    // The client keeps no error state: the next request works.
    EXPECT_EQ(client.Get(server.Origin() + "/y"), "after");
}

// A Location header counts as a redirect even on a 200, which reports status 200; 304 is a plain
// status failure, not a redirect.
INSTANTIATE_TEST_SUITE_P(
    Statuses, HttpFailureTest,
    ::testing::Values(
        FailureCase{"Found", Respond("302 Found", "moved", "Location: /elsewhere\r\n"),
                    HttpFailure::Redirect, 302},
        FailureCase{"Moved", Respond("301 Moved Permanently", "", "Location: /e\r\n"),
                    HttpFailure::Redirect, 301},
        FailureCase{"LocationOn200", Respond("200 OK", "body", "Location: /elsewhere\r\n"),
                    HttpFailure::Redirect, 200},
        FailureCase{"NotModified", Respond("304 Not Modified", ""), HttpFailure::Status, 304},
        FailureCase{"NotFound", Respond("404 Not Found", "gone"), HttpFailure::Status, 404},
        FailureCase{"Unauthorized", Respond("401 Unauthorized", ""), HttpFailure::Status, 401},
        FailureCase{"ServerError", Respond("500 Internal Server Error", "oops"),
                    HttpFailure::Status, 500}),
    [](const auto& info) { return std::string(info.param.name); });

struct BodyCase {
    const char* name;
    RawResponse response;
    std::string body;
};

class HttpBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(HttpBodyTest, ReturnsTheRawBody) {
    LoopbackServer server(Script({GetParam().response}));
    HttpClient client;
    EXPECT_EQ(client.Get(server.Origin() + "/"), GetParam().body);
}

// The string holds a NUL, so the length must be given; built from the literal alone it would stop
// after "a".
const std::string kRawBytes("a\0b\xFF\xE4\xB8\xAD\r\n", 8);

// Bodies come back as sent: framed by Content-Length, by chunks, or running until the server
// closes; a 100 Continue is skipped before the real response, and a gzip body is not decoded.
INSTANTIATE_TEST_SUITE_P(
    Framings, HttpBodyTest,
    ::testing::Values(
        BodyCase{"ByLength", Respond("200 OK", kRawBytes), kRawBytes},
        BodyCase{"Empty", Respond("200 OK", ""), ""},
        BodyCase{"Chunked",
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                  "5\r\nhello\r\n7\r\n, world\r\n0\r\n\r\n"},
                 "hello, world"},
        BodyCase{"ToClose", {"HTTP/1.1 200 OK\r\n\r\nuntil the end", true}, "until the end"},
        BodyCase{"NoContent", {"HTTP/1.1 204 No Content\r\n\r\n"}, ""},
        BodyCase{"ContinueFirst",
                 {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"},
                 "ok"},
        BodyCase{"CompressedStaysAsSent",
                 Respond("200 OK", "\x1F\x8B\x08", "Content-Encoding: gzip\r\n"), "\x1F\x8B\x08"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTest, FailsOnARefusedConnection) {
    int port = 0;
    {
        // The server is destroyed at the end of this scope, so its port has no listener when the
        // client connects.
        LoopbackServer closed(Script({}));
        port = closed.Port();
    }
    HttpClient client;
    try {
        client.Get("http://127.0.0.1:" + std::to_string(port) + "/");
        FAIL() << "the request did not fail";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Failure(), HttpFailure::Connection);
    }
}

TEST(HttpClientTest, RejectsAddressesItCannotSend) {
    HttpClient client;
    // An unsupported scheme, an empty host and a port above 65535.
    for (const char* address : {"ftp://127.0.0.1/", "http:///path", "http://127.0.0.1:99999/"}) {
        EXPECT_THROW(client.Get(address), HttpError) << address;
    }
}

TEST(HttpClientTest, FailsOnABodyOverTheCap) {
    // One byte past the cap; the first round sends it with a Content-Length, the second as a body
    // that runs to the close.
    const size_t tooLarge = HttpClient::kMaxBodyBytes + 1;
    LoopbackServer server(Script({
        Respond("200 OK", std::string(tooLarge, 'x')),
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(tooLarge, 'y'), true},
    }));
    for (int i = 0; i < 2; ++i) {
        HttpClient client;
        try {
            client.Get(server.Origin() + "/big");
            FAIL() << "the request did not fail";
        } catch (const HttpError& error) {
            EXPECT_EQ(error.Failure(), HttpFailure::TooLarge) << error.what();
        }
    }
}

TEST(HttpClientTest, CancelEndsAStalledRequest) {
    LoopbackServer server(Script({RawResponse{"", false, true}}));
    HttpClient client;
    std::atomic<bool> cancel{false};
    // The flag is raised 200 ms in, while the server sends nothing, far sooner than any default
    // limit would end the request.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    const auto started = std::chrono::steady_clock::now();
    try {
        client.Get(server.Origin() + "/slow", &cancel);
        // ADD_FAILURE, unlike FAIL, does not return, so canceller.join() still runs; destroying a
        // joinable std::thread would end the program.
        ADD_FAILURE() << "the request did not fail";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Failure(), HttpFailure::Cancelled) << error.what();
    }
    canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(HttpClientTest, ARaisedCancelFlagSendsNothing) {
    LoopbackServer server(Script({Respond("200 OK", "x")}));
    HttpClient client;
    // The flag is raised before the call, so Get throws without sending anything and the server
    // records no request.
    const std::atomic<bool> cancel{true};
    EXPECT_THROW(client.Get(server.Origin() + "/", &cancel), HttpError);
    EXPECT_TRUE(server.Requests().empty());
}

HttpLimits Limits(std::chrono::milliseconds connect, std::chrono::milliseconds lowSpeedTime,
                  std::chrono::milliseconds request) {
    HttpLimits limits;
    limits.connect = connect;
    limits.lowSpeedTime = lowSpeedTime;
    limits.request = request;
    return limits;
}

struct Failed {
    HttpFailure failure;
    std::string reason;
    std::chrono::steady_clock::duration elapsed;
};

// Runs a request that must fail, guarded by a watchdog of ten seconds.
Failed GetExpectingFailure(HttpClient& client, const std::string& address) {
    std::atomic<bool> cancel{false};
    const testing::Watchdog watchdog(cancel, 10s);
    const auto started = std::chrono::steady_clock::now();
    // Starts as a Connection failure with this reason, so a request that succeeds reports this
    // text and fails the TimedOut checks.
    Failed failed{HttpFailure::Connection, "the request did not fail", {}};
    try {
        client.Get(address, &cancel);
    } catch (const HttpError& error) {
        failed.failure = error.Failure();
        failed.reason = error.what();
    }
    // Measured on both paths, so a slow success is timed as well.
    failed.elapsed = std::chrono::steady_clock::now() - started;
    return failed;
}

struct TimeOutCase {
    const char* name;
    RawResponse response;
    HttpLimits limits;
    const char* reason; // what the reason says of the limit that ran out
};

class HttpTimeOutTest : public ::testing::TestWithParam<TimeOutCase> {};

// Each case ends one limit of one second while the others stay at ten; the next request on the
// same client still gets "after".
TEST_P(HttpTimeOutTest, EndsTheRequestAsATimeOut) {
    LoopbackServer server(Script({GetParam().response, Respond("200 OK", "after")}));
    HttpClient client(GetParam().limits);
    const Failed failed = GetExpectingFailure(client, server.Origin() + "/slow");
    EXPECT_EQ(failed.failure, HttpFailure::TimedOut) << failed.reason;
    EXPECT_NE(failed.reason.find("time-out"), std::string::npos) << failed.reason;
    EXPECT_NE(failed.reason.find(GetParam().reason), std::string::npos) << failed.reason;
    EXPECT_LT(failed.elapsed, 5s);
    EXPECT_EQ(client.Get(server.Origin() + "/next"), "after");
}

// One byte a second is far below the low-speed limit; fifty bytes every 100 ms is above it,
// and so is an endless run of interim responses: only the whole-request limit ends those.
const HttpLimits kLowSpeedOfASecond = Limits(10s, 1s, 10s);
// Built on the defaults, so the low-speed floor stays 64 bytes a second.
const HttpLimits kRequestOfASecond = Limits(10s, 10s, 1s);
const RawResponse kStall{"", false, true};
// One byte a second is 1 B/s against the 64 B/s floor, so the one-second low-speed window ends it.
const RawResponse kDripOneByteASecond{Respond("200 OK", std::string(100, 'd')).bytes, false, false,
                                      1, 1000ms};
// Fifty bytes per 100 ms is 500 B/s, above the floor, but 100,000 bytes at that rate takes 200 s,
// so the one-second request limit ends it.
const RawResponse kBodyAboveTheLowSpeed{Respond("200 OK", std::string(100'000, 'b')).bytes, false,
                                        false, 50, 100ms};
const RawResponse kEndlessContinue{"HTTP/1.1 100 Continue\r\n\r\n", false, false, 0, 50ms, true};

// The reason names the limit that ran out: "too slow" for the low-speed window, "Operation timed
// out" for the whole-request limit.
INSTANTIATE_TEST_SUITE_P(
    HostileServers, HttpTimeOutTest,
    ::testing::Values(
        TimeOutCase{"StallAfterAccept", kStall, kLowSpeedOfASecond, "too slow"},
        TimeOutCase{"StallUnderTheRequestLimit", kStall, kRequestOfASecond, "Operation timed out"},
        TimeOutCase{"DripOneByteASecond", kDripOneByteASecond, kLowSpeedOfASecond, "too slow"},
        TimeOutCase{"BodyAboveTheLowSpeed", kBodyAboveTheLowSpeed, kRequestOfASecond,
                    "Operation timed out"},
        TimeOutCase{"EndlessContinue", kEndlessContinue, kRequestOfASecond, "Operation timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClientTest, EndsAConnectionThatIsNeverSetUp) {
    FullListener listener;
    // Only the connect limit is short, at 500 ms, so it is the one that ends the request.
    HttpClient client(Limits(500ms, 10s, 10s));
    const Failed failed = GetExpectingFailure(client, listener.Origin() + "/");
    EXPECT_EQ(failed.failure, HttpFailure::TimedOut) << failed.reason;
    // curl words this time-out either way, depending on where the connect attempt was.
    EXPECT_EQ(failed.reason.rfind("time-out: ", 0), 0u) << failed.reason;
    EXPECT_LT(failed.elapsed, 5s);
}

// The variable is removed right after the client is created, yet the 0.5 s limit still holds, so
// the client reads the environment only when constructed.
TEST(HttpClientTest, TakesItsLimitsFromTheEnvironmentWhenCreated) {
    setenv("VELLUMO_REQUEST_TIMEOUT", "0.5", 1);
    HttpClient client;
    unsetenv("VELLUMO_REQUEST_TIMEOUT");
    LoopbackServer server(Script({kStall}));
    const Failed failed = GetExpectingFailure(client, server.Origin() + "/slow");
    EXPECT_EQ(failed.failure, HttpFailure::TimedOut) << failed.reason;
    EXPECT_LT(failed.elapsed, 5s);
}

// `count` Set-Cookie lines "c<i>=<value>" for i = 1..count.
std::string SetCookieLines(int count, const std::string& value) {
    std::string lines;
    for (int i = 1; i <= count; ++i) {
        lines += "Set-Cookie: c" + std::to_string(i) + "=" + value + "\r\n";
    }
    return lines;
}

// "c<first>=<value>; ...; c<last>=<value>"
std::string CookiesFrom(int first, int last, const std::string& value) {
    std::string cookies;
    for (int i = first; i <= last; ++i) {
        // The separator goes only between cookies: CookiesFrom(2, 3, "v") gives "c2=v; c3=v".
        cookies += (cookies.empty() ? "c" : "; c") + std::to_string(i) + "=" + value;
    }
    return cookies;
}

const std::string k1000(1000, 'v');

struct CookieAttackCase {
    const char* name;
    std::string headers; // of the first response
    std::string cookie;  // what the next request sends
};

class HttpCookieAttackTest : public ::testing::TestWithParam<CookieAttackCase> {};

// With thousands of small cookies only the newest fifty are sent; with a hundred of 1000 bytes
// only c93 to c100; a cookie whose value holds a bare CR is dropped whole from Set-Cookie and
// Set-Cookie2 alike, leaving a=1 and b=2.
TEST_P(HttpCookieAttackTest, TheNextRequestStaysSound) {
    LoopbackServer server(
        Script({Respond("200 OK", "first", GetParam().headers), Respond("200 OK", "next")}));
    HttpClient client;
    EXPECT_EQ(client.Get(server.Origin() + "/first"), "first");
    EXPECT_EQ(client.Get(server.Origin() + "/next"), "next");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], ExpectedHead("/next", server.Port(), GetParam().cookie));
    const std::string line = "Cookie: " + GetParam().cookie + "\r\n";
    // Besides the exact head, the whole Cookie line with its CRLF must fit the jar's byte limit.
    EXPECT_LE(line.size(), CookieJar::kMaxHeaderBytes);
}

// Eight cookies of a thousand bytes fill the header line; the ninth newest does not fit.
INSTANTIATE_TEST_SUITE_P(
    HostileServers, HttpCookieAttackTest,
    ::testing::Values(CookieAttackCase{"ThousandsOfCookies", SetCookieLines(3000, "v"),
                                       CookiesFrom(2951, 3000, "v")},
                      CookieAttackCase{"LargeCookies", SetCookieLines(100, k1000),
                                       CookiesFrom(93, 100, k1000)},
                      CookieAttackCase{"CarriageReturnInValue",
                                       "Set-Cookie: a=1\r\nSet-Cookie: evil=x\rX-Injected: yes\r\n"
                                       "Set-Cookie2: b=2, worse=y\rX-Injected: yes\r\n",
                                       "a=1; b=2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellumo
