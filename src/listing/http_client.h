#pragma once

#include "listing/cookie_jar.h"
#include "listing/http_limits.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vellumo {

// Why a request failed.
enum class HttpFailure {
    Connection, // unreachable host, refused or broken connection, malformed response
    Status,     // a status outside 200-299 (304 included)
    Redirect,   // a 3xx other than 304, or any response carrying "Location"
    TooLarge,   // the body grew past HttpClient::kMaxBodyBytes
    TimedOut,   // a limit of HttpLimits ran out: no connection, too slow, or too long
    Cancelled,  // the caller's cancel flag was raised during the request
};

// The error every failed request raises. what() is a short English reason for people.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, long status, const std::string& reason);
    HttpFailure Failure() const { return failure_; }
    // The response status, or 0 when no response arrived.
    long Status() const { return status_; }

private:
    HttpFailure failure_;
    long status_;
};

// The program's HTTP client: GET only, HTTP/1.1, no proxy, redirects not followed, the
// time limits of HttpLimits, cookies kept in memory for the life of the client. Each
// request sends exactly the request line and the headers Content-Type, Host, Accept,
// User-Agent and (when the jar holds cookies for the host) Cookie, in that order. The
// connection to a host is kept open between requests.
//
// One instance is shared by everything (SharedHttpClient). Requests may come from any
// thread; they run one at a time.
class HttpClient {
public:
    // A body larger than this fails with HttpFailure::TooLarge instead of filling memory.
    static constexpr size_t kMaxBodyBytes = size_t{64} << 20;

    // With HttpLimits::FromEnvironment(), read now.
    HttpClient();
    explicit HttpClient(HttpLimits limits);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Fetches `address` ("http://host[:port]/path?query", sent exactly as given, nothing is
    // percent-encoded) and returns the body as raw bytes (empty for an empty body or a
    // 204). Interim 100 responses are skipped; the cookies of every response go into the
    // jar. Throws HttpError on any failure (HttpFailure::TimedOut when a limit of the
    // client's HttpLimits runs out). When `cancel` is given and becomes true while
    // the request runs, the request is abandoned within about a second and fails with
    // HttpFailure::Cancelled.
    std::string Get(const std::string& address, const std::atomic<bool>* cancel = nullptr);

    // A copy of the jar as it stands (for tests and diagnostics).
    CookieJar Cookies() const;

private:
    struct Handle;
    mutable std::mutex mutex_;
    std::unique_ptr<Handle> handle_;
    HttpLimits limits_;
    CookieJar cookies_;
};

// The one client of the program, created on first use and kept until the program ends.
HttpClient& SharedHttpClient();

} // namespace vellumo
