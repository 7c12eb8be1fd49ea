#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

const auto kSounds = [](const char* part) { return Contains(Key(HasSubstr(part))); };

void tickUntil(Driver& driver, const std::function<bool()>& shown, int limit = 25 * 120) {
    for (int ticks = 0; !shown() && ticks < limit; ++ticks) driver.tick();
    ASSERT_TRUE(shown());
}

TEST(SnowvaleFamily, BrindoLaughsWithTheFamilyUntilTheyAllStop) {
    Driver driver;
    driver.open("Snowvale", 10);
    Walker(driver, "Snowvale").solve(9);  // up to the ride with Quindle
    tickUntil(driver, [&] {
        return std::ranges::any_of(driver.audio.sounding(), [](const auto& play) {
            return play.first.find("brindo-laugh") != std::string::npos;
        });
    });
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), kSounds("brindo-laugh"));
    tickUntil(driver, [&] { return driver.get("bubbleH").at("canAct"); });
    EXPECT_THAT(driver.audio.sounding(), Not(kSounds("brindo-laugh")));
    EXPECT_EQ(driver.get("bubbleH.hint").currentLabel(), "fr_pickBoth");
}

TEST(SnowvaleMorning, WakesQuindleOnlyByRubsOverHer) {
    Driver driver;
    driver.open("Snowvale", 11);
    tickUntil(driver, [&] { return driver.get("bubbleD").at("canAct"); });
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
