#include <gmock/gmock.h>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::Not;

TEST(Maizefield, TheSettingsAndTheCreditsLieOverTheWelcomeAndGoBackOneByOne) {
    Driver driver;
    driver.open("Maizefield");
    driver.tick(5);
    EXPECT_THAT(driver.audio.sounding(), sounding("city"));
    driver.tap("BtnSetting");
    driver.tick(5);
    driver.tap("BtnCredit");
    driver.tick(5);
    EXPECT_TRUE(driver.shows("ourURL"));
    driver.tap("BtnBack");
    driver.tick(5);
    EXPECT_FALSE(driver.shows("ourURL"));
    EXPECT_TRUE(driver.shows("BtnCredit"));
    driver.tap("BtnBack");
    driver.tick(5);
    EXPECT_TRUE(driver.shows("BtnPlay"));
    driver.tap("BtnPlay");
    driver.tick(5);
    EXPECT_TRUE(driver.shows("btnStart"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("city")));
}

// A level opened alone stands where a child who won the levels before it stands, so its box's strip
// leads on to the next one, as it does in a run from the menu.
TEST(Maizefield, ALevelOpenedAloneGoesOnByItsStrip) {
    Driver driver;
    driver.open("Maizefield", 3);
    Walker walker(driver, "Maizefield");
    walker.walkLevel();  // to the box, and on by the strip's next level
    EXPECT_EQ(driver.game().statics.currentLevel, 4);
}

}  // namespace
}  // namespace merrimix
