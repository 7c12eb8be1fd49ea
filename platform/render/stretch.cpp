#include "platform/render/stretch.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#define MERRIMIX_AVX2 1
#endif

namespace merrimix {
namespace {

// SDL weighs the two pixels on either side of a point in sevenths of a bit, in 16.16 fixed point.
constexpr int kBits = 7;
constexpr int kWhole = 1 << kBits;

/// For each pixel of a line of `to` pixels stretched from `from`: the first of the two source pixels
/// that it weighs, and the weight of the second, out of `kWhole`. Those before the first source
/// pixel's middle take it alone, and those past the last's the last, as SDL pads the ends.
void weighLine(int from, int to, std::vector<int>& first, std::vector<int>& second) {
    first.resize(static_cast<std::size_t>(to));
    second.resize(static_cast<std::size_t>(to));
    const int step = static_cast<int>((static_cast<std::int64_t>(from) << 16) / to);
    // The middle of the first pixel, half a step in, rounded as SDL rounds it, less half a pixel.
    int at = ((step + 1) >> 1) - (1 << 15);
    for (std::size_t i = 0; i < first.size(); ++i, at += step) {
        const int index = at < 0 ? -1 : static_cast<int>(static_cast<std::uint32_t>(at) >> 16);
        if (index < 0) {
            first[i] = 0, second[i] = 0;
        } else if (index > from - 2) {
            first[i] = from - 2, second[i] = kWhole;
        } else {
            first[i] = index;
            second[i] = static_cast<int>((static_cast<std::uint32_t>(at) >> (16 - kBits)) & (kWhole - 1));
        }
    }
}

/// Each channel of the two rows weighed, `below` parts of `kWhole` of the second: at most 255 times
/// `kWhole`, which 16 bits hold.
void weighRows(const std::uint32_t* top, const std::uint32_t* bottom, int below, int width,
               std::uint16_t* into) {
    const auto* upper = reinterpret_cast<const std::uint8_t*>(top);
    const auto* lower = reinterpret_cast<const std::uint8_t*>(bottom);
    const int channels = width * 4, above = kWhole - below;
    for (int c = 0; c < channels; ++c)
        into[c] = static_cast<std::uint16_t>(upper[c] * above + lower[c] * below);
}

/// Each pixel of a row of the result from the source's rows weighed: its two columns, weighed again
/// and brought back to bytes. The sum of the four pixels times their weights is exact, so it does not
/// matter which way round they are weighed.
void weighColumns(const std::uint16_t* rows, const int* first, const int* second, int width,
                  std::uint32_t* into) {
    for (int x = 0; x < width; ++x) {
        const std::uint16_t* const left = rows + static_cast<std::ptrdiff_t>(first[x]) * 4;
        const std::uint32_t right = static_cast<std::uint32_t>(second[x]), own = kWhole - right;
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c)
            pixel |= ((left[c] * own + left[c + 4] * right) >> (2 * kBits)) << (8 * c);
        into[x] = pixel;
    }
}

#ifdef MERRIMIX_AVX2
__attribute__((target("avx2"))) void weighRowsWithAvx2(const std::uint32_t* top, const std::uint32_t* bottom,
                                                       int below, int width, std::uint16_t* into) {
    const __m256i lower = _mm256_set1_epi16(static_cast<short>(below));
    const __m256i upper = _mm256_set1_epi16(static_cast<short>(kWhole - below));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x)));
        const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x)));
        const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, upper), _mm256_mullo_epi16(b, lower));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into + static_cast<std::ptrdiff_t>(x) * 4), sum);
    }
    if (x < width)
        weighRows(top + x, bottom + x, below, width - x, into + static_cast<std::ptrdiff_t>(x) * 4);
}

__attribute__((target("avx2"))) inline __m256i weighTwo(const std::uint16_t* rows, const int* first,
                                                        __m256i weights) {
    // The two pixels' channels side by side, each with its weight.
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15,  //
                                           0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i both = _mm256_loadu2_m128i(
        reinterpret_cast<const __m128i*>(rows + static_cast<std::ptrdiff_t>(first[1]) * 4),
        reinterpret_cast<const __m128i*>(rows + static_cast<std::ptrdiff_t>(first[0]) * 4));
    return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(both, pairs), weights), 2 * kBits);
}

