#include "platform/render/turned.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#define MERRIMIX_AVX2 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace merrimix {
namespace {

/// `std::llround(x)`, halves away from 0, without a call to the library where `x` is well within
/// 2^52, as every point of a drawing is: there, dropping its fraction and looking at what was
/// dropped is exact.
inline std::int64_t rounded(double x) {
    constexpr double kExactBelow = 4503599627370496.0;  // 2^52
    if (!(std::abs(x) < kExactBelow)) return std::llround(x);
    const auto whole = static_cast<std::int64_t>(x);
    const double rest = x - static_cast<double>(whole);
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

/// a * b / 255, rounded, for bytes.
inline std::uint32_t times(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// a * b / 255, rounded, for the two bytes at bits 0 and 16 of `pair` at once: the same as `times`
/// on each, as neither half can carry into the other.
inline std::uint32_t timesPair(std::uint32_t pair, std::uint32_t b) {
    const std::uint32_t product = pair * b + 0x00800080U;
    return ((product + ((product >> 8) & 0x00FF00FFU)) >> 8) & 0x00FF00FFU;
}

/// `colour` times `tint`, channel by channel.
inline std::uint32_t tinted(std::uint32_t colour, SDL_Color tint) {
    return (times(colour >> 24, tint.a) << 24) | (times((colour >> 16) & 255, tint.r) << 16) |
           (times((colour >> 8) & 255, tint.g) << 8) | times(colour & 255, tint.b);
}

/// `colour`, of straight alpha, over `under`: each channel is colour times alpha plus under times the
/// rest, and alpha is alpha plus under's times the rest. Red with blue, and green with alpha, are worked
/// out in pairs; for alpha, the colour's side is 255 times alpha.
inline std::uint32_t over(std::uint32_t colour, std::uint32_t under) {
    const std::uint32_t alpha = colour >> 24, rest = 255 - alpha;
    const std::uint32_t redBlue =
        timesPair(colour & 0x00FF00FFU, alpha) + timesPair(under & 0x00FF00FFU, rest);
    const std::uint32_t greenAlpha =
        timesPair(((colour >> 8) & 0xFFU) | 0x00FF0000U, alpha) + timesPair((under >> 8) & 0x00FF00FFU, rest);
    return redBlue | (greenAlpha << 8);
}

#ifdef __SSE2__
/// `times` for each of the eight 16-bit numbers of `a`, each a byte, by those of `b`.
inline __m128i timesEight(__m128i a, __m128i b) {
    // `times` divides the product p by 255 as (p + (p >> 8)) >> 8, which is p * 257 >> 16 for any p
    // of 16 bits: the fraction that p >> 8 drops never carries p + p / 256 to another whole 256.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

/// Four pixels of `colours`, tinted if `kTinted` by `tints` (alpha, red, green, blue twice over, as
/// the channels of two pixels lie), each over the one of `under`, as `over` blends them. Opaque, it
/// comes out as it is, and clear, leaves the one under it as it was: any pixel may be blended.
template <bool kTinted>
inline __m128i overFour(__m128i colours, __m128i under, __m128i tints) {
    const __m128i zero = _mm_setzero_si128(), most = _mm_set1_epi16(255);
    const __m128i alphaOpaque = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto half = [&](__m128i colour, __m128i below) {
        if constexpr (kTinted) colour = timesEight(colour, tints);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
        // For alpha, the colour's side is 255 times alpha.
        return _mm_add_epi16(timesEight(_mm_or_si128(colour, alphaOpaque), alpha),
                             timesEight(below, _mm_sub_epi16(most, alpha)));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(colours, zero), _mm_unpacklo_epi8(under, zero)),
                            half(_mm_unpackhi_epi8(colours, zero), _mm_unpackhi_epi8(under, zero)));
}

/// Blends the pixels of a row from `x`, four at a time, as `drawPixels` does, and answers where it
/// stopped, with the source point moved on to there: four that are all clear are passed over, and
/// four untinted that are all opaque copied. Their pixels are looked up one by one, but blended
/// without a branch for each, where a branch that guesses wrong at each edge of the ink keeps the
/// next pixels' reads waiting.
template <bool kTinted, bool kClamped>
int blendFours(const Pixels& source, std::uint32_t* row, int x, int end, std::int64_t& u, std::int64_t& v,
               std::int64_t stepU, std::int64_t stepV, SDL_Color tint) {
    const int width = source.width, height = source.height;
    const std::uint32_t* const pixels = source.data.data();
    const auto next = [&] {
        int column = static_cast<int>(u >> 16), line = static_cast<int>(v >> 16);
        if constexpr (kClamped) {
            column = std::clamp(column, 0, width - 1);
            line = std::clamp(line, 0, height - 1);
        }
        u += stepU;
        v += stepV;
        return pixels[static_cast<std::size_t>(line) * width + column];
    };
    const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    for (; x + 4 <= end; x += 4) {
        const std::uint32_t c0 = next(), c1 = next(), c2 = next(), c3 = next();
        if (((c0 | c1 | c2 | c3) >> 24) == 0) continue;
        const __m128i colours = _mm_set_epi32(static_cast<int>(c3), static_cast<int>(c2),
                                              static_cast<int>(c1), static_cast<int>(c0));
        auto* const to = reinterpret_cast<__m128i*>(row + x);
        if (!kTinted && ((c0 & c1 & c2 & c3) >> 24) == 255) {
            _mm_storeu_si128(to, colours);  // their alpha's bits are all set already
            continue;
        }
        _mm_storeu_si128(to, overFour<kTinted>(colours, _mm_loadu_si128(to), tints));
    }
    return x;
}
#endif

#ifdef MERRIMIX_AVX2
/// `timesEight` for sixteen.
__attribute__((target("avx2"))) inline __m256i timesSixteen(__m256i a, __m256i b) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));  // as `timesEight` divides
}

/// `overFour`'s blending of the channels of two pixels, for four pairs of them at once.
template <bool kTinted>
__attribute__((target("avx2"))) inline __m256i overSixteen(__m256i colour, __m256i below, __m256i tints) {
    const __m256i alphaOpaque = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    if constexpr (kTinted) colour = timesSixteen(colour, tints);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(colour, 0xFF), 0xFF);
    return _mm256_add_epi16(timesSixteen(_mm256_or_si256(colour, alphaOpaque), alpha),
                            timesSixteen(below, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

/// Eight pixels of `colours` over those of `under`, as `overFour` blends four.
template <bool kTinted>
__attribute__((target("avx2"))) inline __m256i overEight(__m256i colours, __m256i under, __m256i tints) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(
        overSixteen<kTinted>(_mm256_unpacklo_epi8(colours, zero), _mm256_unpacklo_epi8(under, zero), tints),
        overSixteen<kTinted>(_mm256_unpackhi_epi8(colours, zero), _mm256_unpackhi_epi8(under, zero), tints));
}

/// Where the points `us`, `vs` lie among the source's pixels, `across` holding its width and 1 as
/// 16-bit numbers: each point's line and column side by side, as such numbers, times those, added up.
__attribute__((target("avx2"))) inline __m256i indexOf(__m256i us, __m256i vs, __m256i across) {
    const __m256i lines = _mm256_set1_epi32(static_cast<int>(0xFFFF0000U));
    return _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(us, 16), _mm256_and_si256(vs, lines)), across);
}

/// What `blendEights` draws every row of one picture with, worked out once for them all.
struct Eights {
    /// Of the eight pixels from any point: how far each lies from the first, in 32 bits.
    alignas(32) std::int32_t laneU[8], laneV[8];
    alignas(32) std::int16_t tints[16];  ///< as the channels of two pixels lie, four times over
    std::int32_t eightU, eightV;         ///< eight steps, in 32 bits
    std::int32_t across;                 ///< the source's width and 1, as 16-bit numbers side by side
    int rowWidth = 0;                    ///< of the target, in pixels
    /// White times the tint, as `tinted` makes it, but for alpha; and the tint's alpha.
    std::int32_t white, tintAlpha;
};

Eights eightsFor(const Pixels& source, std::int64_t stepU, std::int64_t stepV, SDL_Color tint) {
    Eights eights{};
    for (int lane = 0; lane < 8; ++lane) {
        // Every point read lies within the source, so each fits in 32 bits, a column or a line in
        // the top 16 of them; a lane beyond the last pixel may not, but is never read.
        eights.laneU[lane] = static_cast<std::int32_t>(static_cast<std::uint32_t>(lane * stepU));
        eights.laneV[lane] = static_cast<std::int32_t>(static_cast<std::uint32_t>(lane * stepV));
        const std::int16_t channels[] = {tint.b, tint.g, tint.r, tint.a};
        eights.tints[lane] = eights.tints[lane + 8] = channels[lane % 4];
    }
    eights.eightU = static_cast<std::int32_t>(static_cast<std::uint32_t>(8 * stepU));
    eights.eightV = static_cast<std::int32_t>(static_cast<std::uint32_t>(8 * stepV));
    eights.across = static_cast<std::int32_t>((static_cast<std::uint32_t>(source.width) << 16) | 1U);
    eights.white =
        static_cast<std::int32_t>((std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b);
    eights.tintAlpha = tint.a;
    return eights;
}

/// Eight points from `at`, each as far on as `lanes` says.
__attribute__((target("avx2"))) inline __m256i eightFrom(std::int64_t at, const std::int32_t* lanes) {
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(at))),
                            _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes)));
}

/// The first `count` of eight lanes, all bits set, and the others none.
__attribute__((target("avx2"))) inline __m256i firstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// Blends `colours` over the eight pixels at `to`: eight that are all clear are passed over, and eight
/// untinted that are all opaque copied.
template <bool kTinted>
__attribute__((target("avx2"))) inline void blendAt(__m256i colours, std::uint32_t* to, __m256i tints) {
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    if (_mm256_testz_si256(colours, alphas)) return;
    auto* const at = reinterpret_cast<__m256i*>(to);
    if (!kTinted && _mm256_testc_si256(colours, alphas))
        return _mm256_storeu_si256(at, colours);  // their alpha's bits are all set already
    _mm256_storeu_si256(at, overEight<kTinted>(colours, _mm256_loadu_si256(at), tints));
}

/// The same for the `wanted` lanes of them, the others neither read nor written.
template <bool kTinted>
__attribute__((target("avx2"))) inline void blendSomeAt(__m256i colours, std::uint32_t* to, __m256i tints,
                                                        __m256i wanted) {
    if (_mm256_testz_si256(colours, _mm256_set1_epi32(static_cast<int>(0xFF000000U)))) return;
    auto* const at = reinterpret_cast<int*>(to);
    _mm256_maskstore_epi32(at, wanted, overEight<kTinted>(colours, _mm256_maskload_epi32(at, wanted), tints));
}

/// The pixels of `line` at the columns `us` hold, as 16-bit numbers in their top halves, none of them
/// before `least` nor `wide` (8 or 16) or more after it; those beyond the line are loaded, but not read.
__attribute__((target("avx2"))) inline __m256i eightOnLine(const int* line, __m256i us, int least, int wide) {
    const __m256i places = _mm256_sub_epi32(_mm256_srli_epi32(us, 16), _mm256_set1_epi32(least));
    const __m256i near = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + least)), places);
    if (wide == 8) return near;
    const __m256i far = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + least + 8)), places);
    return _mm256_blendv_epi8(near, far, _mm256_cmpgt_epi32(places, _mm256_set1_epi32(7)));
}

/// The pixels at the eight `places` of `pixels`, each loaded on its own: where they are not all at
/// hand, each waits only for its own line, where a gather of them all would wait for the last.
__attribute__((target("avx2"))) inline __m256i lookUp(const int* pixels, __m256i places) {
    const __m128i low = _mm256_castsi256_si128(places), high = _mm256_extracti128_si256(places, 1);
    const auto at = [&](int place) { return pixels[place]; };
    return _mm256_setr_epi32(at(_mm_cvtsi128_si32(low)), at(_mm_extract_epi32(low, 1)),
                             at(_mm_extract_epi32(low, 2)), at(_mm_extract_epi32(low, 3)),
                             at(_mm_cvtsi128_si32(high)), at(_mm_extract_epi32(high, 1)),
                             at(_mm_extract_epi32(high, 2)), at(_mm_extract_epi32(high, 3)));
}

/// The same for the `wanted` lanes of them, where the eight pixels at `to` lie within the row, the
/// others given no ink and so left as they were: read and written again alike, as a clear pixel
/// leaves one, at less cost than the wanted ones alone.
template <bool kTinted>
__attribute__((target("avx2"))) inline void blendFirstAt(__m256i colours, std::uint32_t* to, __m256i tints,
                                                         __m256i wanted, bool inRow) {
    if (!inRow) return blendSomeAt<kTinted>(colours, to, tints, wanted);
    blendAt<kTinted>(_mm256_and_si256(colours, wanted), to, tints);
}

/// Blends the pixels of a row from `x` to `end`, as `blendFours` does, eight at a time, where every
/// pixel read lies inside the source, for a source less than 32768 pixels each way. Where they all
/// read one line of it, as the runs of a picture turned only a little do, each eight are loaded at
/// once from the line and set in their places; elsewhere each is looked up from its column and line.
template <bool kTinted>
__attribute__((target("avx2"))) void blendEights(const Eights& eights, const Pixels& source,
                                                 std::uint32_t* row, int x, int end, std::int64_t u,
                                                 std::int64_t v, std::int64_t stepU, std::int64_t stepV) {
    if (end <= x) return;
    const __m256i tints = _mm256_load_si256(reinterpret_cast<const __m256i*>(eights.tints));
    const __m256i eightU = _mm256_set1_epi32(eights.eightU);
    __m256i us = eightFrom(u, eights.laneU);
    const auto* const pixels = reinterpret_cast<const int*>(source.data.data());
    // One line: the columns of eight pixels lie within eight of each other, or sixteen, from the
    // least of them, where no more than one or two of the source's pixels are stepped over at a time.
    const std::int64_t last = end - 1 - x;
    const int line = static_cast<int>(v >> 16);
    const int wide = std::abs(stepU) <= 65536 ? 8 : std::abs(stepU) <= 2 * 65536 ? 16 : 0;
    const std::int64_t leastColumn = std::min(u, u + last * stepU) >> 16;
    const std::int64_t mostColumn = std::max(u, u + last * stepU) >> 16;
    // The pixels loaded past the last one read may lie beyond the line, but not beyond the source.
    const bool oneLine = wide > 0 && line == static_cast<int>((v + last * stepV) >> 16) &&
                         static_cast<std::int64_t>(line) * source.width + mostColumn + wide <=
                             static_cast<std::int64_t>(source.width) * source.height;
    if (oneLine) {
        const int* const from = pixels + static_cast<std::ptrdiff_t>(line) * source.width;
        // The least column of the eight from `at`, at one end of them or the other.
        const auto leastOf = [&](std::int64_t at) {
            return static_cast<int>(std::max(leastColumn, std::min(at, at + 7 * stepU) >> 16));
        };
        std::int64_t at = u;
        for (; x + 8 <= end; x += 8, at += 8 * stepU) {
            blendAt<kTinted>(eightOnLine(from, us, leastOf(at), wide), row + x, tints);
            us = _mm256_add_epi32(us, eightU);
        }
        if (x < end)
            blendFirstAt<kTinted>(eightOnLine(from, us, leastOf(at), wide), row + x, tints,
                                  firstLanes(end - x), x + 8 <= eights.rowWidth);
        return;
    }

    const __m256i eightV = _mm256_set1_epi32(eights.eightV);
    __m256i vs = eightFrom(v, eights.laneV);
    const __m256i across = _mm256_set1_epi32(eights.across);
    for (; x + 8 <= end; x += 8) {
        blendAt<kTinted>(lookUp(pixels, indexOf(us, vs, across)), row + x, tints);
        us = _mm256_add_epi32(us, eightU);
        vs = _mm256_add_epi32(vs, eightV);
    }
    if (x < end) {
        const __m256i wanted = firstLanes(end - x);
        // Those not wanted read the first one's place again, which lies inside the source.
        const __m256i places = indexOf(us, vs, across);
        const __m256i first = _mm256_broadcastd_epi32(_mm256_castsi256_si128(places));
        blendFirstAt<kTinted>(lookUp(pixels, _mm256_blendv_epi8(first, places, wanted)), row + x, tints,
                              wanted, x + 8 <= eights.rowWidth);
    }
}

/// Of `lookUpAlphas`, four: each byte loaded straight into the lowest of its number's four.
__attribute__((target("avx2"))) inline __m128i fourAlphas(const std::uint8_t* alphas, __m128i places) {
    __m128i bytes = _mm_cvtsi32_si128(alphas[_mm_cvtsi128_si32(places)]);
    bytes = _mm_insert_epi8(bytes, alphas[_mm_extract_epi32(places, 1)], 4);
    bytes = _mm_insert_epi8(bytes, alphas[_mm_extract_epi32(places, 2)], 8);
    return _mm_insert_epi8(bytes, alphas[_mm_extract_epi32(places, 3)], 12);
}

/// `lookUp` for alphas, a byte each, each as a 32-bit number.
__attribute__((target("avx2"))) inline __m256i lookUpAlphas(const std::uint8_t* alphas, __m256i places) {
    return _mm256_set_m128i(fourAlphas(alphas, _mm256_extracti128_si256(places, 1)),
                            fourAlphas(alphas, _mm256_castsi256_si128(places)));
}

/// `eightOnLine` for alphas, a byte each, each as a 32-bit number.
__attribute__((target("avx2"))) inline __m256i alphasOnLine(const std::uint8_t* line, __m256i us, int least,
                                                            int wide) {
    const auto* const from = reinterpret_cast<const __m128i*>(line + least);
    const __m128i loaded = wide == 8 ? _mm_loadl_epi64(from) : _mm_loadu_si128(from);
    // Each lane takes the byte at its place, and nothing for its other three.
    const __m256i places =
        _mm256_or_si256(_mm256_sub_epi32(_mm256_srli_epi32(us, 16), _mm256_set1_epi32(least)),
                        _mm256_set1_epi32(static_cast<int>(0x80808000U)));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(loaded), places);
}

/// The alphas of white pixels, each a 32-bit number, times the tint's alpha `tintAlpha`, as `tinted`
/// tints them: their colour comes out the tint's own.
template <bool kFaded>
__attribute__((target("avx2"))) inline __m256i fadedBy(__m256i alphas, __m256i tintAlpha) {
    // The top halves of the 16-bit numbers are 0 times 0, and come out 0; unfaded, times 255 is itself.
    if constexpr (kFaded) return timesSixteen(alphas, tintAlpha);
    return alphas;
}

/// What `blendWhiteEights` blends with, worked out once for all its rows.
struct White {
    __m256i own;     ///< the tint's colour, and 255 for alpha, as the channels of a pixel lie
    __m256i opaque;  ///< the tint's colour, opaque, as a pixel
    __m256i tintAlpha;
};

/// `overSixteen`'s blending of four pixels white at `alpha`, as each lies in 16-bit numbers, times
/// the tint's colour, over those of `below`.
__attribute__((target("avx2"))) inline __m256i whiteOverSixteen(__m256i alpha, __m256i below, __m256i own) {
    return _mm256_add_epi16(timesSixteen(own, alpha),
                            timesSixteen(below, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

/// Eight pixels white at `alphas`, each a 32-bit number, times the tint's colour, over those of `under`,
/// as `overEight` blends them once tinted: the colour's side of each channel is the tint's times
/// alpha, and of alpha 255 times alpha. Opaque, each comes out the tint's colour, and clear, leaves
/// the one under it as it was.
__attribute__((target("avx2"))) inline __m256i whiteOverEight(__m256i alphas, __m256i under,
                                                              const White& white) {
    // Each alpha to the four channels of its pixel, as unpacking lays the pixels: the first two and
    // the next two of each half, in 16-bit numbers.
    const __m256i first = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0,
                                           -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i next = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1,
                                          8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(
        whiteOverSixteen(_mm256_shuffle_epi8(alphas, first), _mm256_unpacklo_epi8(under, zero), white.own),
        whiteOverSixteen(_mm256_shuffle_epi8(alphas, next), _mm256_unpackhi_epi8(under, zero), white.own));
}

/// Blends them over the eight pixels at `to`, as `blendAt` blends them once tinted: eight that are all
/// clear are passed over, and eight all opaque laid as the tint's colour.
__attribute__((target("avx2"))) inline void blendWhiteAt(__m256i alphas, std::uint32_t* to,
                                                         const White& white) {
    if (_mm256_testz_si256(alphas, alphas)) return;
    auto* const at = reinterpret_cast<__m256i*>(to);
    if (_mm256_testc_si256(alphas, _mm256_set1_epi32(255))) return _mm256_storeu_si256(at, white.opaque);
    _mm256_storeu_si256(at, whiteOverEight(alphas, _mm256_loadu_si256(at), white));
}

/// The same for the `wanted` lanes of them, the others left as they were, as `blendFirstAt` blends.
__attribute__((target("avx2"))) inline void blendWhiteFirstAt(__m256i alphas, std::uint32_t* to,
                                                              const White& white, __m256i wanted,
                                                              bool inRow) {
    alphas = _mm256_and_si256(alphas, wanted);
    if (inRow) return blendWhiteAt(alphas, to, white);
    if (_mm256_testz_si256(alphas, alphas)) return;
    auto* const at = reinterpret_cast<int*>(to);
    _mm256_maskstore_epi32(at, wanted, whiteOverEight(alphas, _mm256_maskload_epi32(at, wanted), white));
}

/// `blendEights` for a source whose pixels with ink are all white, read from their alphas: each is
/// tinted as `tinted` tints white, the alpha times the tint's and the colour the tint's own, and
/// blended as `blendEights` blends those, knowing the colour.
template <bool kFaded>
__attribute__((target("avx2"))) void blendWhiteEights(const Eights& eights, const Pixels& source,
                                                      const std::uint8_t* alphas, std::uint32_t* row, int x,
                                                      int end, std::int64_t u, std::int64_t v,
                                                      std::int64_t stepU, std::int64_t stepV) {
    if (end <= x) return;
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U | eights.white));
    const White white{_mm256_unpacklo_epi8(opaque, _mm256_setzero_si256()), opaque,
                      _mm256_set1_epi32(eights.tintAlpha)};
    const __m256i eightU = _mm256_set1_epi32(eights.eightU);
    __m256i us = eightFrom(u, eights.laneU);
    // As `blendEights` finds them, which reads the same places.
    const std::int64_t last = end - 1 - x;
    const int line = static_cast<int>(v >> 16);
    const int wide = std::abs(stepU) <= 65536 ? 8 : std::abs(stepU) <= 2 * 65536 ? 16 : 0;
    const std::int64_t leastColumn = std::min(u, u + last * stepU) >> 16;
    const std::int64_t mostColumn = std::max(u, u + last * stepU) >> 16;
    const bool oneLine = wide > 0 && line == static_cast<int>((v + last * stepV) >> 16) &&
                         static_cast<std::int64_t>(line) * source.width + mostColumn + wide <=
                             static_cast<std::int64_t>(source.width) * source.height;
    if (oneLine) {
        const std::uint8_t* const from = alphas + static_cast<std::ptrdiff_t>(line) * source.width;
        const auto leastOf = [&](std::int64_t at) {
            return static_cast<int>(std::max(leastColumn, std::min(at, at + 7 * stepU) >> 16));
        };
        std::int64_t at = u;
        for (; x + 8 <= end; x += 8, at += 8 * stepU) {
            blendWhiteAt(fadedBy<kFaded>(alphasOnLine(from, us, leastOf(at), wide), white.tintAlpha), row + x,
                         white);
            us = _mm256_add_epi32(us, eightU);
        }
        if (x < end)
            blendWhiteFirstAt(fadedBy<kFaded>(alphasOnLine(from, us, leastOf(at), wide), white.tintAlpha),
                              row + x, white, firstLanes(end - x), x + 8 <= eights.rowWidth);
        return;
    }

    const __m256i eightV = _mm256_set1_epi32(eights.eightV);
    __m256i vs = eightFrom(v, eights.laneV);
    const __m256i across = _mm256_set1_epi32(eights.across);
    for (; x + 8 <= end; x += 8) {
        blendWhiteAt(fadedBy<kFaded>(lookUpAlphas(alphas, indexOf(us, vs, across)), white.tintAlpha), row + x,
                     white);
        us = _mm256_add_epi32(us, eightU);
        vs = _mm256_add_epi32(vs, eightV);
    }
    if (x < end) {
        const __m256i wanted = firstLanes(end - x);
        const __m256i places = indexOf(us, vs, across);
        const __m256i first = _mm256_broadcastd_epi32(_mm256_castsi256_si128(places));
        const __m256i alpha = lookUpAlphas(alphas, _mm256_blendv_epi8(first, places, wanted));
        blendWhiteFirstAt(fadedBy<kFaded>(alpha, white.tintAlpha), row + x, white, wanted,
                          x + 8 <= eights.rowWidth);
    }
}
#endif

/// `colour` over `under` as SDL's software renderer blends a plain copy.
inline std::uint32_t copiedOver(std::uint32_t colour, std::uint32_t under) {
    const std::uint32_t alpha = colour >> 24, rest = 255 - alpha;
    if (alpha == 0) return under;
    if (alpha == 255) return colour;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t own = shift == 24 ? 255 : (colour >> shift) & 255;
        out |= (((own * alpha) >> 8) + ((((under >> shift) & 255) * rest) >> 8)) << shift;
    }
    return out;
}

#ifdef MERRIMIX_AVX2
/// `copiedOver` for the channels of two pixels, for four pairs of them at once.
__attribute__((target("avx2"))) inline __m256i copiedOverSixteen(__m256i colour, __m256i below) {
    const __m256i alphaOpaque = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(colour, 0xFF), 0xFF);
    const __m256i own = _mm256_mullo_epi16(_mm256_or_si256(colour, alphaOpaque), alpha);
    const __m256i kept = _mm256_mullo_epi16(below, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha));
    return _mm256_add_epi16(_mm256_srli_epi16(own, 8), _mm256_srli_epi16(kept, 8));
}

/// Blends the first of `count` pixels of `from` onto `into` eight at a time, as `copiedOver` does, and
/// answers how many it blended.
__attribute__((target("avx2"))) int copyEights(const std::uint32_t* from, std::uint32_t* into, int count) {
    const __m256i zero = _mm256_setzero_si256(), alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i colours = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        if (_mm256_testz_si256(colours, alphas)) continue;
        auto* const to = reinterpret_cast<__m256i*>(into + x);
        const __m256i alpha = _mm256_and_si256(colours, alphas);
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphas);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(to, colours);
            continue;
        }
        const __m256i under = _mm256_loadu_si256(to);
        const __m256i blended = _mm256_packus_epi16(
            copiedOverSixteen(_mm256_unpacklo_epi8(colours, zero), _mm256_unpacklo_epi8(under, zero)),
            copiedOverSixteen(_mm256_unpackhi_epi8(colours, zero), _mm256_unpackhi_epi8(under, zero)));
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        _mm256_storeu_si256(to,
                            _mm256_blendv_epi8(_mm256_blendv_epi8(blended, under, clear), colours, opaque));
    }
    return x;
}
#endif

/// Blends `count` pixels of `from` onto `into`, as `copiedOver` does.
void copyRun(const std::uint32_t* from, std::uint32_t* into, int count) {
    int x = 0;
#ifdef MERRIMIX_AVX2
    if (hasAvx2()) x = copyEights(from, into, count);
#endif
    for (; x < count; ++x) into[x] = copiedOver(from[x], into[x]);
}

/// Whether SDL's software renderer blends a plain copy as `copiedOver` does, tried once on pixels of
/// every kind of alpha over every kind of target pixel.
bool sdlCopiesAsWeDo() {
    static const bool same = [] {
        constexpr int kSide = 64;
        const Owned<SDL_Surface> target(
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!target) return false;
        const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
        const Owned<SDL_Texture> texture(renderer
                                             ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING, kSide, kSide)
                                             : nullptr);
        if (!texture) return false;
        std::vector<std::uint32_t> colours(kSide * kSide), under(kSide * kSide);
        std::uint32_t seed = 12345;
        const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
        for (int i = 0; i < kSide * kSide; ++i) {
            const std::uint32_t alpha = i % 5 == 0   ? 0
                                        : i % 5 == 1 ? 255
                                                     : static_cast<std::uint32_t>(i % 256);
            colours[i] = (alpha << 24) | (next() >> 8);
            under[i] = next();
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
        for (int y = 0; y < kSide; ++y)
            std::copy_n(colours.data() + y * kSide, kSide,
                        reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * pitch));
        SDL_UnlockTexture(texture.get());
        for (int y = 0; y < kSide; ++y)
            std::copy_n(
                under.data() + y * kSide, kSide,
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(target->pixels) + y * target->pitch));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer.get());
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(target->pixels) +
                                                           y * target->pitch)[x] !=
                    copiedOver(colours[y * kSide + x], under[y * kSide + x]))
                    return false;
        return true;
    }();
    return same;
}

/// Where each row's pixels enter and leave bounds on the source, from row to row.
struct Bound {
    double from = -1e9, to = 1e9;  ///< of the first row, in its pixels
    double move = 0;               ///< from row to row
};

/// What `drawTurned` draws each row of the target with.
struct Rows {
    const Pixels& source;
    SDL_Surface& target;
    Matrix back;        ///< from the target's pixels to the source's
    int width, height;  ///< of the source
    int left, right, top, bottom;
    int ownLeft;  ///< where the source's box begins on the target, however the clip cuts it
    std::int64_t stepU, stepV;
    std::uint32_t solidColour;
    SDL_Color tint;
    std::uint32_t opaque;
    bool bounded;  ///< by `sum` and `difference`
    Bound sum, difference;
#ifdef MERRIMIX_AVX2
    const Eights* eights = nullptr;  ///< where the processor blends eight pixels at a time
    /// Where those are blended from the source's alphas, all its pixels with ink being white.
    const std::uint8_t* alphas = nullptr;
#endif
};

using RowDrawer = void (*)(const Rows&, std::uint32_t*, int, int, std::int64_t, std::int64_t);

/// One row's pixels from `first` to before `end`, the source point moving by a step a pixel.
template <bool kSolid, bool kTinted, bool kBlend, bool kClamped>
void drawPixels(const Rows& rows, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v) {
    const Pixels& source = rows.source;
    const std::int64_t stepU = rows.stepU, stepV = rows.stepV;
    const int width = kSolid ? 1 : source.width, height = kSolid ? 1 : source.height;
#ifdef MERRIMIX_AVX2
    if constexpr (!kSolid && kBlend && !kClamped)
        if (rows.eights)
            return blendEights<kTinted>(*rows.eights, source, row, first, end, u, v, stepU, stepV);
#endif
#ifdef __SSE2__
    if constexpr (!kSolid && kBlend)
        first = blendFours<kTinted, kClamped>(source, row, first, end, u, v, stepU, stepV, rows.tint);
#endif
    for (int x = first; x < end; ++x, u += stepU, v += stepV) {
        std::uint32_t colour = rows.solidColour;
        if constexpr (!kSolid) {
            int column = static_cast<int>(u >> 16), line = static_cast<int>(v >> 16);
            if constexpr (kClamped) {
                column = std::clamp(column, 0, width - 1);
                line = std::clamp(line, 0, height - 1);
            }
            colour = source.data[static_cast<std::size_t>(line) * width + column];
            if constexpr (kTinted && kBlend) {
                if ((colour >> 24) == 0)
                    continue;  // clear however it is tinted, and blending it changes nothing
            }
            if constexpr (kTinted) colour = tinted(colour, rows.tint);
        }
        const std::uint32_t alpha = colour >> 24;
        if (!kBlend || alpha == 255) {
            row[x] = colour | rows.opaque;
        } else if (alpha != 0) {
            row[x] = over(colour, row[x]);
        }
    }
}

/// One row's pixels from `first` to before `end`, the source point moving by a step a pixel. Where
/// both ends read inside the source, so does every pixel between, and none needs to be held to it.
template <bool kSolid, bool kTinted, bool kBlend>
void drawRow(const Rows& rows, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v) {
    if (first >= end) return;
    const std::int64_t last = end - 1 - first;
    const auto inside = [](std::int64_t at, int size) { return at >= 0 && (at >> 16) < size; };
    const bool clamped =
        !kSolid && !(inside(u, rows.source.width) && inside(u + last * rows.stepU, rows.source.width) &&
                     inside(v, rows.source.height) && inside(v + last * rows.stepV, rows.source.height));
    if (clamped)
        drawPixels<kSolid, kTinted, kBlend, true>(rows, row, first, end, u, v);
    else
        drawPixels<kSolid, kTinted, kBlend, false>(rows, row, first, end, u, v);
}

#ifdef MERRIMIX_AVX2
/// `drawRow`, blended, eight at a time from the source's alphas, where all its pixels with ink are
/// white: a quarter of the memory of its pixels is read. A row that reads beyond the source is drawn
/// from its pixels, as `drawRow` draws it.
template <bool kTinted>
void drawWhiteRow(const Rows& rows, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v) {
    if (first >= end) return;
    const std::int64_t last = end - 1 - first;
    const auto inside = [](std::int64_t at, int size) { return at >= 0 && (at >> 16) < size; };
    if (!(inside(u, rows.source.width) && inside(u + last * rows.stepU, rows.source.width) &&
          inside(v, rows.source.height) && inside(v + last * rows.stepV, rows.source.height)))
        return drawPixels<false, kTinted, true, true>(rows, row, first, end, u, v);
    if (rows.tint.a == 255)
        return blendWhiteEights<false>(*rows.eights, rows.source, rows.alphas, row, first, end, u, v,
                                       rows.stepU, rows.stepV);
    blendWhiteEights<true>(*rows.eights, rows.source, rows.alphas, row, first, end, u, v, rows.stepU,
                           rows.stepV);
}
#endif

/// The same, blended, skipping what lies outside the ink. The run of pixels that reads one source row
/// (or, turned further, one column) is found at once, and within it the pixels that lie in that row's
/// runs of ink, each drawn with `kRun`; the rest are clear, and blending them would change nothing.
template <RowDrawer kRun, bool kByColumn>
void drawInk(const Rows& rows, std::uint32_t* row, int first, int end, std::int64_t u, std::int64_t v) {
    const Pixels& source = rows.source;
    const std::int64_t stepU = rows.stepU, stepV = rows.stepV;
    // "Along" runs with the runs of ink, "across" from one line of them to the next.
    const int along = kByColumn ? source.height : source.width;
    const int lines = kByColumn ? source.width : source.height;
    const std::size_t firstLine = kByColumn ? static_cast<std::size_t>(source.ink->rows) : 0;
    const std::int64_t stepAlong = kByColumn ? stepV : stepU, stepAcross = kByColumn ? stepU : stepV;
    for (int x = first; x < end;) {
        const std::int64_t at = kByColumn ? v : u, across = kByColumn ? u : v;
        const int line = std::clamp(static_cast<int>(across >> 16), 0, lines - 1);
        // Pixels from x on read `line` until they leave it, and for ever where they lie beyond an edge.
        std::int64_t run = end - x;
        if (stepAcross > 0 && (across >> 16) < lines - 1)
            run = ((static_cast<std::int64_t>(line) + 1) * 65536 - across + stepAcross - 1) / stepAcross;
        else if (stepAcross < 0 && (across >> 16) > 0)
            run = (across - static_cast<std::int64_t>(line) * 65536) / -stepAcross + 1;
        run = std::clamp<std::int64_t>(run, 1, end - x);

        // Pixels are clamped as they are read, so an edge pixel stands for all beyond it.
        std::int64_t from = 0, to = 0;
        const auto atLeast = [&](std::int64_t bound) {  // keeps the pixels at `bound` or after
            if (stepAlong == 0) {
                if (at < bound) to = 0;
            } else if (stepAlong > 0) {
                from = std::max(from, at >= bound ? 0 : (bound - at + stepAlong - 1) / stepAlong);
            } else {
                to = std::min(to, at < bound ? 0 : (at - bound) / -stepAlong + 1);
            }
        };
        const auto below = [&](std::int64_t bound) {  // keeps the pixels before `bound`
            if (stepAlong == 0) {
                if (at >= bound) to = 0;
            } else if (stepAlong > 0) {
                to = std::min(to, at >= bound ? 0 : (bound - at + stepAlong - 1) / stepAlong);
            } else {
                from = std::max(from, at < bound ? 0 : (at - bound) / -stepAlong + 1);
            }
        };
        // Where the run's pixels lie along the line, from the least to the most: a run of ink that
        // holds them all, or none, is told without dividing.
        const std::int64_t least = std::min(at, at + (run - 1) * stepAlong);
        const std::int64_t most = std::max(at, at + (run - 1) * stepAlong);
        for (const InkSpan ink : source.ink->runsOf(firstLine + static_cast<std::size_t>(line))) {
            const std::int64_t inkFrom = static_cast<std::int64_t>(ink.first) * 65536;
            const std::int64_t inkTo = static_cast<std::int64_t>(ink.end) * 65536;
            const bool fromStart = ink.first == 0, toEnd = ink.end == along;
            if ((!fromStart && most < inkFrom) || (!toEnd && least >= inkTo)) continue;
            from = 0;
            to = run;
            if (!fromStart && least < inkFrom) atLeast(inkFrom);
            if (!toEnd && most >= inkTo) below(inkTo);
            if (from < to)
                kRun(rows, row, x + static_cast<int>(from), x + static_cast<int>(to), u + from * stepU,
                     v + from * stepV);
        }
        x += static_cast<int>(run);
        u += run * stepU;
        v += run * stepV;
    }
}

/// Narrows [from, to) to the xs of a row at which `at + x * step` lies within [0, end).
inline void keepWithin(double at, double step, double end, double& from, double& to) {
    if (step == 0) {
        if (at < 0 || at >= end) to = from;
        return;
    }
    double first = (0 - at) / step, last = (end - at) / step;
    if (step < 0) std::swap(first, last);
    from = std::max(from, first);
    to = std::min(to, last);
}

enum class Skip { Nothing, ByRow, ByColumn };

/// Draws the rows, each with `kDraw`.
/// Where a row is drawn: the source point is found at its own first pixel, and it is drawn from
/// `first` to before `end`.
struct RowEdges {
    int own = 0, first = 0, end = 0;
};

/// Row `y`'s edges, where `start` is the source point under the middle of its pixel 0; false where
/// it draws nothing.
inline bool edgesOf(const Rows& rows, int y, const Point& start, RowEdges& edges) {
    const Matrix& back = rows.back;
    double from = rows.ownLeft, to = rows.right;
    keepWithin(start.x, back.a, rows.width, from, to);
    keepWithin(start.y, back.b, rows.height, from, to);
    // The row's own first pixel, wherever the clip begins: the source point is found there.
    edges.own = std::max(rows.ownLeft, static_cast<int>(std::ceil(from)));
    edges.first = std::max(rows.left, edges.own);
    edges.end = std::min(rows.right, static_cast<int>(std::ceil(to)));
    if (edges.first >= edges.end) return false;
    if (rows.bounded) {
        const double down = y - rows.top;  // what adding up may lose is far within the pixel to spare
        const Bound &sum = rows.sum, &difference = rows.difference;
        from = std::max({from, sum.from + down * sum.move, difference.from + down * difference.move});
        to = std::min({to, sum.to + down * sum.move, difference.to + down * difference.move});
        edges.first = std::max(edges.first, static_cast<int>(std::ceil(from)));
        edges.end = std::min(edges.end, static_cast<int>(std::ceil(to)));
        if (edges.first >= edges.end) return false;
    }
    return true;
}

/// The edges that `edgesOf` finds, row after row, found by adding rather than dividing. Each row's
/// edges are the whole numbers at or above eight bounds, each a low or a high: where it enters and
/// leaves the source across and down, and its ink's bounds, as their sums give them. Those sums lie
/// within a few of their last bits of a line, and each bound is followed along its line in fixed
/// point; where it comes too near a whole number for those bits not to matter, the row's own sums
/// are worked out instead. Where the bounds are too large, or a row reads one column or line of the
/// source all along, every row is worked out so.
class EdgeTracks {
public:
    explicit EdgeTracks(const Rows& rows);
    bool usable() const { return usable_; }
    /// The next row's edges, from the first; false where it draws nothing.
    bool next(const Rows& rows, int y, RowEdges& edges);

private:
    static constexpr int kBounds = 8;  ///< low and high across, down, by sum and by difference
    static constexpr int kFraction = 32;
    static constexpr double kLargest = 1 << 30;
    /// Row `y`'s bounds, as `edgesOf` works them out.
    static void boundsAt(const Rows& rows, int y, double (&bounds)[kBounds]);

    bool usable_ = false;
    alignas(16) std::int64_t at_[kBounds] = {}, step_[kBounds] = {};  ///< with `kFraction` bits of fraction
    std::uint32_t near_ = 0;  ///< how near a whole number a bound may come, in those bits
};

void EdgeTracks::boundsAt(const Rows& rows, int y, double (&bounds)[kBounds]) {
    const Matrix& back = rows.back;
    const Point start = back.apply(Point{0.5, y + 0.5});
    const auto within = [](double at, double step, double end, double& low, double& high) {
        low = (0 - at) / step;
        high = (end - at) / step;
        if (step < 0) std::swap(low, high);
    };
    within(start.x, back.a, rows.width, bounds[0], bounds[1]);
    within(start.y, back.b, rows.height, bounds[2], bounds[3]);
    const double down = y - rows.top;
    const Bound &sum = rows.sum, &difference = rows.difference;
    bounds[4] = rows.bounded ? sum.from + down * sum.move : -kLargest;
    bounds[5] = rows.bounded ? sum.to + down * sum.move : kLargest;
    bounds[6] = rows.bounded ? difference.from + down * difference.move : -kLargest;
    bounds[7] = rows.bounded ? difference.to + down * difference.move : kLargest;
}

EdgeTracks::EdgeTracks(const Rows& rows) {
    const Matrix& back = rows.back;
    const int count = rows.bottom - rows.top;
    if (back.a == 0 || back.b == 0 || count <= 0) return;
    double first[kBounds], last[kBounds];
    boundsAt(rows, rows.top, first);
    boundsAt(rows, rows.bottom - 1, last);
    // Beyond this, a whole number would not come out of each bound as a row's own sums find it.
    for (int i = 0; i < kBounds; ++i)
        if (!(std::abs(first[i]) <= kLargest && std::abs(last[i]) <= kLargest)) return;

    // How far a row's sums may lie from the lines: a few of the last bits of what is added up to
    // find where it enters and leaves the source, divided by the step along the row.
    double off = 0;
    for (const int y : {rows.top, rows.bottom - 1}) {
        const Point start = back.apply(Point{0.5, y + 0.5});
        const double across = std::abs(back.a * 0.5) + std::abs(back.c * (y + 0.5)) + std::abs(back.tx) +
                              std::abs(start.x) + rows.width;
        const double down = std::abs(back.b * 0.5) + std::abs(back.d * (y + 0.5)) + std::abs(back.ty) +
                            std::abs(start.y) + rows.height;
        off = std::max({off, across / std::abs(back.a), down / std::abs(back.b)});
    }
    // A bound that stays the same from row to row, as where a row enters the source across where
    // every row starts in the same column.
    const bool acrossStill = back.c == 0, downStill = back.d == 0;
    const bool sumStill = !rows.bounded || rows.sum.move == 0;
    const bool differenceStill = !rows.bounded || rows.difference.move == 0;
    const bool still[kBounds] = {acrossStill, acrossStill, downStill,       downStill,
                                 sumStill,    sumStill,    differenceStill, differenceStill};
    double steepest = 0;
    constexpr double kWhole = 4294967296.0;  // 2^kFraction
    for (int i = 0; i < kBounds; ++i) {
        off = std::max(off, std::abs(first[i]) + std::abs(last[i]));
        if (still[i]) {
            // The same on every row: the whole number above it, held halfway between two.
            at_[i] = (static_cast<std::int64_t>(std::ceil(first[i])) - 1) * (std::int64_t{1} << kFraction) +
                     (std::int64_t{1} << (kFraction - 1));
            continue;
        }
        const double slope = count > 1 ? (last[i] - first[i]) / (count - 1) : 0;
        steepest = std::max(steepest, std::abs(slope));
        at_[i] = std::llround(first[i] * kWhole);
        step_[i] = std::llround(slope * kWhole);
    }
    // What the fixed point loses as it adds up, what the sums of a row and of the lines' ends may
    // each lose, and a good deal to spare.
    const double near = 0x1p-14 + off * 0x1p-47 + count * steepest * 0x1p-48;
    constexpr double kNearest = 0x1p-8;  // beyond which too many rows would be worked out again
    if (near > kNearest) return;
    near_ = static_cast<std::uint32_t>(std::ceil(near * kWhole));
    usable_ = true;
}

inline bool EdgeTracks::next(const Rows& rows, int y, RowEdges& edges) {
    alignas(16) int whole[kBounds];
    bool doubt = false;
    const std::uint32_t spread = 0xFFFFFFFFU - 2 * near_;
#ifdef __SSE2__
    // Two bounds at a time, the low 32 bits of each its fraction and the high its whole number less
    // one: a fraction is compared unsigned as signed, its top bit turned over.
    const __m128i nearer = _mm_set1_epi32(static_cast<int>(near_ + 1));
    const __m128i top = _mm_set1_epi32(static_cast<int>(0x80000000U));
    const __m128i far = _mm_set1_epi32(static_cast<int>(spread ^ 0x80000000U));
    __m128i clear = _mm_set1_epi32(-1);
    __m128i pairs[kBounds / 2];
    for (int i = 0; i < kBounds / 2; ++i) {
        auto* const at = reinterpret_cast<__m128i*>(at_ + 2 * i);
        pairs[i] = _mm_load_si128(at);
        clear =
            _mm_and_si128(clear, _mm_cmpgt_epi32(far, _mm_xor_si128(_mm_sub_epi32(pairs[i], nearer), top)));
        _mm_store_si128(
            at, _mm_add_epi64(pairs[i], _mm_load_si128(reinterpret_cast<const __m128i*>(step_ + 2 * i))));
    }
    doubt = (_mm_movemask_epi8(clear) & 0x0F0F) != 0x0F0F;  // of the fractions alone
    const auto wholes = [](__m128i first, __m128i second) {
        const __m128 tops =
            _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(3, 1, 3, 1));
        return _mm_add_epi32(_mm_castps_si128(tops), _mm_set1_epi32(1));
    };
    _mm_store_si128(reinterpret_cast<__m128i*>(whole), wholes(pairs[0], pairs[1]));
    _mm_store_si128(reinterpret_cast<__m128i*>(whole + 4), wholes(pairs[2], pairs[3]));
#else
    for (int i = 0; i < kBounds; ++i) {
        // Far enough from a whole number that the sums of the row come out with the same above them.
        const auto fraction = static_cast<std::uint32_t>(at_[i]);
        doubt |= static_cast<std::uint32_t>(fraction - near_ - 1) >= spread;
        whole[i] = static_cast<int>((at_[i] >> kFraction) + 1);
        at_[i] += step_[i];
    }
#endif
    if (doubt) return edgesOf(rows, y, rows.back.apply(Point{0.5, y + 0.5}), edges);
    edges.own = std::max({rows.ownLeft, whole[0], whole[2]});
    edges.end = std::min({rows.right, whole[1], whole[3], whole[5], whole[7]});
    edges.first = std::max({rows.left, edges.own, whole[4], whole[6]});
    return edges.first < edges.end;
}

/// Draws the rows, each with `kDraw`.
template <RowDrawer kDraw>
void drawRows(const Rows& rows) {
    constexpr double kOne = 65536;
    const Matrix& back = rows.back;
    EdgeTracks tracks(rows);
    for (int y = rows.top; y < rows.bottom; ++y) {
        RowEdges edges;
        if (tracks.usable()) {
            if (!tracks.next(rows, y, edges)) continue;
        } else if (!edgesOf(rows, y, back.apply(Point{0.5, y + 0.5}), edges)) {
            continue;
        }
        // The source point under the middle of the row's pixel 0; it moves by (back.a, back.b) a pixel.
        const Point start = back.apply(Point{0.5, y + 0.5});
        // The source point is found at the row's own first pixel, and stepped from there to the first
        // drawn, past what the clip and the ink's bounds leave, as a whole step each: a start found
        // elsewhere may round to another pixel, and the same pixel would come out otherwise as the
        // clip cuts the row elsewhere.
        const int own = edges.own, first = edges.first;
        const std::int64_t u = rounded((start.x + own * back.a) * kOne) + (first - own) * rows.stepU;
        const std::int64_t v = rounded((start.y + own * back.b) * kOne) + (first - own) * rows.stepV;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rows.target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * rows.target.pitch);
        kDraw(rows, row, first, edges.end, u, v);
    }
}

#ifdef MERRIMIX_AVX2
/// `drawRows`, for a processor with AVX2, with all that it calls made part of it: each row's, and
/// each run's, eight pixels at a time are blended without a call, where a call to do it and its
/// setting up cost as much as blending a short run.
template <RowDrawer kDraw>
__attribute__((target("avx2"), flatten)) void drawRowsWithAvx2(const Rows& rows) {
    drawRows<kDraw>(rows);
}
#endif

/// Draws the rows as `drawTurned` is asked to.
void drawRowsOf(const Rows& rows, bool solid, bool tinted, bool blend, Skip skip) {
    constexpr RowDrawer kTintedRow = drawRow<false, true, true>, kPlainRow = drawRow<false, false, true>;
#ifdef MERRIMIX_AVX2
    if (rows.eights && rows.alphas && !solid && blend) {
        constexpr RowDrawer kTintedWhite = drawWhiteRow<true>, kPlainWhite = drawWhiteRow<false>;
        if (skip == Skip::ByRow)
            return tinted ? drawRowsWithAvx2<drawInk<kTintedWhite, false>>(rows)
                          : drawRowsWithAvx2<drawInk<kPlainWhite, false>>(rows);
        if (skip == Skip::ByColumn)
            return tinted ? drawRowsWithAvx2<drawInk<kTintedWhite, true>>(rows)
                          : drawRowsWithAvx2<drawInk<kPlainWhite, true>>(rows);
        return tinted ? drawRowsWithAvx2<kTintedWhite>(rows) : drawRowsWithAvx2<kPlainWhite>(rows);
    }
    if (rows.eights && !solid && blend) {
        if (skip == Skip::ByRow)
            return tinted ? drawRowsWithAvx2<drawInk<kTintedRow, false>>(rows)
                          : drawRowsWithAvx2<drawInk<kPlainRow, false>>(rows);
        if (skip == Skip::ByColumn)
            return tinted ? drawRowsWithAvx2<drawInk<kTintedRow, true>>(rows)
                          : drawRowsWithAvx2<drawInk<kPlainRow, true>>(rows);
        return tinted ? drawRowsWithAvx2<kTintedRow>(rows) : drawRowsWithAvx2<kPlainRow>(rows);
    }
#endif
    if (!solid && blend && skip == Skip::ByRow)
        return tinted ? drawRows<drawInk<kTintedRow, false>>(rows)
                      : drawRows<drawInk<kPlainRow, false>>(rows);
    if (!solid && blend && skip == Skip::ByColumn)
        return tinted ? drawRows<drawInk<kTintedRow, true>>(rows) : drawRows<drawInk<kPlainRow, true>>(rows);
    if (solid)
        return blend ? drawRows<drawRow<true, false, true>>(rows)
                     : drawRows<drawRow<true, false, false>>(rows);
    if (tinted)
        return blend ? drawRows<drawRow<false, true, true>>(rows)
                     : drawRows<drawRow<false, true, false>>(rows);
    return blend ? drawRows<drawRow<false, false, true>>(rows) : drawRows<drawRow<false, false, false>>(rows);
}

}  // namespace

void tintPixels(std::span<const std::uint32_t> pixels, std::span<std::uint32_t> to, SDL_Color tint) {
    for (std::size_t i = 0; i < pixels.size() && i < to.size(); ++i) to[i] = tinted(pixels[i], tint);
}

std::vector<std::uint8_t> alphasOfWhite(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> alphas(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if ((pixels[i] >> 24) != 0 && (pixels[i] & 0xFFFFFFU) != 0xFFFFFFU) return {};
        alphas[i] = static_cast<std::uint8_t>(pixels[i] >> 24);
    }
    return alphas;
}

Ink inkOf(const Pixels& pixels) {
    const int width = pixels.width, height = pixels.height;
    if (width <= 0 || height <= 0 || pixels.data.size() < static_cast<std::size_t>(width) * height) return {};
    // A gap shorter than this is drawn over: skipping it would cost more than blending its clear pixels.
    constexpr int kLeastGap = 4;
    Ink ink{.rows = height,
            .leastSum = width + height,
            .leastDifference = width,
            .mostDifference = -height,
            .firstColumn = width,
            .firstRow = height};
    ink.firstRun.reserve(static_cast<std::size_t>(width + height) + 1);
    // Each column's open run, if any, and the runs that it has ended.
    std::vector<InkSpan> open(static_cast<std::size_t>(width), {0, 0});
    std::vector<std::vector<InkSpan>> columns(static_cast<std::size_t>(width));
    // Takes the pixel at `at` into the run, or ends the run before it.
    const auto extend = [](InkSpan& run, int at, std::vector<InkSpan>& ended) {
        if (run.end > run.first && at - run.end >= kLeastGap) {
            ended.push_back(run);
            run = {};
        }
        if (run.end == run.first) run.first = static_cast<std::uint16_t>(at);
        run.end = static_cast<std::uint16_t>(at + 1);
    };
    for (int y = 0; y < height; ++y) {
        ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
        const std::uint32_t* line = pixels.data.data() + static_cast<std::size_t>(y) * width;
        InkSpan run{};
        int first = -1;  // the row's first pixel with ink
        for (int x = 0; x < width; ++x) {
            if ((line[x] >> 24) == 0) continue;
            if (first < 0) first = x;
            extend(run, x, ink.runs);
            extend(open[x], y, columns[x]);
            ink.leastSum = std::min(ink.leastSum, x + y);
            ink.mostSum = std::max(ink.mostSum, x + y);
            ink.leastDifference = std::min(ink.leastDifference, x - y);
            ink.mostDifference = std::max(ink.mostDifference, x - y);
        }
        if (run.end > run.first) {
            // The row's last run ends after its last pixel with ink.
            ink.runs.push_back(run);
            ink.firstColumn = std::min(ink.firstColumn, first);
            ink.endColumn = std::max<int>(ink.endColumn, run.end);
            ink.firstRow = std::min(ink.firstRow, y);
            ink.endRow = y + 1;
        }
    }
    for (int x = 0; x < width; ++x) {
        ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
        ink.runs.insert(ink.runs.end(), columns[x].begin(), columns[x].end());
        if (open[x].end > open[x].first) ink.runs.push_back(open[x]);
    }
    ink.firstRun.push_back(static_cast<std::uint32_t>(ink.runs.size()));
    if (ink.mostSum < 0) ink.leastSum = ink.leastDifference = ink.firstColumn = ink.firstRow = 0;
    return ink;
}

void prefetchTurned(const Pixels& source, const Matrix& matrix, int targetWidth, int targetHeight,
                    const SDL_Rect& clip) {
    const int width = source.width, height = source.height;
    if (source.data.empty() || width <= 0 || height <= 0 || matrix.a * matrix.d - matrix.b * matrix.c == 0)
        return;
    const Matrix back = matrix.inverse();
    const Rect box = matrix.apply(Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
    const int left = std::max({clip.x, 0, static_cast<int>(std::floor(box.x))});
    const int right = std::min({clip.x + clip.w, targetWidth, static_cast<int>(std::ceil(box.right()))});
    const int top = std::max({clip.y, 0, static_cast<int>(std::floor(box.y))});
    const int bottom = std::min({clip.y + clip.h, targetHeight, static_cast<int>(std::ceil(box.bottom()))});
    if (left >= right || top >= bottom) return;
    // The source's lines that the clipped box reads, asked for all at once: read one by one, as
    // the rows come to them, each keeps the drawing waiting on memory in turn.
    const Rect read = back.apply(Rect{static_cast<double>(left), static_cast<double>(top),
                                      static_cast<double>(right - left), static_cast<double>(bottom - top)});
    const int firstColumn = std::max(0, static_cast<int>(std::floor(read.x)));
    const int endColumn = std::min(width, static_cast<int>(std::ceil(read.right())) + 1);
    const int endLine = std::min(height, static_cast<int>(std::ceil(read.bottom())) + 1);
    // Where it is drawn from its alphas, they are read in its pixels' place.
    const auto ask = [&](const auto* pixels) {
        constexpr int kPixelsALine = 64 / sizeof(*pixels);
        for (int line = std::max(0, static_cast<int>(std::floor(read.y)));
             line < endLine && firstColumn < endColumn; ++line) {
            const auto* const from = pixels + static_cast<std::size_t>(line) * width;
            for (int column = firstColumn; column < endColumn; column += kPixelsALine)
                __builtin_prefetch(from + column);
            __builtin_prefetch(from + endColumn - 1);
        }
    };
    if (hasAvx2() && source.alphas.size() == source.data.size())
        ask(source.alphas.data());
    else
        ask(source.data.data());
}

bool drawCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip) {
    const Uint32 format = target.format->format;
    if ((format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) || !sdlCopiesAsWeDo())
        return false;
    const int width = source.width, height = source.height;
    if (width <= 0 || height <= 0 || source.data.size() < static_cast<std::size_t>(width) * height)
        return true;
    const int left = std::max({clip.x, 0, at.x}), right = std::min({clip.x + clip.w, target.w, at.x + width});
    const int top = std::max({clip.y, 0, at.y}),
              bottom = std::min({clip.y + clip.h, target.h, at.y + height});
    const bool inked = source.ink && source.ink->rows == height &&
                       source.ink->firstRun.size() == static_cast<std::size_t>(width + height) + 1;
    SDL_LockSurface(&target);
    for (int y = top; y < bottom; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * target.pitch);
        const std::uint32_t* const from = source.data.data() + static_cast<std::ptrdiff_t>(y - at.y) * width;
        const auto copy = [&](int first, int end) {  // in the target's columns
            if (first < end) copyRun(from + (first - at.x), row + first, end - first);
        };
        if (!inked) {
            copy(left, right);
            continue;
        }
        // Outside its runs of ink a row is clear, which leaves the target as it was.
        for (const InkSpan ink : source.ink->runsOf(static_cast<std::size_t>(y - at.y)))
            copy(std::max(left, at.x + ink.first), std::min(right, at.x + ink.end));
    }
    SDL_UnlockSurface(&target);
    return true;
}

namespace {

/// `over` times `a` / 255, dropped to a whole number, for 16-bit lanes of bytes, exactly.
inline std::uint32_t timesDropped(std::uint32_t over, std::uint32_t a) {
    const std::uint32_t product = over * a;
    return (product + 1 + (product >> 8)) >> 8;
}

/// Each byte of the pixel times the rest of the fill's alpha, plus the fill's own share, as SDL's
/// software renderer blends a fill: each product divided by 255, dropping its fraction.
inline std::uint32_t filledOver(std::uint32_t under, std::uint32_t rest, std::uint32_t own) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (timesDropped((under >> shift) & 0xFF, rest) + ((own >> shift) & 0xFF)) << shift;
    return out;
}

#ifdef MERRIMIX_AVX2
/// Four pixels under a fill, in 16-bit lanes, as `filledOver` blends each.
__attribute__((target("avx2"))) inline __m256i filledOverFour(__m256i under, __m256i rests, __m256i owns) {
    const __m256i product = _mm256_mullo_epi16(under, rests);
    const __m256i dropped = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(product, _mm256_set1_epi16(1)), _mm256_srli_epi16(product, 8)), 8);
    return _mm256_add_epi16(dropped, owns);
}

/// Of `fillRun`, the pixels eight at a time; answers how many it filled.
__attribute__((target("avx2"))) int fillEights(std::uint32_t* row, int count, std::uint32_t rest,
                                               std::uint32_t own, std::uint32_t kept) {
    const __m256i zero = _mm256_setzero_si256(), rests = _mm256_set1_epi16(static_cast<short>(rest));
    const __m256i owns = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(own)), zero);
    const __m256i keep = _mm256_set1_epi32(static_cast<int>(kept));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* const at = reinterpret_cast<__m256i*>(row + x);
        const __m256i under = _mm256_loadu_si256(at);
        const __m256i filled =
            _mm256_packus_epi16(filledOverFour(_mm256_unpacklo_epi8(under, zero), rests, owns),
                                filledOverFour(_mm256_unpackhi_epi8(under, zero), rests, owns));
        _mm256_storeu_si256(at, _mm256_and_si256(filled, keep));
    }
    return x;
}
#endif

/// Fills `count` pixels of `row`, as `filledOver` does, but for the bits that `kept` leaves out: eight
/// at a time where the processor can, as a wash over a whole level is laid under the box that ends it.
void fillRun(std::uint32_t* row, int count, std::uint32_t rest, std::uint32_t own, std::uint32_t kept) {
#ifdef MERRIMIX_AVX2
    int x = hasAvx2() ? fillEights(row, count, rest, own, kept) : 0;
#else
    int x = 0;
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), rests = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i owns = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(own)), zero);
    const __m128i keep = _mm_set1_epi32(static_cast<int>(kept));
    const auto dropped = [&](__m128i under) {
        const __m128i product = _mm_mullo_epi16(under, rests);
        return _mm_add_epi16(
            _mm_srli_epi16(
                _mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8),
            owns);
    };
    for (; x + 4 <= count; x += 4) {
        auto* const at = reinterpret_cast<__m128i*>(row + x);
        const __m128i under = _mm_loadu_si128(at);
        const __m128i filled = _mm_packus_epi16(dropped(_mm_unpacklo_epi8(under, zero)),
                                                dropped(_mm_unpackhi_epi8(under, zero)));
        _mm_storeu_si128(at, _mm_and_si128(filled, keep));
    }
#endif
    for (; x < count; ++x) row[x] = filledOver(row[x], rest, own) & kept;
}

/// Whether SDL's software renderer blends a fill onto a target of `format` as `fillOver` does, tried
/// once a format on every kind of pixel under fills of several alphas.
bool sdlFillsAsWeDo(Uint32 format) {
    const auto tried = [](Uint32 format) {
        constexpr int kSide = 32;
        const Owned<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
        const Owned<SDL_Surface> ours(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
        const Owned<SDL_Renderer> renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
        if (!renderer || !ours) return false;
        std::uint32_t seed = 2024;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(target->pixels) + y * target->pitch)[x] =
                    reinterpret_cast<std::uint32_t*>(static_cast<char*>(ours->pixels) + y * ours->pitch)[x] =
                        seed = seed * 1664525U + 1013904223U;
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        for (const Uint8 alpha : {1, 85, 128, 170, 254}) {
            const SDL_Color colour{static_cast<Uint8>(seed >> 24), static_cast<Uint8>(seed >> 16),
                                   static_cast<Uint8>(seed >> 8), alpha};
            seed = seed * 1664525U + 1013904223U;
            SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer.get(), nullptr);
            SDL_RenderFlush(renderer.get());
            if (!fillOver(*ours, {0, 0, kSide, kSide}, colour)) return false;
        }
        for (int y = 0; y < kSide; ++y)
            if (!std::equal(static_cast<const std::uint32_t*>(target->pixels) + y * target->pitch / 4,
                            static_cast<const std::uint32_t*>(target->pixels) + y * target->pitch / 4 + kSide,
                            static_cast<const std::uint32_t*>(ours->pixels) + y * ours->pitch / 4))
                return false;
        return true;
    };
    static const bool rgb = tried(SDL_PIXELFORMAT_RGB888), argb = tried(SDL_PIXELFORMAT_ARGB8888);
    return format == SDL_PIXELFORMAT_RGB888 ? rgb : format == SDL_PIXELFORMAT_ARGB8888 && argb;
}

}  // namespace

namespace {

#ifdef __SSE2__
/// Each 16-bit lane times the other's, divided by 255 and dropping the fraction, for lanes of bytes.
inline __m128i timesDroppedFour(__m128i a, __m128i b) {
    const __m128i product = _mm_mullo_epi16(a, b);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8);
}

/// Two pixels of `from`, in 16-bit lanes, tinted and blended over the two of `under`, as `tintedOver`.
inline __m128i tintedOverTwo(__m128i from, __m128i under, __m128i tint) {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i tinted = timesDroppedFour(from, tint);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
    // Colour times alpha, which leaves it as it was where alpha is whole; alpha itself stays.
    const __m128i own = _mm_or_si128(_mm_andnot_si128(alphaLanes, timesDroppedFour(tinted, alpha)),
                                     _mm_and_si128(alphaLanes, tinted));
    return _mm_add_epi16(own, timesDroppedFour(_mm_sub_epi16(_mm_set1_epi16(255), alpha), under));
}
#endif

/// A pixel of a copy times `tint`, blended over `under`, as SDL's software renderer blends a tinted
/// copy: the colour times the tint, alpha times the tint's, the colour then times that alpha, and
/// the pixel under it times the rest, each product divided by 255 and dropping its fraction.
inline std::uint32_t tintedOver(std::uint32_t from, std::uint32_t under, std::uint32_t tint) {
    const auto byte = [](std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; };
    const std::uint32_t alpha = timesDropped(byte(from, 24), byte(tint, 24));
    std::uint32_t out = (alpha + timesDropped(byte(under, 24), 255 - alpha)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t own = timesDropped(timesDropped(byte(from, shift), byte(tint, shift)), alpha);
        out |= (own + timesDropped(byte(under, shift), 255 - alpha)) << shift;
    }
    return out;
}

/// `timesDroppedFour` for eight pixels at once.
__attribute__((target("avx2"))) inline __m256i timesDroppedEight(__m256i a, __m256i b) {
    const __m256i product = _mm256_mullo_epi16(a, b);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(product, _mm256_set1_epi16(1)), _mm256_srli_epi16(product, 8)), 8);
}

/// `tintedOverTwo` for eight pixels at once, two in each half of each lane.
__attribute__((target("avx2"))) inline __m256i tintedOverFour(__m256i from, __m256i under, __m256i tint) {
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i tinted = timesDroppedEight(from, tint);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m256i own = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, timesDroppedEight(tinted, alpha)),
                                        _mm256_and_si256(alphaLanes, tinted));
    return _mm256_add_epi16(own, timesDroppedEight(_mm256_sub_epi16(_mm256_set1_epi16(255), alpha), under));
}

/// Of `tintRun`, the pixels eight at a time; answers how many it blended.
__attribute__((target("avx2"))) int tintEights(const std::uint32_t* from, std::uint32_t* into, int count,
                                               std::uint32_t tint, std::uint32_t kept) {
    const __m256i zero = _mm256_setzero_si256(), keep = _mm256_set1_epi32(static_cast<int>(kept));
    const __m256i tints = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), zero);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i colours = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        auto* const at = reinterpret_cast<__m256i*>(into + x);
        const __m256i under = _mm256_loadu_si256(at);
        if (_mm256_testz_si256(colours, alphas)) {
            _mm256_storeu_si256(at, _mm256_and_si256(under, keep));
            continue;
        }
        const __m256i low =
            tintedOverFour(_mm256_unpacklo_epi8(colours, zero), _mm256_unpacklo_epi8(under, zero), tints);
        const __m256i high =
            tintedOverFour(_mm256_unpackhi_epi8(colours, zero), _mm256_unpackhi_epi8(under, zero), tints);
        _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(low, high), keep));
    }
    return x;
}

/// Blends `count` pixels of `from` times `tint` onto `into`, as `tintedOver` does, but for the bits
/// that `kept` leaves out. A clear pixel of `from` leaves the one under it as it was but for those
/// bits, so clear ones together, as much of a glow's margin is, are only masked.
void tintRun(const std::uint32_t* from, std::uint32_t* into, int count, std::uint32_t tint,
             std::uint32_t kept) {
    int x = hasAvx2() ? tintEights(from, into, count, tint, kept) : 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi32(static_cast<int>(kept));
    const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    for (; x + 4 <= count; x += 4) {
        const __m128i colours = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        auto* const at = reinterpret_cast<__m128i*>(into + x);
        const __m128i under = _mm_loadu_si128(at);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(colours, alphas), zero)) == 0xFFFF) {
            _mm_storeu_si128(at, _mm_and_si128(under, keep));
            continue;
        }
        const __m128i low =
            tintedOverTwo(_mm_unpacklo_epi8(colours, zero), _mm_unpacklo_epi8(under, zero), tints);
        const __m128i high =
            tintedOverTwo(_mm_unpackhi_epi8(colours, zero), _mm_unpackhi_epi8(under, zero), tints);
        _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(low, high), keep));
    }
#endif
    for (; x < count; ++x) into[x] = tintedOver(from[x], into[x], tint) & kept;
}

/// Whether SDL's software renderer blends a tinted copy onto a target of `format` as `drawCopy`
/// does, tried once a format with tints of colour, of alpha and of both, on every kind of pixel.
bool sdlTintsAsWeDo(Uint32 format) {
    const auto tried = [](Uint32 format) {
        constexpr int kSide = 32;
        const Owned<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
        const Owned<SDL_Surface> ours(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
        const Owned<SDL_Renderer> renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
        const Owned<SDL_Texture> texture(renderer
                                             ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STATIC, kSide, kSide)
                                             : nullptr);
        if (!texture || !ours) return false;
        std::uint32_t seed = 4242;
        const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
        std::vector<std::uint32_t> colours(kSide * kSide);
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = ((i % 3 == 0 ? 0U : i % 3 == 1 ? 255U : next() >> 24) << 24) | (next() >> 8);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(target->pixels) + y * target->pitch)[x] =
                    reinterpret_cast<std::uint32_t*>(static_cast<char*>(ours->pixels) + y * ours->pitch)[x] =
                        next();
        if (SDL_UpdateTexture(texture.get(), nullptr, colours.data(), kSide * 4) != 0) return false;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        const Pixels pixels{colours, kSide, kSide};
        for (const SDL_Color tint :
             {SDL_Color{200, 90, 255, 255}, SDL_Color{255, 255, 255, 115}, SDL_Color{120, 210, 40, 51}}) {
            SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture.get(), tint.a);
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
            SDL_RenderFlush(renderer.get());
            if (!tintCopy(pixels, {0, 0}, *ours, {0, 0, kSide, kSide}, tint)) return false;
        }
        for (int y = 0; y < kSide; ++y)
            if (!std::equal(static_cast<const std::uint32_t*>(target->pixels) + y * target->pitch / 4,
                            static_cast<const std::uint32_t*>(target->pixels) + y * target->pitch / 4 + kSide,
                            static_cast<const std::uint32_t*>(ours->pixels) + y * ours->pitch / 4))
                return false;
        return true;
    };
    static const bool rgb = tried(SDL_PIXELFORMAT_RGB888), argb = tried(SDL_PIXELFORMAT_ARGB8888);
    return format == SDL_PIXELFORMAT_RGB888 ? rgb : format == SDL_PIXELFORMAT_ARGB8888 && argb;
}

}  // namespace

bool tintCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint) {
    const Uint32 format = target.format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    const int width = source.width, height = source.height;
    if (width <= 0 || height <= 0 || source.data.size() < static_cast<std::size_t>(width) * height)
        return true;
    const int left = std::max({clip.x, 0, at.x}), right = std::min({clip.x + clip.w, target.w, at.x + width});
    const int top = std::max({clip.y, 0, at.y}),
              bottom = std::min({clip.y + clip.h, target.h, at.y + height});
    const std::uint32_t tints =
        (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    // A target without alpha is given none, even where the copy is clear.
    const std::uint32_t kept = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFU : 0xFFFFFFFFU;
    SDL_LockSurface(&target);
    for (int y = top; y < bottom && left < right; ++y)
        tintRun(source.data.data() + static_cast<std::ptrdiff_t>(y - at.y) * width + (left - at.x),
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch) +
                    left,
                right - left, tints, kept);
    SDL_UnlockSurface(&target);
    return true;
}

bool drawCopy(const Pixels& source, SDL_Point at, SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint) {
    return sdlTintsAsWeDo(target.format->format) && tintCopy(source, at, target, clip, tint);
}

bool fillOver(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour) {
    const Uint32 format = target.format->format;
    if ((format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) || colour.a == 0 ||
        colour.a == 255)
        return false;
    const std::uint32_t rest = 255U - colour.a;
    const auto share = [&](std::uint32_t channel) { return channel * colour.a / 255; };
    const std::uint32_t own =
        (std::uint32_t{colour.a} << 24) | (share(colour.r) << 16) | (share(colour.g) << 8) | share(colour.b);
    // A target without alpha is given none.
    const std::uint32_t kept = format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFU : 0xFFFFFFFFU;
    const int left = std::max(area.x, 0), right = std::min(area.x + area.w, target.w);
    const int top = std::max(area.y, 0), bottom = std::min(area.y + area.h, target.h);
    SDL_LockSurface(&target);
    for (int y = top; y < bottom && left < right; ++y)
        fillRun(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch) +
                    left,
                right - left, rest, own, kept);
    SDL_UnlockSurface(&target);
    return true;
}

bool fillLikeSdl(SDL_Surface& target, const SDL_Rect& area, SDL_Color colour) {
    return sdlFillsAsWeDo(target.format->format) && fillOver(target, area, colour);
}

namespace {

/// What `drawTurned` draws `source` with through `matrix` within `clip`, and what of it clear it may
/// skip; none where it draws nothing.
std::optional<Rows> rowsOf(const Pixels& source, const Matrix& matrix, SDL_Surface& target,
                           const SDL_Rect& clip, SDL_Color tint, bool blend, Skip& skip) {
    const Uint32 format = target.format->format;
    const bool solid = source.data.empty();
    const int width = solid ? 1 : source.width, height = solid ? 1 : source.height;
    if (width <= 0 || height <= 0) return std::nullopt;
    const double det = matrix.a * matrix.d - matrix.b * matrix.c;
    if (det == 0) return std::nullopt;  // flattened to nothing
    const Matrix back = matrix.inverse();

    // The target's pixels that the source may cover: its corners' box, within the clip and the target.
    const Rect box = matrix.apply(Rect{0, 0, static_cast<double>(width), static_cast<double>(height)});
    const int ownLeft = std::max(0, static_cast<int>(std::floor(box.x)));
    const int left = std::max(clip.x, ownLeft);
    const int right = std::min({clip.x + clip.w, target.w, static_cast<int>(std::ceil(box.right()))});
    const int top = std::max({clip.y, 0, static_cast<int>(std::floor(box.y))});
    const int bottom = std::min({clip.y + clip.h, target.h, static_cast<int>(std::ceil(box.bottom()))});
    if (left >= right || top >= bottom) return std::nullopt;

    // Fixed point with 16 bits of fraction steps along a row without drift that matters.
    constexpr double kOne = 65536;
    const std::int64_t stepU = rounded(back.a * kOne), stepV = rounded(back.b * kOne);
    const std::uint32_t solidColour =
        (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    // Where a source row (or column) is read many pixels at a time, as by a picture turned by less
    // than a degree, its ink is worth looking up. Turned further, as a friend who sways is, a row's
    // pixels read a line each for a few dozen at most, and finding where each few meet the ink costs
    // more than blending the clear ones eight at a time, which the bounds below mostly leave out anyway.
    constexpr std::int64_t kMostStep = 65536 / 64;
    const bool inked = !solid && source.ink && source.ink->rows == height &&
                       source.ink->firstRun.size() == static_cast<std::size_t>(width + height) + 1;
    skip = !inked                         ? Skip::Nothing
           : std::abs(stepV) <= kMostStep ? Skip::ByRow
           : std::abs(stepU) <= kMostStep ? Skip::ByColumn
                                          : Skip::Nothing;
    const std::uint32_t opaque = format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000U : 0;
    // Blended, a clear pixel changes nothing, and none with ink lies outside the bounds of its column
    // plus its row and of its column less its row, a pixel wider each way for rounding. Where each
    // row's pixels enter and leave those bounds moves by the same step from row to row.
    const bool bounded = inked && blend;
    const auto boundOf = [&](double at, double step, double end, double down) {
        // at + x * step lies within [0, end) on the first row, and `at` grows by `down` a row.
        Bound bound;
        if (step == 0) return down != 0 || (at >= 0 && at < end) ? bound : Bound{1e9, -1e9, 0};
        bound.from = (0 - at) / step;
        bound.to = (end - at) / step;
        if (step < 0) std::swap(bound.from, bound.to);
        bound.move = -down / step;
        return bound;
    };
    Bound sum, difference;
    if (bounded) {
        const Point origin = back.apply(Point{0.5, top + 0.5});
        const double leastSum = source.ink->leastSum - 1, leastDifference = source.ink->leastDifference - 2;
        sum = boundOf(origin.x + origin.y - leastSum, back.a + back.b, source.ink->mostSum + 3 - leastSum,
                      back.c + back.d);
        difference = boundOf(origin.x - origin.y - leastDifference, back.a - back.b,
                             source.ink->mostDifference + 2 - leastDifference, back.c - back.d);
    }
    return Rows{source,  target, back,  width,       height, left,   right,   top, bottom,
                ownLeft, stepU,  stepV, solidColour, tint,   opaque, bounded, sum, difference};
}

}  // namespace

bool drawTurned(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                SDL_Color tint, bool blend) {
    const Uint32 format = target.format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    Skip skip = Skip::Nothing;
    std::optional<Rows> rows = rowsOf(source, matrix, target, clip, tint, blend, skip);
    if (!rows) return true;
    const bool solid = source.data.empty();
    const bool tinting = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    if (!solid) prefetchTurned(source, matrix, target.w, target.h, clip);
    SDL_LockSurface(&target);
#ifdef MERRIMIX_AVX2
    Eights eights;
    if (!solid && blend && rows->width < 32768 && rows->height < 32768 && hasAvx2()) {
        eights = eightsFor(source, rows->stepU, rows->stepV, tint);
        eights.rowWidth = target.w;
        rows->eights = &eights;
        if (source.alphas.size() == source.data.size()) rows->alphas = source.alphas.data();
    }
#endif
    drawRowsOf(*rows, solid, tinting, blend, skip);
    SDL_UnlockSurface(&target);
    return true;
}

bool turnedRows(const Pixels& source, const Matrix& matrix, SDL_Surface& target, const SDL_Rect& clip,
                bool blend, std::vector<TurnedRow>& tracked, std::vector<TurnedRow>& workedOut) {
    tracked.clear();
    workedOut.clear();
    Skip skip = Skip::Nothing;
    const std::optional<Rows> rows = rowsOf(source, matrix, target, clip, {255, 255, 255, 255}, blend, skip);
    if (!rows) return false;
    EdgeTracks tracks(*rows);
    if (!tracks.usable()) return false;
    for (int y = rows->top; y < rows->bottom; ++y) {
        RowEdges edges;
        if (tracks.next(*rows, y, edges)) tracked.push_back({y, edges.own, edges.first, edges.end});
        if (edgesOf(*rows, y, rows->back.apply(Point{0.5, y + 0.5}), edges))
            workedOut.push_back({y, edges.own, edges.first, edges.end});
    }
    return true;
}

SDL_Rect coveredByTurned(const Matrix& matrix, SDL_Point size, const SDL_Rect& opaque, const SDL_Rect& clip) {
    if (opaque.w <= 0 || opaque.h <= 0 || matrix.a * matrix.d - matrix.b * matrix.c == 0) return {};
    // A pixel's source point is stepped along its row in fixed point from the row's first pixel within
    // the source's box, and each step, like the start, is off by half of the least fraction at most: a
    // middle that maps further than twice that inside `opaque` reads a pixel of it.
    const Rect box = matrix.apply(Rect{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)});
    const double room = (box.width + 4) / 65536;
    const double w = opaque.w / 2.0 - room, h = opaque.h / 2.0 - room;
    if (w <= 0 || h <= 0) return {};
    // The largest upright rectangle about the middle of what `opaque` turns into whose corners map
    // back within it, shrunk by the room: its half sides a and b hold |p a| + |q b| <= w and
    // |r a| + |t b| <= h, the product as large as may be, at the middle of one of those sides or
    // where they meet.
    const Point middle = matrix.apply(Point{opaque.x + opaque.w / 2.0, opaque.y + opaque.h / 2.0});
    const Matrix back = matrix.inverse();
    const double p = std::abs(back.a), q = std::abs(back.c), r = std::abs(back.b), t = std::abs(back.d);
    double bestA = 0, bestB = 0;
    const auto tryIt = [&](double a, double b) {
        constexpr double kNear = 1 + 1e-12;  // of the sums, which round either way
        if (a > 0 && b > 0 && p * a + q * b <= w * kNear && r * a + t * b <= h * kNear &&
            a * b > bestA * bestB)
            bestA = a, bestB = b;
    };
    if (p > 0 && q > 0) tryIt(w / (2 * p), w / (2 * q));
    if (r > 0 && t > 0) tryIt(h / (2 * r), h / (2 * t));
    if (const double determinant = p * t - q * r; determinant != 0)
        tryIt((w * t - q * h) / determinant, (p * h - r * w) / determinant);
    // The pixels whose middles lie within it, shrunk a hair more for the rounding of these sums.
    constexpr double kHair = 1e-9;
    const int left = static_cast<int>(std::ceil(middle.x - bestA - 0.5 + kHair));
    const int right = static_cast<int>(std::floor(middle.x + bestA - 0.5 - kHair)) + 1;
    const int top = static_cast<int>(std::ceil(middle.y - bestB - 0.5 + kHair));
    const int bottom = static_cast<int>(std::floor(middle.y + bestB - 0.5 - kHair)) + 1;
    const SDL_Rect covered{left, top, right - left, bottom - top};
    SDL_Rect within{};
    if (covered.w <= 0 || covered.h <= 0 || !SDL_IntersectRect(&covered, &clip, &within)) return {};
    return within;
}

bool hasAvx2() {
#ifdef MERRIMIX_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace merrimix
