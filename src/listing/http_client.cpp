/*
 * Runs GET requests through one reused curl easy handle guarded by a mutex, so requests go one at
 * a time and open connections carry over. Get builds the fixed header list, resets the handle and
 * sets every option anew, then shares an Exchange with three callbacks: OnHeader feeds cookies to
 * the jar and tracks Location, OnBody gathers the body under the size limit, and OnProgress polls
 * the cancel flag. Afterwards the curl result, the callbacks' flags and the status map to one
 * HttpFailure in a fixed order.
 */
#include "listing/http_client.h"

#include "listing/http_address.h"
#include "text/ascii.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vellumo {

namespace {

constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

void InitCurlOnce() {
    static std::once_flag once;
    // curl_global_init must run once before the first easy handle; call_once keeps that true when
    // clients are built on several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one request gathers while curl runs it.
struct Exchange {
    const std::string* host = nullptr;
    CookieJar* cookies = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::string body;
    bool tooLarge = false;
    bool hasLocation = false; // of the latest response
};

// Called once per header line of every response, interim ones included.
size_t OnHeader(char* data, size_t size, size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    const std::string_view line(data, size * count);
    // A status line starts each response, so resetting here means only a Location of the last
    // response counts, not one from an interim 100.
    if (StartsWithIgnoringCase(line, "HTTP/")) {
        exchange.hasLocation = false;
    } else if (StartsWithIgnoringCase(line, "Location:")) {
        exchange.hasLocation = true;
    } else if (StartsWithIgnoringCase(line, "Set-Cookie2:")) {
        // The offsets are the lengths of "Set-Cookie2:" (12) and "Set-Cookie:" (11).
        exchange.cookies->SetCookie2(*exchange.host, line.substr(12));
    } else if (StartsWithIgnoringCase(line, "Set-Cookie:")) {
        exchange.cookies->SetCookie(*exchange.host, line.substr(11));
    }
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    const size_t bytes = size * count;
    // Checked before appending, so the body never exceeds kMaxBodyBytes: with 10 bytes of room
    // left, a 16-byte chunk is refused whole.
    if (exchange.body.size() + bytes > HttpClient::kMaxBodyBytes) {
        exchange.tooLarge = true;
        return 0; // makes curl abandon the transfer
    }
    exchange.body.append(data, bytes);
    return bytes;
}

// Curl calls this about once a second while waiting, and more often while data flows.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& exchange = *static_cast<Exchange*>(context);
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Get reports as
    // Cancelled.
    return exchange.cancel != nullptr && exchange.cancel->load() ? 1 : 0;
}

// A limit in curl's unit, at least 1: curl reads 0 as "no limit".
template <typename Unit> long AtLeastOne(std::chrono::milliseconds limit) {
    // ceil rounds up, so a lowSpeedTime of 1500 ms becomes 2 seconds and 1 ms becomes 1 second
    // rather than 0.
    return std::max(1L, static_cast<long>(std::chrono::ceil<Unit>(limit).count()));
}

// The whole-request limit counts from the start of the request and is not restarted by
// interim responses, so it also ends an endless run of "100 Continue".
void SetLimits(CURL* curl, const HttpLimits& limits) {
    using std::chrono::milliseconds;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, AtLeastOne<milliseconds>(limits.connect));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, AtLeastOne<milliseconds>(limits.request));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     AtLeastOne<std::chrono::seconds>(limits.lowSpeedTime));
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    // The whole list is freed when it goes out of scope at the end of Get, after curl_easy_perform
    // has used it.
    void Add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

} // namespace

HttpError::HttpError(HttpFailure failure, long status, const std::string& reason)
    : std::runtime_error(reason), failure_(failure), status_(status) {}

struct HttpClient::Handle {
    CURL* curl = nullptr;
    Handle() {
        InitCurlOnce();
        curl = curl_easy_init();
    }
    ~Handle() { curl_easy_cleanup(curl); }
};

HttpClient::HttpClient() : HttpClient(HttpLimits::FromEnvironment()) {}

HttpClient::HttpClient(HttpLimits limits) : handle_(std::make_unique<Handle>()), limits_(limits) {}

HttpClient::~HttpClient() = default;

CookieJar HttpClient::Cookies() const {
    std::lock_guard lock(mutex_);
    return cookies_;
}

std::string HttpClient::Get(const std::string& address, const std::atomic<bool>* cancel) {
    // The lock is held for the whole request, so a second Get, or Cookies(), waits until this one
    // ends.
    std::lock_guard lock(mutex_);
    const auto parsed = ParseHttpAddress(address);
    if (!parsed) {
        throw HttpError(HttpFailure::Connection, 0, "not an http:// address: " + address);
    }
    if (cancel != nullptr && cancel->load()) {
        throw HttpError(HttpFailure::Cancelled, 0, "cancelled");
    }

    // Curl writes its own Host line right after the request line; the empty "Host:" entry
    // removes it, so our headers go out in exactly this order.
    HeaderList headers;
    headers.Add("Host:");
    headers.Add("Content-Type: text/html");
    headers.Add("Host: " + parsed->hostHeader);
    headers.Add("Accept: text/html, */*");
    headers.Add(std::string("User-Agent: ") + kUserAgent);
    if (const std::string cookie = cookies_.CookieHeader(parsed->host); !cookie.empty()) {
        headers.Add("Cookie: " + cookie);
    }

    Exchange exchange;
    exchange.host = &parsed->host;
    exchange.cookies = &cookies_;
    exchange.cancel = cancel;

    CURL* curl = handle_->curl;
    // Reset clears the previous request's options but keeps the handle's open connections, which
    // is how a connection to a host is reused.
    curl_easy_reset(curl);
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, parsed->origin.c_str());
    // The request target goes out exactly as built, never normalised or percent-encoded.
    curl_easy_setopt(curl, CURLOPT_REQUEST_TARGET, parsed->target.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which matters when requests come from
    // threads other than the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Lets curl refuse a response whose announced length is already over the limit; OnBody still
    // guards bodies of unknown length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    SetLimits(curl, limits_);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        throw HttpError(HttpFailure::Cancelled, status, "cancelled");
    }
    const std::string reason = *errorText != '\0' ? errorText : curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT) {
        throw HttpError(HttpFailure::TimedOut, status, "time-out: " + reason);
    }
    // A body refused by OnBody makes curl return a write error, so the flag, not the result code,
    // tells this case apart.
    if (exchange.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        throw HttpError(HttpFailure::TooLarge, status, "response body larger than 64 MiB");
    }
    if (result != CURLE_OK) {
        throw HttpError(HttpFailure::Connection, status, reason);
    }
    const std::string statusText = "HTTP status " + std::to_string(status);
    // Any Location makes the response a redirect even with a 2xx status; 304 is left out of the
    // 3xx range and fails below as a plain status.
    if (exchange.hasLocation || (status >= 300 && status < 400 && status != 304)) {
        throw HttpError(HttpFailure::Redirect, status, statusText + " (redirect)");
    }
    if (status < 200 || status > 299) {
        throw HttpError(HttpFailure::Status, status, statusText);
    }
    return std::move(exchange.body);
}

HttpClient& SharedHttpClient() {
    // A function-local static is built once, on the first call from any thread, and reads the
    // environment limits at that moment.
    static HttpClient client;
    return client;
}

} // namespace vellumo
