/*
 * Checks FindNear against FindMarker as the reference. On one fixed text, every marker in a list,
 * including the empty marker, the whole text and one longer than it, is searched from every start
 * between -2 and one past the end. Then 2000 random texts and markers over the letters a to c are
 * compared from a random start, and the fixed seed makes every run of this test repeat the same
 * cases.
 */
#include "listing/near_search.h"

#include "text/marker.h"

#include <gtest/gtest.h>

#include <random>

namespace vellumo {
namespace {

TEST(NearSearchTest, AnswersAsFindMarker) {
    const std::string text =
        "xxab" + std::string(40, '-') + "<a>ab</a>" + std::string(17, 'a') + "ab";
    const std::vector<std::string> markers{
        "ab", "a",       "b", "</a>", "<a>ab</a>", "ba", "", "xxab", std::string(18, 'a') + "b",
        text, text + "!"};
    for (const std::string& marker : markers) {
        for (int32_t from = -2; from <= static_cast<int32_t>(text.size()) + 1; ++from) {
            EXPECT_EQ(FindNear(text, marker, from), FindMarker(marker, text, from))
                << "marker '" << marker << "' from " << from;
        }
    }
}

TEST(NearSearchTest, AgreesWithFindMarkerOnRandomTexts) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> letter('a', 'c');
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<size_t>(random() % 80), ' ');
        for (char& c : text) {
            c = static_cast<char>(letter(random));
        }
        std::string marker(1 + static_cast<size_t>(random() % 4), ' ');
        for (char& c : marker) {
            c = static_cast<char>(letter(random));
        }
        // The start ranges from -1 to text.size(), so both a start before the text and one at its
        // end are covered.
        const auto from = static_cast<int32_t>(random() % (text.size() + 2)) - 1;
        ASSERT_EQ(FindNear(text, marker, from), FindMarker(marker, text, from))
            << "text '" << text << "' marker '" << marker << "' from " << from;
    }
}

} // namespace
} // namespace vellumo
