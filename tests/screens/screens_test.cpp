/*
 * Plays through the screens of a small game as a child would, by tapping named instances, and
 * checks the state, the sounds and the device after each step. The screens come from rows in a
 * table, which a test can change before load() to try other events, sounds or buttons. What the
 * screens share, such as the level, the stars and the scores, lies in the game's statics, and some
 * tests set it directly before opening a screen.
 */
#include "screens/menus.h"
#include "screens/results.h"
#include "tests/flow/small_game.h"

namespace merrimix::small {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using Screens = SmallGameTest;

TEST_F(Screens, ThePagesBesideTheWelcomeLeadBackToItAndKeepItsMusic) {
    load();
    for (const auto& [button, page] :
         {std::pair{"BtnInstruction", State::Instruction}, {"BtnCredit", State::Credits}}) {
        tap(button);
        EXPECT_EQ(state(), page);
        tap("BtnBack");  // where the welcome's play button comes to lie
        EXPECT_EQ(state(), State::Welcome);
        EXPECT_THAT(sounding(), UnorderedElementsAre("welcome", "click"));
    }
    // One playing over both visits shows that the track ran on and was not started again on each
    // return.
    EXPECT_EQ(audio.timesPlayed("small/music/welcome.ogg"), 1);
}

TEST_F(Screens, ScreensLaidOverTheWelcomeComeOffOneByOne) {
    // Lays the credits over the screen below instead of replacing it, so that two layers can lie
    // on the welcome at once.
    struct Layered : Game {
        using Game::Game;
        void createCreditScreen() override { layOver(State::Credits, table.screens.creditScreen); }
    };
    load<Layered>();
    // Holding the pointer keeps the clip alive, so its address cannot be reused and the comparison
    // below proves that the very same button came back.
    const ClipPtr play = instance("BtnPlay").shared_from_this();
    tap("BtnSetting");
    // The play button is covered here. If the press reached it, the game would go to the tutorial
    // and the taps that follow would fail.
    stage.pointer().press(play->bounds().centre());
    tap("BtnCredit");
    EXPECT_EQ(state(), State::Credits);
    tap("BtnBack");
    EXPECT_EQ(state(), State::Setting);
    tap("BtnBack");
    EXPECT_EQ(&instance("BtnPlay"), play.get());
    tap("BtnPlay");
    EXPECT_EQ(state(), State::Tutorial);
}

TEST_F(Screens, ARowChoosesTheEventAndCanReplaceAButton) {
    // The row asks for a full click, so a press alone leaves the welcome up. The entry for BtnPlay
    // replaces both its target and its sound, which is why only the music is heard afterwards.
    table.screens.welcome = screen<Welcome>(
        {"Welcome", {Pointer::Click, SOUND_CLICK}, {{"BtnPlay", &Game::createCreditScreen, kNoSound}}});
    load();
    press("BtnPlay");
    EXPECT_EQ(state(), State::Welcome);
    tap("BtnPlay");
    EXPECT_EQ(state(), State::Credits);
    EXPECT_THAT(sounding(), ElementsAre("welcome"));
}

TEST_F(Screens, AHoveredButtonSoundsOnceAndFlips) {
    table.screens.welcome = screen<Welcome>(
        {"Welcome", {.hoverSound = SOUND_MOUSEOVER, .hoverFlips = true}, {}, {"BtnPlay", "BtnInstruction"}});
    load();
    hover("BtnPlay");
    // Hovering again without leaving counts as the same visit and makes no second sound.
    hover("BtnPlay");
    EXPECT_EQ(audio.timesPlayed("art/sounds/hover.ogg"), 1);
    EXPECT_EQ(instance("BtnPlay").currentFrame(), 2);
    EXPECT_EQ(device.cursor, Cursor::Hand);

    // BtnCredit is not among the hover buttons: moving to it ends the sound and turns the play
    // button back to frame 1, and the next listed button sounds anew.
    hover("BtnCredit");
    EXPECT_THAT(sounding(), Not(Contains("hover")));
    EXPECT_EQ(instance("BtnPlay").currentFrame(), 1);
    hover("BtnInstruction");
    EXPECT_EQ(audio.timesPlayed("art/sounds/hover.ogg"), 2);
}

TEST_F(Screens, LinksOpenOnlyWhereTheHostAllowsThem) {
    const auto tapEveryLink = [&] {
        load();
        tick(7);  // the more-games clip loops meanwhile
        // BtnCredit is no link; it turns to the credits page so that the names after it are tapped
        // there.
        for (const char* name :
             {"BtnMoreGame", "circleLogo.ring", "circleLogo.btnLogo", "BtnCredit", "ourURL", "btnQDGUrl"})
            tap(name);
    };
    host->allowsLinks = true;
    tapEveryLink();
    // The exchange empties the list, so the second round starts with nothing opened.
    EXPECT_THAT(std::exchange(device.opened, {}),
                ElementsAre("https://more.example", "https://family.example", "https://maker.example",
                            "https://family.example"));
    EXPECT_FALSE(instance("btnNVPUrl").visible);  // it has no address
    host->backBtn_Press();

    host->allowsLinks = false;
    tapEveryLink();
    EXPECT_THAT(device.opened, IsEmpty());
    // Without permission the link stays in view and merely does nothing when tapped.
    EXPECT_TRUE(instance("ourURL").visible);
}

TEST_F(Screens, TheExitDialogAnswersOnlyOnceItHasSlidIn) {
    load();
    // The second round also checks hasQuit before its answer counts, which shows that "no" in the
    // first round did not quit.
    for (const char* answer : {"exitpopup.btnNo", "exitpopup.btnYes"}) {
        stage.signal(Signal::Back);
        tick(10);
        // After ten ticks the dialog is still on its way, so this tap is lost. Four ticks later it
        // stands at its place and the same tap counts.
        tap(answer);
        EXPECT_EQ(state(), State::Exit);
        EXPECT_FALSE(device.hasQuit);
        EXPECT_DOUBLE_EQ(instance("blackPatch").alpha, 0.9);
        tick(4);
        EXPECT_EQ(instance("exitpopup").position(), (Point{400, 265}));
        tap(answer);
    }
    EXPECT_EQ(host->popups, 1);
    EXPECT_TRUE(device.hasQuit);
}

TEST_F(Screens, HomeOnThePauseScreenGivesUpTheRun) {
    enterLevel();
    for (const char* button : {"win", "btnStart", "btnPause", "btnHome"}) tap(button);
    EXPECT_EQ(state(), State::Welcome);
    // The win had carried the run past the first level; going home puts it back to level 1.
    EXPECT_EQ(game().statics.currentLevel, 1);
    EXPECT_EQ(volume("welcome"), 81);
}

TEST_F(Screens, TheWinScreenShowsTheTotalAndTheMeanGrade) {
    load();
    // The counts lie on the borders: 4 gives face 1, 5 to 8 give face 2, and 9 to 12 give face 3.
    // A count of 0 is a case of its own and gives face 3, not 1. The total is the plain sum, 0 +
    // 2600 + 150.
    for (const auto& [starCount, face] : {std::pair{4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}, {0, 3}}) {
        game().statics.starCount = starCount;
        game().statics.totalScore = {0, 2600, 150};
        game().createYouWin();
        EXPECT_EQ(instance("mySmiley").currentFrame(), face) << starCount;
        EXPECT_EQ(instance("finalScore").text(), "2750");
    }
}

TEST_F(Screens, AResultGoesBackToTheHostUnlessTheChildPlaysAgain) {
    enterLevel();
    for (const char* button : {"win", "btnStart", "lose"}) tap(button);
    // A lost game has a face of its own, beyond the three a win can show.
    EXPECT_EQ(instance("mySmiley").currentFrame(), 4);
    tap("BtnPlayAgain");
    // Longer than the 80 ticks after which a result leaves the stage, so playing again must have
    // called that off.
    tick(100);
    EXPECT_EQ(state(), State::Welcome);
    EXPECT_EQ(game().statics.currentLevel, 1);

    game().createYouLose();
    tick(79);
    EXPECT_TRUE(game().onStage());
    tick();
    EXPECT_FALSE(game().onStage());
    EXPECT_THAT(sounding(), IsEmpty());
}

TEST_F(Screens, TheLevelUpBoxCoversTheLevelOnlyOnceItRests) {
    enterLevel();
    const Point win = instance("win").bounds().centre();
    game().showPointer(false);
    instance("levelUp").gotoAndPlay(2);
    // Started on frame 2, the box is on frame 14 after 12 ticks, one short of its rest on 15, so
    // the win button beneath can still be reached. Once at rest the box takes the pointer itself.
    tick(12);
    EXPECT_EQ(stage.pointer().targetAt(win).name, "win");
    tick(10);
    EXPECT_EQ(instance("levelUp").currentFrame(), 15);
    EXPECT_EQ(stage.pointer().targetAt(win).name, "levelUp");
    // The pointer was hidden at the start; the resting box brings it back, as its buttons need it.
    EXPECT_NE(device.cursor, Cursor::Hidden);
}

TEST_F(Screens, AStarRowStopsAtTheGradeAndOnlyTheBoxsRowFreesItsButtons) {
    struct Case {
        int star, stopsAt, sounds;
    };
    const std::string kClick = "art/sounds/click.ogg";
    enterLevel();
    // Entering the level has already made clicks, so the count is carried along instead of
    // starting from 0.
    int played = audio.timesPlayed(kClick);
    // Grade 1 runs furthest, to frame 18 with three sounds; grade 3 stops at frame 7 after one.
    for (const Case& row : {Case{1, 18, 3}, Case{2, 12, 2}, Case{3, 7, 1}}) {
        game().statics.star = row.star;
        game().statics.clickLevelup = false;
        // This row stops on the same frame as the box's but stays silent and leaves clickLevelup
        // false; the box's row makes the sounds and sets the flag.
        instance("shownStars").gotoAndPlay(2);
        tick(20);
        EXPECT_EQ(instance("shownStars").currentFrame(), row.stopsAt) << "grade " << row.star;
        EXPECT_FALSE(game().statics.clickLevelup);
        const int before = audio.timesPlayed(kClick);
        EXPECT_EQ(before, played);
        instance("boxStars").gotoAndPlay(2);
        tick(20);
        EXPECT_EQ(instance("boxStars").currentFrame(), row.stopsAt) << "grade " << row.star;
        EXPECT_TRUE(game().statics.clickLevelup);
        played += row.sounds;
        EXPECT_EQ(audio.timesPlayed(kClick), played);
    }
}

}  // namespace
}  // namespace merrimix::small
