#include <gmock/gmock.h>

#include "games/moonhollow/statics.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using moonhollow::MoonhollowStatics;

/// Where the hint hand's ring is on the stage.
Point ringOf(Driver& driver) {
    for (const ClipPtr& pointer : driver.get("hand1").children())
        if (pointer->visible) return pointer->stageMatrix().apply(Point{0, 0});
    return {-1, -1};
}

/// Opens a scene of the round as the scenes before it have left the night.
void openAt(Driver& driver, int level, const std::function<void(MoonhollowStatics&)>& night) {
    driver.open("Moonhollow");
    night(driver.statics<MoonhollowStatics>());
    driver.game().openLevel(level);  // as the scene before it opens it, keeping the night
}

/// Plays the street up to where the pair behind the car are asked to come out in front of it.
bool askedOutFromBehindTheCar(Driver& driver) {
    openAt(driver, 4, [](MoonhollowStatics& night) { night.quindleTurnDone = true; });
    const auto askedOut = [&] { return driver.askedIn("bubbleH") == "keepUsFront"; };
    const auto hidden = [&] {
        const Clip* car = driver.find("carMc");
        return car && car->visible;
    };
    return Walker(driver, "Moonhollow").solveUntil(hidden, 10) && driver.tickUntil(askedOut, 25 * 20);
}

/// After the catch game the resident says goodbye at the open door and goes in, whoever it is, and
/// the friends are back in the street for the next house.
TEST(MoonhollowDoor, EveryResidentsGoodbyeLeadsBackToTheStreet) {
    for (const char* resident : {"witch", "man"}) {
        Driver driver;
        openAt(driver, 5, [&](MoonhollowStatics& night) {
            night.quindleAct = "Trick";
            night.randPerson1 = resident;
            night.endByeFlag = night.quindleTurnDone = true;
            night.lTime = 200;
            night.totalScore.at(3) = 1200;
        });
        ASSERT_TRUE(driver.get(resident).at("normal")) << resident;
        EXPECT_TRUE(driver.get("doorMc").currentFrame() == 2) << resident;
        ASSERT_TRUE(
            driver.tickUntil([&] { return driver.findSymbol("Step3_Moonhollow") != nullptr; }, 25 * 30))
            << resident << " never goes in";
        EXPECT_FALSE(driver.statics<MoonhollowStatics>().endByeFlag);
        // The goodbye scores nothing, and the street goes on from it.
        EXPECT_EQ(driver.get("scoreText").text(), "1200");
        driver.tick(10);
        EXPECT_TRUE(driver.get("quindle").at("anotherHouseDiag")) << resident;
    }
}

/// Whoever opened last, the other one opens the next door.
TEST(MoonhollowDoor, OpensToTheOtherResidentThanLastTime) {
    for (const auto& [last, next] : {std::pair{"witch", "man"}, std::pair{"man", "witch"}}) {
        Driver driver;
        openAt(driver, 5, [&](MoonhollowStatics& night) {
            night.quindleAct = "Treat";
            night.randPerson1 = last;
        });
        ASSERT_TRUE(
            Walker(driver, "Moonhollow").solveUntil([&] { return !driver.get(next).at("blank"); }, 3));
        EXPECT_EQ(driver.statics<MoonhollowStatics>().randPerson1, next);
        EXPECT_TRUE(driver.get(last).at("blank"));
    }
}

/// Asked out from behind the car, the hand points at her and not at the car, and a press where it points
/// takes the two out; they go where the bubble shows them faint, on the street beside Pavvo and Dorrin.
TEST(MoonhollowStreet, TakesThePairOutWhereTheHandPointsToBesideTheFriends) {
    Driver driver;
    ASSERT_TRUE(askedOutFromBehindTheCar(driver));
    driver.tick();
    const Point ring = ringOf(driver);
    EXPECT_TRUE(driver.get("quindle1").bounds().contains(ring)) << ring.x << ", " << ring.y;
    EXPECT_FALSE(driver.get("carMc").bounds().contains(ring)) << ring.x << ", " << ring.y;
    driver.tapAt(ring);
    ASSERT_TRUE(driver.get("Dquindle").dragged());
    const Rect dorrin = driver.get("dorrin").bounds();
    driver.tapAt({dorrin.x + dorrin.width + 30, dorrin.y + dorrin.height / 2});
    driver.tick();
    EXPECT_TRUE(driver.get("quindle").at("laugh"));
    EXPECT_TRUE(driver.get("dorrin").at("laugh"));
}

