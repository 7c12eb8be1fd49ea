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

// Her bubble draws her faint before the store room's door, beside the table's end chair, where she stands
// once back: set down there, she stays.
TEST(MaizefieldLevel5, GrandmotherSetDownWhereHerBubbleDrawsHerStaysThere) {
    Driver driver;
    driver.open("Maizefield", 5);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil(
        [&] { return driver.get("hintH.hint").at("h_door1") && driver.get("door").currentFrame() == 2; },
        60));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintGM") == "gm_gm2"; }, 25 * 30));
    driver.tap("GM3");
    ASSERT_EQ(driver.carried(), driver.find("DGM"));
    const Point spot = driver.get("GM1").position();  // her feet, where the faint one stands
    driver.tapAt({spot.x, spot.y - 60});
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("GM1"));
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

// Once the second half of a pair is found, the room shows the two together where the first lies, as her
// bubble does, rather than still apart.
TEST(MaizefieldLevel5, AFoundPairComesTogetherInTheRoomAsHerBubbleShowsIt) {
    Driver driver;
    driver.open("Maizefield", 5);
    searchFreely(driver);
    driver.tap("cupboard1");
    ASSERT_EQ(driver.get("cupboard1").currentFrame(), 2);
    driver.tap("cupboard1.right8");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.shows("mark8") && !driver.shows("hint1"); }, 200));
    EXPECT_TRUE(driver.shows("right9"));
    EXPECT_EQ(driver.get("cupboard1.right8").currentFrame(),
              1);  // the vase alone, until the tulips are found
    driver.tap("right9");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hint1.h3.h1").at("right01"); }, 40));
    EXPECT_FALSE(driver.shows("right9"));
    EXPECT_FALSE(driver.shows("mark9"));
    EXPECT_TRUE(driver.shows("cupboard1.right8"));
    EXPECT_EQ(driver.get("cupboard1.right8").currentFrame(), 2);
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

// Her bubble shows the candle going onto the table, the whole of it: set down at either end of its top, it
// stands there.
TEST(MaizefieldLevel5, TheCandleGoesAnywhereOnTheTableTop) {
    for (const double across : {0.1, 0.9}) {
        SCOPED_TRACE(across);
        Driver driver;
        driver.open("Maizefield", 5);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.get("table").currentFrame() == 2; }, 10));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintGM") == "gm_Dcandle"; }, 25 * 30));
        driver.tap("candle1");
        ASSERT_TRUE(driver.carried());
        const std::optional<Rect> top = driver.drawnNear("table-laid", driver.get("table").bounds().centre());
        ASSERT_TRUE(top);
        driver.tapAt({top->x + across * top->width, top->y + 12});
        driver.tick(3);
        EXPECT_FALSE(driver.carried());
        EXPECT_TRUE(driver.shows("candle"));
    }
}

}  // namespace
}  // namespace merrimix::maizefield
