#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// ASCII character classes, and case changes of the letters A to Z alone. Skin descriptions,
// entry names, class names, HTTP header names, address schemes and markup tag names compare
// without case, while every other byte (code page 936 among them) stays as it is, whatever
// the process locale.
inline bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsHexDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char AsciiLower(char c);
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

// Whether `text` starts with `prefix`, the ASCII letters compared without case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

} // namespace vellumo
