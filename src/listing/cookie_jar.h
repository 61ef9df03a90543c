#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vellumo {

// In-memory cookie store keyed by the host that was asked (lower case, without port).
// Cookies are kept as name=value pairs in the order they were first set; a later cookie of
// the same name replaces the value in place. Attributes (path, domain, expiry) are not
// matched: every cookie set by a host is sent back to that host; a cookie set again with a
// Max-Age of 0 or less is removed.
//
// A host cannot flood the jar: a cookie whose name or value holds a control character, or
// whose name holds a blank or ";", is refused, and so is one over kMaxCookieBytes (never
// cut). A host keeps at most kMaxCookiesPerHost cookies, and its "Cookie" header line
// stays within kMaxHeaderBytes; the oldest cookies make room for a new one.
class CookieJar {
public:
    static constexpr size_t kMaxCookiesPerHost = 50;
    // Name and value together.
    static constexpr size_t kMaxCookieBytes = 4 * 1024;
    // The whole header line, "Cookie: " and the closing CR LF included.
    static constexpr size_t kMaxHeaderBytes = 8 * 1024;

    // Takes one "Set-Cookie" value ("name=value; attr; ...").
    void SetCookie(std::string_view host, std::string_view headerValue);
    // Takes one "Set-Cookie2" value, which may hold several cookies separated by commas.
    void SetCookie2(std::string_view host, std::string_view headerValue);

    // The value of the "Cookie" header for `host` ("a=1; b=2"), or empty when the jar holds
    // no cookie for it.
    std::string CookieHeader(std::string_view host) const;

    bool Empty() const { return hosts_.empty(); }

private:
    struct Cookie {
        std::string name;
        std::string value;
    };
    struct HostCookies {
        std::vector<Cookie> cookies; // oldest first, at most kMaxCookiesPerHost
        size_t lineBytes = 0;        // the sum of "name=value; " over the cookies
    };
    std::map<std::string, HostCookies, std::less<>> hosts_;
};

} // namespace vellumo
