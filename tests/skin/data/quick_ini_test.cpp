/*
 * Feeds INI text to TQuickIni through a byte span and checks its lookup rules. Sections and keys
 * match without regard to case, and the first of duplicate sections or keys wins. Comments and
 * malformed lines drop out, and a NUL byte ends the text. ReadInteger accepts only whole decimal
 * or hexadecimal 32-bit values.
 */
#include "skin/data/quick_ini.h"

#include <gtest/gtest.h>

namespace vellumo::skin {
namespace {

TQuickIni Ini(std::string_view text) {
    TQuickIni ini;
    ini.LoadFromStream(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return ini;
}

TEST(QuickIniTest, MatchesSectionsAndKeysWithoutRegardToCase) {
    const TQuickIni ini = Ini("[personality]\r\n  LEFT = left.bmp  \r\nleftframe=2\r\n"
                              "[ Colours ]\nButtonFace=1,2,3\n");
    EXPECT_EQ(ini.ReadString("Personality", "Left", "none"), "left.bmp");
    EXPECT_EQ(ini.ReadInteger("PERSONALITY", "LeftFrame", 1), 2);
    // Blanks inside the brackets are part of the name.
    EXPECT_EQ(ini.ReadString("Colours", "ButtonFace", "none"), "none");
    // The name keeps its inner blanks for lookup, though ReadSections gives it trimmed.
    EXPECT_EQ(ini.ReadString(" Colours ", "buttonface", "none"), "1,2,3");
}

TEST(QuickIniTest, FirstLineOfAKeyAndFirstSectionOfANameWin) {
    const TQuickIni ini = Ini("[A]\nk=\nk=second\nj=1\nj=2\n[a]\nx=other\n[B]\nk=b\n");
    // The empty first k wins over k=second and reads as the default.
    EXPECT_EQ(ini.ReadString("A", "k", "default"), "default");
    EXPECT_EQ(ini.ReadString("A", "j", ""), "1");
    // [a] repeats [A] without regard to case, so its x is never seen.
    EXPECT_EQ(ini.ReadString("A", "x", "default"), "default");
    EXPECT_EQ(ini.ReadString("B", "k", ""), "b");
}

TEST(QuickIniTest, DropsCommentsAndEmptyLinesAndKeepsKeysInsideTheirSection) {
    const TQuickIni ini = Ini("; a comment\n\n[S]\n  ; k=commented\nnoequals\n"
                              "=nokey\nv = a = b \n[T]\nw=1\n");
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
    EXPECT_EQ(ini.ReadString("S", "noequals", "default"), "default");
    // Only the first '=' splits key from value, and the value's outer blanks are trimmed.
    EXPECT_EQ(ini.ReadString("S", "v", ""), "a = b");
    EXPECT_EQ(ini.ReadString("S", "w", "default"), "default");
    EXPECT_EQ(ini.ReadString("Missing", "w", "default"), "default");
}

TEST(QuickIniTest, ANulByteEndsTheText) {
    // The length 14 takes the NUL and the k2 line into the string; the plain C-string constructor
    // would stop before them.
    const std::string text("[S]\nk=1\n\0k2=2\n", 14);
    const TQuickIni ini = Ini(text);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "k2", "none"), "none");
}

TEST(QuickIniTest, ReadSectionsGivesNamesTrimmedInFileOrder) {
    const TQuickIni ini = Ini("[B]\n[ a b ]\nx=1\n[C]\n");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"B", "a b", "C"}));
}

struct IntegerCase {
    std::string value;
    int32_t expected;
};

TEST(QuickIniTest, ReadIntegerForms) {
    // $, 0x and 0X mark hexadecimal, and $FFFFFFFF wraps to -1. A value past 32 bits, with
    // trailing text or inner blanks, or a bare sign or prefix, falls back to the default -99.
    const std::vector<IntegerCase> cases{
        {"0x1F", 31},        {"0X1f", 31},
        {"$1F", 31},         {"-7", -7},
        {"+5", 5},           {"12abc", -99},
        {"", -99},           {"0x", -99},
        {"x1", -99},         {"2147483647", 2147483647},
        {"2147483648", -99}, {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},   {"0x100000000", -99},
        {"1 2", -99},        {"-", -99},
    };
    for (const auto& [value, expected] : cases) {
        const TQuickIni ini = Ini("[S]\nk=" + value + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "k", -99), expected) << "value: " << value;
    }
}

} // namespace
} // namespace vellumo::skin
