#include "listing/page_decoding.h"

#include "platform/code_page.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vellumo {

namespace {

// The code page 936 form of every 16-bit character: one byte when below 0x100, else two
// bytes (high, low). Built once, from the code page converter, so both agree on every
// character; characters the code page cannot hold, and surrogate halves, are "?".
class Cp936Table {
public:
    Cp936Table() {
        for (uint32_t c = 0; c < 0x80; ++c) {
            forms_[c] = static_cast<uint16_t>(c);
        }
        for (uint32_t c = 0x80; c < forms_.size(); ++c) {
            forms_[c] = '?';
            if (c >= 0xD800 && c <= 0xDFFF) {
                continue;
            }
            const std::string form = Utf8ToCp936(Utf8Of(c));
            if (form.size() == 1) {
                forms_[c] = static_cast<unsigned char>(form[0]);
            } else if (form.size() == 2) {
                forms_[c] = static_cast<uint16_t>(static_cast<unsigned char>(form[0]) << 8 |
                                                  static_cast<unsigned char>(form[1]));
            }
        }
    }

    // Writes the form of `character` at `out` and returns the position behind it.
    char* Put(uint16_t character, char* out) const {
        const uint16_t form = forms_[character];
        if (form >= 0x100) {
            *out++ = static_cast<char>(form >> 8);
        }
        *out++ = static_cast<char>(form & 0xFF);
        return out;
    }

private:
    static std::string Utf8Of(uint32_t c) {
        if (c < 0x800) {
            return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        }
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }

    std::array<uint16_t, 0x10000> forms_{};
};

const Cp936Table& Table() {
    static const Cp936Table table;
    return table;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// A character above U+FFFF: a lead byte 0xF0 to 0xF7 and three continuation bytes, with no
// continuation byte behind them. Where a fourth continuation byte follows, the bytes read as
// a three-byte and a two-byte sequence instead, and are decoded as such.
bool IsFourByteCharacter(std::string_view raw, size_t at) {
    if (at + 4 > raw.size() || (static_cast<unsigned char>(raw[at]) & 0xF8) != 0xF0) {
        return false;
    }
    for (size_t k = 1; k < 4; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(raw[at + k]))) {
            return false;
        }
    }
    return at + 4 == raw.size() || !IsContinuation(static_cast<unsigned char>(raw[at + 4]));
}

// The length of the run of bytes below 0x80 from `at`, eight bytes at a time.
size_t AsciiRun(std::string_view raw, size_t at) {
    size_t end = at;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    while (end + 8 <= raw.size()) {
        uint64_t word;
        std::memcpy(&word, raw.data() + end, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
        end += 8;
    }
    while (end < raw.size() && static_cast<unsigned char>(raw[end]) < 0x80) {
        ++end;
    }
    return end - at;
}

} // namespace

std::string DecodeListingPage(std::string_view raw) {
    const Cp936Table& table = Table();
    // Every sequence becomes at most as many bytes as it had: one byte stays one byte, two
    // and three byte sequences become one or two, and a "?" stands for at least one byte.
    std::string page(raw.size(), '\0');
    char* out = page.data();
    size_t i = 0;
    while (i < raw.size()) {
        const size_t ascii = AsciiRun(raw, i);
        std::memcpy(out, raw.data() + i, ascii);
        out += ascii;
        i += ascii;
        if (i == raw.size()) {
            break;
        }
        if (IsFourByteCharacter(raw, i)) {
            *out++ = '?';
            i += 4;
            continue;
        }
        // A byte with the top bit set starts a sequence: three bytes when its bit 0x20 is
        // set, else two; the character is the low six bits of each byte, kept to 16 bits.
        const auto lead = static_cast<unsigned char>(raw[i]);
        const size_t length = (lead & 0x20) != 0 ? 3 : 2;
        uint32_t character = lead & 0x3F;
        size_t k = 1;
        for (; k < length && i + k < raw.size(); ++k) {
            const auto byte = static_cast<unsigned char>(raw[i + k]);
            if (!IsContinuation(byte)) {
                break;
            }
            character = (character << 6) | (byte & 0x3F);
        }
        if (k < length) {
            // A stray byte or a sequence cut off: one "?", and decoding goes on at the byte
            // that broke the sequence, the first one behind the lead that is not 10xxxxxx.
            *out++ = '?';
            i += k;
            continue;
        }
        out = table.Put(static_cast<uint16_t>(character & 0xFFFF), out);
        i += length;
    }
    page.resize(static_cast<size_t>(out - page.data()));
    return page;
}

} // namespace vellumo
