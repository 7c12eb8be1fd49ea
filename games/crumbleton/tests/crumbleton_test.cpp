/*
 * Plays the game from outside through a Driver that taps, drops and ticks, then reads clips,
 * sounds and the game's statics. A test starts either at the welcome screen, going by BtnPlay and
 * btnStart to the map, or straight in a task such as kLady. The fixture gives each test a fresh
 * Driver, so no state passes between tests; the two clumsy walks seed their own. Time moves in
 * ticks, 25 to a second of the game's clock, and greetings, flights and boxes need their ticks
 * before the next press counts.
 */
#include <gmock/gmock.h>

#include "games/crumbleton/tests/fixture.h"
#include "tools/rehearse/sounding.h"

namespace merrimix::crumbleton {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

TEST_F(CrumbletonGame, TheTutorialCardHasTheMapsTune) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tick();
    EXPECT_THAT(driver.audio.sounding(), sounding("music/map.ogg"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("music/welcome.ogg")));
}

// While she talks, a tap on a sign leaves the map up. Sixty ticks see the greeting out, and the
// same tap then opens the task; openMap waits 80 for the same reason.
TEST_F(CrumbletonGame, GreetsOnTheFirstVisitToTheMapAndOnlyThenLetsATaskBeChosen) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_EQ(driver.get("timeTxt").text(), "08:00");
    EXPECT_EQ(driver.get("baby").currentLabel(), "talk");
    driver.tap("crumbleton");
    EXPECT_TRUE(driver.findSymbol("DisturbScreen_"));
    driver.tick(60);
    EXPECT_EQ(driver.get("baby").currentLabel(), "normal");
    driver.tap("crumbleton");
    EXPECT_TRUE(driver.findSymbol("CrumbletonWife_"));
}

TEST_F(CrumbletonGame, LeavesAnUntouchedTaskForTheMapWithItsClockAndNothingDone) {
    openMap();
    driver.tap("crumbleton");
    EXPECT_EQ(driver.get("timeTxt").text(), "04:00");
    // At 25 ticks a second, 50 ticks take two seconds off 04:00. The map must then show 03:58, the
    // task's remaining time, and not a clock of its own.
    driver.tick(50);
    driver.tap("btnBack");
    ASSERT_TRUE(driver.findSymbol("DisturbScreen_"));
    EXPECT_EQ(driver.get("timeTxt").text(), "03:58");
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 1);
    EXPECT_EQ(statics().counter, 0);
    EXPECT_EQ(driver.get("babyText").currentFrame(), 1);  // she greets only once
}

TEST_F(CrumbletonGame, PicksNothingUpInATasksFirstFourteenTicks) {
    driver.open("Crumbleton", kLady);
    driver.tick(10);
    driver.tap("leftLeg");  // pressed on tick 11, before that tick counts
    EXPECT_FALSE(carrying());
    // The refused tap used up tick 11, so three more make 14 and the next tap falls on the
    // fifteenth.
    driver.tick(3);
    driver.tap("leftLeg");
    EXPECT_TRUE(carrying());
}

TEST_F(CrumbletonGame, SendsAWrongDropBackWithoutPointsAndUpsetsQuindle) {
    driver.open("Crumbleton", kLady);
    // Gets past the opening ticks in which a tap picks nothing up.
    driver.tick(20);
    driver.tap("leftLeg");
    EXPECT_EQ(driver.get("rightLeg").currentFrame(), 2);  // where the legs go shows
    driver.dropOn(driver.get("man"));
    EXPECT_EQ(driver.get("baby").currentLabel(), "tense");
    driver.tap("tube");  // during the flight nothing is taken
    // Twelve ticks let the piece fly home. An empty hand afterwards also shows that the tap on the
    // tube was not kept for later.
    driver.tick(12);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(driver.get("rightLeg").currentFrame(), 1);
    EXPECT_EQ(driver.get("leftLeg").currentFrame(), 1);
    EXPECT_EQ(score(), "0");
}

