/*
 * Checks that rounded() agrees with std::lround, and that a colour read from hexadecimal text is
 * written back in one plain form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "stage/geometry.h"

namespace merrimix {
namespace {

TEST(Rounding, HalvesGoAwayFromNoughtAsTheLibrarysDo) {
    // The largest double below a half is here because adding 0.5 to it gives exactly 1.0, so
    // floor(x + 0.5) would return 1 where the library returns 0. Just past 2^52, at
    // 4503599627370497.0, the same sum would move a whole number on to the next even one.
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            254.5,
                            799.4999,
                            1e15 + 0.5,
                            -1e15 - 0.5,
                            4503599627370495.5,
                            4503599627370497.0,
                            1e18,
                            -1e18,
                            3.0000000000000004};
    for (const double x : cases) EXPECT_EQ(rounded(x), std::lround(x)) << std::setprecision(20) << x;
}

TEST(Colours, ReadFromAndWrittenAsHexadecimal) {
    // hex() gives six lower-case digits and drops the alpha. A short form doubles each digit, so
    // "#1234" is 11, 22, 33 with alpha 44 and comes back as "#112233".
    const std::pair<const char*, const char*> cases[] = {
        {"#000000", "#000000"},   {"#ffffff", "#ffffff"}, {"#0aF580", "#0af580"},
        {"#e07a52cc", "#e07a52"}, {"#fa0", "#ffaa00"},    {"#1234", "#112233"},
    };
    for (const auto& [written, hex] : cases) {
        const auto colour = Colour::parse(written);
        ASSERT_TRUE(colour) << written;
        EXPECT_EQ(colour->hex(), hex) << written;
    }
    for (const char* wrong : {"", "#", "#12", "#12345", "#ggg", "123456"})
        EXPECT_FALSE(Colour::parse(wrong)) << wrong;
}

}  // namespace
}  // namespace merrimix