/// At the treat the bubble shows the bowl going to Quindle: with a lollipop taken from the bowl, the hand
/// points at her, and a drop on her gives all four theirs, whoever holds the bowl.
TEST(MoonhollowDoor, GivesTheLollipopsByADropOnQuindle) {
    for (const auto& [last, resident] : {std::pair{"man", "witch"}, std::pair{"witch", "man"}}) {
        Driver driver;
        openAt(driver, 5, [&](MoonhollowStatics& night) {
            night.quindleAct = "Treat";
            night.randPerson1 = last;
        });
        const auto askedForLolly = [&] { return driver.askedIn("bubbleM") == "giveLolly"; };
        const auto doorOpen = [&] { return driver.get("doorMc").currentFrame() == 2; };
        ASSERT_TRUE(Walker(driver, "Moonhollow").solveUntil(doorOpen, 3)) << resident;
        ASSERT_TRUE(driver.tickUntil(askedForLolly, 25 * 20)) << resident;
        driver.tap(std::string_view(resident) == "witch" ? "hitLolly" : "hitLolly1");
        ASSERT_TRUE(driver.get("Dlolly").dragged()) << resident;
        driver.tick();
        const Rect quindle = driver.get("quindle").bounds();
        EXPECT_TRUE(quindle.contains(ringOf(driver))) << resident;
        driver.tapAt(quindle.centre());
        driver.tick();
        for (const char* child : {"quindle", "kestrin", "pavvo", "dorrin"})
            EXPECT_TRUE(driver.get(child).at("thankAnim")) << resident << " " << child;
    }
}

/// Hidden behind the car, the pair show only their heads over its roof: a press there takes them out,
/// as a press on the car does.
TEST(MoonhollowStreet, TakesThePairFromBehindTheCarByTheirHeads) {
    for (const Point head : {Point{412, 290}, Point{500, 300}, Point{450, 400}}) {
        Driver driver;
        ASSERT_TRUE(askedOutFromBehindTheCar(driver));
        driver.tapAt(head);
        EXPECT_TRUE(driver.get("Dquindle").dragged()) << head.x << ", " << head.y;
    }
}

/// The treat's box replays the whole round from the empty street, with a full clock.
TEST(MoonhollowDoor, ReplayStartsTheRoundAgainFromTheEmptyStreet) {
    Driver driver;
    openAt(driver, 5, [](MoonhollowStatics& night) {
        night.quindleAct = "Treat";
        night.quindleTurnDone = true;
        night.lTime = 100;
        night.totalScore.at(3) = 1600;
    });
    Walker walker(driver, "Moonhollow");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("scoreText").text() == "1800"; }, 10));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.statics<MoonhollowStatics>().clickLevelup; }, 25 * 20));
    EXPECT_EQ(driver.get("gameBar").currentFrame(), 100);
    driver.tap("btnReplay");
    driver.tick(2);
    ASSERT_TRUE(driver.findSymbol("Step3_Moonhollow"));
    EXPECT_EQ(driver.get("txtTime").text(), "06:00");
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    EXPECT_FALSE(driver.statics<MoonhollowStatics>().quindleTurnDone);
    driver.tick(10);
    EXPECT_TRUE(driver.get("quindle").at("comeAnim"));
}

/// The catch game shows the clock without counting it down, and adds six treats to the round.
TEST(MoonhollowCatch, StopsTheClockAndAddsSixTreats) {
    Driver driver;
    openAt(driver, 6, [](MoonhollowStatics& night) {
        night.randPerson = "quindle";
        night.randPerson1 = "witch";
        night.lTime = 200;
        night.totalScore.at(3) = 600;
    });
    Walker walker(driver, "Moonhollow");
    walker.walkLevel();
    ASSERT_TRUE(driver.findSymbol("Step3_Treat_Moonhollow"));
    EXPECT_EQ(driver.get("txtTime").text(), "03:20");
    EXPECT_EQ(driver.get("scoreText").text(), "1200");
    const MoonhollowStatics& night = driver.statics<MoonhollowStatics>();
    EXPECT_TRUE(night.quindleTurnDone);
    EXPECT_TRUE(night.endByeFlag);
    EXPECT_TRUE(driver.get("witch").at("normal") || driver.get("witch").at("viewAnim"));
}

/// The monsters stride every second tick. A child who first sees one coming up on the tick of its
/// stride taps it 35 ticks later, a stride short of where a later look would find it; on this seed the
/// whole clumsy walk sees each monster so from the middle of the catch game on.
TEST(MoonhollowCatch, IsWonByAChildWhoFirstSeesEachMonsterOnItsStride) {
    Driver driver(100046);
    EXPECT_NO_THROW(Walker(driver, "Moonhollow", {.seed = 100046, .clumsy = true}).walk());
}

/// A tap on a monster away from the landing, where the line cannot reach, does nothing.
TEST(MoonhollowCatch, CastsOnlyBelowTheLanding) {
    Driver driver;
    openAt(driver, 6, [](MoonhollowStatics& night) { night.randPerson1 = "man"; });
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hand1").currentFrame() == 5; }, 25 * 20));
    Clip& monster = driver.get("alien1");
    // It waits in the middle; moved out of reach, a tap on it no longer casts.
    monster.x = 600;
    driver.tap("alien1");
    driver.tick(2);
    EXPECT_EQ(driver.get("pole").rotation, 0);
    EXPECT_TRUE(monster.at("normal"));
    monster.x = 340;
    driver.tap("alien1");
    driver.tick(2);
    EXPECT_NE(driver.get("pole").rotation, 0);
    EXPECT_TRUE(monster.at("throwAnim"));
}

}  // namespace
}  // namespace merrimix
