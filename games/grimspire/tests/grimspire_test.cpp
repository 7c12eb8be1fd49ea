#include <gmock/gmock.h>

#include "flow/game.h"
#include "games/grimspire/statics.h"
#include "tools/rehearse/driver.h"

namespace merrimix {
namespace {

using grimspire::GrimspireStatics;

constexpr int kHall = 13;

// The back key in the middle of the hall leaves nothing sounding, and the next game begins with the
// teacher's knock again.
TEST(GrimspireHall, BackKeyLeavesItSilentAndTheNextGameBeginsAfresh) {
    Driver driver;
    driver.open("Grimspire", kHall);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
    driver.signal(Signal::Back);
    driver.tick();
    EXPECT_TRUE(driver.audio.sounding().empty());
    driver.open("Grimspire", kHall);
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
}

// The welcome's Play leads into the hall with no card, and every hall of a new game begins with the
// teacher's knock, however far the last game went.
TEST(GrimspireHall, EveryGameBeginsWithTheTeachersVisit) {
    Driver driver;
    driver.open("Grimspire");
    auto& statics = driver.statics<GrimspireStatics>();
    EXPECT_EQ(statics.currentLevel, 7);
    statics.openDoor = true;
    statics.doorArr.clear();
    driver.game().createWelcome();
    driver.tick(30);
    driver.tap("BtnPlay");
    driver.tick(2);
    ASSERT_TRUE(driver.findSymbol("Step13_Grimspire"));
    EXPECT_EQ(statics.currentLevel, kHall);
    EXPECT_FALSE(statics.openDoor);
    EXPECT_EQ(statics.doorArr, (std::vector<std::string>{"door1", "door2", "door4", "door3", "door6"}));
    EXPECT_TRUE(driver.tickUntil([&] { return driver.get("knockMc").currentFrame() == 2; }, 200));
}

}  // namespace
}  // namespace merrimix
