#include "skin/data/lzh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace vellumo::skin {

namespace {

constexpr int kRingSize = 4096;   // N
constexpr int kLongestMatch = 60; // F
constexpr int kThreshold = 2;     // matches longer than this are coded as matches
constexpr int kSymbolCount = 256 - kThreshold + kLongestMatch; // N_CHAR = 314
constexpr int kTreeSize = 2 * kSymbolCount - 1;                // T = 627
constexpr int kRoot = kTreeSize - 1;                           // R = 626
constexpr unsigned kMaxFrequency = 0x8000;
constexpr int kFirstWrite = kRingSize - kLongestMatch; // r starts at 4036
constexpr int kPathLimit = 64; // deeper trees (never seen: counts stay below 0x8000) use parents

// The upper 6 bits of a match position are coded with a fixed prefix code: one code of 3
// bits, three of 4, eight of 5, twelve of 6, twenty-four of 7 and sixteen of 8, assigned in
// order from 0 (the published p_len / p_code tables).
struct PositionCodes {
    std::array<uint8_t, 64> length{};        // p_len
    std::array<uint8_t, 64> code{};          // p_code, left-aligned in 8 bits
    std::array<uint8_t, 256> upperOfByte{};  // d_code: upper bits for the first 8 bits read
    std::array<uint8_t, 256> lengthOfByte{}; // d_len
};

constexpr PositionCodes MakePositionCodes() {
    constexpr std::array<std::pair<int, int>, 6> counts{
        {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}}};
    PositionCodes codes;
    int upper = 0;
    int next = 0;
    for (const auto& [length, count] : counts) {
        for (int i = 0; i < count; ++i, ++upper) {
            codes.length[upper] = static_cast<uint8_t>(length);
            codes.code[upper] = static_cast<uint8_t>(next);
            const int span = 1 << (8 - length);
            for (int b = next; b < next + span; ++b) {
                codes.upperOfByte[b] = static_cast<uint8_t>(upper);
                codes.lengthOfByte[b] = static_cast<uint8_t>(length);
            }
            next += span;
        }
    }
    return codes;
}

constexpr PositionCodes kPositionCodes = MakePositionCodes();
static_assert(kPositionCodes.code[63] == 0xFF && kPositionCodes.code[12] == 0x90);

// The adaptive Huffman tree of LZHUF with its published start, update and rebuild steps.
// Nodes 0 .. kTreeSize - 1 are kept in order of their counts; a node whose child link is
// kTreeSize or more is a leaf (child - kTreeSize is its symbol), otherwise its children are
// the nodes child and child + 1. The parent of a leaf sits at its child link's index.
class AdaptiveTree {
public:
    AdaptiveTree() {
        for (int i = 0; i < kSymbolCount; ++i) {
            freq_[i] = 1;
            son_[i] = i + kTreeSize;
            parent_[i + kTreeSize] = i;
        }
        for (int i = 0, j = kSymbolCount; j <= kRoot; i += 2, ++j) {
            freq_[j] = freq_[i] + freq_[i + 1];
            son_[j] = i;
            parent_[i] = parent_[i + 1] = j;
        }
        freq_[kTreeSize] = 0xFFFF; // sentinel: no count ever reaches it
        parent_[kRoot] = 0;
    }

    int Son(int node) const { return son_[node]; }
    int Parent(int node) const { return parent_[node]; }
    int LeafOf(int symbol) const { return parent_[symbol + kTreeSize]; }

    // Counts one more occurrence of `symbol` and keeps the counts in order: a node whose
    // count grows from v to v + 1 first changes places with the last node of count v.
    void Update(int symbol) {
        if (freq_[kRoot] == kMaxFrequency) {
            Rebuild();
        }
        Climb(parent_[symbol + kTreeSize]);
    }

    // Update for a symbol just decoded along `path` (the nodes chosen from the root's
    // children down to the symbol's leaf node): while no nodes change places the parents
    // are known from the path, which saves waiting on the parent links.
    void UpdateAlong(int symbol, const int* path, int depth) {
        if (freq_[kRoot] == kMaxFrequency) {
            Update(symbol);
            return;
        }
        for (int level = depth - 1; level >= 0; --level) {
            const int c = path[level];
            const unsigned k = ++freq_[c];
            if (k > freq_[c + 1]) {
                --freq_[c];
                Climb(c);
                return;
            }
        }
        ++freq_[kRoot];
    }

private:
    // Counts one more for node c and each of its ancestors, keeping the counts in order.
    void Climb(int c) {
        do {
            const unsigned k = ++freq_[c];
            int l = c + 1;
            if (k > freq_[l]) {
                while (k > freq_[++l]) {
                }
                --l;
                freq_[c] = freq_[l];
                freq_[l] = k;
                const int i = son_[c];
                parent_[i] = l;
                if (i < kTreeSize) {
                    parent_[i + 1] = l;
                }
                const int j = son_[l];
                son_[l] = i;
                parent_[j] = c;
                if (j < kTreeSize) {
                    parent_[j + 1] = c;
                }
                son_[c] = j;
                c = l;
            }
            c = parent_[c];
        } while (c != 0);
    }