TEST_F(CrumbletonGame, SetsAPieceOnceWithTheVeryPressThatPlacesIt) {
    driver.open("Crumbleton", kLady);
    Walker(driver, "Crumbleton").solve(2);  // the legs are set and iced
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("hint").at("top1"); }, 200));
    // Read after the legs have scored, so that the check below measures the top's 50 points alone.
    const int before = std::stoi(score());
    driver.tap("top1");
    // The press lands on the lower top's own outline, which it would otherwise take up again.
    driver.dropOn(driver.get("top1"));
    EXPECT_FALSE(carrying());
    EXPECT_EQ(std::stoi(score()), before + 50);
    // A later press on the same spot must not lift the set piece either.
    driver.tapAt(driver.get("top1").bounds().centre());
    EXPECT_FALSE(carrying());
}

// A part whose turn has not come can still be picked up; it is the drop that is refused. Its clip
// is hidden while it is in hand and must be back on frame 1 after the flight, or the part would be
// lost to the task.
TEST_F(CrumbletonGame, RefusesPartsOutOfTurnAndHidesThemWhileCarried) {
    driver.open("Crumbleton", kLady);
    driver.tick(20);
    driver.tap("head");
    EXPECT_TRUE(carrying());
    EXPECT_FALSE(driver.get("head").shown());
    driver.dropOn(driver.get("woman"));
    driver.tick(12);
    EXPECT_TRUE(driver.get("head").shown());
    EXPECT_EQ(driver.get("head").currentFrame(), 1);
    EXPECT_EQ(score(), "0");
}

TEST_F(CrumbletonGame, BuildsTheLadyForFullMarksAndConsolesTheMan) {
    driver.open("Crumbleton", kLady);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("biscuit-sob"), testing::Gt(0))));
    buildTheLady();
    EXPECT_EQ(driver.get("scoreBox.levelScore").text(), std::to_string(kLadyScore));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("biscuit-sob")));
    EXPECT_TRUE(statics().isBread);
    EXPECT_EQ(statics().counter, 1);
    // The bonus is read off the box rather than fixed here; the stored total must be the task's
    // 450 plus whatever the box shows.
    const int bonus = std::stoi(driver.get("scoreBox.bonusScore").text());
    EXPECT_EQ(statics().totalScore[2], kLadyScore + bonus);
    EXPECT_EQ(statics().star, 1);
}

TEST_F(CrumbletonGame, OnlyMutesForAPauseUnderTheLevelUpBoxAndTheMapPausesAfterIt) {
    openMap();
    driver.tap("crumbleton");
    Walker walker(driver, "Crumbleton");
    walker.solveUntil([&] { return statics().isBread; }, 60);
    // isBread turns true before the box begins to play, so the walk stops there and plain ticks
    // bring the box in.
    ASSERT_TRUE(driver.tickUntil([&] { return driver.get("levelUp").playing(); }, 200));
    driver.tap("btnPause");
    EXPECT_FALSE(statics().Paused);
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    // The finish button is pressed only after the box has reached its end and clickLevelup is set.
    ASSERT_TRUE(driver.tickUntil([&] { return boxReady(); }, 200));
    driver.tap("scoreBox.btnFinish");
    ASSERT_TRUE(driver.findSymbol("DisturbScreen_"));
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 2);
    // The box of the task just done is gone: a trip away pauses the map as it does before any task.
    driver.signal(Signal::Deactivate);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Each(Pair(testing::_, 0)));
}

TEST_F(CrumbletonGame, PausesAMapAndATaskOverAPictureOfThem) {
    openMap();
    driver.signal(Signal::Deactivate);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.signal(Signal::Activate);
    // Coming back to the app does not resume by itself: the pause screen stays until its play
    // button is tapped.
    driver.tap("btnPlay");
    driver.tap("crumbleton");
    driver.tick(30);
    driver.tap("btnPause");
    ASSERT_TRUE(statics().Paused);
    const std::string time = driver.get("timeTxt").text();
    driver.tick(100);
    EXPECT_EQ(driver.get("timeTxt").text(), time);
    driver.tap("btnPlay");
    // Thirty ticks are more than one second of 25, so a running clock must show another time.
    driver.tick(30);
    EXPECT_NE(driver.get("timeTxt").text(), time);
}

