/*
 * Percent-encodes an address for an external browser and checks that its scheme is http or https.
 * The encoder works byte by byte: printable bytes and existing "%XX" escapes are copied, and every
 * other byte is rewritten as an escape.
 */
#include "platform/browser_address.h"

#include "text/ascii.h"

namespace vellumo {

namespace {

bool MustBeEncoded(unsigned char byte) {
    if (byte <= 0x20 || byte >= 0x7F) {
        return true;
    }
    switch (byte) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
        return true;
    default:
        return false;
    }
}

// A "%" that starts no escape cannot appear in an address as it is.
bool IsLonePercent(std::string_view address, size_t at) {
    // Example: in "%4" at the end of the text, at + 2 equals the size, so the "%" is lone and
    // becomes "%25"; in "%41" it starts an escape and is kept.
    return address[at] == '%' && (at + 2 >= address.size() || !IsHexDigit(address[at + 1]) ||
                                  !IsHexDigit(address[at + 2]));
}

} // namespace

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "http://") ||
           StartsWithIgnoringCase(address, "https://");
}

std::string EncodeForBrowser(std::string_view address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(address.size());
    for (size_t at = 0; at < address.size(); ++at) {
        const char c = address[at];
        const auto byte = static_cast<unsigned char>(c);
        if (!MustBeEncoded(byte) && !IsLonePercent(address, at)) {
            encoded.push_back(c);
            continue;
        }
        encoded.push_back('%');
        // The high nibble picks the first digit and the low nibble the second, so byte 0xC4 gives
        // "%C4" and a blank gives "%20".
        encoded.push_back(kHex[byte >> 4]);
        encoded.push_back(kHex[byte & 0x0F]);
    }
    return encoded;
}

} // namespace vellumo