    // Halves every leaf count and builds the tree again from the leaves. Coder and decoder
    // must rebuild alike, or they stop agreeing on the codes.
    void Rebuild() {
        int j = 0;
        for (int i = 0; i < kTreeSize; ++i) {
            if (son_[i] >= kTreeSize) {
                freq_[j] = (freq_[i] + 1) / 2;
                son_[j] = son_[i];
                ++j;
            }
        }
        for (int i = 0, node = kSymbolCount; node < kTreeSize; i += 2, ++node) {
            const unsigned f = freq_[i] + freq_[i + 1];
            freq_[node] = f;
            int k = node - 1;
            while (f < freq_[k]) {
                --k;
            }
            ++k;
            std::memmove(&freq_[k + 1], &freq_[k], sizeof(freq_[0]) * (node - k));
            freq_[k] = f;
            std::memmove(&son_[k + 1], &son_[k], sizeof(son_[0]) * (node - k));
            son_[k] = i;
        }
        for (int i = 0; i < kTreeSize; ++i) {
            const int k = son_[i];
            if (k >= kTreeSize) {
                parent_[k] = i;
            } else {
                parent_[k] = parent_[k + 1] = i;
            }
        }
    }

    std::array<uint16_t, kTreeSize + 1> freq_{};
    std::array<uint16_t, kTreeSize + kSymbolCount> parent_{};
    std::array<uint16_t, kTreeSize> son_{};
};

// Bits most significant first from a 64-bit buffer; past the end of the input it is fed
// zero bytes, as the stream's definition asks.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> input) : input_(input) {}

    unsigned Bit() {
        if (count_ == 0) {
            Refill();
        }
        const unsigned bit = static_cast<unsigned>(buffer_ >> 63);
        buffer_ <<= 1;
        --count_;
        return bit;
    }

    unsigned Bits(int n) {
        if (count_ < n) {
            Refill();
        }
        const unsigned value = static_cast<unsigned>(buffer_ >> (64 - n));
        buffer_ <<= n;
        count_ -= n;
        return value;
    }

private:
    // Tops the buffer up to at least 56 bits: eight bytes in one load while the input has
    // them, else a byte at a time with zeros past its end.
    void Refill() {
        if (next_ + 8 <= input_.size()) {
            uint64_t word;
            std::memcpy(&word, input_.data() + next_, 8);
            buffer_ |= __builtin_bswap64(word) >> count_;
            const int bytes = (63 - count_) >> 3;
            next_ += static_cast<size_t>(bytes);
            count_ += 8 * bytes;
            return;
        }
        while (count_ <= 56) {
            const uint64_t byte = next_ < input_.size() ? input_[next_++] : 0;
            buffer_ |= byte << (56 - count_);
            count_ += 8;
        }
    }

    std::span<const uint8_t> input_;
    size_t next_ = 0;
    uint64_t buffer_ = 0;
    int count_ = 0;
};

class BitWriter {
public:
    void Put(uint64_t bits, int n) {
        for (int i = n - 1; i >= 0; --i) {
            current_ = static_cast<uint8_t>((current_ << 1) | ((bits >> i) & 1));
            if (++filled_ == 8) {
                out_.push_back(current_);
                current_ = 0;
                filled_ = 0;
            }
        }
    }

    Bytes Finish() {
        if (filled_ > 0) {
            out_.push_back(static_cast<uint8_t>(current_ << (8 - filled_)));
        }
        return std::move(out_);
    }

private:
    Bytes out_;
    uint8_t current_ = 0;
    int filled_ = 0;
};

// What the ring holds before the first write, seen from the output: output byte i sits at
// ring position (4036 + i) mod 4096, so the 4096 bytes before the output are ring positions
// 4036..4095 (never written yet, zero) and 0..4035 (spaces).
constexpr size_t kHistory = kRingSize;
void FillHistory(uint8_t* history) {
    std::memset(history, 0, kRingSize - kFirstWrite);
    std::memset(history + (kRingSize - kFirstWrite), ' ', kFirstWrite);
}

} // namespace

Bytes TLZH::Decode(std::span<const uint8_t> stream, uint32_t size) {
    Bytes buffer;
    try {
        buffer.resize(kHistory + size + kLongestMatch);
    } catch (const std::bad_alloc&) {
        throw ElzhException("LZH : Cannot get memory for dictionary tables");
    }
    FillHistory(buffer.data());
    uint8_t* const start = buffer.data() + kHistory;
    uint8_t* out = start;
    uint8_t* const end = start + size;

    AdaptiveTree tree;
    BitReader bits(stream);
    while (out < end) {
        std::array<int, kPathLimit> path;
        int depth = 0;
        int node = tree.Son(kRoot);
        while (node < kTreeSize) {
            const int chosen = node + static_cast<int>(bits.Bit());
            path[depth & (kPathLimit - 1)] = chosen;
            ++depth;
            node = tree.Son(chosen);
        }
        const int symbol = node - kTreeSize;
        if (depth <= kPathLimit) {
            tree.UpdateAlong(symbol, path.data(), depth);
        } else {
            tree.Update(symbol);
        }
        if (symbol < 256) {
            *out++ = static_cast<uint8_t>(symbol);
            continue;
        }
        const unsigned first = bits.Bits(8);
        const unsigned more = kPositionCodes.lengthOfByte[first] - 2u;
        const unsigned low = ((first << more) | bits.Bits(static_cast<int>(more))) & 0x3F;
        const unsigned distance = ((kPositionCodes.upperOfByte[first] << 6) | low) + 1;
        const int length = symbol - 255 + kThreshold;
        const uint8_t* from = out - distance;
        for (int k = 0; k < length; ++k) {
            *out++ = from[k]; // byte by byte: a match may overlap what it produces
        }
    }
    buffer.erase(buffer.begin(), buffer.begin() + kHistory);
    buffer.resize(static_cast<size_t>(out - start));
    return buffer;
}

