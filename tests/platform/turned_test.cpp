#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/render/turned.h"

namespace merrimix {
namespace {

/// `a * b / 255` to the nearest whole number.
std::uint32_t timesExactly(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint32_t>(std::lround(a * b / 255.0));
}

/// Channel `shift` of the source pixel `colour`, tinted, over the target's `under`.
std::uint32_t blended(std::uint32_t colour, std::uint32_t under, SDL_Color tint, int shift) {
    const std::uint32_t tints[] = {tint.b, tint.g, tint.r, tint.a};
    const std::uint32_t alpha = timesExactly(colour >> 24, tint.a);
    const std::uint32_t own = shift == 24 ? 255 : timesExactly((colour >> shift) & 255, tints[shift / 8]);
    return timesExactly(own, alpha) + timesExactly((under >> shift) & 255, 255 - alpha);
}

TEST(Turning, BlendsEachPixelOfEveryAlphaExactlyWhereverItLands) {
    // An odd size leaves a few pixels at the end of each row; runs of opaque and of clear pixels
    // lie among pixels of every alpha.
    constexpr int kWidth = 37, kHeight = 23;
    std::vector<std::uint32_t> source(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int run = i / 4 % 4;
        const std::uint32_t alpha = run == 0 ? 255 : run == 1 ? 0 : static_cast<std::uint32_t>(i * 7 % 256);
        source[i] = (alpha << 24) | static_cast<std::uint32_t>(i * 2654435761U & 0xFFFFFF);
    }
    Pixels pixels{source, kWidth, kHeight};
    const Ink ink = inkOf(pixels);

    // Each lays the middles of the source's pixels on the middles of the target's.
    struct Case {
        const char* name;
        Matrix matrix;
        SDL_Color tint;
        bool inked;
        Uint32 format;
    };
    constexpr SDL_Color kPlain{255, 255, 255, 255}, kTint{250, 128, 30, 200};
    const Case cases[] = {
        {"moved", Matrix::moved({20, 10}), kPlain, true, SDL_PIXELFORMAT_ARGB8888},
        {"moved, without its ink", Matrix::moved({20, 10}), kPlain, false, SDL_PIXELFORMAT_ARGB8888},
        {"moved and tinted", Matrix::moved({21, 9}), kTint, true, SDL_PIXELFORMAT_ARGB8888},
        {"a quarter turn", {0, 1, -1, 0, 60, 5}, kPlain, true, SDL_PIXELFORMAT_ARGB8888},
        {"a quarter turn, tinted", {0, 1, -1, 0, 60, 5}, kTint, true, SDL_PIXELFORMAT_RGB888},
        {"a half turn", {-1, 0, 0, -1, 50, 40}, kPlain, true, SDL_PIXELFORMAT_RGB888},
        {"mirrored", {-1, 0, 0, 1, 45, 3}, kTint, false, SDL_PIXELFORMAT_ARGB8888},
        {"turned a little",
         {0.9397, 0.342, -0.342, 0.9397, 30.3, 4.7},
         kPlain,
         true,
         SDL_PIXELFORMAT_ARGB8888},
        {"turned back, grown and leaning",
         {1.25, -0.5, 0.375, 1.125, 12.6, 31.2},
         kTint,
         true,
         SDL_PIXELFORMAT_RGB888},
        {"turned far, shrunk", {-0.31, 0.7, -0.72, -0.33, 55.1, 22.4}, kPlain, false, SDL_PIXELFORMAT_RGB888},
    };
    for (const Case& test : cases) {
        pixels.ink = test.inked ? &ink : nullptr;
        const Owned<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, test.format));
        auto* const out = static_cast<std::uint32_t*>(target->pixels);
        const int stride = target->pitch / 4;
        for (int i = 0; i < target->h * stride; ++i)
            out[i] = static_cast<std::uint32_t>(i * 40503U * 2654435761U);
        const std::vector<std::uint32_t> before(out, out + target->h * stride);
        const SDL_Rect clip{3, 2, 70, 50};
        ASSERT_TRUE(drawTurned(pixels, test.matrix, *target, clip, test.tint, true));

        const Matrix back = test.matrix.inverse();
        int wrong = 0;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                const Point at = back.apply(Point{x + 0.5, y + 0.5});
                const int column = static_cast<int>(std::floor(at.x)),
                          row = static_cast<int>(std::floor(at.y));
                const bool drawn = column >= 0 && column < kWidth && row >= 0 && row < kHeight &&
                                   x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                const std::uint32_t under = before[y * stride + x];
                std::uint32_t expected = under;
                if (drawn) {
                    expected = 0;
                    for (const int shift : {0, 8, 16, 24})
                        expected |= blended(source[row * kWidth + column], under, test.tint, shift) << shift;
                }
                if (out[y * stride + x] != expected && wrong++ < 3)
                    ADD_FAILURE() << test.name << ": at " << x << "," << y << std::hex << " drew "
                                  << out[y * stride + x] << " for " << expected;
            }
        EXPECT_EQ(wrong, 0) << test.name;
    }
}

TEST(Turning, BlendsEveryColourAtEveryAlphaOverEveryColourExactly) {
    // Each row of the source has an alpha of its own, and along it each channel takes every value,
    // over a target whose channels take every value along each row too: every product that blending
    // divides by 255 comes up, tinted and not, by its ink and not.
    constexpr int kSide = 256;
    std::vector<std::uint32_t> source(kSide * kSide);
    for (std::uint32_t y = 0; y < kSide; ++y)
        for (std::uint32_t x = 0; x < kSide; ++x)
            source[y * kSide + x] = (y << 24) | (x << 16) | ((255 - x) << 8) | (x * 7 & 255);
    Pixels pixels{source, kSide, kSide};
    const Ink ink = inkOf(pixels);
    int wrong = 0;
    for (const SDL_Color tint :
         {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 90, 255, 170}, SDL_Color{3, 254, 128, 255}})
        for (const bool inked : {false, true}) {
            pixels.ink = inked ? &ink : nullptr;
            const Owned<SDL_Surface> target(
                SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
            auto* const out = static_cast<std::uint32_t*>(target->pixels);
            const int stride = target->pitch / 4;
            for (std::uint32_t y = 0; y < kSide; ++y)
                for (std::uint32_t x = 0; x < kSide; ++x)
                    out[y * stride + x] = ((x * 3 + y) & 255) << 24 | ((x * 5 + y) & 255) << 16 |
                                          ((x * 9 + 2 * y) & 255) << 8 | ((x * 11 + 3 * y) & 255);
            const std::vector<std::uint32_t> before(out, out + kSide * stride);
            ASSERT_TRUE(drawTurned(pixels, Matrix{}, *target, {0, 0, kSide, kSide}, tint, true));
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    std::uint32_t expected = 0;
                    for (const int shift : {0, 8, 16, 24})
                        expected |= blended(source[y * kSide + x], before[y * stride + x], tint, shift)
                                    << shift;
                    if ((source[y * kSide + x] >> 24) == 0) expected = before[y * stride + x];
                    if (out[y * stride + x] != expected && wrong++ < 3)
                        ADD_FAILURE()
                            << "tint " << int{tint.r} << "," << int{tint.g} << "," << int{tint.b} << ","
                            << int{tint.a} << (inked ? ", by its ink" : "") << ": at " << x << "," << y
                            << std::hex << " drew " << out[y * stride + x] << " for " << expected;
                }
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Turning, SkipsOnlyClearPixelsAtAnyTurnAndScale) {
    // A ring with a gap in it and a few specks, in a sprite larger than the ring: clear pixels lie
    // outside it, inside it, and between specks a pixel or two apart, and it touches one edge.
    constexpr int kWidth = 61, kHeight = 47;
    std::vector<std::uint32_t> source(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double distance = std::hypot(x - 30.5, y - 26.0);
            const bool ring = distance > 12 && distance < 20 && !(x > 40 && y > 20 && y < 30);
            const bool speck = (y == 3 && x % 3 == 0) || (x == kWidth - 1 && y % 7 == 2);
            const std::uint32_t alpha = ring ? (distance < 13 ? 90 : 255) : speck ? 200 : 0;
            source[y * kWidth + x] =
                (alpha << 24) | static_cast<std::uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
        }
    Pixels pixels{source, kWidth, kHeight};
    const Ink ink = inkOf(pixels);

    int wrong = 0;
    for (int turn = 0; turn < 48; ++turn)
        for (const double scale : {0.6, 0.85, 1.0, 1.7}) {
            const double angle = turn * 7.5 * M_PI / 180 + 0.013;
            const Matrix matrix{scale * std::cos(angle),
                                scale * std::sin(angle),
                                -scale * std::sin(angle),
                                scale * std::cos(angle),
                                80.3,
                                70.6};
            const SDL_Color tint = turn % 2 ? SDL_Color{255, 255, 255, 255} : SDL_Color{200, 90, 255, 170};
            Owned<SDL_Surface> drawn[2];
            for (const bool inked : {false, true}) {
                pixels.ink = inked ? &ink : nullptr;
                Owned<SDL_Surface>& target = drawn[inked];
                target.reset(SDL_CreateRGBSurfaceWithFormat(0, 160, 140, 32, SDL_PIXELFORMAT_RGB888));
                auto* const out = static_cast<std::uint32_t*>(target->pixels);
                for (int i = 0; i < target->h * target->pitch / 4; ++i)
                    out[i] = static_cast<std::uint32_t>(i * 2654435761U);
                ASSERT_TRUE(drawTurned(pixels, matrix, *target, {5, 4, 150, 130}, tint, true));
            }
            const auto* const plain = static_cast<const std::uint32_t*>(drawn[0]->pixels);
            const auto* const skipping = static_cast<const std::uint32_t*>(drawn[1]->pixels);
            for (int i = 0; i < drawn[0]->h * drawn[0]->pitch / 4; ++i)
                if (plain[i] != skipping[i] && wrong++ < 3)
                    ADD_FAILURE() << "turned " << turn * 7.5 << " degrees, scaled " << scale << ": pixel "
                                  << i % (drawn[0]->pitch / 4) << "," << i / (drawn[0]->pitch / 4)
                                  << " differs";
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Turning, DrawsEachPixelTheSameWhereverTheClipBeginsAlongItsRow) {
    // Drawn again in a part of the frame, a turned picture must come out as the whole frame drew it,
    // wherever the part's left edge cuts it: at each of its columns, a clip from there on draws what
    // the whole did there. Turns both ways, a little and far, grown and shrunk, a mirror, a picture
    // hanging off the target's left edge, tinted or not, by its ink or not.
    constexpr int kWidth = 53, kHeight = 41;
    std::vector<std::uint32_t> source(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int x = i % kWidth, y = i / kWidth;
        const std::uint32_t alpha = std::hypot(x - 26.0, y - 20.0) < 18 ? (x + y) % 5 ? 255 : 140 : 0;
        source[i] = (alpha << 24) | static_cast<std::uint32_t>(i * 2654435761U & 0xFFFFFF);
    }
    Pixels pixels{source, kWidth, kHeight};
    const Ink ink = inkOf(pixels);
    const auto turned = [](double degrees, double scale, double x, double y, double mirror = 1) {
        const double angle = degrees * M_PI / 180;
        return Matrix{mirror * scale * std::cos(angle),
                      mirror * scale * std::sin(angle),
                      -scale * std::sin(angle),
                      scale * std::cos(angle),
                      x,
                      y};
    };
    const Matrix matrices[] = {turned(2.3, 1, 40.2, 30.7),    turned(-7.9, 1.31, 35.6, 40.1),
                               turned(33, 0.77, 60.4, 12.9),  turned(-61, 1.9, 80.1, 20.3),
                               turned(118, 1.1, 90.7, 60.2),  turned(5.5, 1.2, 70.3, 25.8, -1),
                               turned(-3.1, 1.4, -20.6, 30.4)};
    const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 90, 255, 170}};
    const auto drawn = [&](const Matrix& matrix, const SDL_Rect& clip, SDL_Color tint) {
        Owned<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, 170, 130, 32, SDL_PIXELFORMAT_RGB888));
        auto* const out = static_cast<std::uint32_t*>(target->pixels);
        for (int i = 0; i < target->h * target->pitch / 4; ++i)
            out[i] = static_cast<std::uint32_t>(i * 40503U);
        EXPECT_TRUE(drawTurned(pixels, matrix, *target, clip, tint, true));
        return target;
    };
    int wrong = 0;
    for (std::size_t m = 0; m < std::size(matrices); ++m)
        for (const bool inked : {false, true})
            for (const SDL_Color tint : tints) {
                pixels.ink = inked ? &ink : nullptr;
                const Owned<SDL_Surface> whole = drawn(matrices[m], {0, 0, 170, 130}, tint);
                const int stride = whole->pitch / 4;
                const auto* const expected = static_cast<const std::uint32_t*>(whole->pixels);
                for (int cut = 1; cut < 170 && wrong < 3; ++cut) {
                    const Owned<SDL_Surface> part = drawn(matrices[m], {cut, 0, 170 - cut, 130}, tint);
                    const auto* const out = static_cast<const std::uint32_t*>(part->pixels);
                    for (int y = 0; y < part->h; ++y)
                        for (int x = cut; x < part->w; ++x)
                            if (out[y * stride + x] != expected[y * stride + x] && wrong++ < 3)
                                ADD_FAILURE() << "transform " << m << (inked ? ", by its ink" : "")
                                              << ", tinted " << (tint.a != 255) << ", cut at " << cut
                                              << ": pixel " << x << "," << y << " differs";
                }
            }
    EXPECT_EQ(wrong, 0);
}

