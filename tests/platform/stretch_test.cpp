#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/stretch.h"

namespace merrimix {
namespace {

/// The pixels of `source` stretched by SDL itself.
std::vector<std::uint32_t> stretchedBySdl(std::vector<std::uint32_t>& source, int width, int height,
                                          SDL_Point size) {
    std::vector<std::uint32_t> into(static_cast<std::size_t>(size.x) * size.y);
    const Owned<SDL_Surface> from(SDL_CreateRGBSurfaceWithFormatFrom(source.data(), width, height, 32,
                                                                     width * 4, SDL_PIXELFORMAT_ARGB8888));
    const Owned<SDL_Surface> to(SDL_CreateRGBSurfaceWithFormatFrom(into.data(), size.x, size.y, 32,
                                                                   size.x * 4, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr), 0) << SDL_GetError();
    return into;
}

TEST(Stretching, ComesOutAsSdlsPixelForPixelGrownOrShrunkEitherWay) {
    // A button that pulses, a flake that fades in at a size of its own, a disc squashed one way and
    // a sprite stretched many times over; odd widths leave a pixel over at the end of each row.
    struct Case {
        int width, height;
        SDL_Point size;
    };
    const Case cases[] = {
        {182, 192, {163, 172}}, {228, 228, {227, 227}}, {228, 228, {153, 153}}, {112, 98, {111, 97}},
        {136, 136, {135, 135}}, {17, 13, {40, 31}},     {37, 29, {37, 61}},     {37, 29, {80, 29}},
        {64, 64, {3, 5}},       {2, 2, {9, 7}},         {2, 9, {1, 1}},         {300, 7, {301, 700}},
    };
    std::uint32_t seed = 7;
    for (const Case& c : cases) {
        // Pixels of every alpha, with runs of clear and opaque ones as a sprite has.
        std::vector<std::uint32_t> source(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t i = 0; i < source.size(); ++i) {
            seed = seed * 1664525U + 1013904223U;
            source[i] = i % 7 < 2 ? 0 : i % 7 < 4 ? (seed | 0xff000000) : seed;
        }
        std::vector<std::uint32_t> ours(static_cast<std::size_t>(c.size.x) * c.size.y);
        ASSERT_TRUE(stretchLikeSdl({source, c.width, c.height}, c.size, ours.data()))
            << c.width << "x" << c.height << " to " << c.size.x << "x" << c.size.y;
        const std::vector<std::uint32_t> theirs = stretchedBySdl(source, c.width, c.height, c.size);
        for (std::size_t i = 0; i < ours.size(); ++i)
            ASSERT_EQ(ours[i], theirs[i]) << c.width << "x" << c.height << " to " << c.size.x << "x"
                                          << c.size.y << ", pixel " << i % c.size.x << "," << i / c.size.x;
    }
}

TEST(Stretching, LeavesToSdlASourceOfOnePixelAcrossOrDown) {
    std::vector<std::uint32_t> source(9, 0xff336699), into(16, 0x12345678);
    EXPECT_FALSE(stretchLikeSdl({source, 1, 9}, {4, 4}, into.data()));
    EXPECT_FALSE(stretchLikeSdl({source, 9, 1}, {4, 4}, into.data()));
    EXPECT_EQ(into, std::vector<std::uint32_t>(16, 0x12345678));
}

}  // namespace
}  // namespace merrimix
