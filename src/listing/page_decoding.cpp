#include "listing/page_decoding.h"

#include "platform/code_page.h"

#include <cstdint>

namespace vellumo {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Appends one 16-bit character as standard UTF-8, the form the code page converter takes.
// Surrogate halves stand for no character of their own and become "?" directly.
void AppendUtf8(uint16_t character, std::string& out) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character >= 0xD800 && character <= 0xDFFF) {
        out.push_back('?');
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

std::string DecodeListingPage(std::string_view raw) {
    std::string utf8;
    utf8.reserve(raw.size());
    size_t i = 0;
    while (i < raw.size()) {
        const auto lead = static_cast<unsigned char>(raw[i]);
        if (lead < 0x80) {
            utf8.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const size_t length = (lead & 0x20) != 0 ? 3 : 2;
        if (i + length > raw.size())
            return {};
        uint32_t character = lead & 0x3F;
        for (size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(raw[i + k]);
            if (!IsContinuation(byte))
                return {};
            character = (character << 6) | (byte & 0x3F);
        }
        AppendUtf8(static_cast<uint16_t>(character & 0xFFFF), utf8);
        i += length;
    }
    return Utf8ToCp936(utf8);
}

} // namespace vellumo
