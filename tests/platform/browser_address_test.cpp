#include "platform/browser_address.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

struct EncodingCase {
    std::string address;
    std::string expected;
};

class EncodeForBrowserTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeForBrowserTest, KeepsAddressBytesAndEscapesTheRest) {
    EXPECT_EQ(EncodeForBrowser(GetParam().address), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeForBrowserTest,
    testing::Values(
        EncodingCase{"http://127.0.0.1:8001/search/search.asp?source=vantrel&searchWord=abc",
                     "http://127.0.0.1:8001/search/search.asp?source=vantrel&searchWord=abc"},
        // Blank and the bytes that are not allowed in an address.
        EncodingCase{"a b\"c<d>e\\f^g`h{i|j}k", "a%20b%22c%3Cd%3Ee%5Cf%5Eg%60h%7Bi%7Cj%7Dk"},
        // Control bytes and DEL.
        EncodingCase{std::string("x\x01\t\x1f\x7fy"), "x%01%09%1F%7Fy"},
        // The reserved characters of a query stay as typed, so the store sees them too.
        EncodingCase{"?&=#%25+/:;@!$'()*,~", "?&=#%25+/:;@!$'()*,~"},
        // The two bytes of each CP936 character, not its UTF-8 form.
        EncodingCase{Utf8ToCp936("政治"), "%D5%FE%D6%CE"},
        // Escapes typed into the text stay escapes; a lone "%" is escaped itself.
        EncodingCase{"%41%4g%%7e%", "%41%254g%25%7e%25"}, EncodingCase{"", ""}));

TEST(IsWebAddressTest, AcceptsHttpAndHttpsOnly) {
    const struct {
        std::string address;
        bool web;
    } cases[] = {
        {"http://127.0.0.1:1/detail/product.asp?prodid=A1", true},
        {"https://127.0.0.1:1/", true},
        {"HTTP://127.0.0.1:1/", true},
        {"hTTpS://127.0.0.1:1/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://127.0.0.1/", false},
        {"mailto:a@b", false},
        {"httpx://127.0.0.1/", false},
        {"http:relative", false},
        {" http://127.0.0.1/", false},
        {"//127.0.0.1/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
    }
}

} // namespace
} // namespace vellumo
