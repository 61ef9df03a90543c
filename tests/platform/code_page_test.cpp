/*
 * Tests conversion between UTF-8 and code page 936. It checks round trips on sample texts, '?' for
 * characters or byte sequences that can't be mapped, texts long enough to cross buffer boundaries,
 * and conversions running on several threads at once.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace vellumo {
namespace {

struct RoundTrip {
    const char* utf8;
    const char* cp936;
};

class CodePageTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(CodePageTest, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToCp936(GetParam().utf8), GetParam().cp936);
    EXPECT_EQ(Cp936ToUtf8(GetParam().cp936), GetParam().utf8);
}

// Each pair is checked both ways, so each code page 936 form must be exactly the bytes of its
// UTF-8 text and convert back to it.
INSTANTIATE_TEST_SUITE_P(Texts, CodePageTest,
                         testing::Values(RoundTrip{"", ""}, RoundTrip{"abc 123", "abc 123"},
                                         RoundTrip{"浏览", "\xe4\xaf\xc0\xc0"},
                                         RoundTrip{"提醒！", "\xcc\xe1\xd0\xd1\xa3\xa1"},
                                         RoundTrip{"卓越价", "\xd7\xbf\xd4\xbd\xbc\xdb"}));

TEST(CodePageTest, UnmappableCharactersBecomeQuestionMarksAndConversionGoesOn) {
    // U+1F600 and U+0E01 (Thai) have no place in code page 936.
    EXPECT_EQ(Utf8ToCp936("a\xf0\x9f\x98\x80"
                          "b\xe0\xb8\x81"
                          "c"),
              "a?b?c");
}

TEST(CodePageTest, MalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp936("a\xff"
                          "b"),
              "a?b");
    // A UTF-8 sequence cut off by the end of the text.
    EXPECT_EQ(Utf8ToCp936("ab\xe6\xb5"), "ab?");
    // A GBK lead byte followed by a byte that cannot trail it, and one alone at the end.
    EXPECT_EQ(Cp936ToUtf8("x\x81\x20y\xb0"), "x? y?");
}

TEST(CodePageTest, ConvertsLongTextsAcrossBufferBoundaries) {
    std::string utf8;
    for (int i = 0; i < 5000; ++i) {
        utf8 += "书名";
    }
    const std::string cp936 = Utf8ToCp936(utf8);
    // 5000 repeats of two characters give 10000 characters of two bytes each, 20000 bytes.
    EXPECT_EQ(cp936.size(), 20000u);
    EXPECT_EQ(Cp936ToUtf8(cp936), utf8);
}

TEST(CodePageTest, ThreadsConvertIndependently) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    // Each thread counts failures in its own slot, so the threads never write the same element.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                if (Cp936ToUtf8(Utf8ToCp936("经济与管理" + std::to_string(i))) !=
                    "经济与管理" + std::to_string(i)) {
                    ++failures[t];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

} // namespace
} // namespace vellumo
