#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumo {

// In-memory cookie store keyed by the host that was asked (lower case, without port).
// Cookies are kept as name=value pairs in the order they were first set; a later cookie of
// the same name replaces the value in place. Attributes (path, domain, expiry) are not
// matched: every cookie set by a host is sent back to that host; a cookie set again with a
// Max-Age of 0 or less is removed.
class CookieJar {
public:
    // Takes one "Set-Cookie" value ("name=value; attr; ...").
    void SetCookie(std::string_view host, std::string_view headerValue);
    // Takes one "Set-Cookie2" value, which may hold several cookies separated by commas.
    void SetCookie2(std::string_view host, std::string_view headerValue);

    // The value of the "Cookie" header for `host` ("a=1; b=2"), or empty when the jar holds
    // no cookie for it.
    std::string CookieHeader(std::string_view host) const;

    bool Empty() const { return hosts_.empty(); }

private:
    using Cookies = std::vector<std::pair<std::string, std::string>>;
    std::map<std::string, Cookies, std::less<>> hosts_;
};

} // namespace vellumo
