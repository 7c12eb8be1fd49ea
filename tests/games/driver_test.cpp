// The walks prove something only if the driver refuses what a child could not do.

#include "tools/rehearse/driver.h"

#include <gmock/gmock.h>

namespace merrimix {
namespace {

auto failsWith(const char* words) {
    return testing::ThrowsMessage<Mishap>(testing::HasSubstr(words));
}

TEST(Driver, TapsOnlyWhatAFingerCanReach) {
    Driver driver;
    driver.tick(100);
    const auto tapExit = [&] { driver.tap("btn_exit"); };
    EXPECT_THAT(tapExit, failsWith("covered"));  // by the intro

    driver.tap("start2");
    Clip& button = driver.get("btn_exit").hide();
    EXPECT_THAT(tapExit, failsWith("hidden"));

    const Point home = button.show().position();
    button.x += kStageRect.width - 4 - button.pressArea().x;
    EXPECT_THAT(tapExit, failsWith("too small"));
    button.x += 50;
    EXPECT_THAT(tapExit, failsWith("off the stage"));
    EXPECT_FALSE(driver.device.answer);

    button.moveTo(home);
    tapExit();
    EXPECT_TRUE(driver.device.answer);
}

TEST(Driver, FailsOnALoggedError) {
    Driver driver;
    driver.app().hub().gotoAndStop("nowhere");
    EXPECT_THAT([&] { driver.tick(); }, failsWith("nowhere"));
}

}  // namespace
}  // namespace merrimix
