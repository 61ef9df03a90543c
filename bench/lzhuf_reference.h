#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vellumo::bench {

// The baseline: LZHUF decoding written the plain way of the published program. One bit at
// a time from a 16-bit buffer refilled through a read-one-byte callback, the 4096-byte ring
// with its wrap-around mask, and every output byte through a write callback.
class ReferenceLzhuf {
public:
    using ReadByte = std::function<int()>; // the next byte, or -1 at the end
    using WriteByte = std::function<void(uint8_t)>;

    void Decode(uint32_t size, const ReadByte& read, const WriteByte& write);

private:
    int GetBit();
    int GetByte();
    void StartHuff();
    void Reconst();
    void Update(int c);
    int DecodeChar();
    int DecodePosition();

    static constexpr int N = 4096, F = 60, THRESHOLD = 2;
    static constexpr int N_CHAR = 256 - THRESHOLD + F, T = N_CHAR * 2 - 1, R = T - 1;
    static constexpr unsigned MAX_FREQ = 0x8000;

    const ReadByte* read_ = nullptr;
    unsigned getbuf_ = 0;
    int getlen_ = 0;
    uint8_t text_buf_[N + F - 1] = {};
    unsigned freq_[T + 1] = {};
    int prnt_[T + N_CHAR] = {};
    int son_[T] = {};
};

} // namespace vellumo::bench
