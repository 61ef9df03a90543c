/*
 * Checks how colours are parsed from skin text, and how RGB and system colours resolve to QColor.
 */
#include "skin/data/colour.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

struct ColourCase {
    std::string text;
    TColor expected;
};

TEST(ParseColourTest, ReadsRunsOfDigitsAsRedGreenBlue) {
    const TColor fallback = SystemColour(kColourButtonText);
    // Red goes in the low byte and blue in the high one, so "0,0,255" gives 0xFF0000. A value of
    // 300 keeps only its low byte, 44. Blank text gives the fallback, while text without digits
    // gives 0.
    const std::vector<ColourCase> cases{
        {"0,0,255", 0xFF0000},
        {"255,128,0", 0x0080FF},
        {"255 128 0", 0x0080FF},
        {"255;128;0", 0x0080FF},
        {" 1 , 2 , 3 ", 0x030201},
        {"300,0,0", 44},
        {"12", 0},
        {"12,34", 12},
        {"1,2,3,4", 0x030201},
        {"1,2,3,", 0x030201},
        {"(7)", 7},
        {"", fallback},
        {"   ", fallback},
        {"red", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseColour(text, fallback), expected) << "text: " << text;
    }
}

TEST(ColourTest, ResolvesRgbAndSystemColours) {
    EXPECT_EQ(ToQColor(Rgb(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(ToQColor(SystemColour(kColourButtonFace)), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_TRUE(IsSystemColour(SystemColour(kColourMenu)));
    EXPECT_FALSE(IsSystemColour(0xFFFFFF));
}

} // namespace
} // namespace vellumo::skin
