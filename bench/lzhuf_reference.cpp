/*
 * Decodes an LZHUF stream in the plain bit-by-bit way, as the baseline the skin decoder is timed
 * against. Decode resets the bit buffer, builds the adaptive Huffman tree with StartHuff and fills
 * the ring's first N - F bytes with spaces. It then loops: DecodeChar walks the tree one bit at a
 * time and adapts it through Update. Codes below 256 are literal bytes, and higher codes copy c -
 * 253 bytes from a ring position found by DecodePosition. GetBit and GetByte both draw on a 16-bit
 * buffer that FillBitBuffer tops up one byte at a time through the read callback.
 */
#include "lzhuf_reference.h"

#include <cstring>

namespace vellumo::bench {

namespace {

// The published position decoding tables (d_code, d_len), spelled out by their runs.
struct DecodeTables {
    uint8_t code[256];
    uint8_t len[256];
    // Each upper code is repeated over a run of byte values. The six runs cover 32+48+64+48+48+16
    // = 256 byte values and 1+3+8+12+24+16 = 64 codes, so b ends at 256 and upper at 64, filling
    // both arrays exactly.
    DecodeTables() {
        // Runs of byte values per upper code: 32 values each for code 0, 16 for 1-3, 8 for
        // 4-11, 4 for 12-23, 2 for 24-47, 1 for 48-63; lengths 3, 4, 5, 6, 7, 8.
        const int runs[][3] = {{1, 32, 3}, {3, 16, 4}, {8, 8, 5},
                               {12, 4, 6}, {24, 2, 7}, {16, 1, 8}};
        int b = 0, upper = 0;
        for (const auto& [count, width, length] : runs) {
            for (int i = 0; i < count; ++i, ++upper) {
                for (int k = 0; k < width; ++k, ++b) {
                    code[b] = static_cast<uint8_t>(upper);
                    len[b] = static_cast<uint8_t>(length);
                }
            }
        }
    }
};
const DecodeTables kTables;

} // namespace

// Tops the buffer up while it holds 8 or fewer bits. Each new byte is placed just below the bits
// still held, counted down from bit 15: with 0 bits held it lands in bits 15-8, with 8 held in
// bits 7-0. Past the end, the callback's -1 becomes 0, so a short stream reads as zero bits.
void ReferenceLzhuf::FillBitBuffer() {
    while (getlen_ <= 8) {
        int i = (*read_)();
        if (i < 0) {
            i = 0;
        }
        getbuf_ |= static_cast<unsigned>(i) << (8 - getlen_);
        getlen_ += 8;
    }
}

int ReferenceLzhuf::GetBit() {
    FillBitBuffer();
    const unsigned i = getbuf_;
    // The mask drops the bit just returned, so bit 15 always holds the next unread bit.
    getbuf_ = (getbuf_ << 1) & 0xFFFF;
    getlen_--;
    return (i & 0x8000) ? 1 : 0;
}

int ReferenceLzhuf::GetByte() {
    FillBitBuffer();
    const unsigned i = getbuf_;
    // The byte is the top 8 bits of the buffer as it stood before this shift.
    getbuf_ = (getbuf_ << 8) & 0xFFFF;
    getlen_ -= 8;
    return static_cast<int>((i & 0xFFFF) >> 8);
}

// Entries 0..N_CHAR-1 become leaves whose son_ is T + symbol; neighbouring pairs are then joined
// into internal nodes N_CHAR..R, making R the root. freq_[T] = 0xffff exceeds any count up to
// MAX_FREQ, so it stops Update's upward scan.
void ReferenceLzhuf::StartHuff() {
    for (int i = 0; i < N_CHAR; i++) {
        freq_[i] = 1;
        son_[i] = i + T;
        prnt_[i + T] = i;
    }
    int i = 0, j = N_CHAR;
    while (j <= R) {
        freq_[j] = freq_[i] + freq_[i + 1];
        son_[j] = i;
        prnt_[i] = prnt_[i + 1] = j;
        i += 2;
        j++;
    }
    freq_[T] = 0xffff;
    prnt_[R] = 0;
}

// Runs once the root count reaches MAX_FREQ. It gathers the leaves at the front with halved
// counts, rounded up so none drops to 0. It then rebuilds the internal nodes from pairs, inserting
// each so that freq_ stays non-decreasing, and finally recomputes every parent link.
void ReferenceLzhuf::Reconst() {
    int j = 0;
    for (int i = 0; i < T; i++) {
        if (son_[i] >= T) {
            freq_[j] = (freq_[i] + 1) / 2;
            son_[j] = son_[i];
            j++;
        }
    }
    for (int i = 0, j2 = N_CHAR; j2 < T; i += 2, j2++) {
        const unsigned f = freq_[j2] = freq_[i] + freq_[i + 1];
        int k = j2 - 1;
        for (; f < freq_[k]; k--) {
        }
        k++;
        std::memmove(&freq_[k + 1], &freq_[k], sizeof(freq_[0]) * (j2 - k));
        freq_[k] = f;
        std::memmove(&son_[k + 1], &son_[k], sizeof(son_[0]) * (j2 - k));
        son_[k] = i;
    }
    for (int i = 0; i < T; i++) {
        const int k = son_[i];
        if (k >= T) {
            prnt_[k] = i;
        } else {
            prnt_[k] = prnt_[k + 1] = i;
        }
    }
}

// Adds one to every count from the symbol's leaf up to the root. When a count overtakes its right
// neighbour, the node swaps with the last node whose count is still below it, which keeps freq_
// sorted. The parent links of both moved subtrees are then fixed: a leaf has one entry, an
// internal node two children.
void ReferenceLzhuf::Update(int c) {
    if (freq_[R] == MAX_FREQ) {
        Reconst();
    }
    c = prnt_[c + T];
    do {
        const unsigned k = ++freq_[c];
        int l = c + 1;
        if (k > freq_[l]) {
            while (k > freq_[++l]) {
            }
            l--;
            freq_[c] = freq_[l];
            freq_[l] = k;
            const int i = son_[c];
            prnt_[i] = l;
            if (i < T) {
                prnt_[i + 1] = l;
            }
            const int j = son_[l];
            son_[l] = i;
            prnt_[j] = c;
            if (j < T) {
                prnt_[j + 1] = c;
            }
            son_[c] = j;
            c = l;
        }
    } while ((c = prnt_[c]) != 0);
}

// Starting at the root's first child, each bit picks that node or its sibling, and the walk goes
// on until an index at or above T marks a leaf.
int ReferenceLzhuf::DecodeChar() {
    int c = son_[R];
    while (c < T) {
        c += GetBit();
        c = son_[c];
    }
    c -= T;
    Update(c);
    return c;
}

// The first byte gives the upper six bits of the 12-bit distance through kTables.code, and
// kTables.len - 2 more bits are then shifted in. For example, a byte below 32 has code 0 and
// length 3, so one more bit is read and the low six bits of the result finish the distance.
int ReferenceLzhuf::DecodePosition() {
    int i = GetByte();
    const int c = kTables.code[i] << 6;
    int j = kTables.len[i] - 2;
    while (j--) {
        i = (i << 1) + GetBit();
    }
    return c | (i & 0x3f);
}

void ReferenceLzhuf::Decode(uint32_t size, const ReadByte& read, const WriteByte& write) {
    read_ = &read;
    getbuf_ = 0;
    getlen_ = 0;
    StartHuff();
    // r starts right after these spaces, so early copies may reach back into them.
    std::memset(text_buf_, ' ', N - F);
    int r = N - F;
    for (uint32_t count = 0; count < size;) {
        const int c = DecodeChar();
        if (c < 256) {
            write(static_cast<uint8_t>(c));
            text_buf_[r++] = static_cast<uint8_t>(c);
            r &= (N - 1);
            count++;
        } else {
            // The source lies d + 1 bytes behind the write position r, masked into the 4096-byte
            // ring.
            const int i = (r - DecodePosition() - 1) & (N - 1);
            const int j = c - 255 + THRESHOLD;
            for (int k = 0; k < j; k++) {
                const uint8_t b = text_buf_[(i + k) & (N - 1)];
                write(b);
                text_buf_[r++] = b;
                r &= (N - 1);
                // A copy always writes all of its bytes, so size is checked only between codes.
                count++;
            }
        }
    }
}

} // namespace vellumo::bench
