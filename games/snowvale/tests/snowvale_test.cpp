/*
 * Plays Snowvale through a Driver, which opens the game at its welcome or at a given level, taps
 * clips by name and moves the stage on tick by tick. Where a test needs a later state, a Walker
 * first solves some of the level's known answers. The tests then check which symbols stand on the
 * stage, which sounds are playing and what the statics hold. Nothing passes from one test to the
 * next, since each has a Driver of its own, and the cases that run in a loop make a new one each
 * time round.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "flow/game.h"
#include "games/snowvale/statics.h"
#include "tools/rehearse/sounding.h"
#include "tools/rehearse/walker.h"

namespace merrimix {
namespace {

using testing::IsEmpty;
using testing::Not;

using S = snowvale::SnowvaleStatics;

// The instructions, settings and credits are laid over what opened them, so Back uncovers the
// screen beneath. Play is different: it puts the tutorial in the welcome's place, and `Welcome_`
// can no longer be found.
TEST(SnowvaleScreens, LieOverTheWelcomeThatLivesOn) {
    Driver driver;
    driver.open("Snowvale");
    driver.tap("BtnInstruction");
    EXPECT_TRUE(driver.findSymbol("Instruction_"));
    EXPECT_TRUE(driver.findSymbol("Welcome_"));
    driver.tap("BtnBack");
    EXPECT_FALSE(driver.findSymbol("Instruction_"));

    driver.tap("BtnSetting");
    driver.tap("BtnCredit");
    EXPECT_TRUE(driver.findSymbol("SettingScreen_"));
    EXPECT_THAT(driver.audio.sounding(), sounding("snowfall"));
    // The first Back closes only the credits and their snowfall; the settings beneath need a
    // second one.
    driver.tap("BtnBack");
    EXPECT_FALSE(driver.findSymbol("CreditScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("snowfall")));
    driver.tap("BtnBack");
    EXPECT_FALSE(driver.findSymbol("SettingScreen_"));

    driver.tap("BtnPlay");
    EXPECT_TRUE(driver.findSymbol("Tutorial_"));
    EXPECT_FALSE(driver.findSymbol("Welcome_"));
}

// The cart flies, rests, and Quindle laughs three times, waves goodbye and flies off again.
TEST(SnowvaleScreens, TheWelcomesCartLaughsThreeTimesWavesAndFliesAgain) {
    Driver driver;
    driver.open("Snowvale");
    Clip& quindle = driver.get("cart.quindle");
    ASSERT_TRUE(driver.tickUntil([&] { return quindle.currentFrame() == 2; }, 60));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-laugh"));
    const int laughed = driver.stage().ticks();
    ASSERT_TRUE(driver.tickUntil([&] { return quindle.currentLabel() == "byeBye"; }, 60));
    // Two full passes of ten ticks and the seventh tick of the third, less one because `laughed`
    // is read when the first frame of the laugh already shows: 26 ticks.
    EXPECT_EQ(driver.stage().ticks() - laughed, 2 * 10 + 7 - 1);  // on the third pass of her laugh
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-laugh")));
    // The sleigh may have started before this point, so the test looks for one more play than this
    // count, not for a fixed number.
    const int starts = driver.audio.timesPlayed("art/sounds/sleigh-start.ogg");
    ASSERT_TRUE(driver.tickUntil([&] { return quindle.currentLabel() == "normal"; }, 30));
    driver.tick();
    EXPECT_EQ(driver.audio.timesPlayed("art/sounds/sleigh-start.ogg"), starts + 1);

    driver.tap("BtnPlay");
    // Sixty ticks give a cart that had outlived the welcome time to be heard again.
    driver.tick(60);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("sleigh")));
}

// The music and effects switches stand on the settings screen and over the pause; the welcome, the cards
// and the result screens carry none.
TEST(SnowvaleScreens, CarryTheSoundSwitchesOnlyOnTheSettingsAndPauseScreens) {
    Driver driver;
    driver.open("Snowvale");
    // True when either switch is found, so a false result means that both are absent.
    const auto switches = [&] { return driver.find("soundBn") || driver.find("soundBnEffects"); };
    EXPECT_FALSE(switches()) << "welcome";
    driver.tap("BtnSetting");
    EXPECT_TRUE(switches()) << "settings";
    driver.tap("BtnBack");
    driver.tap("BtnPlay");
    EXPECT_FALSE(switches()) << "card";
    driver.game().createYouWin();
    driver.tick(5);
    EXPECT_FALSE(switches()) << "win";
    driver.game().createYouLose();
    driver.tick(5);
    EXPECT_FALSE(switches()) << "lose";
    driver.open("Snowvale", 1);
    driver.tick(30);
    driver.tap("btnPause");
    ASSERT_TRUE(driver.findSymbol("PauseScreen_"));
    // Searched inside the pause screen and not on the whole stage, so a switch anywhere else
    // cannot satisfy it.
    EXPECT_TRUE(driver.findSymbol("PauseScreen_")->find("soundBn")) << "pause";
}

// Each screen sounds over its own buttons: the welcome over its ways in, the result screens over Play Again,
// the pages over Back; the settings and pause screens not at all.
TEST(SnowvaleScreens, SoundOnlyOverTheButtonsThatEachOneLists) {
    struct Case {
        const char* where;
        std::function<void(Driver&)> open;
        const char* button;
        bool sounds;
    };
    const auto welcome = [](Driver& driver) { driver.open("Snowvale"); };
    const auto settings = [](Driver& driver) {
        driver.open("Snowvale");
        driver.tap("BtnSetting");
    };
    const auto win = [](Driver& driver) {
        driver.open("Snowvale");
        driver.game().createYouWin();
    };
    const auto lose = [](Driver& driver) {
        driver.open("Snowvale");
        driver.game().createYouLose();
    };
    const auto paused = [](Driver& driver) {
        driver.open("Snowvale", 1);
        driver.tick(30);
        driver.tap("btnPause");
    };
    const Case cases[] = {
        {"welcome", welcome, "BtnPlay", true},    {"welcome", welcome, "BtnSetting", false},
        {"settings", settings, "BtnBack", false}, {"win", win, "BtnPlayAgain", true},
        {"lose", lose, "BtnPlayAgain", true},     {"pause", paused, "btnPlay", false},
    };
    // A new Driver for each case keeps the screens and the pointer of one case out of the next.
    for (const Case& each : cases) {
        Driver driver;
        each.open(driver);
        driver.tick(5);
        driver.stage().pointer().move({400, 8});  // off every button first
        driver.tick();
        // Counted after the pointer has rested off the buttons, so that a hover sounded while the
        // screen was being opened is not taken for this button's.
        const int before = driver.audio.timesPlayed("art/sounds/hover.ogg");
        driver.stage().pointer().move(driver.get(each.button).bounds().centre());
        driver.tick();
        EXPECT_EQ(driver.audio.timesPlayed("art/sounds/hover.ogg") > before, each.sounds)
            << each.where << " " << each.button;
    }
}

// Under the hub the game's links are off: its link clips are there, but hidden, and so take no tap.
TEST(SnowvaleScreens, KeepTheirLinkClipsHiddenUnderTheHub) {
    Driver driver;
    driver.open("Snowvale");
    EXPECT_FALSE(driver.shows("BtnMoreGame"));
    driver.tap("BtnSetting");
    driver.tap("BtnCredit");
    driver.tick(25);
    for (const char* link :
         {"socialLink", "siteLink", "logoCircle", "spookfairLink", "googlePlayBtn", "applePlayBtn"}) {
        // A clip that is missing would not show either. Finding it first makes sure that the next
        // check is about hiding and not about a wrong name.
        ASSERT_TRUE(driver.find(link)) << link;
        EXPECT_FALSE(driver.shows(link)) << link;
    }
    driver.game().createInstruction();
    driver.tick(25);
    for (const char* link : {"googlePlayBtn", "applePlayBtn"}) {
        ASSERT_TRUE(driver.find(link)) << link;
        EXPECT_FALSE(driver.shows(link)) << link;
    }
    driver.game().createYouWin();
    driver.tick(25);
    for (const char* link : {"link1", "link2", "BtnMoreGame"}) {
        ASSERT_TRUE(driver.find(link)) << link;
        EXPECT_FALSE(driver.shows(link)) << link;
    }
}

/// The evening played to its box.
class SnowvaleBox : public testing::Test {
protected:
    // Solves the evening's eight answers and waits for the box to reach "end". At that point the
    // stars are not out yet, so a test that needs the box's buttons has to tick 20 more first. If
    // the wait fails, the ASSERT keeps the test's body from running.
    void SetUp() override {
        driver.open("Snowvale", 1);
        Walker(driver, "Snowvale").solve(8);
        ASSERT_TRUE(driver.tickUntil([this] { return driver.get("levelUp").at("end"); }));
    }

    Driver driver;
};

// The same tap on Next is made twice: before the stars it leaves the evening standing, and 20
// ticks later it ends the evening and marks step 1 as finished.
TEST_F(SnowvaleBox, AnswersOnlyOnceItsStarsAreShown) {
    driver.tap("btnNext");
    EXPECT_TRUE(driver.findSymbol("SVStep1Evening"));
    driver.tick(20);
    EXPECT_EQ(driver.get("levelUp.scoreBox.mySmiley").currentFrame(), 18);  // three stars: the best grade
    driver.tap("btnNext");
    EXPECT_FALSE(driver.findSymbol("SVStep1Evening"));
    EXPECT_TRUE(driver.statics<S>().step1Finished);
}

// Solves the same level twice with a replay between. The first run leaves a `starCount` of 1 for
// three stars, and the second must leave 1 again; a replay that kept the old grade would make it
// 2.
TEST_F(SnowvaleBox, ReplaysTheLevelAndCountsItsGradeOnce) {
    driver.tick(20);
    EXPECT_EQ(driver.statics<S>().starCount, 1);
    driver.tap("btnReplay");
    EXPECT_EQ(driver.get("txtTime").text(), "03:00");
    EXPECT_EQ(driver.get("scoreText").text(), "0");
    EXPECT_THAT(driver.audio.sounding(), sounding("evening"));

    Walker(driver, "Snowvale").solve(8);
    ASSERT_TRUE(driver.tickUntil([this] { return driver.get("levelUp").at("end"); }));
    EXPECT_EQ(driver.statics<S>().starCount, 1);
    // The replay began again from a score of 0, so a total that added both runs together would be
    // larger than this.
    EXPECT_EQ(driver.statics<S>().totalScore[1], driver.statics<S>().gameScore());
}

// Home from the box drops the run: the grade of 1 that the evening earned is cleared, and the
// current level is the first again.
TEST_F(SnowvaleBox, GoesHomeToTheWelcome) {
    driver.tick(20);
    driver.tap("btnHome");
    EXPECT_TRUE(driver.findSymbol("Welcome_"));
    EXPECT_EQ(driver.statics<S>().currentLevel, 1);
    EXPECT_EQ(driver.statics<S>().starCount, 0);
}

TEST(SnowvalePause, ShowsAHandThatFollowsThePointerAndLeadsHome) {
    Driver driver;
    driver.open("Snowvale", 1);
    driver.tick(30);
    EXPECT_EQ(driver.device.cursor, Cursor::Hidden);  // the level's own hand stands in for it
    driver.tap("btnPause");
    ASSERT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.stage().pointer().move({600, 300});
    driver.tick(2);
    const Clip& hand = driver.get("bighand");
    EXPECT_TRUE(hand.shown());
    EXPECT_NEAR(hand.x, 600, 1);
    EXPECT_NEAR(hand.y, 300, 1);

    driver.tap("BtnHome");
    EXPECT_TRUE(driver.findSymbol("Welcome_"));
    // The pause is left by Home here and not by its play button, so this checks that the flag is
    // cleared on that way out too.
    EXPECT_FALSE(driver.statics<S>().Paused);
    EXPECT_THAT(driver.audio.sounding(), sounding("welcome"));
}

// The welcome sets its levels only at the start and back from the instructions; Home from the pause
// keeps the levels that the pause left, and so does Play Again.
TEST(SnowvaleVolumes, TheWelcomeSetsItsLevelsOnlyWhereNothingElseIsClearedAway) {
    Driver driver;
    // The music level comes first, the effects level second.
    const auto levels = [&] {
        return std::pair(driver.game().sound.musicLevel(), driver.game().sound.soundLevel());
    };
    driver.open("Snowvale", 1);
    driver.tick(30);
    driver.tap("btnPause");
    driver.tap("BtnHome");
    ASSERT_TRUE(driver.findSymbol("Welcome_"));
    EXPECT_THAT(driver.audio.sounding(), sounding("welcome"));
    // These are the levels that the pause left. The welcome's own, 80 and 80, appear only after
    // the way back from the instructions below.
    EXPECT_EQ(levels(), std::pair(40, 100));

    driver.tap("BtnInstruction");
    driver.tap("BtnBack");
    EXPECT_EQ(levels(), std::pair(80, 80));

    // 30 is neither the pause's 40 nor the welcome's 80, so if Play Again set the music anew it
    // would show.
    driver.game().sound.setMusicVolume(30);
    driver.game().createYouLose();
    driver.tick(25);
    driver.tap("BtnPlayAgain");
    EXPECT_EQ(levels(), std::pair(30, 80));
}

TEST(SnowvaleEvening, RunsOutToALoseScreenWhoseSobEndsWithTheGame) {
    Driver driver;
    driver.open("Snowvale", 1);
    Walker(driver, "Snowvale").solve(1);
    ASSERT_TRUE(driver.tickUntil([&] { return driver.findSymbol("YouLose_") != nullptr; }));
    // The clock starts at 03:00, and 180 seconds at 25 ticks each make 4500 ticks. The margin of
    // 500 ticks, or 20 seconds, takes in what passes around the countdown.
    EXPECT_NEAR(driver.stage().ticks(), 180 * 25, 20 * 25);
    EXPECT_EQ(driver.get("finalScore").text(), "100");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("sob")));  // she tries to wrap her gift first
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("quindle").currentFrame() == 2; }, 100));
    EXPECT_THAT(driver.audio.sounding(), sounding("sob"));

    // Going back closes the game in the hub, so the sob has to stop with it; nothing at all may go
    // on sounding.
    driver.tap("btn_back");
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
}

// She tries twice to wrap her gift before she sobs, with the box beside her, and Santa is shocked before
// he frets; within the 80 ticks that the screen shows under the hub.
TEST(SnowvaleLose, RunsItsTwoCyclesWhileItShows) {
    Driver driver;
    driver.open("Snowvale");
    driver.game().createYouLose();
    Clip& quindle = driver.get("quindle");
    Clip& santa = driver.get("santa");
    EXPECT_FALSE(driver.shows("boxMC"));
    driver.tick(37);
    EXPECT_EQ(santa.currentFrame(), 2);
    // One pass of the wrapping takes 39 ticks. Together with the 37 already run this makes 76, the
    // last tick before the sob; the next one, the 77th, starts it, three ticks before the screen's
    // 80 are over.
    driver.tick(2 * 39 - 37 - 2);
    EXPECT_EQ(quindle.currentFrame(), 1);
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("sob")));
    driver.tick();
    EXPECT_EQ(quindle.currentFrame(), 2);
    EXPECT_THAT(driver.audio.sounding(), sounding("sob"));
    EXPECT_TRUE(driver.shows("boxMC"));
}

// Patience is counted from the moment the bubble can act. Sixty ticks later she is still "normal",
// one more brings "watch", and from then on the mood changes every 60 ticks: "tense" at 121,
// "sobbing" at 181, and then the same two in turn.
TEST(SnowvaleEvening, QuindleGrowsImpatientAndAWrongDropUpsetsHer) {
    Driver driver;
    driver.open("Snowvale", 1);
    const Clip& quindle = driver.get("quindle");
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleH").at("canAct"); }));
    driver.tick(60);
    EXPECT_EQ(quindle.currentLabel(), "normal");
    for (const char* mood : {"watch", "tense", "sobbing", "tense", "sobbing"}) {
        // "watch" needs a single tick because the 60 ticks before it have already been waited out
        // above.
        driver.tick(mood == std::string("watch") ? 1 : 60);
        EXPECT_EQ(quindle.currentLabel(), mood);
    }
    EXPECT_THAT(driver.audio.sounding(), sounding("sob"));

    Walker(driver, "Snowvale").solve(1);  // the teddy; now her dad wants the blue ornament
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("bubbleD").at("canAct"); }));
    driver.tick(40);
    // Read just before the wrong drop, so that what the bar lost or gained earlier does not count;
    // the drop alone must cost two frames.
    const int happiness = driver.get("gameBar").currentFrame();
    driver.tap("pen");
    driver.dropOn(driver.get("tree"));
    EXPECT_EQ(driver.get("dad").currentLabel(), "tense");
    EXPECT_EQ(driver.get("gameBar").currentFrame(), happiness - 2);
    // The refused pen needs some ticks before it can be seen in its place again.
    driver.tick(15);
    EXPECT_TRUE(driver.shows("pen"));
}

}  // namespace
}  // namespace merrimix

namespace merrimix {
namespace {

// Worked through: 4 gives grade 1, 5 and 8 give 2, and 9 and 12 give 3. The pairs sit on both
// sides of each step, so rounding down or to the nearest would fail at 5 or at 9. A lower grade is
// a better one.
TEST(SnowvaleWin, RatesTheRunByAQuarterOfItsGradesRoundedUp) {
    // The four boxes give 4 to 12; the stars stop after three for 1, two for 2 and one for 3.
    for (const auto& [starCount, restsAt] : {std::pair{4, 18}, {5, 12}, {8, 12}, {9, 7}, {12, 7}}) {
        Driver driver;
        driver.open("Snowvale");
        Game& game = driver.game();
        // Set before the win screen is made, so that the screen is built with this count.
        game.statics.starCount = starCount;
        game.createYouWin();
        driver.tick(25);
        EXPECT_EQ(driver.get("mySmiley").currentFrame(), restsAt) << starCount;
    }
}

}  // namespace
}  // namespace merrimix
