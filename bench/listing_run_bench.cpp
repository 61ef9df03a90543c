// A 50-page listing run against the demo store on loopback against 50 plain libcurl GETs
// of the same addresses on one reused handle.
#include "ratio.h"

#include "demo_catalogue.h"
#include "demo_store_process.h"
#include "listing/listing_run.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 50;

// The demo store process is started once, on first use, and both benchmarks share it; the static
// owner keeps it running until the program ends.
const vellumo::demo::DemoStoreProcess& Store() {
    static const auto store =
        std::make_unique<vellumo::demo::DemoStoreProcess>(VELLUMO_DEMO_STORE_PATH);
    return *store;
}

vellumo::StoreSettings Settings() {
    // The first two settings both take the demo store's origin; the third is a fixed loopback
    // address.
    return {Store().Origin(), Store().Origin(), "http://127.0.0.1:8003"};
}

void BM_ListingRun(benchmark::State& state) {
    vellumo::HttpClient client;
    // One client and one run object serve every iteration, so each timed iteration is a whole
    // kPages-page listing on reused objects.
    vellumo::ListingRun run(client, Settings());
    const std::string node = vellumo::demo::FirstNodeWithPages(kPages);
    std::vector<std::string> lines;
    for (auto _ : state) {
        const auto outcome = run.StartListing(node, 1, 1, kPages, lines);
        // An iteration counts only if the run ended at the last page after exactly kPages fetches.
        // Anything else marks the benchmark errored and stops the loop, and the ratio reporter
        // then ignores it.
        if (outcome.end != vellumo::RunEnd::LastPage || outcome.pagesFetched != kPages) {
            state.SkipWithError("the run did not fetch 50 pages");
            break;
        }
    }
}
BENCHMARK(BM_ListingRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// libcurl write callback: appends size * count bytes to the std::string given as CURLOPT_WRITEDATA
// and returns that count, which tells libcurl every byte was taken; any other count would abort
// the transfer.
size_t Append(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void BM_PlainCurlGets(benchmark::State& state) {
    const std::string listUrl =
        Settings().ListingAddress(vellumo::demo::FirstNodeWithPages(kPages), 1);
    // The kPages page addresses are built before timing starts, so only the GETs themselves are
    // measured.
    std::vector<std::string> addresses;
    for (int page = 1; page <= kPages; ++page) {
        addresses.push_back(vellumo::ListingPageAddress(listUrl, page));
    }
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // An empty proxy string makes libcurl ignore any proxy set in the environment, so the loopback
    // requests go straight to the store.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            // Clearing per page keeps the body at one response instead of growing across all the
            // pages.
            body.clear();
            curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
            if (curl_easy_perform(curl) != CURLE_OK) {
                state.SkipWithError("a plain GET failed");
                break;
            }
        }
    }
    curl_easy_cleanup(curl);
}
BENCHMARK(BM_PlainCurlGets)->Unit(benchmark::kMillisecond)->UseRealTime();

VELLUMO_RATIO("BM_ListingRun/real_time", "BM_PlainCurlGets/real_time", 1.2);

} // namespace
