/*
 * Swaps red and blue and sets the high byte, with AVX2 for whole groups of eight pixels and one by
 * one for what is left; both ways must give the same result.
 */
#include "platform/qt/toolkit_pixels.h"

#include <immintrin.h>

namespace qel::qt {
namespace {

// 0x00112233 becomes 0xFF332211.
std::uint32_t ToToolkitPixel(Colour c) { return 0xFF000000U | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

/// Eight pixels at a time, each one's bytes put in order by one shuffle; answers how many it did.
__attribute__((target("avx2"))) int ToToolkitPixelsByEight(const Colour* from, std::uint32_t* to, int count) {
    // The shuffle works within each 16-byte half, so the second row repeats the indices 0 to 15.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                           2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    int x = 0;
    // For a count of 19 this stops at 16, and the caller does the last three.
    for (; x + 8 <= count; x += 8) {
        const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i ordered = _mm256_or_si256(_mm256_shuffle_epi8(eight, order), opaque);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), ordered);
    }
    return x;
}

}  // namespace

void ToToolkitPixels(const Colour* from, std::uint32_t* to, int count) {
    static const bool wide = __builtin_cpu_supports("avx2");
    const int done = wide ? ToToolkitPixelsByEight(from, to, count) : 0;
    for (int x = done; x < count; ++x) to[x] = ToToolkitPixel(from[x]);
}

}  // namespace qel::qt
