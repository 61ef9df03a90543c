// Decoding a skin file with TLZH against the plain bit-at-a-time decoder of the published
// scheme: the bundled skin, and a 4 MiB stream of mixed data (description text, image
// rows, runs and noise).
#include "lzhuf_reference.h"
#include "ratio.h"

#include "skin/data/lzh.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

namespace {

using vellumo::skin::Bytes;

Bytes BundledSkin() {
    std::ifstream in(VELLUMO_DEFAULT_SKIN, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes MixedData() {
    std::mt19937 random(20000);
    Bytes data;
    const std::string text =
        "[Buttons]\r\nBitmap=button.bmp\r\nLeftWidth=4\r\nNormalColour=255\r\n";
    while (data.size() < (4u << 20)) {
        switch (random() % 4) {
        case 0: // description text with varying numbers
            for (const char c : text) {
                data.push_back(static_cast<uint8_t>(c == '4' ? '0' + random() % 10 : c));
            }
            break;
        case 1: // a gradient row of 24-bit pixels
            for (int x = 0; x < 600; ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    data.push_back(static_cast<uint8_t>((x * (channel + 1)) / 4 + random() % 3));
                }
            }
            break;
        case 2: // a run of one colour
            data.insert(data.end(), 200 + random() % 2000, static_cast<uint8_t>(random()));
            break;
        default: // noise
            for (int i = 0; i < 500; ++i) {
                data.push_back(static_cast<uint8_t>(random()));
            }
        }
    }
    data.resize(4u << 20);
    return data;
}

struct Case {
    Bytes file;
    uint32_t size = 0;
};

Case MakeCase(Bytes file) {
    Case c;
    c.file = std::move(file);
    for (int i = 0; i < 4; ++i) {
        c.size |= static_cast<uint32_t>(c.file[i]) << (8 * i);
    }
    return c;
}

const Case& SkinCase() {
    static const Case c = MakeCase(BundledSkin());
    return c;
}

const Case& MixedCase() {
    static const Case c = MakeCase(vellumo::skin::CompressSkinFile(MixedData()));
    return c;
}

Bytes ReferenceDecode(const Case& c) {
    Bytes out;
    out.reserve(c.size + 64);
    size_t next = 4;
    vellumo::bench::ReferenceLzhuf decoder;
    decoder.Decode(
        c.size, [&]() { return next < c.file.size() ? c.file[next++] : -1; },
        [&](uint8_t b) { out.push_back(b); });
    return out;
}

// Both decoders must agree before their speed means anything.
void CheckAgreement(const Case& c) {
    if (vellumo::skin::DecompressSkinFile(c.file) != ReferenceDecode(c)) {
        std::cerr << "the decoders disagree\n";
        std::abort();
    }
}

void BM_DecodeSkin(benchmark::State& state, const Case& (*input)()) {
    const Case& c = input();
    CheckAgreement(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumo::skin::DecompressSkinFile(c.file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(c.size));
}

void BM_DecodeReference(benchmark::State& state, const Case& (*input)()) {
    const Case& c = input();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReferenceDecode(c));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(c.size));
}

BENCHMARK_CAPTURE(BM_DecodeSkin, bundled_skin, SkinCase);
BENCHMARK_CAPTURE(BM_DecodeReference, bundled_skin, SkinCase);
BENCHMARK_CAPTURE(BM_DecodeSkin, mixed_4MiB, MixedCase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeReference, mixed_4MiB, MixedCase)->Unit(benchmark::kMillisecond);

// Throughput at least 1.5 times the baseline's: time at most 1 / 1.5 of it.
VELLUMO_RATIO("BM_DecodeSkin/bundled_skin", "BM_DecodeReference/bundled_skin", 0.67);
VELLUMO_RATIO("BM_DecodeSkin/mixed_4MiB", "BM_DecodeReference/mixed_4MiB", 0.67);

} // namespace
