#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

TEST(TinselbyLevel1, IsLostAfterFourMinutesEvenWithSomethingInHand) {
    Driver driver;
    driver.open("Tinselby", 1);
    driver.tick(50);
    driver.tap("piano");
    ASSERT_TRUE(driver.carried());

    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25);
    EXPECT_NEAR(driver.stage().ticks(), 240 * 25, 2 * 25);
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.device.cursor, Cursor::Arrow);
}

TEST(TinselbyLevel1, SendsAWrongThingBackWithoutAScore) {
    Driver driver;
    driver.open("Tinselby", 1);
    driver.tick(50);
    driver.tap("lid");
    EXPECT_FALSE(driver.shows("lid"));
    driver.dropOn(driver.get("baby"));
    driver.tick(15);
    EXPECT_TRUE(driver.shows("lid"));
    EXPECT_EQ(driver.get("scoreText").text(), "0");

    Walker(driver, "Tinselby").solve(1);
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

}  // namespace
}  // namespace merrimix
