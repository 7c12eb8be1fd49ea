#include <gmock/gmock.h>

#include "games/crumbleton/tests/fixture.h"

// How each task's pieces are taken and set in place.

namespace merrimix::crumbleton {
namespace {

TEST_F(CrumbletonGame, DigsThePoolOnlyOnceTheSpadeIsChosen) {
    driver.open("Crumbleton", kPool);
    driver.tick(20);
    driver.tapAt(driver.get("hitSpade").bounds().centre());
    EXPECT_EQ(score(), "0");
    EXPECT_FALSE(driver.shows("drill"));
    driver.tap("spade");
    EXPECT_EQ(driver.get("snowDig").currentLabel(), "hitSpade");
    driver.tap("hitSpade");
    EXPECT_EQ(score(), "50");
    driver.tap("hitSpade");  // while the spade digs
    EXPECT_EQ(score(), "50");
}

TEST_F(CrumbletonGame, DrillsOneHoleWithTheDrill) {
    driver.open("Crumbleton", kPool);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.shows("drill"); }, 20);
    driver.tap("drill");
    driver.dropOn(driver.get("pool.hit"));
    EXPECT_EQ(score(), "250");
    driver.tick(70);  // the drill rises from the hole
    ASSERT_TRUE(driver.shows("drill"));
    driver.tapAt(driver.get("drill").bounds().centre());
    EXPECT_FALSE(carrying());
    driver.dropOn(driver.get("pool.hit"));
    EXPECT_EQ(score(), "250");
}

TEST_F(CrumbletonGame, KeepsEachTrainPartForItsTurn) {
    driver.open("Crumbleton", kTrain);
    driver.tick(20);
    driver.tap("rod1");  // before the strips: it vanishes from the table, and comes back
    EXPECT_FALSE(driver.get("rod1").shown());
    driver.dropOn(driver.get("hitStrip1"));
    driver.tick(12);
    EXPECT_TRUE(driver.get("rod1").shown());
    EXPECT_EQ(driver.get("rod1").currentFrame(), 1);
    driver.tap("wheel1");  // before the first bogie: no place for it shows
    EXPECT_FALSE(driver.get("hitWheel1").shown());
    driver.dropOn(driver.get("bogie1"));
    driver.tick(12);
    driver.tap("biscuit1");
    EXPECT_TRUE(driver.get("hitBiscuit.roundClip").shown());
    driver.dropOn(driver.get("hitBiscuit"));
    EXPECT_EQ(score(), "50");
    EXPECT_FALSE(driver.get("hitBiscuit.roundClip").shown());
    EXPECT_EQ(driver.get("hint").currentLabel(), "Dtrack1");  // nothing in hand: the next part to set
}

TEST_F(CrumbletonGame, FrostsAWallWithTheSpadeInOneTripFromTheRiver) {
    driver.open("Crumbleton", kHouse);
    driver.tick(20);
    driver.tap("spade");
    driver.dropOn(driver.get("hitWall1"));  // empty, the spade goes back
    driver.tick(12);
    EXPECT_FALSE(carrying());
    driver.tap("spade");
    driver.dropOn(driver.get("river"));
    EXPECT_EQ(score(), "50");
    EXPECT_FALSE(driver.get("Dspade").dragged());  // it digs, still hers
    driver.dropOn(driver.get("hitWall1"));
    EXPECT_EQ(score(), "50");
    driver.tick(25);
    ASSERT_TRUE(driver.get("Dspade").dragged());
    EXPECT_EQ(driver.get("Dspade").currentFrame(), 2);
    EXPECT_TRUE(driver.get("hitWall2.roundClip").shown());
    driver.dropOn(driver.get("globe"));  // the frosting waits for a wall
    EXPECT_TRUE(driver.get("Dspade").dragged());
    driver.dropOn(driver.get("hitWall2"));
    EXPECT_EQ(score(), "100");
    EXPECT_FALSE(carrying());
    driver.tick(40);
    EXPECT_EQ(driver.get("hitWall2").currentLabel(), "frosting");
    EXPECT_EQ(driver.get("spade").currentFrame(), 1);
}

