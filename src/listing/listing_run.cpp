/*
 * Drives one listing download: StartListing checks the node id, resets the run's state, then calls
 * FetchNextPage until it names an end. Each call fetches one page through client_, decodes it,
 * lets ParseProductPage append to lines using ids_, and reports progress. pageCounter_, ids_ and
 * listUrl_ carry state between calls, so FetchNextPage relies on StartListing having set them.
 */
#include "listing/listing_run.h"

#include "listing/page_decoding.h"

#include <charconv>
#include <stdexcept>

namespace vellumo {

int32_t NodeIdToTag(const std::string& nodeId) {
    int32_t tag = 0;
    const char* end = nodeId.data() + nodeId.size();
    const auto [stop, error] = std::from_chars(nodeId.data(), end, tag);
    // from_chars takes a leading minus but no plus or blank, and reports a value beyond int32_t as
    // out of range, so "+5", "5 " and "99999999999" all throw.
    if (nodeId.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("'" + nodeId + "' is not a valid integer value");
    }
    return tag;
}

ListingRun::ListingRun(HttpClient& client, StoreSettings settings)
    : client_(client), settings_(std::move(settings)) {}

RunOutcome ListingRun::StartListing(const std::string& nodeId, int sortType, int firstPage,
                                    int lastPage, std::vector<std::string>& lines,
                                    const RunProgress& progress, const std::atomic<bool>* cancel) {
    RunOutcome outcome;
    // An empty id returns the default outcome without fetching or clearing lines.
    if (nodeId.empty()) {
        return outcome;
    }
    // Called only to check the id; it throws before lines is cleared, so a bad id leaves the
    // caller's lines as they were.
    NodeIdToTag(nodeId);
    // One below the first page because FetchNextPage increments before use: with pages 1 to 3 it
    // fetches 1, 2, 3 and the fourth call ends with LastPage; a first page above the last fetches
    // nothing.
    pageCounter_ = firstPage - 1;
    lines.clear();
    ids_ = PageIds{};
    sortSuffix_ = SortSuffix(sortType);
    listUrl_ = settings_.ListingAddress(nodeId, sortType);
    for (;;) {
        if (const auto end = FetchNextPage(lastPage, lines, outcome, progress, cancel)) {
            outcome.end = *end;
            return outcome;
        }
    }
}

std::optional<RunEnd> ListingRun::FetchNextPage(int lastPage, std::vector<std::string>& lines,
                                                RunOutcome& outcome, const RunProgress& progress,
                                                const std::atomic<bool>* cancel) {
    ++pageCounter_;
    if (pageCounter_ > lastPage) {
        return RunEnd::LastPage;
    }
    if (cancel != nullptr && cancel->load()) {
        return RunEnd::Cancelled;
    }
    std::string body;
    try {
        body = client_.Get(ListingPageAddress(listUrl_, pageCounter_), cancel);
    } catch (const HttpError& error) {
        // A failed request ends the run quietly: the reason goes to the caller in the
        // outcome, and the lines gathered so far stay.
        if (error.Failure() == HttpFailure::Cancelled) {
            // A cancel is an end, not a failure, so outcome.failure stays empty.
            return RunEnd::Cancelled;
        }
        outcome.failure = error.what();
        outcome.failureKind = error.Failure();
        outcome.failureStatus = error.Status();
        return RunEnd::FailedRequest;
    }
    const PageVerdict verdict = ParseProductPage(DecodeListingPage(body), ids_, lines);
    ++outcome.pagesFetched;
    if (progress) {
        progress(pageCounter_, lines.size());
    }
    switch (verdict) {
    case PageVerdict::NoProducts:
        return RunEnd::EmptyPage;
    case PageVerdict::RepeatedPage:
        return RunEnd::RepeatedPage;
    case PageVerdict::NextPage:
        break;
    }
    return std::nullopt;
}

} // namespace vellumo
