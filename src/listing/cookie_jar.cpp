#include "listing/cookie_jar.h"

#include <algorithm>
#include <cctype>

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

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// True when the attributes behind the first ";" ask for the cookie to be removed:
// "Max-Age" of 0 or less.
bool AsksForRemoval(std::string_view attributes) {
    while (!attributes.empty()) {
        const size_t end = attributes.find(';');
        const std::string_view attribute = Trim(attributes.substr(0, end));
        const size_t equals = attribute.find('=');
        if (equals != std::string_view::npos &&
            Lower(Trim(attribute.substr(0, equals))) == "max-age") {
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

} // namespace

void CookieJar::SetCookie(std::string_view host, std::string_view headerValue) {
    const size_t semicolon = headerValue.find(';');
    const std::string_view pair = Trim(headerValue.substr(0, semicolon));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return;
    }
    const std::string name(Trim(pair.substr(0, equals)));
    const std::string value(Trim(pair.substr(equals + 1)));
    const bool remove =
        semicolon != std::string_view::npos && AsksForRemoval(headerValue.substr(semicolon + 1));

    const std::string key = Lower(host);
    auto hostCookies = hosts_.find(key);
    if (hostCookies == hosts_.end()) {
        if (remove) {
            return;
        }
        hostCookies = hosts_.emplace(key, Cookies{}).first;
    }
    Cookies& cookies = hostCookies->second;
    const auto existing = std::find_if(cookies.begin(), cookies.end(),
                                       [&](const auto& cookie) { return cookie.first == name; });
    if (remove) {
        if (existing != cookies.end()) {
            cookies.erase(existing);
        }
        if (cookies.empty()) {
            hosts_.erase(hostCookies);
        }
    } else if (existing != cookies.end()) {
        existing->second = value;
    } else {
        cookies.emplace_back(name, value);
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
    const auto hostCookies = hosts_.find(Lower(host));
    std::string header;
    if (hostCookies == hosts_.end()) {
        return header;
    }
    for (const auto& [name, value] : hostCookies->second) {
        if (!header.empty()) {
            header += "; ";
        }
        header += name + "=" + value;
    }
    return header;
}

} // namespace vellumo
