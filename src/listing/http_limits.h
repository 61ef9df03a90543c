#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace vellumo {

// The limits that end a request to a store that stalls or drips: it fails as a time-out
// instead of holding the program for ever.
struct HttpLimits {
    // Time to set up the connection.
    std::chrono::milliseconds connect{15'000};
    // A request that moves fewer than lowSpeedBytesPerSecond for this long fails. The
    // transport counts this window in whole seconds, so it is rounded up to one.
    std::chrono::milliseconds lowSpeedTime{30'000};
    long lowSpeedBytesPerSecond = 64;
    // Time for the whole request, interim responses included: a body dripped just above
    // the low-speed limit, or an endless run of "100 Continue", ends here.
    std::chrono::milliseconds request{120'000};

    // The defaults, with VELLUMO_CONNECT_TIMEOUT, VELLUMO_LOW_SPEED_TIME and
    // VELLUMO_REQUEST_TIMEOUT (seconds, ParseLimitSeconds) overriding them when valid.
    static HttpLimits FromEnvironment();
};

// A limit given in seconds ("15", "0.5"): a finite number above zero and at most a day,
// rounded up to whole milliseconds. Anything else (empty, negative, zero, trailing text,
// "inf", "nan") gives nothing, and the caller keeps its default.
std::optional<std::chrono::milliseconds> ParseLimitSeconds(std::string_view text);

} // namespace vellumo
