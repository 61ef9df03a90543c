#include "skin/data/lzh.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vellumo::skin {
namespace {

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes RandomBytes(size_t size, uint32_t seed, int alphabet) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(random() % static_cast<uint32_t>(alphabet));
    }
    return bytes;
}

Bytes Repetitive(size_t size) {
    const std::string pattern = "[Personality]\r\nLeft=left.bmp\r\nLeftFrame=2\r\n";
    Bytes bytes;
    for (size_t i = 0; bytes.size() < size; ++i) {
        bytes.insert(bytes.end(), pattern.begin(), pattern.end());
        bytes.insert(bytes.end(), i % 7, static_cast<uint8_t>('0' + i % 10));
    }
    bytes.resize(size);
    return bytes;
}

struct RoundTripCase {
    const char* name;
    Bytes data;
};

class LzhRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LzhRoundTripTest, DecodeGivesBackWhatEncodePacked) {
    const Bytes& data = GetParam().data;
    const Bytes stream = TLZH::Encode(data);
    EXPECT_EQ(TLZH::Decode(stream, static_cast<uint32_t>(data.size())), data);
    const Bytes file = CompressSkinFile(data);
    EXPECT_EQ(DecompressSkinFile(file), data);
}

INSTANTIATE_TEST_SUITE_P(Data, LzhRoundTripTest,
                         ::testing::Values(RoundTripCase{"OneByte", FromText("A")},
                                           RoundTripCase{"Spaces", Bytes(5000, ' ')},
                                           RoundTripCase{"Zeros", Bytes(9000, 0)},
                                           RoundTripCase{"RandomWide", RandomBytes(70000, 1, 256)},
                                           RoundTripCase{"RandomNarrow", RandomBytes(200000, 2, 4)},
                                           RoundTripCase{"Repetitive", Repetitive(300000)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LzhTest, CompressesRepetitiveData) {
    const Bytes data = Repetitive(100000);
    EXPECT_LT(TLZH::Encode(data).size(), data.size() / 5);
}

// The published tree starts with every leaf at count 1, paired in order; following the
// first child from the root eight times reaches the leaf of symbol 116 ('t').
TEST(LzhTest, AllZeroBitsDecodeThroughThePublishedStartTree) {
    EXPECT_EQ(TLZH::Decode({}, 1), FromText("t"));
    const Bytes file{1, 0, 0, 0};
    EXPECT_EQ(DecompressSkinFile(file), FromText("t"));
}

// The output is compared with the announced length only between symbols: a match that
// starts before the end is written out whole.
TEST(LzhTest, StopsAtTheFirstSymbolThatReachesTheAnnouncedLength) {
    const Bytes data(60, 'x'); // one literal, then a match of 59 bytes at distance 1
    const Bytes stream = TLZH::Encode(data);
    EXPECT_EQ(TLZH::Decode(stream, 1), Bytes(1, 'x'));
    EXPECT_EQ(TLZH::Decode(stream, 2), data);
    EXPECT_EQ(TLZH::Decode(stream, 59), data);
}

TEST(LzhTest, MissingInputReadsAsZeroBits) {
    const Bytes data = RandomBytes(4000, 3, 256);
    const Bytes stream = TLZH::Encode(data);
    const Bytes half(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2));
    const Bytes decoded = TLZH::Decode(half, 4000);
    ASSERT_GE(decoded.size(), 4000u);
    ASSERT_LT(decoded.size(), 4060u);
    // The first symbols come from real bits and are right.
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 100, decoded.begin()));
}

TEST(LzhTest, MatchesReachIntoTheRingOfSpaces) {
    // A match from before the first byte reads the ring's initial spaces.
    const Bytes spaces(64, ' ');
    const Bytes file = CompressSkinFile(spaces);
    EXPECT_LT(file.size(), 16u);
    EXPECT_EQ(DecompressSkinFile(file), spaces);
}

struct LengthCase {
    Bytes header;
    const char* why;
};

TEST(LzhTest, LengthsThatGiveAnEmptyImage) {
    for (const auto& [file, why] : {
             LengthCase{{0, 0, 0, 0, 0xFF, 0xFF}, "zero"},
             LengthCase{{0, 0, 0, 0x80}, "top bit set"},
             LengthCase{{1, 0, 0, 0x04}, "64 MiB and one byte"},
             LengthCase{{0xFF, 0xFF, 0xFF, 0x7F}, "far above the limit"},
             LengthCase{{}, "no header at all"},
         }) {
        EXPECT_TRUE(DecompressSkinFile(file).empty()) << why;
    }
}

} // namespace
} // namespace vellumo::skin
