/*
 * Changes only the bytes 'A' to 'Z' and 'a' to 'z' by fixed offsets, with no locale lookup; every
 * other byte passes through unchanged.
 */
#include "skin/rules/ascii_case.h"

namespace vellumo::skin {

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

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace vellumo::skin
