/*
 * Tests RunStatusText, which turns how a listing run ended into a message, given the outcome, the
 * number of lines listed and a page number shown in the text. A message appears only when nothing
 * came of the first page: an empty first page, or a failed request before any page arrived, worded
 * by the failure kind. Redirects and status failures both show the status code. Every other ending
 * gives an empty text.
 */
#include "listing/run_status.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

// The failure kind and status default to Connection and 0.
RunOutcome Ended(RunEnd end, int pagesFetched, HttpFailure kind = HttpFailure::Connection,
                 long status = 0) {
    RunOutcome outcome;
    outcome.end = end;
    outcome.pagesFetched = pagesFetched;
    outcome.failureKind = kind;
    outcome.failureStatus = status;
    return outcome;
}

TEST(RunStatusTextTest, SaysWhyTheFirstPageBroughtNothing) {
    struct Case {
        const char* name;
        RunOutcome outcome;
        size_t lines;
        std::string text;
    };
    const Case cases[] = {
        {"no products on the first page", Ended(RunEnd::EmptyPage, 1), 0,
         "第3页上没有找到任何商品：商店的页面格式可能已经改变。"},
        {"refused connection", Ended(RunEnd::FailedRequest, 0), 0, "第3页下载失败：无法连接商店。"},
        {"time-out", Ended(RunEnd::FailedRequest, 0, HttpFailure::TimedOut), 0,
         "第3页下载失败：连接超时。"},
        {"HTTP status", Ended(RunEnd::FailedRequest, 0, HttpFailure::Status, 503), 0,
         "第3页下载失败：HTTP 状态 503。"},
        {"redirect", Ended(RunEnd::FailedRequest, 0, HttpFailure::Redirect, 302), 0,
         "第3页下载失败：HTTP 状态 302。"},
        {"body too large", Ended(RunEnd::FailedRequest, 0, HttpFailure::TooLarge), 0,
         "第3页下载失败：页面过大。"},
        // Once a page arrived, the list speaks for itself.
        {"a later request failed", Ended(RunEnd::FailedRequest, 2), 40, ""},
        {"a later request failed after empty pages", Ended(RunEnd::FailedRequest, 1), 0, ""},
        {"a later page was empty", Ended(RunEnd::EmptyPage, 2), 20, ""},
        {"whole range", Ended(RunEnd::LastPage, 48), 960, ""},
        {"cancelled", Ended(RunEnd::Cancelled, 0), 0, ""},
        {"no node", Ended(RunEnd::NotStarted, 0), 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunStatusText(c.outcome, c.lines, 3), c.text) << c.name;
    }
}

} // namespace
} // namespace vellumo
