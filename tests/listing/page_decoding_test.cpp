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

class PageDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(PageDecodingTest, Decodes) {
    EXPECT_EQ(DecodeListingPage(GetParam().raw), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageDecodingTest,
    ::testing::Values(DecodingCase{"Empty", "", ""},
                      DecodingCase{"Ascii", "<div id=\"product\">", "<div id=\"product\">"},
                      DecodingCase{"NulStays", std::string("a\0b", 3), std::string("a\0b", 3)},
                      DecodingCase{"Chinese", "经济学 ￥30.00 卓越价：",
                                   Utf8ToCp936("经济学 ￥30.00 卓越价：")},
                      DecodingCase{"TwoByteSequence", "caf\xC3\xA9", Utf8ToCp936("café")},
                      DecodingCase{"NotInCodePage", "x\xE0\xB8\x81y", "x?y"}, // Thai ko kai
                      DecodingCase{"SurrogateHalf", "a\xED\xA0\x80z", "a?z"},
                      DecodingCase{"StrayByte",
                                   "ok\xFF"
                                   "A",
                                   ""},
                      DecodingCase{"CutAtTheEnd", "ok\xE4\xB8", ""},
                      DecodingCase{"LoneContinuationAtEnd", "ok\x80", ""},
                      DecodingCase{"FourByteSequence", "\xF0\x9F\x98\x80 smile", ""},
                      // A lead byte without bit 0x20 takes one further byte whatever it is meant to
                      // be: 0x80 0x80 is read as one (odd) character, not refused.
                      DecodingCase{"ContinuationAsLead", "a\x80\x80z", std::string("a\0z", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellumo
