#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

/// Her bubble rests, showing what she wants.
std::string wish(Driver& driver) {
    if (!driver.tickUntil([&] { return driver.shows("hintH") && driver.get("hintH").at("canAct"); }, 400))
        return "";
    return driver.get("hintH.hint").currentLabel();
}

int score(Driver& driver) {
    return std::stoi(driver.get("scoreText").text());
}

TEST(MaizefieldLevel3, AHatTriedOnTooEarlyFliesBackAndTheNextPressWearsIt) {
    Driver driver;
    driver.open("Maizefield", 3);
    driver.tick(3);
    driver.tap("hat");  // before anything is asked for
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("box"));
    driver.tick(15);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("hat"));
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby2"); }, 10));
    ASSERT_EQ(wish(driver), "h_Dhat");
    const int before = score(driver);
    driver.tap("hat");
    driver.dropOn(driver.get("baby2"));
    driver.tick(3);
    EXPECT_TRUE(driver.get("baby2").at("hat"));
    EXPECT_EQ(score(driver), before + 100);
}

// Her bubble sends her to the rug beside the dress stand, with the dress on it: set down on the dress, she
// stands there.
TEST(MaizefieldLevel3, SheIsSetDownBesideTheStandWhenDroppedOnTheDress) {
    Driver driver;
    driver.open("Maizefield", 3);
    ASSERT_EQ(wish(driver), "h_baby1");
    driver.tap("baby1");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("stand.blueDress"));
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby2"));
}

TEST(MaizefieldLevel3, ABrushGoesToHerFaceOnlyOnceItHasBeenInThePot) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Driver driver(seed);
        driver.open("Maizefield", 3);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby3"); }, 40));
        ASSERT_EQ(wish(driver), "h_Dbox");
        driver.tap("box");
        std::string asked = wish(driver);
        if (asked == "h_Dlipstick") {  // it needs no pot: on to the next
            ASSERT_TRUE(walker.solveUntil([&] { return driver.get("baby3").at("kiss"); }, 5));
            asked = wish(driver);
        }
        ASSERT_TRUE(asked == "h_Dblush" || asked == "h_Dbrush") << asked;
        const std::string make = asked.substr(3);
        const int before = score(driver);
        driver.tap("makeUp." + make);
        driver.dropOn(driver.get("baby3.hit"));  // not yet dipped: it stays in her hand
        driver.tick(5);
        EXPECT_TRUE(driver.carried()) << make;
        EXPECT_FALSE(driver.get("baby3").at(make));
        driver.dropOn(driver.get("makeUp.blush"));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.carried(); }, 60)) << make;
        driver.dropOn(driver.get("baby3.hit"));
        driver.tick(2);
        EXPECT_TRUE(driver.get("baby3").at(make));
        EXPECT_EQ(score(driver), before + 200) << make;  // the dip and the colour
        EXPECT_TRUE(driver.get("baby31").at(make));      // her picture in the mirror does the same
    }
}

}  // namespace
}  // namespace merrimix::maizefield