TEST(Turning, DrawsARowWholeAsEachOfItsPixelsAloneAtAnyTurn) {
    // Turned a little or further, grown and shrunk, mirrored or not, and a third of the turns laying
    // the target's pixels on the edges of the source's: drawn whole, by its ink or not, each pixel
    // must come out as it does drawn alone, through a clip of that pixel only. The source has runs of
    // clear and of opaque pixels among pixels of every alpha, and is drawn over noise.
    std::mt19937 random(47);
    const auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto whole = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    constexpr int kSide = 64;
    int wrong = 0;
    for (int n = 0; n < 300 && wrong < 3; ++n) {
        const int width = whole(1, 48), height = whole(1, 48);
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < source.size(); ++i) {
            const int run = static_cast<int>(i / 5 % 4);
            const std::uint32_t alpha = run == 0   ? 255
                                        : run == 1 ? 0
                                                   : static_cast<std::uint32_t>(whole(0, 255));
            source[i] = (alpha << 24) | (static_cast<std::uint32_t>(random()) & 0xFFFFFF);
        }
        Pixels pixels{source, width, height};
        const Ink ink = inkOf(pixels);
        if (n % 2) pixels.ink = &ink;
        const double angle = (n % 3 ? uniform(-25, 25) : uniform(-4, 4)) * M_PI / 180;
        const double scale = uniform(0.4, 2.5), mirror = whole(0, 3) ? 1 : -1;
        Matrix matrix{mirror * scale * std::cos(angle),
                      mirror * scale * std::sin(angle),
                      -scale * std::sin(angle),
                      scale * std::cos(angle),
                      uniform(-10, kSide),
                      uniform(-10, kSide)};
        if (n % 3 == 2) {
            // Every target pixel's middle maps to a 64th of a source pixel, and many to an edge of one.
            const auto sixtyFourths = [&](int from, int to) { return whole(from, to) / 64.0; };
            Matrix back{sixtyFourths(-128, 128),
                        sixtyFourths(-4, 4),
                        sixtyFourths(-20, 20),
                        sixtyFourths(48, 80),
                        0,
                        0};
            if (back.a == 0) back.a = 1;
            back.tx = sixtyFourths(-640, 2560) - (back.a + back.c) / 2;
            back.ty = sixtyFourths(-640, 2560) - (back.b + back.d) / 2;
            matrix = back.inverse();
        }
        const SDL_Color tint = whole(0, 2) ? SDL_Color{255, 255, 255, 255} : SDL_Color{200, 90, 255, 170};
        const SDL_Rect clip = n % 4 ? SDL_Rect{whole(0, 20), whole(0, 20), whole(1, kSide), whole(1, kSide)}
                                    : SDL_Rect{0, 0, kSide, kSide};
        Owned<SDL_Surface> drawn[2];
        for (Owned<SDL_Surface>& target : drawn) {
            target.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
            auto* const out = static_cast<std::uint32_t*>(target->pixels);
            for (int i = 0; i < target->h * target->pitch / 4; ++i)
                out[i] = static_cast<std::uint32_t>((i + n) * 2654435761U);
        }
        ASSERT_TRUE(drawTurned(pixels, matrix, *drawn[0], clip, tint, true));
        for (int y = clip.y; y < std::min(kSide, clip.y + clip.h); ++y)
            for (int x = clip.x; x < std::min(kSide, clip.x + clip.w); ++x)
                ASSERT_TRUE(drawTurned(pixels, matrix, *drawn[1], {x, y, 1, 1}, tint, true));
        const int stride = drawn[0]->pitch / 4;
        const auto* const rows = static_cast<const std::uint32_t*>(drawn[0]->pixels);
        const auto* const alone = static_cast<const std::uint32_t*>(drawn[1]->pixels);
        for (int i = 0; i < kSide * stride; ++i)
            if (rows[i] != alone[i] && wrong++ < 3)
                ADD_FAILURE() << "case " << n << ", through " << matrix.a << " " << matrix.b << " "
                              << matrix.c << " " << matrix.d << " " << matrix.tx << " " << matrix.ty
                              << ": pixel " << i % stride << "," << i / stride << std::hex << " drew "
                              << rows[i] << " for " << alone[i];
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Turning, DrawsAWhitePictureFromItsAlphasAsFromItsPixelsAtAnyTurnAndTint) {
    // A halo is white at every alpha: drawn from its alphas alone, times a tint, it must come out as
    // its pixels drawn times the tint, and as they do tinted first and drawn plain, as they were kept.
    // Turns of a hair and further, grown and shrunk, mirrored, some laying the target's pixels on the
    // source's edges and beyond them; by its ink or not, through clips at random, tints of every
    // alpha, over noise in both kinds of target.
    std::mt19937 random(51);
    const auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto whole = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    constexpr int kSide = 96;
    int wrong = 0;
    for (int n = 0; n < 768 && wrong < 3; ++n) {
        const int width = whole(1, 70), height = whole(1, 70);
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < source.size(); ++i) {
            const int run = static_cast<int>(i / 6 % 4);
            const std::uint32_t alpha = run == 0   ? 255
                                        : run == 1 ? 0
                                                   : static_cast<std::uint32_t>((i * 37 + n) % 256);
            source[i] = (alpha << 24) | 0xFFFFFFU;
        }
        const std::vector<std::uint8_t> alphas = alphasOfWhite(source);
        ASSERT_EQ(alphas.size(), source.size());
        Pixels pixels{source, width, height};
        const Ink ink = inkOf(pixels);
        if (n % 2) pixels.ink = &ink;
        const double degrees = n % 5 == 0   ? uniform(-0.9, 0.9)
                               : n % 5 == 1 ? uniform(-6, 6)
                                            : uniform(-180, 180);
        const double angle = degrees * M_PI / 180, scale = uniform(0.4, 2.6), mirror = whole(0, 3) ? 1 : -1;
        const Matrix matrix{mirror * scale * std::cos(angle),
                            mirror * scale * std::sin(angle),
                            -scale * std::sin(angle),
                            scale * std::cos(angle),
                            uniform(-20, kSide),
                            uniform(-20, kSide)};
        // Every alpha of tint twice over, and every third case unfaded.
        const SDL_Color tint{static_cast<Uint8>(whole(0, 255)), static_cast<Uint8>(whole(0, 255)),
                             static_cast<Uint8>(whole(0, 255)), static_cast<Uint8>(n % 3 ? n / 3 : 255)};
        const SDL_Rect clip = n % 4 ? SDL_Rect{whole(-5, 40), whole(-5, 40), whole(1, kSide), whole(1, kSide)}
                                    : SDL_Rect{0, 0, kSide, kSide};
        std::vector<std::uint32_t> tinted(source.size());
        tintPixels(source, tinted, tint);
        Pixels fromAlphas = pixels, preTinted = pixels;
        fromAlphas.alphas = alphas;
        preTinted.data = tinted;
        const Uint32 format = n % 2 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        Owned<SDL_Surface> drawn[3];
        for (Owned<SDL_Surface>& target : drawn) {
            target.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
            auto* const out = static_cast<std::uint32_t*>(target->pixels);
            for (int i = 0; i < target->h * target->pitch / 4; ++i)
                out[i] = static_cast<std::uint32_t>((i + n) * 2654435761U);
        }
        ASSERT_TRUE(drawTurned(fromAlphas, matrix, *drawn[0], clip, tint, true));
        ASSERT_TRUE(drawTurned(pixels, matrix, *drawn[1], clip, tint, true));
        ASSERT_TRUE(drawTurned(preTinted, matrix, *drawn[2], clip, {255, 255, 255, 255}, true));
        const int stride = drawn[0]->pitch / 4;
        const auto* const out = static_cast<const std::uint32_t*>(drawn[0]->pixels);
        for (const int other : {1, 2}) {
            const auto* const expected = static_cast<const std::uint32_t*>(drawn[other]->pixels);
            for (int i = 0; i < kSide * stride; ++i)
                if (out[i] != expected[i] && wrong++ < 3)
                    ADD_FAILURE() << "case " << n << (other == 1 ? ", tinted as drawn" : ", tinted first")
                                  << ", tint alpha " << int{tint.a} << ": pixel " << i % stride << ","
                                  << i / stride << std::hex << " drew " << out[i] << " for " << expected[i];
        }
    }
    EXPECT_EQ(wrong, 0);
    // A picture with any pixel of ink that is not white has none.
    EXPECT_TRUE(alphasOfWhite(std::vector<std::uint32_t>{0xFFFFFFFFU, 0x80FFFFFEU}).empty());
    EXPECT_EQ(alphasOfWhite(std::vector<std::uint32_t>{0x40FFFFFFU, 0x00123456U}),
              (std::vector<std::uint8_t>{0x40, 0}));
}

