#include <gtest/gtest.h>

#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

TEST(TinselbyLevel1, IsLostAfterFourMinutesEvenWithSomethingInHand) {
    Driver driver;
    driver.open("Tinselby", 1);
    driver.tick(50);
    driver.tap("piano");
    ASSERT_TRUE(driver.carried());

    driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }, 300 * 25);
    EXPECT_NEAR(driver.stage().ticks(), 240 * 25, 2 * 25);
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.device.cursor, Cursor::Arrow);
}

TEST(TinselbyLevel1, SendsAWrongThingBackWithoutAScore) {
    Driver driver;
    driver.open("Tinselby", 1);
    driver.tick(50);
    driver.tap("lid");
    EXPECT_FALSE(driver.shows("lid"));
    driver.dropOn(driver.get("baby"));
    driver.tick(15);
    EXPECT_TRUE(driver.shows("lid"));
    EXPECT_EQ(driver.get("scoreText").text(), "0");

    Walker(driver, "Tinselby").solve(1);
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

// Her bubble shows her carried with her gifts to the mat: a drop on the mat sets her down by it, as one on
// the floor where she then sits does.
TEST(TinselbyLevel1, SheIsSetDownWhenDroppedOnTheGiftMat) {
    Driver driver;
    driver.open("Tinselby", 1);
    Walker(driver, "Tinselby").solve(8);
    ASSERT_TRUE(driver.tickUntil([&] {
        const Clip* hint = driver.find("bubble.hint");
        return hint && hint->currentLabel() == "pickMe" && driver.get("bubble").at("canAct");
    }));
    driver.tap("baby");
    ASSERT_TRUE(driver.carried());
    driver.tapAt({530, 350});  // on the star mat
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby1"));
}

// While a tap on the box is awaited she holds what goes in over its open top: a press on the top of what she
// holds there counts as one on the box.
TEST(TinselbyLevel1, ATapOnWhatSheHoldsOverTheBoxPutsItIn) {
    struct Case {
        const char* request;
        const char* drawing;
        const char* packing;
    };
    const Case cases[] = {{"putPiano", "toy-piano", "pianoAnim"},
                          {"closeBox", "gift-lid", "lidAnim"},
                          {"tieRibbon", "ribbon", "ribbonAnim"}};
    Driver driver;
    driver.open("Tinselby", 1);
    Walker walker(driver, "Tinselby");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        walker.solve(1);  // what she asks for is brought to her
        ASSERT_TRUE(driver.tickUntil(
            [&] { return driver.get("bubble.hint").at(each.request) && driver.get("bubble").at("canAct"); }));
        std::vector<Point> tops;  // in the room, not in the bubble
        const Clip& bubble = driver.get("bubble");
        for (const Stroke& stroke : driver.stage().picture())
            if (const DrawingPtr* drawing = std::get_if<DrawingPtr>(&stroke.what);
                drawing && (*drawing)->name == each.drawing) {
                const Rect box = (*drawing)->box;
                if (const Point top = stroke.matrix.apply(Point{box.centre().x, box.y + box.height / 10});
                    !bubble.contains(top))
                    tops.push_back(top);
            }
        ASSERT_EQ(tops.size(), 1u);
        driver.tapAt(tops[0]);
        EXPECT_TRUE(driver.get("baby").at(each.packing));
        ASSERT_TRUE(driver.tickUntil([&] { return !driver.get("baby").at(each.packing); }));
    }
}

}  // namespace
}  // namespace merrimix
