#include "text/marker.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

struct FindCase {
    const char* marker;
    const char* text;
    int32_t start;
    int32_t expected;
};

class FindMarkerTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindMarkerTest, FindsFirstWholeOccurrenceAtOrAfterStart) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindMarker(c.marker, c.text, c.start), c.expected)
        << "marker '" << c.marker << "' in '" << c.text << "' from " << c.start;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindMarkerTest,
    testing::Values(FindCase{"ab", "xxab", 0, 2}, FindCase{"ab", "xxab", 2, 2},
                    FindCase{"ab", "xxab", 3, -1}, FindCase{"ab", "xxab", 4, -1},
                    FindCase{"ab", "xxab", 100, -1},
                    // A marker running past the end of the text is not found.
                    FindCase{"bc", "ab", 0, -1}, FindCase{"b", "ab", 0, 1},
                    FindCase{"abc", "ab", 0, -1},
                    // Empty marker or empty text: never found.
                    FindCase{"", "abc", 0, -1}, FindCase{"", "abc", -1, -1},
                    FindCase{"a", "", 0, -1}, FindCase{"", "", 0, -1},
                    // A negative start searches from offset 0.
                    FindCase{"ab", "abxab", -1, 0}, FindCase{"ab", "abxab", -7, 0},
                    // Exact bytes: case matters, first occurrence wins.
                    FindCase{"AB", "abAB", 0, 2}, FindCase{"aa", "aaaa", 1, 1}));

TEST(FindMarkerTest, MatchesAcrossDoubleByteCharacters) {
    // "\xb0\xa1\xb0\xa2" is two GBK characters; the marker "\xa1\xb0" straddles them.
    EXPECT_EQ(FindMarker("\xa1\xb0", "\xb0\xa1\xb0\xa2", 0), 1);
}

TEST(FindMarkerTest, FindsBytesAfterEmbeddedNul) {
    const std::string text("a\0b\0c", 5);
    EXPECT_EQ(FindMarker(std::string_view("\0c", 2), text, 0), 3);
}

struct ExtractCase {
    const char* name;
    const char* text;
    const char* startMarker;
    const char* endMarker;
    int32_t position;
    int32_t expectedPosition;
    int32_t expectedAfterStart;
    const char* expectedResult;
};

class ExtractBetweenTest : public testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractBetweenTest, MovesPositionAndExtracts) {
    const ExtractCase& c = GetParam();
    int32_t position = c.position;
    int32_t afterStart = 12345;
    std::string result = "stale";
    ExtractBetween(c.text, c.startMarker, c.endMarker, position, afterStart, result);
    EXPECT_EQ(position, c.expectedPosition);
    EXPECT_EQ(afterStart, c.expectedAfterStart);
    EXPECT_EQ(result, c.expectedResult);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExtractBetweenTest,
    testing::Values(ExtractCase{"BothFound", "x<a>hello</a>y", "<a>", "</a>", 0, 9, 4, "hello"},
                    ExtractCase{"MarkersTouch", "<a></a>", "<a>", "</a>", 0, 3, 3, ""},
                    ExtractCase{"EndMissing", "x<a>hello", "<a>", "</a>", 0, -1, 4, ""},
                    // Start missing: the end marker is searched from m1 - 1, near the beginning,
                    // and the position moves backwards from 8 to 4.
                    ExtractCase{"StartMissingEndFound", "abcd</a>xx</a>", "<zz>", "</a>", 8, 4, 3,
                                "d"},
                    ExtractCase{"StartMissingEndMissing", "abcdef", "<zz>", "</a>", 2, -1, 3, ""},
                    // The start marker is only searched from the position on.
                    ExtractCase{"StartBeforePositionIgnored", "<a>1</a><a>2</a>", "<a>", "</a>", 1,
                                12, 11, "2"},
                    // A negative position (a failed search before) searches from the start.
                    ExtractCase{"NegativePosition", "<a>1</a>", "<a>", "</a>", -1, 4, 3, "1"},
                    // The next search starts at the end marker itself: an end marker that is also
                    // the next start marker is found again.
                    ExtractCase{"EndIsNextStart", "<p>one<p>two<p>", "<p>", "<p>", 6, 12, 9, "two"},
                    ExtractCase{"EmptyText", "", "<a>", "</a>", 0, -1, 2, ""}),
    [](const testing::TestParamInfo<ExtractCase>& info) { return info.param.name; });

TEST(ExtractBetweenTest, ThreadsPositionThroughASeries) {
    const std::string text = "[k]1[/k][k]22[/k][k]333[/k]";
    int32_t position = 0;
    int32_t afterStart = 0;
    std::string result;
    std::vector<std::string> values;
    for (int i = 0; i < 3; ++i) {
        ExtractBetween(text, "[k]", "[/k]", position, afterStart, result);
        values.push_back(result);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1", "22", "333"}));
    EXPECT_EQ(position, 23);
}

} // namespace
} // namespace vellumo
