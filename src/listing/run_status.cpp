/*
 * Turns the end of a listing run into its one-line status message, wording a failed request by its
 * failure kind.
 */
#include "listing/run_status.h"

namespace vellumo {

namespace {

std::string FailureInWords(HttpFailure failure, long status) {
    switch (failure) {
    case HttpFailure::TimedOut:
        return "连接超时";
    case HttpFailure::TooLarge:
        return "页面过大";
    case HttpFailure::Status:
    case HttpFailure::Redirect:
        // A status of 0 has no number to show, so it falls through to the general no-connection
        // wording, as Connection and Cancelled do.
        if (status != 0) {
            return "HTTP 状态 " + std::to_string(status);
        }
        break;
    case HttpFailure::Connection:
    case HttpFailure::Cancelled:
        break;
    }
    return "无法连接商店";
}

} // namespace

std::string RunStatusText(const RunOutcome& outcome, size_t lines, int firstPage) {
    const std::string page = "第" + std::to_string(firstPage) + "页";
    if (outcome.end == RunEnd::EmptyPage && lines == 0) {
        return page + "上没有找到任何商品：商店的页面格式可能已经改变。";
    }
    // A failure after at least one page was fetched gives an empty text.
    if (outcome.end == RunEnd::FailedRequest && outcome.pagesFetched == 0) {
        return page + "下载失败：" + FailureInWords(outcome.failureKind, outcome.failureStatus) +
               "。";
    }
    return {};
}

} // namespace vellumo
