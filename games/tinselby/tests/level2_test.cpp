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

/// Her bubble shows the crying bunny going to her: a drop on her brings it back as well as one on its
/// place in the snow.
TEST(TinselbyLevel2, TakesTheBunnyDroppedOnQuindle) {
    Driver driver;
    driver.open("Tinselby", 2);
    Walker walker(driver, "Tinselby");
    const auto bunnyAsked = [&] {
        return driver.get("bubble.hint").at("wantBunny") && driver.get("bubble").at("canAct") &&
               driver.get("fBunny").shown();
    };
    for (int answers = 0; answers < 40 && !driver.tickUntil(bunnyAsked, 25 * 2); ++answers) walker.solve(1);
    ASSERT_TRUE(bunnyAsked());
    const std::string score = driver.get("scoreText").text();
    driver.tap("fBunny");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("baby"));
    driver.tick(15);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.get("bunny").shown());
    EXPECT_NE(driver.get("scoreText").text(), score);
}

// Asked to tap her for the snowman's eyes, she has the chocolate out of her pocket, large and clear of the
// hand that points at her.
TEST(TinselbyLevel2, TheChocolateForTheEyesShowsBesideTheHandThatPointsAtHer) {
    Driver driver;
    driver.open("Tinselby", 2);
    std::optional<Rect> her, bar, hand;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (thing.name != "baby" || !driver.get("bubble.hint").at("makeEye")) return;
        her = driver.get("baby").bounds();
        bar = driver.drawnNear("noto-chocolate-bar", her->centre());
        hand = driver.get("hand1").bounds();
    };
    ASSERT_TRUE(Walker(driver, "Tinselby", options).solveUntil([&] { return her.has_value(); }, 60));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(her->overlaps(*bar));
    EXPECT_GE(bar->width, 30);
    EXPECT_FALSE(bar->overlaps(*hand));
}

}  // namespace
}  // namespace merrimix
