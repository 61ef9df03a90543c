#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vellumo {

// The error of a text that is not a whole number; its message is
// "'<text>' is not a valid integer value" with the text as it was given.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

// The integer value of a decimal text: optional leading blanks, an optional sign, then one
// or more digits, within the signed 32-bit range. Anything else (also an empty text) throws
// ConversionError.
int StrToInt(std::string_view text);

} // namespace vellumo
