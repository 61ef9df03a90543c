/*
 * Checks that AsciiLower and AsciiUpper change only the bytes A–Z and a–z, leaving bytes above
 * 0x7F and the characters next to the letter ranges alone. Also checks that StartsWithIgnoringCase
 * compares a prefix without the case of its letters.
 */
#include "text/ascii.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(AsciiCase, OnlyTheAsciiLettersChange) {
    struct Case {
        std::string text;
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Skin.INI", "skin.ini", "SKIN.INI"},
        {"@[`{ 09_", "@[`{ 09_", "@[`{ 09_"}, // the neighbours of the letter ranges
        // Code page 936 bytes and bytes that other code pages would case (0xC0, 0xE0) stay.
        {"\xC6\xA4\xB7\xF4\xC0\xE0"
         "Az",
         "\xC6\xA4\xB7\xF4\xC0\xE0"
         "az",
         "\xC6\xA4\xB7\xF4\xC0\xE0"
         "AZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsciiLower(c.text), c.lower) << c.text;
        EXPECT_EQ(AsciiUpper(c.text), c.upper) << c.text;
    }
    EXPECT_EQ(AsciiLower('Q'), 'q');
    // A single byte above 0x7F is returned unchanged by the char overload too.
    EXPECT_EQ(AsciiLower('\xD1'), '\xD1');
}

TEST(AsciiCase, PrefixesCompareWithoutTheCaseOfTheirLetters) {
    EXPECT_TRUE(StartsWithIgnoringCase("HTTPS://store", "https://"));
    EXPECT_TRUE(StartsWithIgnoringCase("set-cookie: a=1", "Set-Cookie:"));
    EXPECT_TRUE(StartsWithIgnoringCase("any", ""));
    // Text shorter than the prefix never matches, even when it agrees as far as it goes.
    EXPECT_FALSE(StartsWithIgnoringCase("http", "http://"));
    // The byte 0xC8 is not folded to 'h' or 'H', so only ASCII letters take part in case-free
    // matching.
    EXPECT_FALSE(StartsWithIgnoringCase("\xC8ttp://", "http://"));
}

} // namespace
} // namespace vellumo
