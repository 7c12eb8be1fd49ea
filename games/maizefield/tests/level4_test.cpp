#include <gmock/gmock.h>

#include "games/maizefield/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

/// The live volume of the sound whose path holds `part`, or -1 while it is silent.
double volumeOf(Driver& driver, const std::string& part) {
    for (const auto& [path, volume] : driver.audio.sounding())
        if (path.find(part) != std::string::npos) return volume;
    return -1;
}

TEST(MaizefieldLevel4, TheParadeTurnsItsMusicDownForASongAndAResumeKeepsItDown) {
    Driver driver;
    driver.open("Maizefield", 4);
    driver.tick(2);
    const double loud = volumeOf(driver, "music/parade");
    ASSERT_GT(loud, 0);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("panda2").at("mike"); }, 10));
    driver.tick(2);
    const double low = volumeOf(driver, "music/parade");
    EXPECT_LT(low, loud);  // the panda sings over it
    EXPECT_EQ(driver.statics<MaizefieldStatics>().paradeSound, 15);
    EXPECT_EQ(driver.statics<MaizefieldStatics>().pandaSound, 80);

    driver.signal(Signal::Deactivate);
    driver.tick(2);
    EXPECT_EQ(volumeOf(driver, "music/parade"), 0);
    driver.tap("btnPlay");
    driver.tick(2);
    EXPECT_DOUBLE_EQ(volumeOf(driver, "music/parade"), low);  // not the game's usual resume
}

TEST(MaizefieldLevel4, OnlyHerHandsUpBesideThePandaBringsTheFirstBand) {
    Driver driver;
    driver.open("Maizefield", 4);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("rally1"); }, 10));
    // Later she raises her hands again by the second band, and no band comes of it.
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("baby5").at("hands_up"); }, 40));
    driver.tick(200);
    EXPECT_FALSE(driver.shows("rally1"));
}

// Her bubble sends her to the bench with the camera on it: set down anywhere on it, and she poses there.
TEST(MaizefieldLevel4, SheIsSetDownForHerPhotoWhenDroppedOnTheCameraOnTheBench) {
    Driver driver;
    driver.open("Maizefield", 4);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("joker").at("eat_candy"); }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_baby8"; }, 25 * 30));
    driver.tap("baby4");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("camera"));
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby6"));
}

// Her bubble sends her beside the candy shop with grandpa in it: set down on the shop, she stands beside it.
TEST(MaizefieldLevel4, SheIsSetDownBesideTheCandyShopWhenDroppedOnIt) {
    Driver driver;
    driver.open("Maizefield", 4);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("stall").currentFrame() >= 2; }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_baby5"; }, 25 * 30));
    driver.tap("baby5");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("stall"));
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby4"));
}

// Each tap that she asks for at the parade has the hand on her as her bubble comes up: on her little camera
// for a photo, on her by the band to wave, and on her where she is to be lifted from.
TEST(MaizefieldLevel4, TheHandPointsAtHerForEveryTapSheAsksFor) {
    struct Tap {
        const char* request;
        const char* her;
    };
    const Tap kTaps[] = {{"h_baby9", "baby4"}, {"h_baby3", "baby4"}, {"h_baby4", "baby5"},
                         {"h_baby5", "baby5"}, {"h_baby7", "baby4"}, {"h_baby8", "baby4"}};
    Driver driver;
    driver.open("Maizefield", 4);
    Walker walker(driver, "Maizefield");
    const auto bubbleRests = [&] { return driver.shows("hintH") && driver.get("hintH").at("canAct"); };
    for (const Tap& tap : kTaps) {
        for (int answers = 0; answers < 60; ++answers) {
            if (driver.tickUntil(bubbleRests, 25 * 30) && driver.get("hintH.hint").at(tap.request)) break;
            walker.solve(1);
        }
        ASSERT_TRUE(driver.get("hintH.hint").at(tap.request)) << tap.request;
        driver.tick(2);
        EXPECT_EQ(driver.get("hand").pointsAt(), &driver.get(tap.her)) << tap.request;
        walker.solve(1);
    }
}

// Her photo bubbles put the finger on the little camera with the flash in her hand: a press there is a press
// on her.
TEST(MaizefieldLevel4, APressOnTheCameraInHerHandTakesThePhoto) {
    Driver driver;
    driver.open("Maizefield", 4);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_baby9"; }, 25 * 30));
    const std::optional<Rect> camera =
        driver.drawnNear("noto-camera-with-flash", driver.get("baby4").bounds().centre());
    ASSERT_TRUE(camera);
    const Rect her = driver.get("baby4").bounds();
    ASSERT_TRUE(her.contains(camera->centre()));  // hers, not the bench's
    driver.tapAt(camera->centre());
    driver.tick(2);
    EXPECT_TRUE(driver.get("baby4").at("panda_photo"));
}

}  // namespace
}  // namespace merrimix::maizefield

namespace merrimix::maizefield {
namespace {

TEST(MaizefieldLevel4, ABandThatMarchesOnUnderThePauseSetsTheDrumsThatTheResumeGives) {
    Driver driver;
    driver.open("Maizefield", 4);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("panda2").at("mike"); }, 10));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.shows("rally1"); }, 200));
    driver.signal(Signal::Deactivate);
    driver.tick(40);  // the band walks in behind the pause screen, and its drums grow
    EXPECT_EQ(driver.statics<MaizefieldStatics>().rallySound, 50);
    EXPECT_EQ(volumeOf(driver, "drum-parade"), 0);
    driver.tap("btnPlay");
    driver.tick(2);
    const double drums = volumeOf(driver, "drum-parade");
    EXPECT_GT(drums, 0);
    EXPECT_LT(drums, volumeOf(driver, "city"));  // at half, below the street that plays at full
}

}  // namespace
}  // namespace merrimix::maizefield
