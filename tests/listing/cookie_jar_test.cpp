/*
 * Checks CookieJar through its public calls. Host names match regardless of case, cookies keep the
 * place where they were first set, and a repeated name replaces its value there. Max-Age of zero
 * or less removes a cookie, and entries without a name are dropped. The parameterised cases feed
 * Set-Cookie values from host "h" in order, compare the resulting Cookie header and check the
 * header line against kMaxHeaderBytes.
 */
#include "listing/cookie_jar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumo {
namespace {

TEST(CookieJarTest, KeepsCookiesPerHostInOrderAndReplacesByName) {
    CookieJar jar;
    EXPECT_TRUE(jar.Empty());
    // The leading blank is dropped, and attributes such as Path and Domain never appear in the
    // header.
    jar.SetCookie("Store.example", " a=1; Path=/");
    jar.SetCookie("store.example", "b=2");
    jar.SetCookie("other.example", "c=3");
    jar.SetCookie("store.example", "a=9; Domain=store.example");
    EXPECT_EQ(jar.CookieHeader("store.example"), "a=9; b=2");
    EXPECT_EQ(jar.CookieHeader("STORE.example"), "a=9; b=2");
    EXPECT_EQ(jar.CookieHeader("other.example"), "c=3");
    EXPECT_EQ(jar.CookieHeader("third.example"), "");
}

TEST(CookieJarTest, RemovesACookieSetWithAnExpiredMaxAge) {
    CookieJar jar;
    jar.SetCookie("h", "a=1");
    jar.SetCookie("h", "b=2");
    jar.SetCookie("h", "a=; Max-Age=0");
    EXPECT_EQ(jar.CookieHeader("h"), "b=2");
    // The attribute name matches in any case, and a negative Max-Age removes the cookie as zero
    // does.
    jar.SetCookie("h", "b=2; max-age=-5");
    EXPECT_EQ(jar.CookieHeader("h"), "");
    EXPECT_TRUE(jar.Empty());
}

TEST(CookieJarTest, IgnoresValuesWithoutAName) {
    CookieJar jar;
    jar.SetCookie("h", "novalue");
    jar.SetCookie("h", "=orphan");
    // SetCookie2 splits on commas: the empty entry is skipped and Version is not sent back.
    jar.SetCookie2("h", "x=1, , y=2; Version=1");
    EXPECT_EQ(jar.CookieHeader("h"), "x=1; y=2");
}

// "c<first>=<value>" to "c<last>=<value>", as Set-Cookie values or joined as a header.
std::vector<std::string> Numbered(int first, int last, const std::string& value = "v") {
    std::vector<std::string> cookies;
    for (int i = first; i <= last; ++i) {
        cookies.push_back("c" + std::to_string(i) + "=" + value);
    }
    return cookies;
}

std::string Joined(const std::vector<std::string>& cookies) {
    std::string header;
    for (const std::string& cookie : cookies) {
        header += (header.empty() ? "" : "; ") + cookie;
    }
    return header;
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// A value that makes "n=<value>" exactly `bytes` long with a one-letter name.
std::string ValueFor(size_t bytes) {
    // The value has bytes - 1 characters, so kLargest and kOneTooMany differ by exactly one byte.
    return std::string(bytes - 1, 'x');
}

const std::string kLargest = ValueFor(CookieJar::kMaxCookieBytes);
const std::string kOneTooMany = ValueFor(CookieJar::kMaxCookieBytes + 1);
const std::string k3000 = std::string(3000, 'y');

struct HostileCookieCase {
    const char* name;
    std::vector<std::string> setCookies; // in the order they arrive, all from host "h"
    std::string header;                  // the header they leave
};

class HostileCookieTest : public ::testing::TestWithParam<HostileCookieCase> {};

TEST_P(HostileCookieTest, KeepsTheJarSoundAndBounded) {
    CookieJar jar;
    for (const std::string& setCookie : GetParam().setCookies) {
        jar.SetCookie("h", setCookie);
    }
    const std::string header = jar.CookieHeader("h");
    EXPECT_EQ(header, GetParam().header);
    // The bounded length is the whole line: "Cookie: ", the header and CRLF.
    EXPECT_LE(("Cookie: " + header + "\r\n").size(), CookieJar::kMaxHeaderBytes);
}

// A cookie with a control byte in its name or value, or above the size limit, is refused whole and
// leaves an earlier value of its name in place. At most 50 cookies stay per host: after 14000 only
// c13951 to c14000 remain. The header bound admits two 3000-byte cookies but not three, so the
// oldest by first setting goes. In the last case that is c2, because c1 keeps its first place.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCookieTest,
    ::testing::Values(
        HostileCookieCase{
            "CarriageReturnInValue", {"a=1", "a=2\rX-Injected: yes", "b=x\r\ny"}, "a=1"},
        HostileCookieCase{
            "OtherControlsInValue", {std::string("n=a\0b", 5), "t=a\tb", "l=a\nb", "d=a\x7F"}, ""},
        HostileCookieCase{"ControlsAndBlanksInNames",
                          {"a b=1", "a\rb=1", std::string("a\0b=1", 5), "a\x7F=1", "ok=1"},
                          "ok=1"},
        HostileCookieCase{"HighBytesAndInnerBlanksInValueAreKept",
                          {"zh=\xD6\xD0 \xCE\xC4"},
                          "zh=\xD6\xD0 \xCE\xC4"},
        HostileCookieCase{"LargestCookieKept", {"n=" + kLargest}, "n=" + kLargest},
        HostileCookieCase{"OversizedCookieRefusedNotCut",
                          {"n=short", "n=" + kOneTooMany, "m=" + kOneTooMany},
                          "n=short"},
        HostileCookieCase{"FiftyFirstDropsTheOldest", Numbered(1, 51), Joined(Numbered(2, 51))},
        HostileCookieCase{"AFloodKeepsTheNewest", Numbered(1, 14000),
                          Joined(Numbered(13951, 14000))},
        HostileCookieCase{"ReplacingAtTheLimitDropsNothing", Then(Numbered(1, 50), {"c1=new"}),
                          "c1=new; " + Joined(Numbered(2, 50))},
        HostileCookieCase{"LongHeaderDropsTheOldest", Numbered(1, 3, k3000),
                          Joined(Numbered(2, 3, k3000))},
        HostileCookieCase{"GrowingTheOldestDropsTheNextOldest",
                          Then(Numbered(1, 3, "v"), {"c2=" + k3000, "c3=" + k3000, "c1=" + k3000}),
                          Joined({"c1=" + k3000, "c3=" + k3000})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellumo
