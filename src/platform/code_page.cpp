#include "platform/code_page.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vellumo {

namespace {

enum class Source { Utf8, Cp936 };

// One iconv descriptor per direction and thread, opened on first use; iconv keeps shift
// state inside the descriptor, so it must never be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view input, Source source) {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(input.size() + input.size() / 2 + 16);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc != static_cast<size_t>(-1)) {
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ: a character the target cannot hold, or a malformed sequence.
            // EINVAL: a sequence cut off by the end of the input. Either way the
            // character becomes "?" and conversion goes on behind it.
            const size_t skip = errno == EINVAL ? inLeft : CharacterLength(in, inLeft, source);
            out.push_back('?');
            in += skip;
            inLeft -= skip;
        }
        return out;
    }

private:
    static size_t CharacterLength(const char* p, size_t left, Source source) {
        const auto lead = static_cast<unsigned char>(p[0]);
        size_t length = 1;
        if (source == Source::Utf8) {
            if (lead >= 0xF0 && lead <= 0xF4) {
                length = 4;
            } else if (lead >= 0xE0) {
                length = 3;
            } else if (lead >= 0xC2 && lead < 0xE0) {
                length = 2;
            }
            // Skip the lead byte and only the continuation bytes that really follow it.
            size_t n = 1;
            while (n < length && n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) {
                ++n;
            }
            return n;
        }
        if (lead >= 0x81 && lead <= 0xFE && left >= 2) {
            const auto trail = static_cast<unsigned char>(p[1]);
            if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) {
                length = 2;
            }
        }
        return length;
    }

    iconv_t descriptor_;
};

} // namespace

std::string Utf8ToCp936(std::string_view utf8) {
    thread_local Converter converter("CP936", "UTF-8");
    return converter.Convert(utf8, Source::Utf8);
}

std::string Cp936ToUtf8(std::string_view cp936) {
    thread_local Converter converter("UTF-8", "CP936");
    return converter.Convert(cp936, Source::Cp936);
}

} // namespace vellumo
