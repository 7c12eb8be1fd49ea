#include <gmock/gmock.h>

#include <optional>

#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

// Grandpa's bubble sends the two of them to the pumpkins: set down low on the pumpkins, where a child's
// finger lands on them, they are there.
TEST(MaizefieldLevel2, GrandpaAndQuindleSetDownOnThePumpkinsAreThere) {
    Driver driver;
    driver.open("Maizefield", 2);
    Walker walker(driver, "Maizefield");
    for (int answers = 0; !driver.tickUntil([&] { return driver.askedIn("hintGP") == "gp_gp2"; }, 100);
         ++answers) {
        ASSERT_LT(answers, 40);
        walker.solve(1);
    }
    driver.tap("GP1");
    ASSERT_TRUE(driver.carried());
    const Rect pumpkins = driver.get("pumpkin1").bounds();
    driver.tapAt({pumpkins.centre().x, pumpkins.bottom() - 8});
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby4"));
}

TEST(MaizefieldLevel2, BerriesGoOnlyIntoTheBasketAndAPickedBushGivesNoMore) {
    Driver driver;
    driver.open("Maizefield", 2);
    std::string bubble, bush;
    ASSERT_TRUE(driver.tickUntil(
        [&] {
            for (const auto& [asker, request, from] : {std::tuple{"hintGP", "gp_Dberry1", "berry1"},
                                                       {"hintGM", "gm_Dberry2", "berry2"},
                                                       {"hintGP", "gp_Dberry3", "berry3"}})
                if (driver.askedIn(asker) == request) {
                    bubble = asker;
                    bush = from;
                    return true;
                }
            return false;
        },
        100));
    driver.tap(bush);
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.get(bush).currentFrame(), 2);
    driver.dropOn(driver.get("gate"));  // not the basket: she keeps the berries
    driver.tick(15);
    ASSERT_TRUE(driver.carried());
    EXPECT_EQ(driver.get("basketB").currentFrame(), 1);
    driver.dropOn(driver.get("basketB"));
    driver.tick(5);
    EXPECT_FALSE(driver.carried());
    EXPECT_EQ(driver.get("basketB").currentFrame(), 2);
    EXPECT_EQ(driver.get("scoreText").text(), "100");
}

// Whichever of the three berries is asked for first, the basket in the bubble holds the berries that are in
// the basket by then: none, one, then two, where the first asked could show one already in it.
TEST(MaizefieldLevel2, TheBasketInTheBubbleHoldsTheBerriesAlreadyInIt) {
    Driver driver;
    driver.open("Maizefield", 2);
    Walker walker(driver, "Maizefield");
    std::vector<int> shown;
    for (int answers = 0; answers < 40 && shown.size() < 3; ++answers, walker.solve(1)) {
        std::string bubble;
        const auto asksForBerries = [&] {
            for (const char* who : {"hintGP", "hintGM"})
                for (const char* request : {"gp_Dberry1", "gm_Dberry2", "gp_Dberry3"})
                    if (driver.askedIn(who) == request) return bubble = std::string(who) + ".hint", true;
            return false;
        };
        if (!driver.tickUntil(asksForBerries, 100)) continue;
        const int inBubble = driver.get(bubble + ".basketNow").currentFrame();
        EXPECT_EQ(inBubble, driver.get("basketB").currentFrame());
        if (shown.empty() || shown.back() != inBubble) shown.push_back(inBubble);
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3));
}

TEST(MaizefieldLevel2, TheTurkeysBreakOutOnlyAfterTheSecondPumpkin) {
    Driver driver;
    driver.open("Maizefield", 2);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("basketP").currentFrame() == 2; }, 60));
    driver.tick(60);
    EXPECT_EQ(driver.get("coop").currentFrame(), 1);
    EXPECT_FALSE(driver.shows("turkey3"));
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("coop").currentFrame() == 2; }, 10));
    EXPECT_TRUE(driver.shows("turkey3"));
    EXPECT_TRUE(driver.shows("turkey4"));
}

TEST(MaizefieldLevel2, TheHintsRunOutAndComeBackOneByOneWhileTheButtonRefuses) {
    Driver driver;
    driver.open("Maizefield", 2);
    Walker walker(driver, "Maizefield");
    // Up to the free search: the hand has shown two picks and the hint, which used one of three.
    ASSERT_TRUE(walker.solveUntil(
        [&] { return driver.shows("baby6") && driver.get("baby6").at("collect_obj"); }, 80));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby6").at("normal"); }, 100));
    Clip& button = driver.get("btnHint");
    EXPECT_EQ(driver.get("btnHint.hintCnt").text(), "2");
    const std::string score = driver.get("scoreText").text();
    driver.tap("btnHint");
    driver.tick(2);
    EXPECT_EQ(driver.get("btnHint.hintCnt").text(), "1");
    driver.tap("rightB1");  // a right find gives the button back
    ASSERT_TRUE(driver.tickUntil([&] { return !driver.get("baby6").at("normal"); }, 200));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("baby6").at("normal"); }, 200));
    driver.tap("btnHint");
    driver.tick(2);
    EXPECT_EQ(driver.get("btnHint.hintCnt").text(), "0");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("btnHint.hintCnt").text() == "1"; }, 60));
    EXPECT_FALSE(button.takesInput);  // still filling up
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("btnHint.hintCnt").text() == "3"; }, 120));
    EXPECT_EQ(button.currentFrame(), 1);
    EXPECT_NE(driver.get("scoreText").text(), score);
}