TEST(Turning, FindsEachRowsEdgesByAddingAsEachRowWorksThemOutOnItsOwn) {
    // Random turns of every size, scale, skew and mirror, by their ink and not, blended and copied, over
    // targets and clips of every size, and many that lay their edges on whole pixels or near them: the
    // edges found by adding from row to row must be those that each row's own sums find.
    std::uint32_t seed = 2718;
    const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
    const auto unit = [&] { return (next() >> 8) / 16777216.0; };
    const auto below = [&](int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); };
    int tracked = 0, wrong = 0;
    // Many of them fall outside their clips; they are drawn until 3000 have been tracked.
    for (int trial = 0; trial < 10000 && tracked < 3000 && wrong < 3; ++trial) {
        const int width = 1 + below(trial % 3 ? 200 : 6), height = 1 + below(trial % 5 ? 200 : 6);
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        const double radius = (width + height) * (0.1 + 0.3 * unit()), middle = width * unit();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                source[y * width + x] = std::hypot(x - middle, y - height * 0.5) < radius ? 0xFF000000U : 0;
        Pixels pixels{source, width, height};
        const Ink ink = inkOf(pixels);
        if (below(4) != 0) pixels.ink = &ink;
        // Turned a little or anywhere, a quarter turn give or take a hair, or only leaning one way or
        // the other, which leaves some bounds the same from row to row; by simple fractions, whose
        // bounds land on whole pixels row after row, or by any amount.
        const int kind = below(6);
        const double angle = kind == 0   ? (unit() - 0.5) * 0.4
                             : kind == 1 ? unit() * 2 * M_PI
                             : kind == 2 ? below(4) * M_PI / 2 + (unit() - 0.5) * 1e-7
                                         : (unit() - 0.5) * 1e-3;
        const double scales[] = {1, 2, 0.5, 3, 1.0 / 3, 1.5, 0.25 + 3 * unit()};
        const double across = scales[below(7)] * (below(8) ? 1 : -1),
                     down = below(2) ? across : scales[below(7)];
        const double lean = below(2) ? scales[below(7)] / 8 : (unit() - 0.5);
        const double skew = below(5) ? 0 : lean;
        const double cos = std::cos(angle), sin = std::sin(angle);
        Matrix matrix{across * cos, across * sin, down * (skew * cos - sin), down * (skew * sin + cos), 0, 0};
        if (kind == 4) matrix = {across, lean, 0, down, 0, 0};
        if (kind == 5) matrix = {0, across, -down, lean, 0, 0};
        const int side = 40 + below(400);
        matrix.tx = below(2) ? below(side) + (below(2) ? 0.5 : 0) : (unit() * 1.4 - 0.2) * side;
        matrix.ty = below(2) ? below(side) + (below(2) ? 0.5 : 0) : (unit() * 1.4 - 0.2) * side;
        const SDL_Rect clip =
            below(3) ? SDL_Rect{below(side / 2) - 10, below(side / 2) - 10, 1 + below(side), 1 + below(side)}
                     : SDL_Rect{0, 0, side, side};
        const Owned<SDL_Surface> target(
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
        std::vector<TurnedRow> byAdding, byOwnSums;
        if (!turnedRows(pixels, matrix, *target, clip, below(5) != 0, byAdding, byOwnSums)) continue;
        ++tracked;
        if (byAdding == byOwnSums) continue;
        ++wrong;
        std::size_t at = 0;
        while (at < byAdding.size() && at < byOwnSums.size() && byAdding[at] == byOwnSums[at]) ++at;
        const auto told = [](const std::vector<TurnedRow>& rows, std::size_t at) {
            if (at >= rows.size()) return std::string("none");
            const TurnedRow& row = rows[at];
            return "row " + std::to_string(row.y) + " " + std::to_string(row.own) + " " +
                   std::to_string(row.first) + "-" + std::to_string(row.end);
        };
        ADD_FAILURE() << "trial " << trial << ", " << width << " by " << height << ": adding found "
                      << told(byAdding, at) << " where its own sums found " << told(byOwnSums, at);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(tracked, 3000);
}

TEST(Turning, TellsPixelsThatTakeAnOpaquePartWhateverLiesUnderThem) {
    // Drawn over black and over white, each pixel told must come out the same, and be one of the
    // opaque part's: each of those tells its own place, and the rest are half clear. Sizes, parts,
    // turns, stretches, mirrors, places and clips at random, and turns of a right angle and a hair.
    std::mt19937 random(27);
    const auto uniform = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto whole = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    long told = 0, could = 0;
    int wrong = 0;
    for (int n = 0; n < 1500 && wrong < 3; ++n) {
        const int width = whole(2, 70), height = whole(2, 70);
        SDL_Rect opaque{whole(0, width - 1), whole(0, height - 1), 0, 0};
        opaque.w = whole(1, width - opaque.x);
        opaque.h = whole(1, height - opaque.y);
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool inside =
                    x >= opaque.x && x < opaque.x + opaque.w && y >= opaque.y && y < opaque.y + opaque.h;
                source[y * width + x] = inside ? 0xFF000000U | (x << 12) | y
                                               : (static_cast<std::uint32_t>(whole(0, 200)) << 24) | 0x123456;
            }
        Pixels pixels{source, width, height};
        const Ink ink = inkOf(pixels);
        if (n % 2) pixels.ink = &ink;
        const double angles[] = {uniform(0, 360), 90.0 * whole(1, 3),
                                 90.0 * whole(0, 3) + uniform(-0.01, 0.01)};
        const double angle = angles[whole(0, 2)] * M_PI / 180;
        const double across = uniform(0.3, 3) * (whole(0, 4) ? 1 : -1), down = uniform(0.3, 3);
        const Matrix matrix = Matrix{std::cos(angle), std::sin(angle),   -std::sin(angle),
                                     std::cos(angle), uniform(-40, 240), uniform(-40, 200)} *
                              Matrix::scaled(across, down);
        const SDL_Rect clip = n % 3 ? SDL_Rect{whole(0, 100), whole(0, 80), whole(1, 200), whole(1, 160)}
                                    : SDL_Rect{0, 0, 200, 160};
        const SDL_Rect covered = coveredByTurned(matrix, {width, height}, opaque, clip);
        Owned<SDL_Surface> drawn[2];
        for (const std::uint32_t under : {0U, 0xFFFFFFU}) {
            Owned<SDL_Surface>& target = drawn[under != 0];
            target.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_RGB888));
            SDL_FillRect(target.get(), nullptr, under);
            ASSERT_TRUE(drawTurned(pixels, matrix, *target, clip, {255, 255, 255, 255}, true));
        }
        const int stride = drawn[0]->pitch / 4;
        const auto* const black = static_cast<const std::uint32_t*>(drawn[0]->pixels);
        const auto* const white = static_cast<const std::uint32_t*>(drawn[1]->pixels);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) {
                const std::uint32_t pixel = black[y * stride + x] & 0xFFFFFF;
                const int column = static_cast<int>(pixel >> 12), row = static_cast<int>(pixel & 0xFFF);
                const bool taken = pixel == (white[y * stride + x] & 0xFFFFFF) && column >= opaque.x &&
                                   column < opaque.x + opaque.w && row >= opaque.y &&
                                   row < opaque.y + opaque.h;
                could += taken;
                const bool inCovered = x >= covered.x && x < covered.x + covered.w && y >= covered.y &&
                                       y < covered.y + covered.h;
                told += inCovered;
                if (inCovered && !taken && wrong++ < 3)
                    ADD_FAILURE() << "case " << n << ": pixel " << x << "," << y << " told, but it is "
                                  << std::hex << pixel << " over black and "
                                  << (white[y * stride + x] & 0xFFFFFF) << " over white";
            }
    }
    EXPECT_EQ(wrong, 0);
    // As a turned rectangle's largest upright one holds half of it at most, and a long thin one less.
    EXPECT_GT(static_cast<double>(told), 0.3 * static_cast<double>(could)) << told << " of " << could;
}

