#include <gtest/gtest.h>

#include <tuple>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

// Each one's bubble shows them carried to the end of the line for the gifts, faint at the left of the last in
// it: let down there, they stand there, beside that one; let down on Santa, whom the line is for, they join
// it all the same.
TEST(TinselbyLevel4, AFriendLetDownAtTheEndOfTheLineStandsThere) {
    for (const bool onSanta : {false, true}) {
        Driver driver;
        driver.open("Tinselby", 4);
        Walker walker(driver, "Tinselby");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby3"); }, 40));  // she waits before Santa
        for (const auto& [who, inLine, last] : {std::tuple{"girl", "girl1", "baby3"},
                                                {"boy", "boy1", "girl1"},
                                                {"cat", "cat1", "boy1"},
                                                {"bunny", "bunny1", "cat1"}}) {
            driver.tick(30);
            const int score = std::stoi(driver.get("scoreText").text());
            const Rect before = driver.get(last).bounds();
            driver.tap(who);
            ASSERT_TRUE(driver.carried()) << who;
            driver.tapAt(onSanta ? Point{630, 270} : Point{before.x - 12, before.y + before.height * 0.6});
            driver.tick(5);
            EXPECT_FALSE(driver.carried()) << who;
            ASSERT_TRUE(driver.shows(inLine)) << who;
            EXPECT_GT(std::stoi(driver.get("scoreText").text()), score) << who;
            const double gap = before.centre().x - driver.get(inLine).bounds().centre().x;
            EXPECT_GT(gap, 20) << who << " stands at the left of " << last;
            EXPECT_LT(gap, 90) << who << " stands beside " << last;
        }
    }
}

// Her bubble shows her carried to the fireplace: a drop on its fire sets her down beside it, as one on the
// floor where she then sits does.
TEST(TinselbyLevel4, SheIsSetDownWhenDroppedOnTheFireplace) {
    Driver driver;
    driver.open("Tinselby", 4);
    Walker(driver, "Tinselby").solve(6);
    ASSERT_TRUE(driver.tickUntil([&] {
        const Clip* hint = driver.find("bubble.hint");
        return hint && hint->currentLabel() == "takeMe" && driver.get("bubble").at("canAct");
    }));
    driver.tap("baby1");
    ASSERT_TRUE(driver.carried());
    driver.tapAt({500, 280});  // on the fire
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby2"));
}

// The doll out of its box is held out at her side: a press where it is drawn takes it, not her.
TEST(TinselbyLevel4, TheDollSheHoldsOutIsTakenWhereItIsDrawn) {
    Driver driver;
    driver.open("Tinselby", 4);
    Walker walker(driver, "Tinselby");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("baby1").at("openAnim"); }, 60));  // she opens it
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubble.hint").at("placeGift"); }));
    driver.tick(30);

    std::vector<Point> dolls;  // in the room, not in the bubble that asks for it
    const Clip& bubble = driver.get("bubble");
    for (const Stroke& stroke : driver.stage().picture())
        if (const DrawingPtr* drawing = std::get_if<DrawingPtr>(&stroke.what);
            drawing && (*drawing)->name == "doll")
            if (const Point middle = stroke.matrix.apply((*drawing)->box.centre()); !bubble.contains(middle))
                dolls.push_back(middle);
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_GT(dolls[0].x, driver.get("baby1").x + 30);  // at her side, clear of her

    driver.tapAt(dolls[0]);
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.carried()->name, "Ddoll");
}

}  // namespace
}  // namespace merrimix
