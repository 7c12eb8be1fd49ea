#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

// Each one's bubble shows them going to Santa: let down on him, they take their place in the line before him.
TEST(TinselbyLevel4, AFriendLetDownOnSantaJoinsTheLine) {
    Driver driver;
    driver.open("Tinselby", 4);
    Walker walker(driver, "Tinselby");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby3"); }, 40));  // she waits before Santa
    for (const auto& [who, inLine] :
         {std::pair{"girl", "girl1"}, {"boy", "boy1"}, {"cat", "cat1"}, {"bunny", "bunny1"}}) {
        driver.tick(30);
        const int score = std::stoi(driver.get("scoreText").text());
        driver.tap(who);
        ASSERT_TRUE(driver.carried()) << who;
        driver.tapAt({630, 270});  // on his coat
        driver.tick(5);
        EXPECT_FALSE(driver.carried()) << who;
        EXPECT_TRUE(driver.shows(inLine)) << who;
        EXPECT_GT(std::stoi(driver.get("scoreText").text()), score) << who;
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
