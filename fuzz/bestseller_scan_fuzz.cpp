// The bestseller scan on arbitrary browse pages: it must end, and every frame it makes must
// carry a product id of letters, digits, "-" and "_" only.
#include "listing/recommendations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The heading is searched from byte 100: put the input behind 100 blanks.
    const std::string page =
        std::string(100, ' ') + std::string(reinterpret_cast<const char*>(data), size);
    const vellumo::StoreSettings settings{"http://s", "http://n", "http://f"};
    const auto frames = vellumo::ScanBestsellerFrames(page, settings);
    if (!frames) {
        return 0;
    }
    const std::string head = "<iframe src=\"http://s/union/asso_product.asp?prodid=";
    size_t at = 0;
    while ((at = frames->find(head, at)) != std::string::npos) {
        at += head.size();
        const size_t end = frames->find('&', at);
        if (end == std::string::npos || end == at) {
            std::abort();
        }
        for (size_t i = at; i < end; ++i) {
            const char c = (*frames)[i];
            const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '-' || c == '_';
            if (!safe) {
                std::abort();
            }
        }
    }
    return 0;
}