/// A target of 120 by 90 pixels in `format`, each pixel noise from `under` on.
Owned<SDL_Surface> noisyTarget(Uint32 format, std::uint32_t under) {
    Owned<SDL_Surface> made(SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, format));
    for (int i = 0; i < made->h * made->pitch / 4; ++i)
        static_cast<std::uint32_t*>(made->pixels)[i] = under = under * 2654435761U + 12345U;
    return made;
}

/// Copies `source` onto `target` at `at` within `clip`, tinted by `tint`, by SDL's own software.
void copyAsSdlDoes(SDL_Surface& target, const std::vector<std::uint32_t>& source, int width, int height,
                   SDL_Point at, const SDL_Rect& clip, SDL_Color tint = {255, 255, 255, 255}) {
    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(&target));
    const Owned<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_TEXTUREACCESS_STREAMING, width, height));
    ASSERT_EQ(SDL_UpdateTexture(texture.get(), nullptr, source.data(), width * 4), 0);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    const SDL_Rect place{at.x, at.y, width, height};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
    SDL_RenderFlush(renderer.get());
}

/// Adds to `wrong` each pixel where `drawn` is not `expected`, telling the first three of all.
void compareTargets(const SDL_Surface& drawn, const SDL_Surface& expected, const std::string& what,
                    int& wrong) {
    const auto* const want = static_cast<const std::uint32_t*>(expected.pixels);
    const auto* const got = static_cast<const std::uint32_t*>(drawn.pixels);
    for (int i = 0; i < drawn.h * drawn.pitch / 4; ++i)
        if (got[i] != want[i] && wrong++ < 3)
            ADD_FAILURE() << what << ": pixel " << i % (drawn.pitch / 4) << "," << i / (drawn.pitch / 4)
                          << std::hex << " drew " << got[i] << " for " << want[i];
}