TEST_F(CrumbletonGame, ResumesFromThePauseAsTheFingerLiftsFromPlay) {
    openMap();
    driver.signal(Signal::Deactivate);
    driver.signal(Signal::Activate);
    const Point play = driver.get("btnPlay").bounds().centre();
    // Press and release are sent apart, which a plain tap would hide: two ticks with the finger
    // down must leave the pause screen standing.
    driver.stage().pointer().press(play);
    driver.tick(2);
    EXPECT_TRUE(driver.findSymbol("PauseScreen_"));
    driver.stage().pointer().release(play);
    driver.tick();
    EXPECT_FALSE(driver.findSymbol("PauseScreen_"));
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("click"), testing::Gt(0))));
}

TEST_F(CrumbletonGame, RunsOutOfTimeToTheLoseScreenWhichStays) {
    openMap();
    driver.tap("crumbleton");
    // 04:00 is 240 seconds, or 6000 ticks at 25 a second; ten more leave room for the screen to
    // change.
    driver.tick(240 * 25 + 10);
    ASSERT_TRUE(driver.findSymbol("YouLose_"));
    EXPECT_THAT(driver.analytics.views, Contains(HasSubstr("GameLose")));
    driver.tick(200);
    EXPECT_TRUE(driver.findSymbol("YouLose_"));
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("biscuit-sob")));
}

TEST_F(CrumbletonGame, ShowsTheFinishButtonOnceAllSixAreDoneWhichKeepsTheSecondsLeftAsABonus) {
    openMap();
    EXPECT_FALSE(driver.shows("btnFinish"));
    // The count is set by hand instead of playing the tasks. The trip into a task and back then
    // enters the map with that count.
    statics().counter = kTasks;
    driver.tap("crumbleton");
    driver.tap("btnBack");
    statics().totalGametime = 37;
    driver.tap("btnFinish");
    EXPECT_TRUE(driver.findSymbol("YouWin_"));
    // 37 seconds at 25 points each make 925. No task has scored here, so the game's total is the
    // bonus alone.
    EXPECT_EQ(statics().bonusScore, 25 * 37);
    EXPECT_EQ(statics().gameTotal, 25 * 37);
}

TEST_F(CrumbletonGame, LeavingForTheMenuSilencesEverything) {
    openMap();
    driver.tap("crumbleton");
    driver.tick(30);
    driver.tap("btn_back");
    EXPECT_EQ(driver.app().hub().game(), nullptr);
    // Stricter than muting: a muted sound stays listed at volume 0 and would fail this.
    EXPECT_THAT(driver.audio.sounding(), IsEmpty());
    driver.tap("Crumbleton");  // and back again, to a new game
    driver.tap("BtnPlay");
    driver.tap("btnStart");
    EXPECT_EQ(driver.get("timeTxt").text(), "08:00");
    EXPECT_EQ(driver.get("baby").currentLabel(), "talk");
    EXPECT_EQ(driver.get("crumbleton").currentFrame(), 1);
}

TEST_F(CrumbletonGame, CarriesItsSwitchesOnlyOnTheScreensThatHaveThem) {
    // Looks both switches up anew at each call, since the screen changes between the checks. The
    // first is soundBn, the second soundBnEffects.
    const auto switches = [&] { return std::pair{driver.find("soundBn"), driver.find("soundBnEffects")}; };
    driver.open("Crumbleton");
    EXPECT_FALSE(switches().first) << "welcome";
    EXPECT_TRUE(switches().second) << "welcome";
    driver.tap("BtnPlay");
    EXPECT_TRUE(switches().first && switches().second) << "card";
    driver.tap("btnStart");
    driver.tick(80);
    EXPECT_FALSE(switches().first || switches().second) << "map";
    driver.tap("crumbleton");
    EXPECT_FALSE(switches().first || switches().second) << "task";
}

