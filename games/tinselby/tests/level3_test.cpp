#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

TEST(TinselbyLevel3, ADishGetsItsCakeBackFromAWrongDropAndGivesNothingOnceEmpty) {
    Driver driver;
    driver.open("Tinselby", 3);
    const Clip& dish = driver.get("cake");
    ASSERT_TRUE(Walker(driver, "Tinselby")
                    .solveUntil([&] { return driver.get("baby1").currentLabel() == "treeAnim"; }, 40));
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
    ASSERT_TRUE(Walker(driver, "Tinselby")
                    .solveUntil([&] { return driver.get("window.girl").currentLabel() == "iceAnim"; }, 40));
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

// Out in the garden the view covers the room: a press where the bread lies in the room picks nothing while
// she plays there, and the bread again once she is carried back in.
TEST(TinselbyLevel3, TheGardenKeepsPressesFromTheRoomUnderIt) {
    Driver driver;
    driver.open("Tinselby", 3);
    const Rect bread = driver.get("bread").bounds();
    const Point onBread{bread.x + bread.width / 2, bread.y + bread.height / 2};
    std::map<std::string, bool> pickedAsAsked;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if ((thing.name != "hitIceBall" && thing.name != "baby2") || pickedAsAsked.contains(thing.name))
            return;
        driver.tapAt(onBread);
        pickedAsAsked[thing.name] = driver.carried() != nullptr;
        if (driver.carried()) driver.dropOn(driver.get("hitChair"));
        driver.tick(20);
    };
    ASSERT_TRUE(
        Walker(driver, "Tinselby", options).solveUntil([&] { return pickedAsAsked.size() == 2; }, 60));
    EXPECT_FALSE(pickedAsAsked["hitIceBall"]);
    EXPECT_TRUE(pickedAsAsked["baby2"]);
}

// Clips play on under the pause, and a sob that her pose has left ends there too, not on resuming.
TEST(TinselbyLevel3, ASobThatHerPoseHasLeftEndsWhilePaused) {
    Driver driver;
    driver.open("Tinselby", 3);
    ASSERT_TRUE(Walker(driver, "Tinselby")
                    .solveUntil([&] { return driver.get("window.girl").currentLabel() == "iceAnim"; }, 40));
    ASSERT_TRUE(driver.tickUntil(
        [&] { return driver.get("window.girl").currentLabel().starts_with("sobbing"); }, 600));
    driver.signal(Signal::Deactivate);
    driver.tick();
    ASSERT_TRUE(driver.game().statics.Paused);
    ASSERT_THAT(driver.audio.sounding(), sounding("girl-sob"));
    driver.get("window.girl").gotoAndStop("iceAnim");
    driver.tick();
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("girl-sob")));
}

// Her bubble shows her faint on the floor at the left of the candles' table: let down there, where she will
// stand, and not on the table or the tree, she is set down by the candles.
TEST(TinselbyLevel3, SheIsSetDownWhereTheBubbleShowsHerByTheTree) {
    Driver driver;
    driver.open("Tinselby", 3);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubble").at("canAct"); }, 400));
    ASSERT_EQ(driver.get("bubble.hint").currentLabel(), "pickMe1");
    const Rect spot = driver.get("baby").bounds();  // where she stands by the candles, hidden till then
    driver.tap("baby1.hit1");
    ASSERT_TRUE(driver.carried());
    driver.tapAt({spot.x + spot.width / 2, spot.y + spot.height * 0.6});
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby"));
}

}  // namespace
}  // namespace merrimix
