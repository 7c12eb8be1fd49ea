/*
 * Opens one screen for each row of a table of games and screens, taps its close button, answers no
 * to the question that comes up, and checks that the device has not quit.
 */
#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/driver.h"

// The close buttons of the games' screens. No single tap leaves the app: each asks the menu's question.

namespace merrimix {
namespace {

enum class Where { Welcome, Pause, Win, Lose };

struct CloseButton {
    const char* game;
    Where where;
};

class CloseButtons : public testing::TestWithParam<CloseButton> {};

TEST_P(CloseButtons, AskBeforeTheyLeave) {
    const auto [game, where] = GetParam();
    Driver driver;
    // The pause screen needs a running level, hence the level number and the 25 ticks first; the
    // win and lose screens are made straight from the opened game.
    if (where == Where::Pause) {
        driver.open(game, 1);
        driver.tick(25);
        driver.game().pauseGame();
    } else {
        driver.open(game);
        if (where == Where::Win) driver.game().createYouWin();
        if (where == Where::Lose) driver.game().createYouLose();
    }
    driver.tick(25);
    ASSERT_TRUE(driver.shows("btnClose"));
    driver.tap("btnClose");
    ASSERT_TRUE(driver.device.answer) << "nothing was asked";
    driver.device.answer(false);
    EXPECT_FALSE(driver.device.hasQuit);
}

std::string nameOf(const testing::TestParamInfo<CloseButton>& info) {
    // Indexed by the enum's value, so the order must stay that of Where: Win is 2, which gives
    // names such as TinselbyWin.
    constexpr const char* kWhere[] = {"Welcome", "Pause", "Win", "Lose"};
    return std::string(info.param.game) + kWhere[static_cast<int>(info.param.where)];
}

constexpr CloseButton kCloseButtons[] = {
    {"Tinselby", Where::Welcome}, {"Tinselby", Where::Pause},     {"Tinselby", Where::Win},
    {"Tinselby", Where::Lose},    {"Crumbleton", Where::Welcome}, {"Crumbleton", Where::Win},
    {"Crumbleton", Where::Lose},  {"Chimeborn", Where::Win},      {"Chimeborn", Where::Lose},
};

INSTANTIATE_TEST_SUITE_P(Games, CloseButtons, testing::ValuesIn(kCloseButtons), nameOf);

}  // namespace
}  // namespace merrimix