__attribute__((target("avx2"))) void weighColumnsWithAvx2(const std::uint16_t* rows, const int* first,
                                                          const int* weights, int width,
                                                          std::uint32_t* into) {
    const __m256i firstTwo = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i lastTwo = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
    // Packed, the four pixels come in the order 0, 2, 1, 3 of each half.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 0, 4, 1, 5);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m256i four =
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x)));
        const __m256i near = weighTwo(rows, first + x, _mm256_permutevar8x32_epi32(four, firstTwo));
        const __m256i far = weighTwo(rows, first + x + 2, _mm256_permutevar8x32_epi32(four, lastTwo));
        const __m256i words = _mm256_packs_epi32(near, far);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), inOrder);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm256_castsi256_si128(bytes));
    }
    for (; x < width; ++x) {
        const std::uint16_t* const left = rows + static_cast<std::ptrdiff_t>(first[x]) * 4;
        const auto right = static_cast<std::uint32_t>(weights[x]) >> 16, own = weights[x] & 0xffffU;
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c)
            pixel |= ((left[c] * own + left[c + 4] * right) >> (2 * kBits)) << (8 * c);
        into[x] = pixel;
    }
}
#endif

/// Stretches as SDL does, without asking whether SDL does so.
void stretchOurselves(const Pixels& from, SDL_Point size, std::uint32_t* to) {
    std::vector<int> firstColumn, secondColumn, firstRow, secondRow;
    std::vector<std::uint16_t> rows;
    weighLine(from.width, size.x, firstColumn, secondColumn);
    // Each column's two weights in one, the first's in the low half, as they are multiplied.
    std::vector<int> columnWeights(secondColumn.size());
    for (std::size_t x = 0; x < columnWeights.size(); ++x)
        columnWeights[x] = (secondColumn[x] << 16) | (kWhole - secondColumn[x]);
    weighLine(from.height, size.y, firstRow, secondRow);
    rows.resize(static_cast<std::size_t>(from.width) * 4);
    int weighed = -1, weighedBelow = -1;  // the rows in `rows`, as the last row of the result weighed them
    for (int y = 0; y < size.y; ++y) {
        const int top = firstRow[static_cast<std::size_t>(y)], below = secondRow[static_cast<std::size_t>(y)];
        if (top != weighed || below != weighedBelow) {
            const std::uint32_t* const upper =
                from.data.data() + static_cast<std::ptrdiff_t>(top) * from.width;
            const std::uint32_t* const lower = upper + from.width;
#ifdef MERRIMIX_AVX2
            if (hasAvx2())
                weighRowsWithAvx2(upper, lower, below, from.width, rows.data());
            else
#endif
                weighRows(upper, lower, below, from.width, rows.data());
            weighed = top, weighedBelow = below;
        }
        std::uint32_t* const row = to + static_cast<std::ptrdiff_t>(y) * size.x;
#ifdef MERRIMIX_AVX2
        if (hasAvx2()) {
            weighColumnsWithAvx2(rows.data(), firstColumn.data(), columnWeights.data(), size.x, row);
            continue;
        }
#endif
        weighColumns(rows.data(), firstColumn.data(), secondColumn.data(), size.x, row);
    }
}

/// Whether SDL stretches as `stretchOurselves` does, tried once, on pixels of every kind, grown and
/// shrunk, each way alone and both at once.
bool sdlStretchesAsWeDo() {
    static const bool same = [] {
        constexpr int kWidth = 37, kHeight = 29;
        std::vector<std::uint32_t> source(kWidth * kHeight);
        std::uint32_t seed = 2024;
        for (std::uint32_t& pixel : source) pixel = seed = seed * 1664525U + 1013904223U;
        const Pixels pixels{source, kWidth, kHeight};
        const SDL_Point sizes[] = {{kWidth, 61}, {80, kHeight}, {19, 11}, {53, 23}, {36, 30}, {2, 2}};
        const Owned<SDL_Surface> from(SDL_CreateRGBSurfaceWithFormatFrom(
            source.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888));
        if (!from) return false;
        for (const SDL_Point size : sizes) {
            std::vector<std::uint32_t> ours(static_cast<std::size_t>(size.x) * size.y), theirs(ours.size());
            const Owned<SDL_Surface> to(SDL_CreateRGBSurfaceWithFormatFrom(
                theirs.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_ARGB8888));
            if (!to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return false;
            stretchOurselves(pixels, size, ours.data());
            if (ours != theirs) return false;
        }
        return true;
    }();
    return same;
}

}  // namespace

bool stretchLikeSdl(const Pixels& from, SDL_Point size, std::uint32_t* to) {
    if (from.width < 2 || from.height < 2 || size.x <= 0 || size.y <= 0 ||
        from.data.size() < static_cast<std::size_t>(from.width) * from.height || !sdlStretchesAsWeDo())
        return false;
    stretchOurselves(from, size, to);
    return true;
}

}  // namespace merrimix
