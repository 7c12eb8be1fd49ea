#include <gmock/gmock.h>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

TEST(SnowvaleFamily, BrindoLaughsWithTheFamilyUntilTheyAllStop) {
    Driver driver;
    driver.open("Snowvale", 10);
    Walker(driver, "Snowvale").solve(9);  // up to the ride with Quindle
    ASSERT_TRUE(driver.tickUntil([&] {
        return std::ranges::any_of(driver.audio.sounding(), [](const auto& play) {
            return play.first.find("brindo-laugh") != std::string::npos;
        });
    }));
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), sounding("brindo-laugh"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("brindo-laugh")));
    EXPECT_EQ(driver.get("bubbleH.hint").currentLabel(), "fr_pickBoth");
}

TEST(SnowvaleMorning, WakesQuindleOnlyByRubsOverHer) {
    Driver driver;
    driver.open("Snowvale", 11);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleD").at("canAct"); }));
    driver.rub(driver.get("tree"));
    driver.rub(driver.get("tree"));
    EXPECT_EQ(driver.get("bubbleD.hint").currentLabel(), "fr_wakeUp");
    driver.rub(driver.get("hitPlaceWakeUp"));
    EXPECT_TRUE(driver.get("bubbleD").at("canAct"));
    driver.rub(driver.get("hitPlaceWakeUp"));
    EXPECT_EQ(driver.get("quindle2").currentLabel(), "ExpNormalWake");
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

}  // namespace
}  // namespace merrimix
