#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using State = Game::State;

// The least game gets every screen from the shared kit and its whole tick from the base, so none of
// the ways that a child can take may find a part missing.
TEST(SampleGame, TakesEveryWayOutOfItsScreensAndItsLevel) {
    Driver driver;
    driver.open("Sample");
    for (const char* page : {"BtnInstruction", "BtnCredit"}) {
        driver.tap(page);
        EXPECT_NE(driver.state(), State::Welcome) << page;
        driver.tap("BtnBack");
        EXPECT_EQ(driver.state(), State::Welcome) << page;
    }
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    ASSERT_EQ(driver.state(), State::Level);
    // A walk tells the level by what the game plays, by the whole name of its scene.
    EXPECT_TRUE(driver.plays("Step1_Sample"));
    EXPECT_FALSE(driver.plays("Step1_"));

    driver.tap("btnPause");
    EXPECT_EQ(driver.state(), State::Pause);
    EXPECT_TRUE(driver.plays("Step1_Sample")) << "beneath the pause screen";
    driver.tap("btnPlay");
    driver.signal(Signal::Deactivate);
    driver.tick(50);
    driver.signal(Signal::Activate);
    driver.tick(10);
    if (driver.state() == State::Pause) driver.tap("btnPlay");
    EXPECT_EQ(driver.state(), State::Level);

    EXPECT_TRUE(driver.tickUntil([&] { return driver.state() == State::Lose; }, 25 * 70))
        << "the clock runs out";
    EXPECT_FALSE(driver.plays("Step1_Sample"));
    driver.tap("BtnPlayAgain");
    EXPECT_EQ(driver.state(), State::Welcome);
}

}  // namespace
}  // namespace merrimix
