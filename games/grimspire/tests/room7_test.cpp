#include <gmock/gmock.h>

#include "flow/game.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

constexpr int kFacePainting = 7;

// The clock counts a second in 31 ticks. When it runs out the room is lost with the score that it had,
// and no bonus; nothing that it played sounds on.
TEST(GrimspireFacePainting, RunningOutOfTimeLosesTheRoomWithItsScoreAlone) {
    Driver driver;
    driver.open("Grimspire", kFacePainting);
    Walker walker(driver, "Grimspire");
    walker.solve(3);
    ASSERT_EQ(driver.get("scoreText").text(), "300");
    const auto nextSecond = [&] {
        const std::string shown = driver.get("txtTime").text();
        EXPECT_TRUE(driver.tickUntil([&] { return driver.get("txtTime").text() != shown; }, 40));
        return driver.stage().ticks();
    };
    const long first = nextSecond();
    EXPECT_EQ(nextSecond() - first, 31);

    ASSERT_TRUE(
        driver.tickUntil([&] { return driver.findSymbol("YouLose_Grimspire") != nullptr; }, 300 * 31));
    driver.tick(5);
    EXPECT_EQ(driver.get("finalScore").text(), "300");
    for (const auto& [path, volume] : driver.audio.sounding())
        EXPECT_NE(path.find("/music/"), std::string::npos) << path << " sounds on";
}

// The three at the table are asked to the rug where the books are read, and it lies clear of them where
// they stand: Quindle at the table's end stood over half of it, and it read as somewhere else to go.
TEST(GrimspireFacePainting, TheRugTheThreeAreAskedToLiesClearOfThem) {
    Driver driver;
    driver.open("Grimspire", kFacePainting);
    bool asked = false;
    WalkOptions options;
    options.tapping = [&](int, const Clip& thing) {
        if (thing.name != "hitQuindleDoor") return;
        asked = true;
        const Rect rug = driver.get("bookRug").bounds();
        EXPECT_TRUE(driver.get("hitPavvo").bounds().contains(rug.centre()));
        for (const char* who : {"quindle7", "corwy6", "pavvo7"}) {
            const Rect stands = driver.get(who).bounds();
            EXPECT_FALSE(stands.empty()) << who;
            EXPECT_FALSE(rug.overlaps(stands)) << who << " stands over the rug";
        }
    };
    Walker(driver, "Grimspire", options).walkLevel();
    EXPECT_TRUE(asked);
}

// A prop from the shelf that is put down where nobody wants it glides back to its place; a lolly from
// the jar has no place to go back to, so it stays in the hand until it is given.
TEST(GrimspireFacePainting, APropGoesHomeButALollyStaysInTheHand) {
    Driver driver;
    driver.open("Grimspire", kFacePainting);
    Walker walker(driver, "Grimspire");
    const auto lollyAsked = [&] {
        for (const char* bubble : {"bubbleL", "bubbleJ"})
            if (driver.askedIn(bubble) == "wantLolly") return true;
        return false;
    };
    walker.solve(5);  // up to her lolly
    ASSERT_TRUE(driver.tickUntil(lollyAsked, 600));

    driver.tap("book");
    ASSERT_FALSE(driver.shows("book"));
    driver.tapAt({700, 300});
    driver.tick(15);
    EXPECT_TRUE(driver.shows("book"));
    EXPECT_EQ(driver.carried(), nullptr);

    driver.tap("hitLolly");
    ASSERT_NE(driver.carried(), nullptr);
    driver.tapAt({700, 300});
    driver.tick(15);
    ASSERT_NE(driver.carried(), nullptr);
    EXPECT_THAT(driver.carried()->name, testing::StartsWith("Dlolly"));
}

// While Corwy reads the blue book, Quindle and Pavvo, whose own poses the room sets blank meanwhile, read
// with him in his picture, where they were gone from the room until he had read.
TEST(GrimspireFacePainting, FriendsReadWithCorwyRatherThanVanish) {
    Driver driver;
    driver.open("Grimspire", kFacePainting);
    Walker walker(driver, "Grimspire");
    const Clip& corwy = driver.get("corwy3");
    ASSERT_TRUE(walker.solveUntil([&] { return corwy.at("bookAnim") || corwy.at("bookAnim1"); }, 40));
    for (const char* reading : {"bookAnim1", "bookAnim2"}) {
        ASSERT_TRUE(driver.tickUntil([&] { return corwy.at(reading); }, 100)) << reading;
        EXPECT_TRUE(driver.shows("corwy3.readerQuindle")) << reading;
        EXPECT_TRUE(driver.shows("corwy3.readerPavvo")) << reading;
    }
}

}  // namespace
}  // namespace merrimix
