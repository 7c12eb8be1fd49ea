#include <gmock/gmock.h>

#include "tools/rehearse/hand_aim.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/tap_pictures.h"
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

// A level opened alone stands where a child who won the levels before it stands, so its box's strip
// leads on to the next one, as it does in a run from the menu.
TEST(Maizefield, ALevelOpenedAloneGoesOnByItsStrip) {
    Driver driver;
    driver.open("Maizefield", 3);
    Walker walker(driver, "Maizefield");
    walker.walkLevel();  // to the box, and on by the strip's next level
    EXPECT_EQ(driver.game().statics.currentLevel, 4);
}

// Wherever the hand points, a child who presses or lets go there, rather than where the walkthrough's zone
// has its middle, reaches the one to be tapped or the place where it goes: at the farm the hand on grandpa,
// and on Quindle by the pumpkins, is on them and not on her beside him or on the vine.
TEST(Maizefield, AnswersATapOrADropWhereTheHandPoints) {
    Driver driver;
    const HandAim aim = aimOfTheHand(driver, "Maizefield", "hand");
    EXPECT_GT(aim.checked, 20);
    EXPECT_THAT(aim.missed, IsEmpty());
}

// No tap that a bubble asks for is drawn as a carry: no carry's arrow or bow beside the finger, nor over a
// thing to be tapped where no finger shows.
TEST(Maizefield, DrawsNoTapAsACarry) {
    Driver driver;
    const TapPictures found = picturesOfTheTaps(driver, "Maizefield");
    EXPECT_GE(found.taps, 15);
    EXPECT_THAT(found.withACarryMark, testing::IsEmpty());
    EXPECT_THAT(found.aloneUnderACarry, testing::IsEmpty());
}

}  // namespace
}  // namespace merrimix
