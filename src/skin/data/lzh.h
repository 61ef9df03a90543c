#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace vellumo::skin {

using Bytes = std::vector<uint8_t>;

// Raised when the decoder cannot get memory for its output.
class ElzhException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// LZHUF (LZSS with an adaptive Huffman coder, Okumura and Yoshizaki, 1988) with its usual
// parameters: a 4096-byte ring first filled with spaces up to 4036, matches of 3 to 60 bytes,
// 314 symbols and a tree rebuilt with halved counts when the root count reaches 0x8000.
class TLZH {
public:
    // Announced lengths above this are refused: a lying header must not exhaust memory.
    static constexpr uint32_t kMaxImageSize = 64u << 20;

    // Unpacks the bit stream until at least `size` bytes are out. The count is compared only
    // between symbols, so the last match may carry the output up to 59 bytes past `size`.
    // Missing input reads as zero bits; nothing outside `stream` is ever read.
    static Bytes Decode(std::span<const uint8_t> stream, uint32_t size);

    // Packs `data` into a bit stream that Decode(stream, data.size()) gives back exactly.
    static Bytes Encode(std::span<const uint8_t> data);
};

// A skin file: a 4-byte little-endian length, then the LZHUF stream of that many bytes.
// The length 0, a length with the top bit set and a length above kMaxImageSize give an
// empty image.
Bytes DecompressSkinFile(std::span<const uint8_t> file);
Bytes CompressSkinFile(std::span<const uint8_t> image);

} // namespace vellumo::skin
