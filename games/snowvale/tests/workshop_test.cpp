#include <gmock/gmock.h>

#include <set>
#include <string>

#include "flow/game.h"
#include "games/snowvale/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using S = snowvale::SnowvaleStatics;

TEST(SnowvaleDream, OpensOnlyOnceItShowsAndHandsItsClockToTheWorkshop) {
    Driver driver;
    driver.open("Snowvale", 2);
    driver.tick(3);
    driver.tapAt({560, 200});  // where the dream will be, before it is there
    EXPECT_EQ(driver.get("scoreText").text(), "0");

    driver.tickUntil([&] { return driver.shows("quindle2.dreamBubble"); }, 200);
    driver.tick(15);
    driver.tap("quindle2.dreamBubble");
    driver.tickUntil([&] { return driver.findSymbol("SVStep2") != nullptr; }, 200);
    EXPECT_EQ(driver.statics<S>().step2Score, 100);
    EXPECT_EQ(driver.statics<S>().currentLevel, 3);
    EXPECT_LT(driver.statics<S>().step2Time, 300);
}

// The cup holds a red pen and a green one, and whoever asks for a pen is shown the one that comes out of
// it: the red one first, the green one while Santa has the red.
TEST(SnowvaleWorkshop, HandsOutThePenThatTheBubbleShows) {
    const auto drawn = [](const Clip& clip) {
        std::set<std::string> names;
        Picture picture;
        clip.paint(Painter{picture});
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) names.insert((*drawing)->name);
        return names;
    };
    Driver driver;
    std::set<std::string> carried, unlike;
    WalkOptions options;
    options.dropping = [&](int level, const Clip&) {
        const Clip* pen = driver.carried();
        if (level != 3 || !pen || pen->name != "Dpen") return;
        const std::set<std::string> penDrawn = drawn(*pen);
        std::set<std::string> shown = drawn(driver.get("bubbleH"));
        shown.merge(drawn(driver.get("bubbleS")));
        for (const std::string name : {"crayon-pen", "felt-pen-green"})
            if (penDrawn.contains(name)) {
                carried.insert(name);
                if (!shown.contains(name)) unlike.insert(name);
            }
    };
    Walker(driver, "Snowvale", options).walkLevel();  // the dream
    Walker(driver, "Snowvale", options).walkLevel();  // the workshop
    EXPECT_THAT(carried, testing::ElementsAre("crayon-pen", "felt-pen-green"));
    EXPECT_THAT(unlike, testing::IsEmpty());
}

TEST(SnowvaleWorkshop, GoesOnFromTheDreamsClockScoreAndBar) {
    Driver driver;
    driver.open("Snowvale");
    // The workshop, as the dream leaves it.
    Game& game = driver.game();
    driver.statics<S>().step2Time = 287;
    driver.statics<S>().step2Score = 900;
    driver.statics<S>().step2Happiness = 40;
    driver.statics<S>().currentLevel = 3;
    game.startLevel();
    EXPECT_EQ(driver.get("txtTime").text(), "04:47");
    EXPECT_EQ(driver.get("scoreText").text(), "900");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), 40);
    driver.tick(30);
    EXPECT_EQ(driver.get("txtTime").text(), "04:47");
    driver.tick(1);
    EXPECT_EQ(driver.get("txtTime").text(), "04:46");
}

// A bubble asking for a pen shows one pen, as it stands in the cup: a press on the top of either pen, above
// the cup's rim, hands one out, as a press on the cup does.
TEST(SnowvaleWorkshop, HandsOutAPenPressedWhereItStandsInTheCup) {
    for (const double across : {0.2, 0.8}) {
        Driver driver;
        driver.open("Snowvale", 3);
        Walker(driver, "Snowvale").solve(1);  // the shoes for Fennet; then he wants a pen
        driver.tickUntil([&] { return driver.get("bubbleS").at("canAct"); }, 2000);
        const Rect pens = driver.get("stand").bounds();
        driver.tapAt({pens.x + pens.width * across, pens.y + 8});
        EXPECT_EQ(driver.carried(), &driver.get("Dpen")) << across;
    }
}

TEST(SnowvaleWorkshop, SendsAWronglyDroppedPenBackToItsStand) {
    Driver driver;
    driver.open("Snowvale", 3);
    Walker(driver, "Snowvale").solve(1);  // the shoes for Fennet; then he wants a pen
    driver.tickUntil([&] { return driver.get("bubbleS").at("canAct"); }, 2000);
    driver.tap("stand");
    EXPECT_EQ(driver.get("stand").currentFrame(), 2);
    driver.tap("btnPause");  // with a pen in the hand, this is no pause but a wrong drop
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    driver.tick(15);
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.get("stand").currentFrame(), 1);
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

TEST(SnowvaleWorkshop, KeepsQuindleOnThePointerUntilSheIsSetDownBesideSanta) {
    Driver driver;
    driver.open("Snowvale", 3);
    Walker(driver, "Snowvale").solve(6);
    driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }, 2000);
    driver.tap("quindle");
    ASSERT_TRUE(driver.carried());
    driver.tapAt({700, 300});
    driver.tick(15);
    EXPECT_EQ(driver.carried()->name, "Dquindle");
    driver.dropOn(driver.get("hitPlaceKeepQuindle"));
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.get("quindle").currentLabel(), "normal");
}

}  // namespace
}  // namespace merrimix

namespace merrimix {
namespace {

TEST(SnowvaleCart, IsLoadedAndSentOffAndItsReplayGoesBackToTheDream) {
    Driver driver;
    driver.open("Snowvale", 4);
    driver.tick(3);
    driver.tap("cart");  // nobody has asked for it yet
    EXPECT_EQ(driver.get("scoreText").text(), "0");

    Walker(driver, "Snowvale").solve(2);
    driver.tickUntil([&] { return driver.get("levelUp").at("end"); }, 2000);
    EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text(), "200");
    driver.tick(20);
    const int secondsLeft = driver.statics<S>().step2Time;
    driver.tap("btnReplay");
    EXPECT_TRUE(driver.findSymbol("SVStep1Night"));
    char clock[24];
    std::snprintf(clock, sizeof clock, "%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    EXPECT_EQ(driver.get("txtTime").text(), clock);
}

}  // namespace
}  // namespace merrimix

namespace merrimix {
namespace {

TEST(SnowvaleSnow, FallsAndDriftsOverTheCart) {
    Driver driver;
    driver.open("Snowvale", 4);
    driver.tick(1);
    const Clip& snow = driver.get("snow");
    ASSERT_EQ(snow.children().size(), 40u);
    const Clip& flake = *snow.children().front();
    const double x = flake.x, y = flake.y;
    driver.tick(1);
    EXPECT_GT(flake.y, y);
    EXPECT_NEAR(std::abs(flake.x - x), 0.5, 1e-9);
    const double drift = flake.x - x;
    driver.tick(50);  // the flakes have swung the other way
    const double before = flake.x;
    driver.tick(1);
    EXPECT_NEAR(flake.x - before, -drift, 1e-9);
}

}  // namespace
}  // namespace merrimix
