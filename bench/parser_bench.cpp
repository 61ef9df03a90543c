// The page parser on a realistic 50-page listing (the demo store's pages, decoded to code
// page 936) against one memmem pass over the same pages counting their product blocks.
#include "ratio.h"

#include "demo_catalogue.h"
#include "listing/page_decoding.h"
#include "listing/page_parser.h"
#include "store_pages.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 50;

const std::vector<std::string>& Pages() {
    // The pages are taken from the demo catalogue and decoded once, outside every timed loop, and
    // both benchmarks share them.
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> pages;
        const std::string node = vellumo::demo::FirstNodeWithPages(kPages);
        for (int page = 1; page <= kPages; ++page) {
            pages.push_back(vellumo::DecodeListingPage(vellumo::demo::ListingPage(node, 1, page)));
        }
        return pages;
    }();
    return pages;
}

void BM_ParseProductPages(benchmark::State& state) {
    const auto& pages = Pages();
    std::vector<std::string> lines;
    for (auto _ : state) {
        // lines is cleared and a fresh ids object is made on each pass, so every iteration starts
        // from the same state; within one pass, all the pages share that one ids.
        lines.clear();
        vellumo::PageIds ids;
        for (const std::string& page : pages) {
            vellumo::ParseProductPage(page, ids, lines);
        }
        // Keeps the parse from being optimised away as unused.
        benchmark::DoNotOptimize(lines.data());
    }
    // Checked after timing, on the last pass only. A count other than kPages times
    // kProductsPerPage marks the benchmark errored, so no ratio is printed for it.
    if (lines.size() != kPages * vellumo::demo::kProductsPerPage) {
        state.SkipWithError("the pages did not give 20 lines each");
    }
}
BENCHMARK(BM_ParseProductPages);

void BM_CountProductBlocks(benchmark::State& state) {
    static const char kBlock[] = "<div id=\"product\">";
    const auto& pages = Pages();
    for (auto _ : state) {
        size_t blocks = 0;
        for (const std::string& page : pages) {
            const char* at = page.data();
            const char* end = page.data() + page.size();
            while (const void* hit =
                       memmem(at, static_cast<size_t>(end - at), kBlock, sizeof kBlock - 1)) {
                ++blocks;
                // Each hit moves the search past the whole opening tag, so hits never overlap;
                // sizeof kBlock - 1 leaves out the terminating NUL.
                at = static_cast<const char*>(hit) + sizeof kBlock - 1;
            }
        }
        benchmark::DoNotOptimize(blocks);
    }
}
BENCHMARK(BM_CountProductBlocks);

// The full parse may take at most three times the real time of the bare block count.
VELLUMO_RATIO("BM_ParseProductPages", "BM_CountProductBlocks", 3.0);

} // namespace
