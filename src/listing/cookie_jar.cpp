#include "listing/cookie_jar.h"

#include "text/ascii.h"

#include <algorithm>

namespace vellumo {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// True when the attributes behind the first ";" ask for the cookie to be removed:
// "Max-Age" of 0 or less.
bool AsksForRemoval(std::string_view attributes) {
    while (!attributes.empty()) {
        const size_t end = attributes.find(';');
        const std::string_view attribute = Trim(attributes.substr(0, end));
        const size_t equals = attribute.find('=');
        if (equals != std::string_view::npos &&
            AsciiLower(Trim(attribute.substr(0, equals))) == "max-age") {
            const std::string_view value = Trim(attribute.substr(equals + 1));
            if (!value.empty() &&
                (value.front() == '-' || value.find_first_not_of('0') == std::string_view::npos)) {
                return true;
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        attributes.remove_prefix(end + 1);
    }
    return false;
}

// Control characters would break the request's header lines; a blank or ";" in a name
// would make the "Cookie" header read as other cookies.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool AcceptableName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return IsControl(c) || c == ' ' || c == ';';
    });
}

bool AcceptableValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), IsControl);
}

// What one cookie adds to the header line: "name=value" and the "; " that parts it from
// the next one.
size_t LineShare(std::string_view name, std::string_view value) {
    return name.size() + 1 + value.size() + 2;
}

// The header line is "Cookie: ", the "name=value; " of every cookie without the last
// "; ", and CR LF: that is, this many bytes more than lineBytes.
constexpr size_t kLineFrame = 8;

} // namespace

void CookieJar::SetCookie(std::string_view host, std::string_view headerValue) {
    const size_t semicolon = headerValue.find(';');
    const std::string_view pair = Trim(headerValue.substr(0, semicolon));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view name = Trim(pair.substr(0, equals));
    const std::string_view value = Trim(pair.substr(equals + 1));
    if (!AcceptableName(name) || !AcceptableValue(value)) {
        return;
    }
    const bool remove =
        semicolon != std::string_view::npos && AsksForRemoval(headerValue.substr(semicolon + 1));
    if (!remove && name.size() + value.size() > kMaxCookieBytes) {
        return;
    }

    const std::string key = AsciiLower(host);
    auto hostCookies = hosts_.find(key);
    if (hostCookies == hosts_.end()) {
        if (remove) {
            return;
        }
        hostCookies = hosts_.emplace(key, HostCookies{}).first;
    }
    auto& [cookies, lineBytes] = hostCookies->second;
    const auto existing = std::find_if(cookies.begin(), cookies.end(),
                                       [&](const Cookie& cookie) { return cookie.name == name; });
    if (existing != cookies.end()) {
        lineBytes -= LineShare(existing->name, existing->value);
        if (remove) {
            cookies.erase(existing);
        } else {
            existing->value = value;
            lineBytes += LineShare(name, value);
        }
    } else if (!remove) {
        cookies.push_back({std::string(name), std::string(value)});
        lineBytes += LineShare(name, value);
    }

    // The oldest cookies, never the one just set, make room. A cookie alone always fits.
    for (auto oldest = cookies.begin();
         cookies.size() > kMaxCookiesPerHost || kLineFrame + lineBytes > kMaxHeaderBytes;) {
        if (oldest->name == name) {
            ++oldest;
            continue;
        }
        lineBytes -= LineShare(oldest->name, oldest->value);
        oldest = cookies.erase(oldest);
    }
    if (cookies.empty()) {
        hosts_.erase(hostCookies);
    }
}

void CookieJar::SetCookie2(std::string_view host, std::string_view headerValue) {
    while (!headerValue.empty()) {
        const size_t comma = headerValue.find(',');
        SetCookie(host, headerValue.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        headerValue.remove_prefix(comma + 1);
    }
}

std::string CookieJar::CookieHeader(std::string_view host) const {
    const auto hostCookies = hosts_.find(AsciiLower(host));
    std::string header;
    if (hostCookies == hosts_.end()) {
        return header;
    }
    for (const auto& [name, value] : hostCookies->second.cookies) {
        if (!header.empty()) {
            header += "; ";
        }
        header += name + "=" + value;
    }
    return header;
}

} // namespace vellumo
