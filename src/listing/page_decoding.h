#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// Turns the raw bytes of a listing page into code page 936 text, in two steps:
// 1. UTF-8 to 16-bit characters by this rule: a byte below 0x80 is one character; a byte
//    with the top bit set starts a sequence of three bytes when its bit 0x20 is set, else
//    of two; every further byte must be 10xxxxxx; the character is the low six bits of
//    each byte, kept to 16 bits. A character above U+FFFF (0xF0 to 0xF7 and three
//    continuation bytes, not followed by a fourth) becomes one "?". A stray byte or a
//    sequence cut off becomes one "?", and decoding goes on at the next byte that is not a
//    continuation byte, so one bad character never costs more than itself.
// 2. The characters to code page 936; a character it cannot hold becomes "?".
// Never fails.
std::string DecodeListingPage(std::string_view raw);

} // namespace vellumo