TEST(Copying, BlendsAPlainCopyAsSdlsOwnSoftwareDoesWithOrWithoutItsInk) {
    // Odd sizes leave a few pixels at the end of each row; places half off the target and clips
    // that cut it. Runs of clear and opaque pixels, gaps in the ink, and every alpha between.
    std::uint32_t seed = 99;
    const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
    int wrong = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const Uint32 format = trial % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        const int width = 1 + static_cast<int>(next() >> 8) % 70,
                  height = 1 + static_cast<int>(next() >> 8) % 50;
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < source.size(); ++i) {
            const std::uint32_t kind = i / 5 % 4;
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() >> 24;
            source[i] = (alpha << 24) | (next() >> 8);
        }
        Pixels pixels{source, width, height};
        const Ink ink = inkOf(pixels);
        const SDL_Point at{static_cast<int>(next() >> 8) % 120 - 30, static_cast<int>(next() >> 8) % 90 - 20};
        const SDL_Rect clip{static_cast<int>(next() >> 8) % 30, static_cast<int>(next() >> 8) % 20,
                            40 + static_cast<int>(next() >> 8) % 80, 30 + static_cast<int>(next() >> 8) % 60};

        const Owned<SDL_Surface> bySdl = noisyTarget(format, 7);
        copyAsSdlDoes(*bySdl, source, width, height, at, clip);
        for (const bool inked : {false, true}) {
            pixels.ink = inked ? &ink : nullptr;
            const Owned<SDL_Surface> ours = noisyTarget(format, 7);
            ASSERT_TRUE(drawCopy(pixels, at, *ours, clip));
            compareTargets(*ours, *bySdl, "trial " + std::to_string(trial) + (inked ? ", by its ink" : ""),
                           wrong);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Copying, BlendsATintedCopyAsSdlsOwnSoftwareDoes) {
    // Tints of colour alone, of alpha alone and of both, on both kinds of target; odd sizes half off
    // the target, and clips that cut them, over pixels of every alpha; and sources with runs of clear
    // pixels, as a glow's margin, that start anywhere along a row.
    std::uint32_t seed = 31;
    const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
    int wrong = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const Uint32 format = trial % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        const auto byte = [&] { return static_cast<Uint8>(next() >> 24); };
        const int kind = trial / 2 % 3;
        const SDL_Color tint = kind == 0   ? SDL_Color{byte(), byte(), byte(), 255}
                               : kind == 1 ? SDL_Color{255, 255, 255, byte()}
                                           : SDL_Color{byte(), byte(), byte(), byte()};
        const int width = 1 + static_cast<int>(next() >> 8) % 70,
                  height = 1 + static_cast<int>(next() >> 8) % 50;
        std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height);
        const bool runs = trial / 6 % 2 == 1;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const std::uint32_t alpha = runs && i % 13 < 9 ? 0
                                        : i % 4 == 0       ? 0
                                        : i % 4 == 1       ? 255
                                                           : next() >> 24;
            source[i] = (alpha << 24) | (next() >> 8);
        }
        const SDL_Point at{static_cast<int>(next() >> 8) % 120 - 30, static_cast<int>(next() >> 8) % 90 - 20};
        const SDL_Rect clip{static_cast<int>(next() >> 8) % 30, static_cast<int>(next() >> 8) % 20,
                            40 + static_cast<int>(next() >> 8) % 80, 30 + static_cast<int>(next() >> 8) % 60};
        const Owned<SDL_Surface> bySdl = noisyTarget(format, 5), ours = noisyTarget(format, 5);
        copyAsSdlDoes(*bySdl, source, width, height, at, clip, tint);
        ASSERT_TRUE(drawCopy(Pixels{source, width, height}, at, *ours, clip, tint));
        compareTargets(*ours, *bySdl, "trial " + std::to_string(trial), wrong);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Filling, BlendsAHalfClearFillAsSdlsOwnSoftwareDoes) {
    // Both kinds of target, alphas from nearly clear to nearly opaque, and rectangles of odd widths
    // half off the target, over pixels of every kind.
    std::uint32_t seed = 7;
    const auto next = [&] { return seed = seed * 1664525U + 1013904223U; };
    int wrong = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const Uint32 format = trial % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        const SDL_Color colour{static_cast<Uint8>(next() >> 24), static_cast<Uint8>(next() >> 24),
                               static_cast<Uint8>(next() >> 24), static_cast<Uint8>(1 + trial * 253 / 39)};
        const SDL_Rect area{static_cast<int>(next() >> 8) % 100 - 30, static_cast<int>(next() >> 8) % 70 - 20,
                            1 + static_cast<int>(next() >> 8) % 90, 1 + static_cast<int>(next() >> 8) % 60};
        const auto target = [&] {
            Owned<SDL_Surface> made(SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, format));
            std::uint32_t under = 3;
            for (int i = 0; i < made->h * made->pitch / 4; ++i)
                static_cast<std::uint32_t*>(made->pixels)[i] = under = under * 2654435761U + 12345U;
            return made;
        };
        const Owned<SDL_Surface> bySdl = target(), ours = target();
        {
            const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer.get(), &area);
            SDL_RenderFlush(renderer.get());
        }
        ASSERT_TRUE(fillLikeSdl(*ours, area, colour));
        const auto* const expected = static_cast<const std::uint32_t*>(bySdl->pixels);
        const auto* const drawn = static_cast<const std::uint32_t*>(ours->pixels);
        for (int i = 0; i < ours->h * ours->pitch / 4; ++i)
            if (drawn[i] != expected[i] && wrong++ < 3)
                ADD_FAILURE() << "trial " << trial << ": pixel " << i % (ours->pitch / 4) << ","
                              << i / (ours->pitch / 4) << std::hex << " drew " << drawn[i] << " for "
                              << expected[i];
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace merrimix