TEST_F(CrumbletonGame, KeepsTheMusicOffFromTaskToMap) {
    driver.open("Crumbleton");
    driver.tap("BtnPlay");
    driver.tap("soundBn.s1");
    driver.tap("btnStart");
    driver.tick(80);
    driver.tap("crumbleton");
    driver.tick(10);
    // The tune has to be listed at volume 0. Music that had not been started at all would fail, so
    // this shows that it plays on, muted, behind the switch.
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("task"), 0)));
    driver.tap("btnBack");
    driver.tick(10);
    EXPECT_THAT(driver.audio.sounding(), Contains(Pair(HasSubstr("map"), 0)));
}

TEST_F(CrumbletonGame, PlaysQuindlesMoodsOneAtATime) {
    driver.open("Crumbleton", kLady);
    Level& lady = task();
    lady.playEffects("watch");
    // The laugh joins the watching sound and does not replace it. Next, "normal" ends the laugh
    // alone, and "smile" ends the watching sound.
    lady.playEffects("happy");
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-watch"));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-laugh"));
    lady.playEffects("normal");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-laugh")));
    EXPECT_THAT(driver.audio.sounding(), sounding("quindle-watch"));
    lady.playEffects("smile");
    EXPECT_THAT(driver.audio.sounding(), Not(sounding("quindle-watch")));
    const auto before = driver.audio.sounding();
    // Labels without a sound, known or not, must leave the whole list as it was, volumes included.
    for (const char* silent : {"pick", "drop", "no such label"}) lady.playEffects(silent);
    EXPECT_EQ(driver.audio.sounding(), before);
}

// Her stray taps keep clear of the way back to the map: on this seed, the first of them lands on it.
TEST_F(CrumbletonGame, IsFinishedTaskByTaskByAClumsyChild) {
    for (const Walkthrough& task : walkthroughsOf("Crumbleton")) {
        if (task.level == 0) continue;  // the map
        // A new Driver for each task, so that no score or clock carries over from the one before.
        Driver clumsy(3);
        clumsy.open("Crumbleton", task.level);
        // Filled in by levelEnded when the task ends. If it does not end, the 0 stays and fails
        // against a score such as the house's 1050.
        int score = 0;
        WalkOptions options{
            .seed = 3, .clumsy = true, .levelEnded = [&](const LevelResult& ended) { score = ended.score; }};
        Walker(clumsy, "Crumbleton", options).walkLevel();
        // The clumsy child must reach the walkthrough's full score, so her wrong drops and stray
        // taps may cost no points.
        EXPECT_EQ(score, task.score) << "task " << task.level;
    }
}

// The tree's score rises only with a whole set of decorations; on this seed she dawdles over the seven
// sticks, and picks hung things off again, for longer than the walk's patience with a story that stands.
TEST_F(CrumbletonGame, IsWonByAChildWhoDawdlesOverTheTree) {
    Driver clumsy(1186);
    // walk() has to carry her through to the win screen, where walkLevel() above stops after one
    // task. Driver and walker share the seed, so a change to either gives another run.
    Walker(clumsy, "Crumbleton", {.seed = 1186, .clumsy = true}).walk();
    EXPECT_TRUE(clumsy.findSymbol("YouWin_"));
}

// The smiley clip plays on from frame 2 and stops where the grade says: three stars stop it
// soonest, at frame 7, and one star lets it run to 18.
TEST_F(CrumbletonGame, GradesTheBoxByTheStarsItShows) {
    struct Case {
        int star, stopsAt;
    };
    driver.open("Crumbleton", kLady);
    for (const Case& row : {Case{3, 7}, Case{2, 12}, Case{1, 18}}) {
        statics().star = row.star;
        // Cleared for each row, so that the check at the end shows this very run setting it;
        // otherwise the first row's true would pass for the rest.
        statics().clickLevelup = false;
        Clip& stars = driver.get("scoreBox.mySmiley");
        stars.gotoAndPlay(2);
        // Enough for the longest run, the 16 frames from 2 to 18.
        driver.tick(30);
        EXPECT_EQ(stars.currentFrame(), row.stopsAt) << "grade " << row.star;
        EXPECT_TRUE(statics().clickLevelup);
    }
}

}  // namespace
}  // namespace merrimix::crumbleton
