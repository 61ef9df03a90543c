/*
 * Tests ParseLimitSeconds, which turns a text of seconds into a millisecond limit or nothing, and
 * HttpLimits::FromEnvironment, which replaces each default limit only when its environment
 * variable parses.
 */
#include "listing/http_limits.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdlib.h>

namespace vellumo {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

struct SecondsCase {
    const char* text;
    std::optional<milliseconds> limit;
};

class LimitSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(LimitSecondsTest, ReadsPositiveSecondsOnly) {
    EXPECT_EQ(ParseLimitSeconds(GetParam().text), GetParam().limit) << GetParam().text;
}

// Only plain positive decimals up to 86400 are taken; a positive value under a millisecond becomes
// 1 ms rather than zero, and blanks, signs, units, exponents past the range, inf and nan give
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, LimitSecondsTest,
    ::testing::Values(SecondsCase{"15", 15s}, SecondsCase{"0.5", 500ms},
                      SecondsCase{"2.25", 2250ms}, SecondsCase{"0.0001", 1ms},
                      SecondsCase{"86400", 86400s}, SecondsCase{"86401", std::nullopt},
                      SecondsCase{"1e300", std::nullopt}, SecondsCase{"0", std::nullopt},
                      SecondsCase{"0.0", std::nullopt}, SecondsCase{"-3", std::nullopt},
                      SecondsCase{"", std::nullopt}, SecondsCase{" 5", std::nullopt},
                      SecondsCase{"5s", std::nullopt}, SecondsCase{"+5", std::nullopt},
                      SecondsCase{"inf", std::nullopt}, SecondsCase{"nan", std::nullopt},
                      SecondsCase{"ten", std::nullopt}));

class HttpLimitsTest : public ::testing::Test {
protected:
    // Unsets all three variables so a setting made in one test cannot reach later tests or clients
    // created afterwards.
    void TearDown() override {
        for (const char* name :
             {"VELLUMO_CONNECT_TIMEOUT", "VELLUMO_LOW_SPEED_TIME", "VELLUMO_REQUEST_TIMEOUT"}) {
            unsetenv(name);
        }
    }
};

TEST_F(HttpLimitsTest, TheEnvironmentOverridesWithValidLimitsOnly) {
    setenv("VELLUMO_CONNECT_TIMEOUT", "0.5", 1);
    // "-1" is rejected, so only this limit keeps its default while the other two take their
    // values.
    setenv("VELLUMO_LOW_SPEED_TIME", "-1", 1);
    setenv("VELLUMO_REQUEST_TIMEOUT", "2", 1);
    const HttpLimits limits = HttpLimits::FromEnvironment();
    EXPECT_EQ(limits.connect, 500ms);
    EXPECT_EQ(limits.lowSpeedTime, 30s) << "an invalid value keeps the default";
    EXPECT_EQ(limits.request, 2s);
}

TEST_F(HttpLimitsTest, WithoutTheEnvironmentTheDefaultsHold) {
    const HttpLimits limits = HttpLimits::FromEnvironment();
    EXPECT_EQ(limits.connect, 15s);
    EXPECT_EQ(limits.lowSpeedTime, 30s);
    EXPECT_EQ(limits.lowSpeedBytesPerSecond, 64);
    EXPECT_EQ(limits.request, 120s);
}

} // namespace
} // namespace vellumo
