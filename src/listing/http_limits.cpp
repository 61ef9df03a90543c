/*
 * Reads the three time limits from environment variables, each parsed as seconds and kept at its
 * default when unset or invalid.
 */
#include "listing/http_limits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vellumo {

namespace {

constexpr double kLongestLimitSeconds = 24 * 60 * 60;

void OverrideFromEnvironment(const char* name, std::chrono::milliseconds& limit) {
    if (const char* value = std::getenv(name)) {
        limit = ParseLimitSeconds(value).value_or(limit);
    }
}

} // namespace

std::optional<std::chrono::milliseconds> ParseLimitSeconds(std::string_view text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, so "1e3" stops at "e" and fails the end check; a leading
    // "+" or blank fails as well.
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) ||
        seconds <= 0 || seconds > kLongestLimitSeconds) {
        return std::nullopt;
    }
    // Rounding up keeps small values from becoming zero: "0.0001" gives 0.1 ms, stored as 1 ms;
    // "0.5" gives 500 ms.
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

HttpLimits HttpLimits::FromEnvironment() {
    HttpLimits limits;
    OverrideFromEnvironment("VELLUMO_CONNECT_TIMEOUT", limits.connect);
    OverrideFromEnvironment("VELLUMO_LOW_SPEED_TIME", limits.lowSpeedTime);
    OverrideFromEnvironment("VELLUMO_REQUEST_TIMEOUT", limits.request);
    return limits;
}

} // namespace vellumo
