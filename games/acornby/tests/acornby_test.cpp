#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

std::shared_ptr<Clip> handle(Clip& clip) {
    return clip.shared_from_this();
}

TEST(Acornby, TheBedroomAddsNoGradeOfItsOwnSoThatTheFarmsStandsForLevelOne) {
    Driver driver;
    Walker(driver, "Acornby").walk();
    ASSERT_EQ(driver.state(), Game::State::Win);
    EXPECT_EQ(driver.statics<Statics>().starCount, 1) << "one grade for the one level played";
    EXPECT_EQ(driver.get("mySmiley").currentFrame(), 1);
    // The farm's Next goes on by itself, and tells the host of no level won.
    EXPECT_THAT(driver.analytics.views, testing::Not(testing::Contains(testing::HasSubstr("Game"))));
}

TEST(Acornby, TheFarmGoesOnFromTheBedroomsClockScoreAndBar) {
    Driver driver;
    driver.open("Acornby", 1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 2; }, 30 * 60));
    driver.tap("hitQuindle");  // out of bed, and onto the rug
    driver.dropOn(driver.get("hitPlace"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 4; }, 30 * 30));
    const std::string left = driver.get("txtTime").text();
    driver.tick(100);  // the arrow has stopped the bedroom's clock
    EXPECT_EQ(driver.get("txtTime").text(), left);

    driver.tap("bathArrow");
    ASSERT_TRUE(driver.findSymbol("Step5_Acornby"));
    EXPECT_EQ(driver.get("txtTime").text(), left);
    EXPECT_EQ(driver.get("scoreText").text(), "200");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), 9);
}

TEST(Acornby, RunsAtThirtyTicksASecondAndTheGameAfterItKeepsItsOwnClock) {
    Driver driver;
    const int rate = driver.stage().frameRate();
    driver.open("Acornby", 1);
    EXPECT_EQ(driver.stage().frameRate(), 30);
    driver.signal(Signal::Back);
    ASSERT_EQ(driver.state(), Game::State::None);
    EXPECT_EQ(driver.stage().frameRate(), rate);

    driver.open("Tinselby", 1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "03:59"; }, 100));
    const long began = driver.stage().ticks();
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "03:58"; }, 100));
    EXPECT_EQ(driver.stage().ticks() - began, rate);
}

TEST(Acornby, TheFarmsClockLosesTheLevelAndCancelsAFlightHome) {
    Driver driver;
    driver.open("Acornby", 5);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() == "00:01"; }, 30 * 250));
    driver.tick(20);
    const auto scissor = handle(driver.get("scissor"));
    driver.tap("scissor");
    driver.tapAt({400, 200});  // nowhere: the scissors fly back, and the clock runs out meanwhile
    ASSERT_TRUE(driver.tickUntil([&] { return driver.state() == Game::State::Lose; }, 10));
    driver.tick(30);
    EXPECT_FALSE(scissor->visible) << "the flight was cancelled with the level";
    EXPECT_EQ(driver.statics<Statics>().totalScore[5], 200);
    EXPECT_THAT(driver.analytics.views, testing::Contains(testing::HasSubstr("GameLose")));
}

}  // namespace
}  // namespace merrimix
