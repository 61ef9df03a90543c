#include "listing/cookie_jar.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(CookieJarTest, KeepsCookiesPerHostInOrderAndReplacesByName) {
    CookieJar jar;
    EXPECT_TRUE(jar.Empty());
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
    jar.SetCookie("h", "b=2; max-age=-5");
    EXPECT_EQ(jar.CookieHeader("h"), "");
    EXPECT_TRUE(jar.Empty());
}

TEST(CookieJarTest, IgnoresValuesWithoutAName) {
    CookieJar jar;
    jar.SetCookie("h", "novalue");
    jar.SetCookie("h", "=orphan");
    jar.SetCookie2("h", "x=1, , y=2; Version=1");
    EXPECT_EQ(jar.CookieHeader("h"), "x=1; y=2");
}

} // namespace
} // namespace vellumo
