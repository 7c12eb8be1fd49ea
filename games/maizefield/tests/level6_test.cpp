#include <gmock/gmock.h>

#include "games/maizefield/step.h"
#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

// Dad's glass is given while the pie is still eaten, so each meal that ends after it would ask for
// mum's juice: Quindle's, and then grandmother's where hers ends later. Asked once, mum grows tense as
// long after her bubble opens as anyone does; asked again, she would wait afresh.
TEST(MaizefieldLevel6, MumAsksForHerJuiceOnceThoughTwoMealsEndAfterDadsGlass) {
    Driver driver;
    driver.open("Maizefield", 6);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("mom1").at("eat_pie"); }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintD") == "d_Dglass"; }, 25 * 10));
    ASSERT_TRUE(driver.get("mom1").at("eat_pie"));
    driver.tap("glass1");
    driver.dropOn(driver.get("dad1.hit"));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintM") == "m_Djuice"; }, 25 * 20));

    // Grandmother finishes her pie only now.
    driver.get("GM1").gotoAndStop("eat_pie");
    int waited = 0;
    ASSERT_TRUE(driver.tickUntil(
        [&] {
            ++waited;
            return driver.get("mom1").at("tense_cap");
        },
        25 * 20));
    EXPECT_TRUE(driver.get("GM1").at("normal_cap"));
    EXPECT_LE(waited, Step_Maizefield::kMoodInterval + 10) << "her patience ran from grandmother's meal";
    EXPECT_EQ(driver.askedIn("hintM"), "m_Djuice");

    driver.tap("juice1");
    driver.dropOn(driver.get("mom1.hit"));
    EXPECT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_Dglass3"; }, 25 * 20));
}

// While the hand points at the spoon, the child takes the magic hat instead and lets it fall astray.
// The spoon must still answer her, or the feast can never go on.
TEST(MaizefieldLevel6, TheSpoonStillAnswersAfterTheHatIsDroppedAstrayWhileTheHandPointsAtIt) {
    Driver driver;
    driver.open("Maizefield", 6);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("mom1").at("prayer"); }, 40));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_DspoonH"; }, 25 * 20));
    const Clip& spoon = driver.get("spoonH");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand").pointsAt() == &spoon; }, 25 * 30));

    driver.tap("hat");
    driver.tapAt({400, 150});  // on the wall
    driver.tick(25 * 2);
    ASSERT_TRUE(driver.shows("hat")) << driver.get("Dhat").shown();

    driver.tap("spoonH");
    driver.dropOn(driver.get("baby1.hit"));
    EXPECT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_baby5"; }, 25 * 20));
}

// Each pair that one drag takes together stands on its little tray, which is what tells the child that one
// press takes both: a press on the tray's end, clear of the two on it, takes the pair.
TEST(MaizefieldLevel6, APairIsTakenByAPressOnItsTray) {
    for (const auto& [pair, copy] :
         {std::pair{"soupD", "Dsoup"}, {"glass1", "Dglass"}, {"juice1", "Djuice"}}) {
        SCOPED_TRACE(pair);
        int before = -1;  // the answers given before the walk takes up the pair
        {
            Driver driver;
            driver.open("Maizefield", 6);
            Walker* walking = nullptr;
            WalkOptions options;
            options.tapping = [&](int, const Clip& thing) {
                if (before < 0 && thing.name == pair) before = walking->answersGiven();
            };
            Walker walker(driver, "Maizefield", options);
            walking = &walker;
            walker.walkLevel();
        }
        ASSERT_GE(before, 0);
        Driver driver;
        driver.open("Maizefield", 6);
        Walker(driver, "Maizefield").solve(before);
        ASSERT_TRUE(driver.tickUntil([&] { return driver.get(pair).takesInput; }, 25 * 20));
        driver.tick(25 * 2);
        const std::optional<Rect> tray = driver.drawnNear("pair-tray", driver.get(pair).bounds().centre());
        ASSERT_TRUE(tray);
        driver.tapAt({tray->x + 4, tray->y + tray->height / 2});
        EXPECT_EQ(driver.carried(), &driver.get(copy));
        EXPECT_FALSE(driver.shows(pair));
    }
}

// The turkey and later the pie go to the golden mat in the middle of the table, the one thing of its kind on
// the cloth, which her bubble draws: one mat in the scene, lying where the drop lands, and its picture in the
// bubble.
TEST(MaizefieldLevel6, WhatIsServedGoesToTheOneMatThatTheBubbleDraws) {
    // Each asked once the one before it is answered: Brindo's milk, and Dad's soup.
    for (const auto& [request, who, after] :
         {std::tuple{"h_Dturkey", "brindo1", "milk"}, {"h_Dpie", "dad1", "soup"}}) {
        SCOPED_TRACE(request);
        Driver driver;
        driver.open("Maizefield", 6);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.get(who).at(after); }, 40));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == request; }, 25 * 10));
        driver.tick(25);
        const Rect zone = driver.get("hitServe").bounds();
        const std::optional<Rect> mat = driver.drawnNear("serving-mat", zone.centre());
        ASSERT_TRUE(mat);
        EXPECT_TRUE(zone.contains(mat->centre()));
        const Rect bubble = driver.get("hintH").bounds();
        const std::optional<Rect> drawn = driver.drawnNear("serving-mat", bubble.centre());
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(bubble.contains(drawn->centre()));
        int mats = 0;
        for (const Stroke& stroke : driver.stage().picture())
            if (const auto* what = std::get_if<DrawingPtr>(&stroke.what);
                what && (*what)->name == "serving-mat")
                ++mats;
        EXPECT_EQ(mats, 2);
    }
}

}  // namespace
}  // namespace merrimix::maizefield
