#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumo {

// The parts of an "http://host[:port][/target]" address that a request needs.
struct HttpAddress {
    std::string host;       // host name as written, without port ("[::1]" keeps brackets)
    std::string hostHeader; // host, plus ":" and the port when the port is not 80
    std::string origin;     // "http://" host ":" port "/", for connecting
    std::string target;     // path and query exactly as written, "/" when none
};

// Splits an address; nothing when it is not http:// or has no host or a bad port.
std::optional<HttpAddress> ParseHttpAddress(std::string_view address);

} // namespace vellumo
