// FindMarker against glibc's memmem on a 1 MiB code page 936 listing text whose markers
// stand near its end.
#include "ratio.h"

#include "platform/code_page.h"
#include "text/marker.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Built once: whole rows are repeated while one more row still fits 256 bytes under 1 MiB. The end
// marker follows, and spaces pad the text to exactly 1 MiB, so the marker's match sits after every
// row and both searches scan nearly all of the text.
const std::string& ListingText() {
    static const std::string text = [] {
        const std::string row = vellumo::Utf8ToCp936(
            "<td class=\"small\"><a href=\"/detail/product/12345\">经济学原理（第五版）</a> "
            "作者：曼昆 出版社：北京大学出版社 市场价：￥64.00 卓越价：￥48.00</td>\n");
        std::string text;
        while (text.size() + row.size() < (1u << 20) - 256) {
            text += row;
        }
        text += vellumo::Utf8ToCp936("<div id=\"end-marker\">本页结束</div>");
        text.resize(1u << 20, ' ');
        return text;
    }();
    return text;
}

const std::string& Marker() {
    static const std::string marker = vellumo::Utf8ToCp936("<div id=\"end-marker\">本页结束");
    return marker;
}

void BM_FindMarker(benchmark::State& state) {
    const std::string& text = ListingText();
    for (auto _ : state) {
        // Every iteration searches from offset 0, so no state carries over between iterations.
        benchmark::DoNotOptimize(vellumo::FindMarker(Marker(), text, 0));
    }
    // Throughput is counted over the whole 1 MiB, although the scan stops at the marker.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FindMarker);

void BM_Memmem(benchmark::State& state) {
    const std::string& text = ListingText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            memmem(text.data(), text.size(), Marker().data(), Marker().size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Memmem);

// FindMarker may take at most 1.5 times memmem's real time per iteration.
VELLUMO_RATIO("BM_FindMarker", "BM_Memmem", 1.5);

} // namespace
