#include <gmock/gmock.h>

#include "tools/rehearse/driver.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kParty = 11;

// Corwy and Dorrin, whose bubbles show them going to the mummy's box, are put down on the box as well as
// on the floor beside it where each stands, where only the floor took them.
TEST(GrimspireParty, TheyArePutDownOnTheMummysBoxTheirBubblesShow) {
    Driver driver;
    driver.open("Grimspire", kParty);
    driver.tick(2);
    const Point box = driver.get("box").bounds().centre();
    for (const char* zone : {"hitCorwy2", "hitDorrin1"})
        EXPECT_TRUE(driver.get(zone).pressArea().contains(box)) << zone;
}

// The four are taken to the dance floor that their bubble draws, and put down on any part of it, where the
// place that took them lay over its middle alone and above it, and a drop on either end of the floor missed.
TEST(GrimspireParty, TheFourArePutDownAnywhereOnTheDanceFloor) {
    Driver driver;
    driver.open("Grimspire", kParty);
    driver.tick(2);
    const Rect floor = driver.get("floor").bounds();
    const Rect zone = driver.get("hitFloor").pressArea();
    const double middle = floor.centre().y;
    for (const double x : {floor.x + 12, floor.centre().x, floor.right() - 12})
        EXPECT_TRUE(zone.contains({x, middle})) << x;
}

// Her own cookie is the last one on the tray that she has set down on the chair beside her: her hands are
// empty, and the press that takes it lies over the tray on the chair, where it lay over her hands.
TEST(GrimspireParty, HerOwnCookieIsTakenFromTheTrayOnTheChair) {
    Driver driver;
    driver.open("Grimspire", kParty);
    Walker walker(driver, "Grimspire");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.askedIn("bubbleM") == "cookieFormam"; }, 80));
    const Clip& chairTray = driver.get("chairTray");
    ASSERT_TRUE(driver.shows("chairTray"));
    EXPECT_FALSE(driver.shows("mam3.innerMam"));
    EXPECT_TRUE(driver.get("hitCookies").pressArea().contains(chairTray.bounds().centre()));
    driver.tap("hitCookies");
    driver.dropOn(driver.get("mam3"));
    driver.tick();
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_TRUE(driver.shows("chairTray"));  // the empty tray stays where she put it
}

}  // namespace
}  // namespace merrimix
