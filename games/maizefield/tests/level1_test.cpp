/*
 * Plays level 1 through a Driver that taps, drops and ticks as a player would, then checks clips,
 * texts, sounds and statics. The Walker answers requests by itself, which brings a test to the
 * moment it cares about; from there the test acts by hand. Waits are counted in ticks, 25 to the
 * second, and have an upper bound, so a level that stalls fails its test instead of hanging it.
 * Tests start from a fresh Driver, and the one on the record copies storage from one Driver to
 * another.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/maizefield/statics.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix::maizefield {
namespace {

using testing::Not;

/// Level 1, played to its box.
void winLevel1(Driver& driver) {
    Walker walker(driver, "Maizefield");
    // Winning takes two waits: for the cap on her head, then for the box to rest at "endL", before
    // which its buttons do not answer. A failed ASSERT leaves this helper alone, and the calling
    // test runs on.
    ASSERT_TRUE(walker.solveUntil([&] { return driver.get("baby1").at("cap"); }, 100));
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("levelUp").at("endL"); }, 200));
}

MaizefieldStatics& staticsOf(Driver& driver) {
    return driver.statics<MaizefieldStatics>();
}

// Her bubble sends her to sit on the rug by the low table: set down on the table, she sits there.
TEST(MaizefieldLevel1, SheSitsByTheLowTableWhenDroppedOnIt) {
    Driver driver;
    driver.open("Maizefield", 1);
    Walker walker(driver, "Maizefield");
    const auto asked = [&] { return driver.askedIn("hintH") == "h_baby2"; };
    // Each round waits up to 400 ticks for the bubble that sends her to the rug, and answers one
    // other request if it has not come. The limit of 30 answers ends the loop if it never does.
    for (int answers = 0; !driver.tickUntil(asked, 400); ++answers) {
        ASSERT_LT(answers, 30);
        walker.solve(1);
    }
    driver.tap("baby2");
    ASSERT_TRUE(driver.carried());
    driver.dropOn(driver.get("table"));
    driver.tick(3);
    EXPECT_FALSE(driver.carried());
    EXPECT_TRUE(driver.shows("baby1"));
}

TEST(MaizefieldLevel1, ItsTotalOutlivesTheAppAndTheStripOffersTheLevelsReached) {
    Driver first;
    first.open("Maizefield", 1);
    winLevel1(first);
    const double total = staticsOf(first).levelInfo[1];
    // 2800 is the faultless score that kFaultless gives level 1, so the total must hold something
    // on top of it.
    EXPECT_GT(total, 2800);
    // Frame 2 is an open strip button and frame 1 a shut one: winning level 1 opens level 2 but
    // not level 3.
    EXPECT_EQ(first.get("levelUp.scoreBox.stat2").currentFrame(), 2);
    EXPECT_EQ(first.get("levelUp.scoreBox.stat3").currentFrame(), 1);

    Driver second;
    second.storage.values = first.storage.values;  // the app is closed and started again
    second.open("Maizefield", 1);
    // Exact equality of doubles is fair here, because the record is written with std::to_chars,
    // whose shortest form reads back as the same value.
    EXPECT_EQ(staticsOf(second).levelInfo[1], total);
    winLevel1(second);
    EXPECT_EQ(second.get("levelUp.scoreBox.stat2").currentFrame(), 2);
    second.tap("stat1");
    second.tick(30);
    EXPECT_EQ(staticsOf(second).taskupStar, 2);  // one from the task box, one from the strip
    // Level 1 was chosen from the strip, and its start button shows that the choice led to a
    // level's card.
    EXPECT_TRUE(second.shows("btnStart"));
}

TEST(MaizefieldLevel1, ReplayFromTheBoxStartsTheLevelAgainWithItsMusic) {
    Driver driver;
    driver.open("Maizefield", 1);
    winLevel1(driver);
    const int grades = driver.game().statics.starCount;
    driver.tap("btnReplay");
    driver.tick(10);
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    // Music sounds here because the replay flag makes startLevel call decideSound, which a plain
    // start does not do.
    EXPECT_THAT(driver.audio.sounding(), sounding("music/home"));
    winLevel1(driver);
    // showLevelUp sets the level's grade back to zero, so the second win adds in full. The
    // doubling also relies on the Walker earning the same grade both times.
    EXPECT_EQ(driver.game().statics.starCount, 2 * grades);  // a level played again adds its grade again
}

TEST(MaizefieldLevel1, HomeFromTheBoxForgetsTheRunButNotTheRecord) {
    Driver driver;
    driver.open("Maizefield", 1);
    winLevel1(driver);
    driver.tap("btnHome");
    driver.tick(10);
    EXPECT_TRUE(driver.shows("BtnPlay"));
    EXPECT_EQ(driver.game().statics.starCount, 0);
    // The star count belongs to the run and is gone, while the total sits in levelInfo, which
    // going home does not clear.
    EXPECT_GT(staticsOf(driver).levelInfo[1], 0);
}

TEST(MaizefieldLevel1, AToyFlyingBackWhileTheTaskBoxIsUpLandsAsAToy) {
    Driver driver;
    driver.open("Maizefield", 1);
    ASSERT_TRUE(Walker(driver, "Maizefield").solveUntil([&] { return driver.shows("mom2"); }, 40));
    driver.tick(100);
    // The toy is picked up before the praise box rises and held until it rests, so that its flight
    // home falls while the box is up.
    driver.tap("carM");
    ASSERT_TRUE(driver.carried());
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("taskUp").at("endL"); }, 25 * 30));
    driver.dropOn(driver.get("door"));
    driver.tick(15);
    EXPECT_TRUE(driver.shows("carM"));
    EXPECT_TRUE(driver.get("taskUp").at("endL"));
    // Had the toy's landing been taken for the coin's, a star would have been counted and the box
    // closed by now.
    EXPECT_EQ(driver.get("starText").text(), "0");

    driver.tap("btnNextTS");
    // The coin flies for 0.4 seconds, which is 10 ticks, so 15 are enough for it to land and for
    // the box to go back to frame 1.
    driver.tick(15);
    EXPECT_EQ(driver.get("starText").text(), "1");
    EXPECT_EQ(driver.get("taskUp").currentFrame(), 1);
}

TEST(MaizefieldLevel1, WhenTheClockRunsOutTheLevelIsLostWithItsScore) {
    Driver driver;
    driver.open("Maizefield", 1);
    Walker(driver, "Maizefield").solve(2);
    // The wait allows 430 seconds, while the check below expects the loss within 10 seconds of
    // 420: between 10250 and 10750 ticks.
    ASSERT_TRUE(driver.tickUntil([&] { return driver.state() == Game::State::Lose; }, 25 * 430));
    EXPECT_NEAR(driver.stage().ticks(), 25 * 420, 25 * 10);
    // Two answers at 100 points each, still there after the loss.
    EXPECT_EQ(driver.game().statics.totalScore[1], 200);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle")));
    driver.tick(5);
    driver.tap("BtnPlayAgain");
    // The lose screen's button goes to the welcome screen, not straight into the level.
    driver.tick(10);
    EXPECT_TRUE(driver.shows("BtnPlay"));
}

}  // namespace
}  // namespace merrimix::maizefield

namespace merrimix::maizefield {
namespace {

TEST(MaizefieldLevel1, AWrongToyFliesBackAndUpsetsOnlyWhoWaits) {
    Driver driver;
    driver.open("Maizefield", 1);
    // A bubble comes 5 ticks after its request, so after 12 the first wish is on show. It asks for
    // another toy than the one carried below.
    driver.tick(12);
    ASSERT_EQ(driver.get("hintH.hint").currentLabel(), "h_DcarH");
    const int bar = driver.get("gameBar").currentFrame();
    driver.tap("carM");
    driver.dropOn(driver.get("baby1"));
    driver.tick(15);
    EXPECT_TRUE(driver.shows("carM"));
    EXPECT_EQ(driver.get("baby1").currentLabel(), "tense");
    EXPECT_EQ(driver.get("brindo1").currentLabel(), "normal");  // he asks for nothing yet
    // A wrong drop takes the bar back two frames but not past the first, so a bar on frame 2 would
    // end on 1 and not 0.
    EXPECT_EQ(driver.get("gameBar").currentFrame(), std::max(1, bar - 2));
    EXPECT_EQ(driver.get("scoreText").text(), "0");
}

TEST(MaizefieldLevel1, QuindleGrowsUpsetStepByStepWhileSheWaits) {
    Driver driver;
    driver.open("Maizefield", 1);
    // The 20 ticks put the bubble behind her and set the later readings, 100 ticks apart, away
    // from the moment when a mood changes.
    driver.tick(20);
    EXPECT_EQ(driver.get("baby1").currentLabel(), "normal");
    std::vector<std::string> moods;
    for (int step = 0; step < 6; ++step) {
        driver.tick(100);
        moods.push_back(driver.get("baby1").currentLabel());
    }
    // From her bubble on, each 100 ticks she is one step worse, and then sobs and cries by turns.
    EXPECT_THAT(moods, testing::ElementsAre("watch", "tense", "sob", "cry", "sob", "cry"));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-cry"));
    // A single right answer is enough to silence the crying.
    Walker(driver, "Maizefield").solve(1);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-cry")));
}

TEST(MaizefieldLevel1, AtTheCraftTableAMaterialNotAskedForIsRefusedAndCostsNothing) {
    Driver driver;
    driver.open("Maizefield", 1);
    Walker walker(driver, "Maizefield");
    ASSERT_TRUE(walker.solveUntil([&] { return driver.shows("board"); }, 60));
    // The hint is blank for a while after the board appears, and reading it too early would give
    // no wish to compare with.
    ASSERT_TRUE(driver.tickUntil([&] { return !driver.get("hint").at("blank"); }, 50));
    const std::string wanted = driver.get("hint").currentLabel();
    // The choice depends on the wish so that the tapped material is wrong in either case: "face"
    // when red is wanted, red otherwise.
    const std::string other = wanted == "red" ? "face" : "red";
    const std::string score = driver.get("scoreText").text();
    driver.tap(other);
    driver.tick(3);
    EXPECT_THAT(driver.get("baby3").currentLabel(), testing::AnyOf("no", "wrong"));
    EXPECT_FALSE(driver.carried());
    driver.tick(25);
    // Once the refusal has played out, the same wish stands and the score has not moved.
    EXPECT_EQ(driver.get("hint").currentLabel(), wanted);
    EXPECT_EQ(driver.get("scoreText").text(), score);
}

}  // namespace
}  // namespace merrimix::maizefield

namespace merrimix::maizefield {
namespace {

TEST(MaizefieldLevel1, GoingToTheBackgroundPausesAlsoUnderTheBoxAndComingBackGoesOn) {
    Driver driver;
    driver.open("Maizefield", 1);
    winLevel1(driver);
    driver.signal(Signal::Deactivate);
    driver.tick(2);
    // The box is up, so this pause rests on canPause, which the game overrides to allow it in the
    // Level state as a whole.
    EXPECT_EQ(driver.state(), Game::State::Pause);
    EXPECT_TRUE(driver.game().statics.Paused);
    driver.tap("btnPlay");
    driver.tick(5);
    EXPECT_FALSE(driver.game().statics.Paused);
    // Resuming leaves the box at rest where it was, so its buttons can still be used.
    EXPECT_TRUE(driver.get("levelUp").at("endL"));
}

}  // namespace
}  // namespace merrimix::maizefield

namespace merrimix::maizefield {
namespace {

TEST(MaizefieldLevel1, LeavingForTheMenuMidLevelSilencesItAndTheGameOpensAgain) {
    Driver driver;
    driver.open("Maizefield", 1);
    Walker(driver, "Maizefield").solve(3);
    driver.signal(Signal::Back);
    driver.tick(5);
    // Back drops the game itself, not just the level, so the tap below has to open it afresh from
    // the hub.
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("maizefield")));
    driver.tap("Maizefield");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.shows("BtnPlay"); }, 200));
    // createWelcome sets the level to 1, whatever was being played before.
    EXPECT_EQ(driver.game().statics.currentLevel, 1);
}

// The room turns into the craft table over a few ticks; its drawings are ready before the first.
TEST(MaizefieldLevel1, TurnsIntoTheCraftTableThatItForesaw) {
    const auto drawingsOf = [](const Picture& picture) {
        std::set<const Drawing*> drawings;
        // Drawings are compared by address, so a match means the very same object was ready, not
        // one that looks alike. Strokes of other kinds are passed over.
        for (const Stroke& stroke : picture)
            if (const auto* drawing = std::get_if<DrawingPtr>(&stroke.what)) drawings.insert(drawing->get());
        return drawings;
    };
    Driver driver;
    driver.open("Maizefield", 1);
    std::set<const Drawing*> ready, turning;  // ready: foreseen, or shown already
    driver.afterTick = [&](Driver::Duration) {
        // The check comes before ready is refreshed, so at the first tick that shows tran1 it
        // still holds what was foreseen or shown one tick earlier. Once turning is filled, the
        // check does not run again.
        if (turning.empty() && driver.shows("tran1")) {
            Picture picture;
            driver.get("tran1").paint(Painter{picture});
            turning = drawingsOf(picture);
            ASSERT_FALSE(turning.empty());
            EXPECT_THAT(ready, testing::IsSupersetOf(turning));
        }
        ready = drawingsOf(driver.stage().foreseen());
        ready.merge(drawingsOf(driver.stage().picture()));
    };
    ASSERT_TRUE(Walker(driver, "Maizefield").solveUntil([&] { return driver.shows("board"); }, 60));
    // This proves that the turn was seen at all; without it the test would pass even if tran1 had
    // not appeared.
    EXPECT_FALSE(turning.empty());
}

}  // namespace
}  // namespace merrimix::maizefield
