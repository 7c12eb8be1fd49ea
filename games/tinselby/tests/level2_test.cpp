#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

TEST(TinselbyLevel2, PutsASnowballGivenToTheWrongFriendBackOnThePile) {
    Driver driver;
    driver.open("Tinselby", 2);
    Walker walker(driver, "Tinselby");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("scoreText").text() == "1500"; }, 40));
    driver.tick(50);
    ASSERT_TRUE(driver.get("bubble.hint").at("pickBall"));

    driver.tap("ballStuff");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("girl1"));
    driver.tick(15);
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.get("ballStuff.innerStuff").currentFrame(), 8);
    EXPECT_EQ(driver.get("hand1").currentFrame(), 1);
    EXPECT_EQ(driver.get("scoreText").text(), "1500");

    walker.solve(1);
    driver.tick(15);
    EXPECT_EQ(driver.get("snowman").currentFrame(), 2);
}

}  // namespace
}  // namespace merrimix
