#include <gmock/gmock.h>

#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::IsEmpty;
using testing::Not;

TEST(Maizefield, HasEveryPictureAndSoundThatItNames) {
    Driver driver;
    driver.open("Maizefield");
    EXPECT_THAT(driver.app().check(), IsEmpty());
}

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

}  // namespace
}  // namespace merrimix
