#pragma once

#include "listing/http_client.h"
#include "listing/page_parser.h"
#include "listing/store_settings.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellumo {

// Why a listing run ended.
enum class RunEnd {
    NotStarted,    // the node id was empty: nothing requested, the list untouched
    LastPage,      // the page range is exhausted (or FirstPage > LastPage)
    FailedRequest, // a request failed; RunOutcome::failure says why
    EmptyPage,     // a page had no product block
    RepeatedPage,  // a page repeated the previous one
    Cancelled,     // the cancel flag was raised
};

struct RunOutcome {
    RunEnd end = RunEnd::NotStarted;
    int pagesFetched = 0; // pages received and parsed
    // When end is FailedRequest: the request error's reason, its kind and the response
    // status (0 when no response arrived).
    std::string failure;
    HttpFailure failureKind = HttpFailure::Connection;
    long failureStatus = 0;
};

// Called after each parsed page with the page number and the number of lines so far.
using RunProgress = std::function<void(int page, size_t lines)>;

// The node id as the listing window's tag: a decimal integer. Throws std::invalid_argument
// for a text that is not one ("12a", "", or out of 32-bit range).
int32_t NodeIdToTag(const std::string& nodeId);

// A listing run: fetches the listing pages of one node in one sort order over a page
// range, decodes each page and parses it into list lines, until the range is exhausted, a
// request fails, a page has no products or a page repeats the previous one. Holds the run
// values of the listing window (PageCounter, ListUrl, SortSuffix, the page ids), which keep
// the last run's values until the next run.
//
// Makes no GUI calls: it may run on a worker thread while the GUI shows progress. One run
// at a time per object.
class ListingRun {
public:
    ListingRun(HttpClient& client, StoreSettings settings);

    // StartListing: with an empty node id nothing happens (RunEnd::NotStarted, `lines`
    // untouched). Otherwise checks the node id (NodeIdToTag; std::invalid_argument reaches
    // the caller before anything changes), clears `lines`, and requests pages firstPage to
    // lastPage in ascending order, appending each page's lines. The recommendations are
    // not part of the run: the caller shows them before starting it.
    //
    // A failed request ends the run quietly, with the lines so far kept; so does
    // cancelling (checked before every page and during each request). Errors of parsing
    // and of the progress callback reach the caller.
    RunOutcome StartListing(const std::string& nodeId, int sortType, int firstPage, int lastPage,
                            std::vector<std::string>& lines, const RunProgress& progress = {},
                            const std::atomic<bool>* cancel = nullptr);

    int PageCounter() const { return pageCounter_; }
    const std::string& ListUrl() const { return listUrl_; }
    const std::string& CurrentSortSuffix() const { return sortSuffix_; }
    const PageIds& Ids() const { return ids_; }

private:
    // FetchNextPage: requests page PageCounter + 1 and parses it. Returns the end of the
    // run, or nothing when the next page is due.
    std::optional<RunEnd> FetchNextPage(int lastPage, std::vector<std::string>& lines,
                                        RunOutcome& outcome, const RunProgress& progress,
                                        const std::atomic<bool>* cancel);

    HttpClient& client_;
    StoreSettings settings_;
    int pageCounter_ = 0;
    std::string listUrl_;
    std::string sortSuffix_;
    PageIds ids_;
};

} // namespace vellumo