// Mum holds Brindo against her, and a press on his head or on his romper, as he is drawn, picks him up.
TEST(MaizefieldLevel2, BrindoInMumsArmsIsPickedUpWhereverHeIsDrawn) {
    for (const char* part : {"hair-tuft", "body-romper"}) {
        SCOPED_TRACE(part);
        Driver driver;
        driver.open("Maizefield", 2);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("mom3"); }, 40));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintGM") == "gm_brindo1"; }, 600));
        std::optional<Point> at;  // the first drawn, in Mum's arms; the bubble's Brindo comes later
        for (const Stroke& stroke : driver.stage().picture())
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what);
                !at && drawing && (*drawing)->name == part)
                at = stroke.matrix.apply((*drawing)->box).centre();
        ASSERT_TRUE(at);
        driver.tapAt(*at);
        EXPECT_TRUE(driver.carried());
    }
}

// At the patch she holds up the pumpkin, and her bubble shows her with it: a press on her face, her dress or
// her feet, as on the pumpkin, picks it up.
TEST(MaizefieldLevel2, ThePumpkinSheHoldsIsPickedUpByAPressAnywhereOnHer) {
    for (const double up : {0.1, 0.5, 0.8}) {
        SCOPED_TRACE(up);
        Driver driver;
        driver.open("Maizefield", 2);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby5"); }, 80));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_Dpumpkin1"; }, 600));
        const Rect her = driver.get("baby5").bounds();
        driver.tapAt({her.centre().x, her.bottom() - up * her.height});
        EXPECT_TRUE(driver.carried());
    }
}

// Where a press takes what another holds, or two at once, the hand shows where: on the pumpkin in her hands
// and not on the one left on the vine, and on the hands that join Mum and Dad, where a press lifts them both.
TEST(MaizefieldLevel2, TheHandShowsWhereAPressTakesThePumpkinAndThePair) {
    {
        Driver driver;
        driver.open("Maizefield", 2);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("baby5"); }, 80));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintH") == "h_Dpumpkin1"; }, 600));
        driver.tick(5);
        EXPECT_EQ(driver.get("hand").pointsAt(), &driver.get("baby5.pumpkin"));
    }
    {
        // Quindle and grandpa go to the pumpkins together: the ring stands between them, and a press there
        // takes the two.
        Driver driver;
        driver.open("Maizefield", 2);
        Walker walker(driver, "Maizefield");
        ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("GM2"); }, 120));
        ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintGP") == "gp_gp2"; }, 900));
        driver.tick(5);
        const Clip& grandpa = driver.get("GP1");
        ASSERT_EQ(driver.get("hand").pointsAt(), &grandpa);
        const std::optional<Rect> ring = driver.drawnNear("hint-ring", grandpa.bounds().centre());
        ASSERT_TRUE(ring);
        EXPECT_LT(ring->centre().x, grandpa.bounds().centre().x);
        EXPECT_GT(ring->centre().x, driver.get("baby3").bounds().centre().x);
        driver.tapAt(ring->centre());
        EXPECT_EQ(driver.carried(), &driver.get("Dbaby"));
    }
    Driver driver;
    driver.open("Maizefield", 2);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("dad3") && !driver.shows("baby3"); }, 80));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.askedIn("hintD") == "d_dad3"; }, 600));
    driver.tick(5);
    const Clip& dad = driver.get("dad3");
    ASSERT_EQ(driver.get("hand").pointsAt(), &dad);
    const std::optional<Rect> ring = driver.drawnNear("hint-ring", dad.bounds().centre());
    ASSERT_TRUE(ring);
    const Rect mum = driver.get("mom3").bounds();
    EXPECT_GT(ring->centre().x, dad.bounds().centre().x);
    EXPECT_LT(ring->centre().x, mum.centre().x);
    driver.tapAt(ring->centre());
    EXPECT_EQ(driver.carried(), &driver.get("Ddad"));
    EXPECT_FALSE(driver.shows("dad3") && driver.shows("mom3"));
}

}  // namespace
}  // namespace merrimix::maizefield
