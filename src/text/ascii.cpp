/*
 * Case changes that alter only the letters A to Z and a to z, so every other byte, multibyte text
 * included, passes through unchanged; the prefix test compares byte by byte through the
 * single-character AsciiLower.
 */
#include "text/ascii.h"

namespace vellumo {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = AsciiLower(c);
    }
    return lower;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // An empty prefix always matches, and one longer than the text never does.
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (AsciiLower(text[i]) != AsciiLower(prefix[i])) {
            return false;
        }
    }
    return true;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace vellumo
