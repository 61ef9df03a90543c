#include "listing/listing_run.h"

#include "listing/page_decoding.h"

#include <charconv>
#include <stdexcept>

namespace vellumo {

int32_t NodeIdToTag(const std::string& nodeId) {
    int32_t tag = 0;
    const char* end = nodeId.data() + nodeId.size();
    const auto [stop, error] = std::from_chars(nodeId.data(), end, tag);
    if (nodeId.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("'" + nodeId + "' is not a valid integer value");
    return tag;
}

ListingRun::ListingRun(HttpClient& client, StoreSettings settings)
    : m_client(client), m_settings(std::move(settings)) {}

RunOutcome ListingRun::StartListing(const std::string& nodeId, int sortType, int firstPage,
                                    int lastPage, std::vector<std::string>& lines,
                                    const RunProgress& progress, const std::atomic<bool>* cancel) {
    RunOutcome outcome;
    if (nodeId.empty())
        return outcome;
    NodeIdToTag(nodeId);
    m_pageCounter = firstPage - 1;
    lines.clear();
    m_ids = PageIds{};
    m_sortSuffix = SortSuffix(sortType);
    m_listUrl = m_settings.ListingAddress(nodeId, sortType);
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
    ++m_pageCounter;
    if (m_pageCounter > lastPage)
        return RunEnd::LastPage;
    if (cancel != nullptr && cancel->load())
        return RunEnd::Cancelled;
    std::string body;
    try {
        body = m_client.Get(ListingPageAddress(m_listUrl, m_pageCounter), cancel);
    } catch (const HttpError& error) {
        // A failed request ends the run quietly by design; the reason goes to the caller
        // in the outcome, and the lines gathered so far stay.
        if (error.failure() == HttpFailure::Cancelled)
            return RunEnd::Cancelled;
        outcome.failure = error.what();
        return RunEnd::FailedRequest;
    }
    const PageVerdict verdict = ParseProductPage(DecodeListingPage(body), m_ids, lines);
    ++outcome.pagesFetched;
    if (progress)
        progress(m_pageCounter, lines.size());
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
