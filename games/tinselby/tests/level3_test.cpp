#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

/// Plays on until `done`, one answer at a time.
void solveUntil(Driver& driver, const std::function<bool()>& done) {
    Walker walker(driver, "Tinselby");
    for (int answers = 0; !done(); ++answers) {
        ASSERT_LT(answers, 40) << "never got there";
        walker.solve(1);
    }
}

TEST(TinselbyLevel3, ADishGetsItsCakeBackFromAWrongDropAndGivesNothingOnceEmpty) {
    Driver driver;
    driver.open("Tinselby", 3);
    const Clip& dish = driver.get("cake");
    solveUntil(driver, [&] { return driver.get("baby1").currentLabel() == "treeAnim"; });
    driver.tick(50);  // the stand is up, and she asks for the sponge
    driver.tap("cake");
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(dish.currentFrame(), 2);

    driver.dropOn(driver.get("hitWindow"));
    driver.tick(15);
    EXPECT_EQ(dish.currentFrame(), 1);
    EXPECT_FALSE(driver.carried());

    driver.tap("cake");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("baby1.hit1"));
    driver.tick(60);
    EXPECT_EQ(driver.get("scoreText").text(), "500");
    EXPECT_EQ(dish.currentFrame(), 2);
    driver.tapAt({102, 440});  // the empty plate
    EXPECT_FALSE(driver.carried());
    driver.tick(15);
    EXPECT_EQ(dish.currentFrame(), 2);
}

TEST(TinselbyLevel3, TheGirlOutsideFretsOnlyWhileSheWaits) {
    Driver driver;
    driver.open("Tinselby", 3);
    solveUntil(driver, [&] { return driver.get("window.girl").currentLabel() == "iceAnim"; });
    const auto sobbing = [&] {
        for (const auto& [path, volume] : driver.audio.sounding())
            if (path.find("girl-sob") != std::string::npos) return path;
        return std::string();
    };
    for (int ticks = 0; sobbing().empty(); ++ticks) {
        ASSERT_LT(ticks, 600) << "she never sobbed";
        driver.tick();
    }
    const std::string sob = sobbing();

    driver.tap("hitIceBall");  // in the middle of her sob
    driver.dropOn(driver.get("hitGirl"));
    ASSERT_EQ(driver.get("window.girl").currentLabel(), "throwBallAnim");
    driver.tick();
    EXPECT_EQ(sobbing(), "");
    const int sobs = driver.audio.timesPlayed(sob);
    driver.tick(600);
    EXPECT_EQ(driver.audio.timesPlayed(sob), sobs);
}

}  // namespace
}  // namespace merrimix