TEST_F(CrumbletonGame, SetsAPillarOnlyOnItsOwnBaseOnceItHasCream) {
    driver.open("Crumbleton", kHouse);
    driver.tick(20);
    driver.tap("pillar1");
    driver.dropOn(driver.get("Pillar1.hit"));  // no cream yet
    driver.tick(12);
    EXPECT_EQ(score(), "0");
    driver.tap("tube");
    driver.dropOn(driver.get("Pillar1.hit"));
    driver.tap("pillar2");  // nothing is taken while the cream is piped
    EXPECT_FALSE(carrying());
    driver.tick(25);
    driver.tap("pillar1");
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "cream");
    driver.dropOn(driver.get("Pillar2.hit"));
    driver.tick(12);
    EXPECT_EQ(score(), "50");
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "cream");
    driver.tap("pillar1");
    driver.dropOn(driver.get("Pillar1.hit"));
    EXPECT_EQ(driver.get("Pillar1").currentLabel(), "pillar");
    EXPECT_EQ(score(), "100");
}

TEST_F(CrumbletonGame, BrushesTheTreeWithOneTakeOfTheBrush) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("brush"); }, 20);
    EXPECT_EQ(score(), "250");  // three bricks, the sprinkle and the tree
    driver.tick(20);            // the buttons come in
    driver.tap("btnBrush");
    driver.tap("brush");
    driver.dropOn(driver.get("baby"));  // the brush waits for snow
    EXPECT_TRUE(carrying());
    driver.dropOn(driver.get("snow1"));
    EXPECT_FALSE(carrying());
    ASSERT_TRUE(driver.tickUntil([&] { return carrying(); }, 200));  // brushed, it comes back to her hand
    EXPECT_EQ(score(), "300");
}

TEST_F(CrumbletonGame, KeepsTheBrushWhenSheTakesTheStarWhileSnowFalls) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("brush"); }, 20);
    driver.tick(20);
    driver.tap("btnBrush");
    driver.tap("brush");
    driver.dropOn(driver.get("snow1"));
    driver.tap("topStar");  // while the patch is brushed
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "DtopStar");
    driver.tick(40);
    EXPECT_EQ(driver.carried()->name, "DtopStar");  // the star stays hers
    driver.dropOn(driver.get("baby"));
    driver.tick(12);
    EXPECT_TRUE(driver.shows("topStar"));
    driver.tap("brush");  // and the brush waits where it was
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "Dbrush");
}

TEST_F(CrumbletonGame, PutsAwayTheThingsOfEverySetNotHungWhenTheLightIsChosen) {
    driver.open("Crumbleton", kTree);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("decoration"); }, 40);
    driver.tap("btnStar");
    ASSERT_TRUE(driver.shows("star1"));
    driver.tap("star1");
    driver.dropOn(driver.get("peg1"));
    driver.tap("btnLight");
    EXPECT_TRUE(driver.shows("light"));
    EXPECT_TRUE(driver.shows("star1"));  // hung
    EXPECT_FALSE(driver.shows("star2"));
    driver.tap("btnStar");
    EXPECT_TRUE(driver.shows("star2"));
    EXPECT_FALSE(driver.shows("light"));
}

// A ball of snow that grows as it is tapped grows for a tap on itself, beside the big one, and while it
// waits for the tap her bubble shows a finger on a small ball and the big one that it makes.
TEST_F(CrumbletonGame, RollsTheSmallBallForATapOnIt) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto build = [&] { return driver.findSymbol("makesnowman"); };
    // The walk answers each stop at once: it is left to come to the small ball's first by itself.
    ASSERT_TRUE(walker.solveUntil([&] { return build() && build()->currentFrame() > 100; }, 80));
    ASSERT_TRUE(driver.tickUntil([&] { return build()->at("roll"); }, 200));
    ASSERT_EQ(build()->currentFrame(), 112);
    EXPECT_TRUE(driver.get("hint").at("roll"));
    const int before = build()->currentFrame();
    driver.tapAt(build()->child("snowBall1").bounds().centre());
    driver.tick(2);
    EXPECT_GT(build()->currentFrame(), before);
}

// The snow that rolls a ball beside him, for his middle and for his head, is taken on that ball, where it
// grows, as well as on him.
TEST_F(CrumbletonGame, TakesTheSpadesSnowOnTheBallBesideHim) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    const auto build = [&] { return driver.findSymbol("makesnowman"); };
    const auto spadeAt = [&](int frame, int spade) {
        return build() && build()->currentFrame() == frame && driver.carried() &&
               driver.carried()->name == "Dspade" && driver.carried()->currentFrame() == spade;
    };
    constexpr int kFull = 2;
    for (const auto& [frame, ball] : {std::pair{88, "snowBall1"}, {100, "snowBall1"}, {129, "snowBall2"}}) {
        // The walk has taken the spade to the pile, which digs and hands it back full.
        const auto digging = [&] { return driver.get("hitSnow").currentFrame() > 1; };
        ASSERT_TRUE(walker.solveUntil(
            [&] { return build() && build()->currentFrame() == frame - 1 && digging(); }, 80));
        ASSERT_TRUE(driver.tickUntil([&] { return spadeAt(frame, kFull); }, 100)) << "frame " << frame;
        const Clip* grows = build()->find(ball);
        ASSERT_TRUE(grows && grows->visible) << "a ball lies beside him on frame " << frame;
        driver.tapAt(grows->bounds().centre());
        driver.tick(2);
        EXPECT_FALSE(carrying()) << "frame " << frame;
        EXPECT_GT(build()->currentFrame(), frame);
    }
}

