#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/walker.h"

// The pause button holds a level still and silent, and its play button lets it go on.

namespace merrimix {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::Pair;

struct PausedLevel {
    const char* game;
    int level;
    int answers;  ///< given before the pause; none, where the level only waits for its first request
    int ticks;    ///< then waited
};

class PausedLevels : public testing::TestWithParam<PausedLevel> {};

TEST_P(PausedLevels, StandStillAndSilentAndGoOnAfter) {
    const auto [game, level, answers, ticks] = GetParam();
    Driver driver;
    driver.open(game, level);
    if (answers > 0) Walker(driver, game).solve(answers);
    driver.tick(ticks);
    const auto time = [&] { return driver.get("txtTime").text(); };

    driver.tap("btnPause");
    ASSERT_TRUE(driver.findSymbol(driver.game().table.screens.pauseScreen.symbol));
    const std::string before = time();
    driver.tick(200);
    EXPECT_EQ(time(), before);
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));

    driver.tap("btnPlay");
    driver.tick(40);
    EXPECT_NE(time(), before);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("music"), Gt(0))));
}

std::string nameOf(const testing::TestParamInfo<PausedLevel>& info) {
    return info.param.game + std::to_string(info.param.level);
}

// Chimeborn's first step lets nothing be pressed until its first wish.
constexpr PausedLevel kPausedLevels[] = {
    {"Chimeborn", 1, 0, 20}, {"Chimeborn", 2, 0, 20}, {"Chimeborn", 3, 0, 20},
    {"Chimeborn", 4, 0, 20}, {"Confettix", 1, 1, 2},  {"Tinselby", 1, 1, 2},
    {"Tinselby", 2, 1, 2},   {"Tinselby", 3, 1, 2},   {"Tinselby", 4, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Games, PausedLevels, testing::ValuesIn(kPausedLevels), nameOf);

}  // namespace
}  // namespace merrimix
