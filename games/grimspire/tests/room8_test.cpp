#include <gmock/gmock.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kPartyGames = 8;

// Her balloon has burst in her face, and only stroking it comforts her: nine strokes do nothing that
// shows, the tenth answers her.
TEST(GrimspirePartyGames, TenStrokesComfortHer) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    Walker walker(driver, "Grimspire");
    walker.solve(5);  // up to the pump that bursts her balloon
    ASSERT_TRUE(
        driver.tickUntil([&] { return driver.get("bubbleH.hint").currentLabel() == "moveHand"; }, 600));
    const Clip& face = driver.get("hitFace");
    const Point middle = face.bounds().centre();
    const auto stroke = [&](int count) {
        for (int i = 0; i < count; ++i) {
            driver.stage().pointer().move(middle + Point{i % 2 ? 12.0 : -12.0, 0});
            driver.tick();
        }
    };
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").currentLabel() == "canAct"; }, 30));
    const std::string before = driver.get("scoreText").text();
    stroke(9);
    EXPECT_EQ(driver.get("scoreText").text(), before);
    stroke(1);
    EXPECT_EQ(std::stoi(driver.get("scoreText").text()), std::stoi(before) + 100);
}

// The balloon up close shows where to draw with the pen: a finger to and fro over the first part still
// dashed. It showed nothing, and the child was left to guess that the pen is rubbed over the dashes.
TEST(GrimspirePartyGames, TheBalloonFaceShowsTheRubOverThePartToDraw) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    driver.tick(2);
    driver.get("baloon2").show().gotoAndStop(2);
    driver.tick(10);
    const Clip& hint = driver.get("baloon2.mc.rubHint");
    EXPECT_TRUE(hint.shown());
    EXPECT_EQ(hint.position(), driver.get("baloon2.mc.eye1").position());
}

// Those carried to the man, to his little table, to the bunting and to the board are put down there, where
// their bubbles show them going: the drop areas lay only on the floor or the wall beside those.
TEST(GrimspirePartyGames, ThingsArePutDownWhereTheBubblesShow) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    driver.tick(2);
    const auto covers = [&](const char* zone, Point point) {
        return driver.get(zone).pressArea().contains(point);
    };
    EXPECT_TRUE(covers("hitJodi2", driver.get("man").bounds().centre()));
    EXPECT_TRUE(covers("hitMan1", driver.get("table1").bounds().centre()));
    EXPECT_TRUE(covers("hitMan", driver.get("board.board1").bounds().centre()));
    EXPECT_TRUE(covers("hitBaloon1", Point{280, 80}));  // the middle of the bunting on the wall
    driver.get("board").gotoAndStop(5);                 // grown large, as the children go to it
    EXPECT_TRUE(covers("hitBoard", driver.get("board.board1").bounds().centre()));
}

// The three, asked to the long table as they wait before it, see its ring at the table's right end, clear of
// them, and are set down behind the table by a drop on that ring where it reaches past the table's end.
TEST(GrimspirePartyGames, TheThreeAreSetDownOnTheRingAtTheTablesEnd) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    Walker walker(driver, "Grimspire");
    const auto asked = [&] { return driver.askedIn("bubbleH") == "pickUs1"; };
    ASSERT_TRUE(walker.solveUntil([&] { return driver.tickUntil(asked, 300); }, 4));
    const Clip& ring = driver.get("spotPartyTable");
    ASSERT_TRUE(ring.visible);
    for (const char* who : {"quindle2", "corwy2", "pavvo2"})
        EXPECT_FALSE(ring.bounds().overlaps(driver.get(who).bounds())) << who;
    driver.tap("hitJodi2");
    ASSERT_NE(driver.carried(), nullptr);
    const Point pastTheZone{ring.bounds().right() - 12, ring.bounds().centre().y};
    ASSERT_FALSE(driver.get("hitJodi3").contains(pastTheZone));
    driver.tapAt(pastTheZone);
    driver.tick(2);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_FALSE(ring.visible);
    EXPECT_EQ(driver.get("corwy3").currentLabel(), "normal");
}

// The three balloons that the man's bubble rings as one are taken by a press on any of them, her finished
// face balloon at the table too, where only the two up on their strings took it.
TEST(GrimspirePartyGames, APressOnAnyOfTheThreeBalloonsTakesThem) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    driver.tick(2);
    driver.get("baloon2").show().gotoAndStop(3);
    const Rect zone = driver.get("hitBaloon").pressArea();
    for (const char* balloon : {"baloon1", "baloon2", "baloon3"})
        EXPECT_TRUE(zone.contains(driver.get(balloon).bounds().centre())) << balloon;
}

// Asked before the man's table, the three see its ring clear of the white frame round them, and the walk sets
// them down on it where the hand then points.
TEST(GrimspirePartyGames, TheRingBeforeTheMansTableStandsClearOfTheirFrame) {
    Driver driver;
    driver.open("Grimspire", kPartyGames);
    int seen = 0;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (thing.name != "hitJodi1" || !driver.get("spotMansTable").visible) return;
        driver.tick(20);  // the frame at its widest breath
        const Clip& ring = driver.get("spotMansTable");
        EXPECT_FALSE(ring.bounds().overlaps(driver.get("hand1").bounds()));
        EXPECT_TRUE(driver.get("hitJodi2").contains(ring.bounds().centre()));
        ++seen;
    };
    Walker walker(driver, "Grimspire", options);
    walker.solve(3);
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace merrimix
