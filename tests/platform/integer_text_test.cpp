/*
 * Tests StrToInt against a table of decimal texts it must accept and a list it must reject,
 * checking the value read and, for each rejection, that the ConversionError message quotes the
 * text exactly.
 */
#include "platform/integer_text.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(StrToIntTest, ReadsDecimalNumbers) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int
    // before the minus is applied.
    const std::pair<std::string, int> cases[] = {
        {"0", 0},
        {"50", 50},
        {"059", 59},
        {"  7", 7},
        {"+12", 12},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"56109", 56109},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrToInt(text), value) << text;
    }
}

TEST(StrToIntTest, RejectsEverythingElseWithTheTextInTheMessage) {
    // Leading spaces are accepted above but a trailing one ("1 ") is not, and "2147483648" is one
    // past the largest int.
    for (const std::string text : {"", " ", "12a", "a12", "1 ", "+", "-", "+-5", "- 5", "1.5",
                                   "2147483648", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace vellumo
