#include "listing/near_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vellumo {

// Compares 16 positions at a time against the marker's first and last bytes and checks
// the candidates byte by byte.
int32_t FindNear(std::string_view text, std::string_view marker, int32_t from) {
    if (from < 0) {
        from = 0;
    }
    const size_t m = marker.size();
    if (m == 0 || m > text.size() || static_cast<size_t>(from) > text.size() - m) {
        return -1;
    }
    const char* const begin = text.data();
    const size_t lastStart = text.size() - m;
    // Markers are a few bytes long: a plain loop beats a call for the comparison.
    const auto matchesAt = [&](size_t at) {
        for (size_t k = 1; k + 1 < m; ++k) {
            if (begin[at + k] != marker[k]) {
                return false;
            }
        }
        return true;
    };
    size_t at = static_cast<size_t>(from);
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(marker.front());
    const __m128i last = _mm_set1_epi8(marker.back());
    for (; at + 16 <= lastStart + 1; at += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + at));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + at + m - 1));
        unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
        while (candidates != 0) {
            const size_t candidate = at + static_cast<size_t>(__builtin_ctz(candidates));
            if (matchesAt(candidate)) {
                return static_cast<int32_t>(candidate);
            }
            candidates &= candidates - 1;
        }
    }
#endif
    for (; at <= lastStart; ++at) {
        if (begin[at] == marker.front() && begin[at + m - 1] == marker.back() && matchesAt(at)) {
            return static_cast<int32_t>(at);
        }
    }
    return -1;
}

} // namespace vellumo
