/*
 * Checks over fixed seeds that each draw takes its code out of the caller's list, until an empty
 * list yields an empty string, and that the first draw varies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/draw.h"

namespace merrimix {
namespace {

TEST(DrawWithoutRepeat, GivesEveryCodeOnceAndThenNothing) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        std::vector<std::string> codes = {"a", "b", "c"};
        std::vector<std::string> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(drawWithoutRepeat(codes, random));
        EXPECT_TRUE(codes.empty());
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(drawWithoutRepeat(codes, random), "");
    }
}

TEST(DrawWithoutRepeat, StartsWithEitherOfTwo) {
    int firsts = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        std::vector<std::string> codes = {"games", "dinner"};
        firsts += drawWithoutRepeat(codes, random) == "games";
    }
    // An even draw would give about 20 of 40; 6 to 34 pass, and fixed seeds keep the count from
    // changing between runs.
    EXPECT_GT(firsts, 5);
    EXPECT_LT(firsts, 35);
}

}  // namespace
}  // namespace merrimix