namespace {

// Finds earlier occurrences through chains of 3-byte hashes over the history and the data.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const uint8_t> text) : text_(text), previous_(text.size(), -1) {
        head_.fill(-1);
    }

    // Longest match for position `at` (at least kHistory - kFirstWrite, so the zero part
    // of the history is never referred to); returns length and distance.
    std::pair<int, int> Longest(size_t at) const {
        const size_t limit = std::min<size_t>(kLongestMatch, text_.size() - at);
        if (limit <= static_cast<size_t>(kThreshold)) {
            return {0, 0};
        }
        int best = 0;
        int bestDistance = 0;
        int chain = 256;
        for (long candidate = head_[Hash(at)]; candidate >= 0 && chain-- > 0;
             candidate = previous_[candidate]) {
            const size_t distance = at - static_cast<size_t>(candidate);
            if (distance > kRingSize || static_cast<size_t>(candidate) < kRingSize - kFirstWrite) {
                break;
            }
            size_t length = 0;
            while (length < limit && text_[candidate + length] == text_[at + length]) {
                ++length;
            }
            if (static_cast<int>(length) > best) {
                best = static_cast<int>(length);
                bestDistance = static_cast<int>(distance);
                if (length == limit) {
                    break;
                }
            }
        }
        return {best, bestDistance};
    }

    void Insert(size_t at) {
        if (at + 3 > text_.size()) {
            return;
        }
        const size_t h = Hash(at);
        previous_[at] = head_[h];
        head_[h] = static_cast<long>(at);
    }

private:
    size_t Hash(size_t at) const {
        return ((text_[at] << 10) ^ (text_[at + 1] << 5) ^ text_[at + 2]) & (kHashSize - 1);
    }

    static constexpr size_t kHashSize = 1 << 15;
    std::span<const uint8_t> text_;
    std::vector<long> previous_;
    std::array<long, kHashSize> head_{};
};

void EncodeSymbol(AdaptiveTree& tree, BitWriter& writer, int symbol) {
    // The code is the path from the root to the symbol's leaf. Walking up from the leaf, each
    // node adds the bit that picks it among its parent's two children (son and son + 1).
    uint64_t code = 0;
    int length = 0;
    for (int node = tree.LeafOf(symbol); node != kRoot;) {
        const int parent = tree.Parent(node);
        code |= static_cast<uint64_t>(node - tree.Son(parent)) << length++;
        node = parent;
    }
    writer.Put(code, length);
    tree.Update(symbol);
}

} // namespace

Bytes TLZH::Encode(std::span<const uint8_t> data) {
    Bytes text(kHistory + data.size());
    FillHistory(text.data());
    std::copy(data.begin(), data.end(), text.begin() + kHistory);

    MatchFinder finder(text);
    for (size_t at = kRingSize - kFirstWrite; at < kHistory; ++at) {
        finder.Insert(at);
    }
    AdaptiveTree tree;
    BitWriter writer;
    for (size_t at = kHistory; at < text.size();) {
        const auto [length, distance] = finder.Longest(at);
        if (length <= kThreshold) {
            EncodeSymbol(tree, writer, text[at]);
            finder.Insert(at++);
            continue;
        }
        EncodeSymbol(tree, writer, 255 - kThreshold + length);
        const unsigned position = static_cast<unsigned>(distance - 1);
        const unsigned upper = position >> 6;
        writer.Put(kPositionCodes.code[upper] >> (8 - kPositionCodes.length[upper]),
                   kPositionCodes.length[upper]);
        writer.Put(position & 0x3F, 6);
        for (int k = 0; k < length; ++k) {
            finder.Insert(at++);
        }
    }
    return writer.Finish();
}

Bytes DecompressSkinFile(std::span<const uint8_t> file) {
    uint32_t size = 0;
    for (size_t i = 0; i < 4 && i < file.size(); ++i) {
        size |= static_cast<uint32_t>(file[i]) << (8 * i);
    }
    if (size == 0 || size > TLZH::kMaxImageSize) {
        return {};
    }
    return TLZH::Decode(file.subspan(std::min<size_t>(4, file.size())), size);
}

Bytes CompressSkinFile(std::span<const uint8_t> image) {
    const auto size = static_cast<uint32_t>(image.size());
    Bytes file{static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
               static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
    const Bytes stream = TLZH::Encode(image);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

} // namespace vellumo::skin