TEST_F(CrumbletonGame, OffersTheSnowmansArmsInTheirOrder) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return driver.get("hint").at("hand"); }, 80);
    ASSERT_TRUE(driver.get("hint").at("hand"));
    driver.tapAt(driver.get("hand2").bounds().centre());
    EXPECT_FALSE(carrying());
    driver.tap("hand1");
    driver.dropOn(driver.get("hithand1"));
    driver.tap("hand2");
    EXPECT_TRUE(carrying());
}

// The coal pieces of his face and front are small; one is put on him by a drop beside it on him, where a
// finger lands, and not only on its few points of coal.
TEST_F(CrumbletonGame, PutsACoalPieceOnHimByADropBesideItsPlace) {
    for (const auto& [piece, across, down] :
         {std::tuple{"mouth", 0.0, -14.0}, std::tuple{"mouth", 22.0, 6.0}, std::tuple{"eyes", 0.0, 12.0},
          std::tuple{"buttons", 16.0, 0.0}}) {
        SCOPED_TRACE(std::string(piece) + " " + std::to_string(across) + ", " + std::to_string(down));
        driver.open("Crumbleton", kSnowman);
        Walker walker(driver, "Crumbleton");
        ASSERT_TRUE(walker.solveUntil(
            [&] { return driver.shows(piece) && driver.get(piece).currentFrame() == 1; }, 120));
        driver.tap(piece);
        ASSERT_TRUE(carrying());
        const std::string place = std::string("hit") + piece;
        const Point centre = driver.get(place).bounds().centre();
        driver.tapAt({centre.x + across, centre.y + down});
        EXPECT_EQ(driver.get(place).currentFrame(), 2)
            << driver.get(place).bounds().width << " by " << driver.get(place).bounds().height;
    }
}

// A button in the column shows its tick as soon as what it brought out is on, not at some later press;
// a worn hat's button stays pressable for another hat.
TEST_F(CrumbletonGame, TicksAToolButtonOnceItsThingIsOn) {
    constexpr int kDone = 3, kWorn = 4;
    driver.open("Crumbleton", kPool);
    Walker pool(driver, "Crumbleton");
    ASSERT_TRUE(pool.solveUntil([&] { return driver.get("hint").at("snowman"); }, 80));
    EXPECT_EQ(driver.get("biscut").currentFrame(), kDone);

    driver.open("Crumbleton", kSnowman);
    Walker snowman(driver, "Crumbleton");
    ASSERT_TRUE(snowman.solveUntil([&] { return hatWorn(); }, 80));
    EXPECT_EQ(driver.get("btnHat").currentFrame(), kWorn);
    EXPECT_TRUE(driver.get("btnHat").takesInput);
    EXPECT_NE(driver.get("btnNose").currentFrame(), kWorn);
}

// The arms' places show faintly only once the arms are asked for, and then the asked one alone, which stays
// when a wrong drop sends the stick back.
TEST_F(CrumbletonGame, ShowsWhereAnArmGoesOnlyOnceItIsAskedFor) {
    driver.open("Crumbleton", kSnowman);
    Walker walker(driver, "Crumbleton");
    ASSERT_TRUE(walker.solveUntil([&] { return hatWorn(); }, 80));
    EXPECT_FALSE(driver.shows("hithand1"));
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("hint").at("hand"); }, 80));
    EXPECT_TRUE(driver.shows("hithand1"));
    EXPECT_FALSE(driver.shows("hithand2"));
    driver.tap("hand1");
    driver.tapAt({400, 60});  // a wrong drop sends it back
    driver.tick(60);
    EXPECT_TRUE(driver.shows("hithand1"));
    EXPECT_TRUE(driver.shows("handTree.hand1.edge"));
    EXPECT_FALSE(driver.shows("hithand2"));
}

/// The sounds by label, which the tasks and Quindle ask for.

}  // namespace
}  // namespace merrimix::crumbleton
