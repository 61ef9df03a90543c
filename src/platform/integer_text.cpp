/*
 * Parses decimal text into a signed 32-bit int. Any rejected input throws ConversionError, whose
 * message quotes the text exactly as it was passed in.
 */
#include "platform/integer_text.h"

#include <charconv>
#include <cstdint>

namespace vellumo {

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

int StrToInt(std::string_view text) {
    std::string_view rest = text;
    // Only the space character is skipped, so a leading tab fails the digit check below.
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, so "+-5" and "- 5" stay errors.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
        throw ConversionError(text);
    }
    // The magnitude is parsed into 64 bits so the range is checked after the sign is applied. For
    // "-2147483648", the magnitude 2147483648 negates to INT32_MIN and passes.
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    // Trailing characters, blanks included, are rejected: in "12 ", parsing stops at the space. A
    // magnitude beyond 64 bits makes from_chars report an error.
    if (error != std::errc{} || end != rest.data() + rest.size()) {
        throw ConversionError(text);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        throw ConversionError(text);
    }
    return static_cast<int>(value);
}

} // namespace vellumo
