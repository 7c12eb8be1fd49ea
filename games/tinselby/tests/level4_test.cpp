#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

// Each one's bubble shows them going to Santa: let down on him, they take their place in the line before him.
TEST(TinselbyLevel4, AFriendLetDownOnSantaJoinsTheLine) {
    Driver driver;
    driver.open("Tinselby", 4);
    Walker walker(driver, "Tinselby");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby3"); }, 40));  // she waits before Santa
    for (const auto& [who, inLine] :
         {std::pair{"girl", "girl1"}, {"boy", "boy1"}, {"cat", "cat1"}, {"bunny", "bunny1"}}) {
        driver.tick(30);
        const int score = std::stoi(driver.get("scoreText").text());
        driver.tap(who);
        ASSERT_TRUE(driver.carried()) << who;
        driver.tapAt({630, 270});  // on his coat
        driver.tick(5);
        EXPECT_FALSE(driver.carried()) << who;
        EXPECT_TRUE(driver.shows(inLine)) << who;
        EXPECT_GT(std::stoi(driver.get("scoreText").text()), score) << who;
    }
}

}  // namespace
}  // namespace merrimix
