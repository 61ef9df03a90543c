#include "listing/http_address.h"

#include <charconv>

namespace vellumo {

std::optional<HttpAddress> ParseHttpAddress(std::string_view address) {
    constexpr std::string_view kScheme = "http://";
    if (address.substr(0, kScheme.size()) != kScheme) {
        return std::nullopt;
    }
    address.remove_prefix(kScheme.size());

    const size_t slash = address.find_first_of("/?");
    const std::string_view authority = address.substr(0, slash);
    HttpAddress parts;
    // A query straight behind the host still needs the root path in front of it.
    const std::string_view target =
        slash == std::string_view::npos ? std::string_view() : address.substr(slash);
    parts.target = target.empty() || target.front() == '?' ? "/" : "";
    parts.target += target;

    // The port's colon is the last one, behind any bracketed IPv6 literal.
    const size_t bracket = authority.rfind(']');
    size_t colon = authority.rfind(':');
    // For "[::1]" the last colon (at 2) lies before the bracket (at 4), so it belongs to the
    // literal and no port is read.
    if (colon != std::string_view::npos && bracket != std::string_view::npos && colon < bracket) {
        colon = std::string_view::npos;
    }
    parts.host = std::string(authority.substr(0, colon));
    int port = 80;
    if (colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // Trailing text after the digits, or a value outside 1 to 65535 (a leading minus
        // included), rejects the whole address.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            port < 1 || port > 65535) {
            return std::nullopt;
        }
    }
    if (parts.host.empty()) {
        return std::nullopt;
    }
    const std::string portText = std::to_string(port);
    // An explicit ":80" is left out of the Host value too.
    parts.hostHeader = port == 80 ? parts.host : parts.host + ":" + portText;
    parts.origin = "http://" + parts.host + ":" + portText + "/";
    return parts;
}

} // namespace vellumo
