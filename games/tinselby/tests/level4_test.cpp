#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

// Each one's bubble shows them carried to their place in the line for the gifts, drawn faint there: at the
// left of the last in it, or for the boy, who stands off, beside the door. Let down there they stand there;
// let down on Santa, whom the line is for, they join it all the same.
TEST(TinselbyLevel4, AFriendLetDownWhereTheBubbleShowsThemStandsThere) {
    struct Row {
        const char* who;
        const char* inLine;
        const char* beside;
        int side;  ///< -1: at the left of `beside`; 1: at its right
    };
    for (const bool onSanta : {false, true}) {
        Driver driver;
        driver.open("Tinselby", 4);
        Walker walker(driver, "Tinselby");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby3"); }, 40));  // she waits before Santa
        for (const Row& row : {Row{"girl", "girl1", "baby3", -1}, Row{"boy", "boy1", "door", 1},
                               Row{"cat", "cat1", "boy1", -1}, Row{"bunny", "bunny1", "cat1", -1}}) {
            driver.tick(30);
            const int score = std::stoi(driver.get("scoreText").text());
            const Rect beside = driver.get(row.beside).bounds();
            const double edge = row.side < 0 ? beside.x : beside.right();
            driver.tap(row.who);
            ASSERT_TRUE(driver.carried()) << row.who;
            driver.tapAt(onSanta ? Point{630, 270}
                                 : Point{edge + 12 * row.side, beside.y + beside.height * 0.6});
            driver.tick(5);
            EXPECT_FALSE(driver.carried()) << row.who;
            ASSERT_TRUE(driver.shows(row.inLine)) << row.who;
            EXPECT_GT(std::stoi(driver.get("scoreText").text()), score) << row.who;
            const double away = (driver.get(row.inLine).bounds().centre().x - beside.centre().x) * row.side;
            EXPECT_GT(away, 20) << row.who << " stands on the side of " << row.beside
                                << " that the bubble shows";
            EXPECT_LT(away, 130) << row.who << " stands beside " << row.beside;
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
