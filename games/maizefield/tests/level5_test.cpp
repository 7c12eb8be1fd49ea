#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

int score(Driver& driver) {
    return std::stoi(driver.get("scoreText").text());
}

/// Level 5 up to the store room's free search.
void searchFreely(Driver& driver) {
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby4"); }, 20));
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("hintright5").at("end"); }, 10));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby4").at("can_u_search"); }, 300));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby4").at("normal"); }, 300));
}

TEST(MaizefieldLevel5, TheClothComesOffOnceAndScoresOnce) {
    Driver driver;
    driver.open("Maizefield", 5);
    searchFreely(driver);
    const int before = score(driver);
    driver.tap("cloth1");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("cloth1").at("cloth_gone"); }, 40));
    driver.tick(2);
    EXPECT_EQ(score(driver), before + 100);
    driver.tapAt(driver.get("cloth1").position());  // where the cloth lay: the half of the garland now
    driver.tick(20);
    EXPECT_TRUE(driver.get("cloth1").at("cloth_gone"));
    EXPECT_LE(score(driver), before + 100);
}

TEST(MaizefieldLevel5, AFindTappedWhileAThingJigglesWaitsForHerDismayToEnd) {
    for (const char* decoy : {"wrong2", "wrong3", "wrong4"}) {
        Driver driver;
        driver.open("Maizefield", 5);
        searchFreely(driver);
        const int before = score(driver);
        driver.tap(decoy);
        driver.tap("right2");  // too soon: the room waits
        driver.tick(2);
        EXPECT_EQ(score(driver), before) << decoy;
        EXPECT_TRUE(driver.shows("right2")) << decoy;
        ASSERT_TRUE(driver.tickUntil([&] { return !driver.get("baby4").at("normal"); }, 100)) << decoy;
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby4").at("normal"); }, 200)) << decoy;
        driver.tick(2);
        driver.tap("right2");
        driver.tick(2);
        EXPECT_EQ(score(driver), before + 100) << decoy;
    }
}

}  // namespace
}  // namespace merrimix::maizefield
