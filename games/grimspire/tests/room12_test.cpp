#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kPhotoRoom = 12;

// The photos and the treats' tray have no place to go back to: dropped in the wrong place they stay in
// the hand, and the right place still takes them.
TEST(GrimspirePhotoRoom, PhotosAndTrayDroppedWrongStayInTheHand) {
    Driver driver;
    driver.open("Grimspire", kPhotoRoom);
    Walker walker(driver, "Grimspire");
    const auto asked = [&](std::string_view wish) {
        const Clip* bubble = driver.findOutermost("bubbleH");
        const Clip* picture = bubble ? bubble->find("hint") : nullptr;
        return picture && picture->currentLabel() == wish;
    };
    // The walk goes as far as the four at the table (the second time, with Quindle's bow on the skeleton),
    // and then waits for the wish.
    const std::function<bool()> photosUp = [&] { return driver.get("photoMc").currentFrame() == 5; };
    const std::function<bool()> trayUp = [&] {
        return driver.get("applyBow").currentFrame() == 2 && driver.get("quindle4").currentLabel() != "blank";
    };
    for (const auto& [item, asks, there, copy, place] :
         {std::tuple{"photoMc", "wantPhoto", photosUp, "DphotoMc", "quindle4"},
          {"hitCookies", "dropCookies", trayUp, "Dstuff", "hitCookies1"}}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(walker.solveUntil(there, 60));
        ASSERT_TRUE(driver.tickUntil([&] { return asked(asks); }, 25 * 10));
        driver.tick(25);
        driver.tap(item);
        ASSERT_NE(driver.carried(), nullptr);
        EXPECT_EQ(driver.carried()->name, copy);
        driver.dropOn(driver.get("hitBow"));
        driver.tick(25);
        ASSERT_NE(driver.carried(), nullptr);
        EXPECT_EQ(driver.carried()->name, copy);
        const std::string score = driver.get("scoreText").text();
        driver.dropOn(driver.get(place));
        driver.tick(5);
        EXPECT_EQ(driver.carried(), nullptr);
        EXPECT_NE(driver.get("scoreText").text(), score);
    }
}

// Pirelle, whose bubble shows her going to the table, is put down on the table as well as at her seat at
// its end, where only the seat beside it took her.
TEST(GrimspirePhotoRoom, PirelleIsPutDownOnTheTableHerBubbleShows) {
    Driver driver;
    driver.open("Grimspire", kPhotoRoom);
    driver.tick(2);
    EXPECT_TRUE(driver.get("hitPrlTable").pressArea().contains(driver.get("table1").bounds().centre()));
}

// The ring where the four are set down before the board lies on the stage's front, clear of the board, and a
// drop on it takes them: at the board's foot the board hid it, and the board's zone alone took them.
TEST(GrimspirePhotoRoom, TheFourAreSetDownOnTheRingBeforeTheBoard) {
    Driver driver;
    driver.open("Grimspire", kPhotoRoom);
    Walker walker(driver, "Grimspire");
    const auto asks = [&](std::string_view wish) {
        const Clip* bubble = driver.findOutermost("bubbleH");
        return bubble && bubble->find("hint")->currentLabel() == wish;
    };
    ASSERT_TRUE(walker.solveUntil([&] { return asks("takePhoto"); }, 40));
    driver.tap("camera");
    ASSERT_TRUE(driver.tickUntil(
        [&] { return asks("comeAhead") && driver.get("bubbleH").currentLabel() == "canAct"; }, 25 * 20));
    driver.tap("hitBoard");
    ASSERT_NE(driver.carried(), nullptr);
    const Clip& ring = driver.get("spotFront");
    ASSERT_TRUE(driver.shows("spotFront"));
    EXPECT_FALSE(ring.bounds().overlaps(driver.get("stand").bounds()));
    EXPECT_FALSE(driver.get("hitBoard").contains(ring.bounds().centre()));
    driver.dropOn(ring);
    driver.tick(5);
    EXPECT_EQ(driver.carried(), nullptr);
    EXPECT_NE(driver.get("quindle3").currentLabel(), "blank");
}

// A tap on a friend that gives her a cookie leaves the hand empty: it took up the lollipop that stands
// before Pirelle's tummy as well, unseen in the hand, and the next tap on the cookies only put it back.
TEST(GrimspirePhotoRoom, GivingACookieTakesUpNothingElse) {
    Driver driver;
    driver.open("Grimspire", kPhotoRoom);
    Walker walker(driver, "Grimspire");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.find("cookies") && driver.shows("cookies"); }, 80));
    const Clip& bubble = *driver.findOutermost("bubbleH");
    for (int friends = 0; friends < 3; ++friends) {
        ASSERT_TRUE(driver.tickUntil([&] { return bubble.currentFrame() == 3; }, 100));
        const std::string wish = bubble.find("hint")->currentLabel();
        SCOPED_TRACE(wish);
        driver.tap("cookies");
        driver.dropOn(driver.get(wish.substr(std::string("cookieFor").size()) + "4"));
        driver.tick();
        EXPECT_EQ(driver.carried(), nullptr);
    }
}

}  // namespace
}  // namespace merrimix
