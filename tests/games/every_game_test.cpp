#include <gmock/gmock.h>

#include "tools/rehearse/blunders.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    const std::string& game = GetParam();

    void expectFullScores(WalkOptions options) {
        std::map<int, int> scores, expected;
        for (const Walkthrough& level : walkthroughsOf(game))
            if (level.level > 0) expected[level.level] = level.score;  // a map has no score
        options.levelEnded = [&](const LevelResult& result) { scores[result.level] = result.score; };
        Driver driver(options.seed);
        Walker(driver, game, options).walk();
        EXPECT_EQ(scores, expected) << "with seed " << options.seed;
    }
};

TEST_P(EveryGame, HasASoundLibrary) {
    Driver driver;
    driver.open(game);
    EXPECT_THAT(driver.app().check(), testing::IsEmpty());
}

TEST_P(EveryGame, IsWonFromTheMenuInTime) {
    expectFullScores({});
}

TEST_P(EveryGame, IsWonByAClumsyChild) {
    for (const std::uint64_t seed : {1, 2, 3}) expectFullScores({.seed = seed, .clumsy = true});
}

TEST_P(EveryGame, SurvivesAMonkey) {
    EXPECT_NO_THROW(monkey(game, 1, 2000));
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(gamesWithWalkthroughs()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace merrimix
