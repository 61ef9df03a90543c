#include "listing/page_decoding.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

struct DecodingCase {
    const char* name;
    std::string raw;
    std::string expected; // code page 936
};

void PrintTo(const DecodingCase& c, std::ostream* out) {
    *out << c.name;
}

class PageDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(PageDecodingTest, Decodes) {
    EXPECT_EQ(DecodeListingPage(GetParam().raw), GetParam().expected);
}

// Inputs that the decoding rule reads as sequences decode as they always did.
INSTANTIATE_TEST_SUITE_P(
    AcceptedInputs, PageDecodingTest,
    ::testing::Values(DecodingCase{"Empty", "", ""},
                      DecodingCase{"Ascii", "<div id=\"product\">", "<div id=\"product\">"},
                      DecodingCase{"NulStays", std::string("a\0b", 3), std::string("a\0b", 3)},
                      DecodingCase{"Chinese", "经济学 ￥30.00 卓越价：",
                                   Utf8ToCp936("经济学 ￥30.00 卓越价：")},
                      DecodingCase{"TwoByteSequence", "caf\xC3\xA9", Utf8ToCp936("café")},
                      DecodingCase{"NotInCodePage", "x\xE0\xB8\x81y", "x?y"}, // Thai ko kai
                      DecodingCase{"SurrogateHalf", "a\xED\xA0\x80z", "a?z"},
                      // A lead byte without bit 0x20 takes one further byte whatever it is meant to
                      // be: 0x80 0x80 is read as one (odd) character, not refused.
                      DecodingCase{"ContinuationAsLead", "a\x80\x80z", std::string("a\0z", 3)},
                      // Four continuation bytes behind 0xF0 read as a three-byte sequence
                      // (U+07D8, not in the code page) and a two-byte one (U+0000).
                      DecodingCase{"FourByteLeadFollowedByAFourthContinuation",
                                   "\xF0\x9F\x98\x80\x80z", std::string("?\0z", 3)},
                      DecodingCase{"FourByteLeadWithTwoContinuations", "\xF0\x9F\x98z", "?z"}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs that the rule cannot read: each bad character costs one "?", never the page.
INSTANTIATE_TEST_SUITE_P(
    BrokenInputs, PageDecodingTest,
    ::testing::Values(DecodingCase{"Emoji", "\xF0\x9F\x98\x80 smile", "? smile"},
                      DecodingCase{"EmojiBetweenChinese", "笑😀脸", Utf8ToCp936("笑?脸")},
                      DecodingCase{"TwoEmojis", "😀😀", "??"},
                      DecodingCase{"EmojiAtTheEnd", "ok😀", "ok?"},
                      DecodingCase{"ExtensionBCharacter", "书\xF0\xA0\x80\x80名",
                                   Utf8ToCp936("书?名")}, // U+20000
                      DecodingCase{"StrayByte",
                                   "ok\xFF"
                                   "A",
                                   "ok?A"},
                      DecodingCase{"CutAtTheEnd", "ok\xE4\xB8", "ok?"},
                      DecodingCase{"CutByAnAsciiByte",
                                   "x\xE4\xB8"
                                   "Ay",
                                   "x?Ay"},
                      DecodingCase{"CutByTheNextLead", "\xE4\xB8中", Utf8ToCp936("?中")},
                      DecodingCase{"LoneContinuationAtEnd", "ok\x80", "ok?"},
                      DecodingCase{"LoneContinuationBeforeAscii", "a\x80z", "a?z"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellumo
