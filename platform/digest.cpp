/*
 * Computes the SHA-256 digest of some bytes and gives it as 64 lowercase hex digits. digestWith()
 * passes the whole 64-byte blocks to a mixing function, then one or two blocks of padding, and
 * prints the state that results. The mixer is either plain code or one that uses processor
 * instructions, and both must leave the same state for the same blocks. digestOf() picks between
 * them once per run, while plainDigestOf() takes the plain one whatever the processor offers.
 */
#include "platform/digest.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace merrimix {
namespace {

constexpr std::array<std::uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<std::uint32_t, 8>;

void mixBlock(State& state, const unsigned char* block) {
    std::array<std::uint32_t, 64> words{};
    // Words are read highest byte first whatever the machine's own order: the bytes 61 62 63 80
    // become 0x61626380.
    for (int i = 0; i < 16; ++i)
        words[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                   std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    // Each further word needs those 16, 15, 7 and 2 places back, so they are made in order: word
    // 16 comes from words 0, 1, 9 and 14. The unsigned sums wrap at 32 bits, as the digest
    // requires.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t w15 = words[i - 15], w2 = words[i - 2];
        const std::uint32_t s0 = std::rotr(w15, 7) ^ std::rotr(w15, 18) ^ (w15 >> 3);
        const std::uint32_t s1 = std::rotr(w2, 17) ^ std::rotr(w2, 19) ^ (w2 >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The rounds work on a copy, because the state from before the block is added to their result
    // at the end.
    State v = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t first = v[7] + s1 + choice + kRounds[i] + words[i];
        const std::uint32_t s0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        // The new array is complete before it is assigned, so each value moves one place along
        // without being overwritten too early.
        v = {first + s0 + majority, v[0], v[1], v[2], v[3] + first, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) state[i] += v[i];
}

using MixBlocks = void (*)(State& state, const unsigned char* blocks, std::size_t count);

void mixPlainly(State& state, const unsigned char* blocks, std::size_t count) {
    for (std::size_t block = 0; block < count; ++block) mixBlock(state, blocks + 64 * block);
}

#if defined(__x86_64__)
// The same rounds with the processor's SHA extensions, which keep the state as two halves, ABEF and
// CDGH, and do two rounds an instruction.
__attribute__((target("sha,sse4.1,ssse3"))) void mixWithInstructions(State& state,
                                                                     const unsigned char* blocks,
                                                                     std::size_t count) {
    // Reverses the bytes within each 32-bit word, which gives the same words as the shifts in
    // mixBlock().
    const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // Read from the highest lane down, the two shuffles leave c d a b and e f g h; the names tell
    // the order before them. The next two lines join halves of these into a b e f and c d g h.
    __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xb1);
    __m128i hgfe = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1b);
    __m128i abef = _mm_alignr_epi8(dcba, hgfe, 8);
    __m128i cdgh = _mm_blend_epi16(hgfe, dcba, 0xf0);
    for (std::size_t block = 0; block < count; ++block) {
        const unsigned char* bytes = blocks + 64 * block;
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        __m128i words[16];
        for (int group = 0; group < 16; ++group) {
            if (group < 4) {
                words[group] = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * group)), bigEndian);
            } else {
                // Four words at a time, this is the sum from mixBlock(): msg1 adds s0 to the words
                // 16 back, the shifted pair supplies those 7 back, and msg2 adds s1. For group 4
                // the pair gives words 9 to 12.
                const __m128i early = _mm_sha256msg1_epu32(words[group - 4], words[group - 3]);
                const __m128i late = _mm_alignr_epi8(words[group - 1], words[group - 2], 4);
                words[group] = _mm_sha256msg2_epu32(_mm_add_epi32(early, late), words[group - 1]);
            }
            __m128i message = _mm_add_epi32(
                words[group], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRounds[4 * group])));
            // Two rounds turn the old ABEF into the new CDGH, so the fresh ABEF is written over
            // cdgh and the names trade places. The shuffle brings down the upper two message
            // words, and the second instruction trades the names back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            message = _mm_shuffle_epi32(message, 0x0e);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    // Undoes the shuffles from the start, so that the state is stored as a to h again.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xf0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

// All three features must be present, since mixWithInstructions() is compiled for them and would
// stop on an illegal instruction otherwise. A processor that lacks either query counts as having
// none.
bool hasInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & (1u << 29));
}
#endif

std::string digestWith(std::string_view bytes, MixBlocks mix) {
    State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // For 150 bytes, two blocks are mixed here, done is 128 and 22 bytes are left for the tail.
    const std::size_t done = bytes.size() / 64 * 64;
    mix(state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size() / 64);

    // The rest, a one bit, zeros, and the length in bits, to a whole number of blocks.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = bytes.size() - done;
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(done), bytes.end(), tail.begin());
    tail[rest] = 0x80;
    // The 0x80 byte and the eight length bytes must fit after the rest: 55 bytes just fill one
    // block, 56 need a second.
    const std::size_t length = rest < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // The length goes in highest byte first, ending at the block's last byte: for 3 bytes of
    // input, tail[63] is 24.
    for (int i = 0; i < 8; ++i) tail[length - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    mix(state, tail.data(), length / 64);

    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Takes four bits at a time from the top, so each word gives eight digits and keeps its
    // leading zeros.
    for (const std::uint32_t word : state)
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0xf];
    return hex;
}

}  // namespace

std::string digestOf(std::string_view bytes) {
#if defined(__x86_64__)
    static const bool withInstructions = hasInstructions();
    if (withInstructions) return digestWith(bytes, mixWithInstructions);
#endif
    return digestWith(bytes, mixPlainly);
}

std::string plainDigestOf(std::string_view bytes) {
    return digestWith(bytes, mixPlainly);
}

}  // namespace merrimix
