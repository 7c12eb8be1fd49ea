/*
 * Plays the small game from load to unload and checks its states, sounds and pictures along the
 * way. Most moves are taps that pass through the pointer and the hit test; stage signals and
 * direct calls bring in the system and work that comes late. Volumes are compared as exact
 * numbers, since the small table gives each moment its own: 61 means music after a resume, 51
 * music after an activation.
 */
#include "tests/flow/small_game.h"

namespace merrimix::small {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using GameFlow = SmallGameTest;

TEST_F(GameFlow, GoesFromWelcomeThroughEachCardAndLevelToTheWin) {
    load();
    EXPECT_THAT(sounding(), ElementsAre("welcome"));
    EXPECT_EQ(volume("welcome"), 81);

    tap("BtnPlay");
    EXPECT_EQ(state(), State::Tutorial);
    EXPECT_THAT(sounding(), UnorderedElementsAre("level1", "click"));
    tap("btnStart");
    EXPECT_EQ(state(), State::Level);
    EXPECT_EQ(volume("level1"), 71);
    // The row for a level's start sets music only, so the hum has the effects volume from
    // `toggleBuilt`.
    EXPECT_EQ(volume("hum"), 32);

    tap("win");
    // One tutorial screen serves both levels, and its second frame is the card for level 2, whose
    // music already plays.
    EXPECT_EQ(instance("btnStart").parent()->currentFrame(), 2);
    EXPECT_THAT(sounding(), ElementsAre("level2"));
    tap("btnStart");
    tap("win");
    EXPECT_EQ(state(), State::Win);
    EXPECT_THAT(sounding(), ElementsAre("win"));
    EXPECT_EQ(game().children().size(), 1u);
    EXPECT_EQ(host->popups, 1);
}

// Builds its module by hand because `load` would put the game under the host and name the portal
// "GP" at once. The portal is the prefix of the address key: "APPS" leads to "APPSMore", then "GP"
// to "GPMore".
TEST_F(GameFlow, RunWithoutAHostItsLinksLeadToItsOwnPortalUntilOneIsNamed) {
    table.portal = "APPS";
    module = std::make_unique<Module>(
        AppContext{stage, services, links}, table, looks, std::make_unique<Statics>(),
        [](const GameContext& context) { return std::make_shared<Game>(context); });
    const auto alone = std::static_pointer_cast<Game>(module->create());
    alone->links.openAPKMoreGames();
    alone->setPortal("GP");
    alone->links.openAPKMoreGames();
    EXPECT_THAT(device.opened, testing::ElementsAre("https://apps.example", "https://more.example"));
}

TEST_F(GameFlow, ForeseesEachCardOnItsOwnPageAndAfterTheLastLevelTheWin) {
    load();
    // The forecast has to be taken before the tap, since it is compared with the picture that the
    // tap brings up.
    Picture foreseen = stage.foreseen();
    tap("BtnPlay");
    EXPECT_EQ(stage.picture(), foreseen);
    tap("btnStart");
    foreseen = stage.foreseen();
    tap("win");
    EXPECT_EQ(instance("btnStart").parent()->currentFrame(), 2);
    EXPECT_EQ(stage.picture(), foreseen);
    tap("btnStart");
    foreseen = stage.foreseen();
    tap("win");
    EXPECT_EQ(state(), State::Win);
    EXPECT_THAT(stage.picture(), testing::IsSupersetOf(foreseen)) << "all but the total, which it writes";
    host->backBtn_Press();
    EXPECT_THAT(stage.foreseen(), IsEmpty());
}

TEST_F(GameFlow, MakesReadyWhatThePlayOpensWhileTheWelcomeOrACardWaitsAndStopsWhenTheChildGoesOn) {
    device.keeps = true;
    load();
    // Four ticks after the load nothing is kept, and the fifth brings the first picture. The
    // counts here depend on that delay and on the two ticks that each `tap` takes.
    tick(4);
    EXPECT_THAT(device.kept, IsEmpty()) << "the welcome's own first frames come first";
    tick(1);
    ASSERT_EQ(device.kept.size(), 1U);
    tap("BtnPlay");
    tick(5);
    ASSERT_EQ(device.kept.size(), 2U) << "the card asks for its level again, which the device has ready";
    EXPECT_THAT(device.hastes, Each(Haste::AtLeisure)) << "the welcome and the card move meanwhile";
    const int dropped = device.dropped;
    tap("btnStart");
    EXPECT_EQ(device.dropped, dropped + 1) << "the level makes its drawings now";
    // What was made ahead is what the level shows, where it shows it.
    EXPECT_THAT(stage.picture(), testing::IsSupersetOf(device.kept.back()));
    tick(10);
    EXPECT_EQ(device.kept.size(), 2U) << "nothing while a level plays";

    tap("win");
    // Stops short of the wait that a third picture would need, so the card is left with its work
    // unfinished and the count stays at two.
    tick(2);
    host->backBtn_Press();  // the child leaves the card
    EXPECT_GT(device.dropped, dropped + 1);
    tick(10);
    EXPECT_EQ(device.kept.size(), 2U) << "nothing once the game has gone";
}

TEST_F(GameFlow, ALevelThatHasEndedDoesNoMoreWork) {
    const auto level = enterLevel();
    bool landed = false;
    level->child("runner").glide({100, 0}, 0.4, Ease::Linear, [&] { landed = true; });
    // Hides the pointer so that the arrow expected at the end shows that leaving the level brought
    // it back.
    game().showPointer(false);
    const int ticks = level->ticks, laps = level->laps;

    // Two fingers in one tick, and that tick's own work still to come.
    stage.pointer().press(instance("lose").bounds().centre(), 1);
    // No tick runs between the two presses, so both are waiting when the first one ends the level.
    // The second must not reach it, hence one press in all and no pause.
    stage.pointer().press(instance("btnPause").bounds().centre(), 2);
    tick(20);
    // A win reported after the loss must not change the result.
    game().endLevel(1);

    EXPECT_EQ(state(), State::Lose);
    EXPECT_EQ(level->presses, 1);
    EXPECT_EQ(level->ticks, ticks);
    EXPECT_EQ(level->laps, laps);
    EXPECT_FALSE(landed);
    EXPECT_THAT(sounding(), ElementsAre("lose"));
    EXPECT_EQ(device.cursor, Cursor::Arrow);
}

TEST_F(GameFlow, UnloadingAnywhereStopsAllSoundAndTheNextLoadStartsAfresh) {
    // Each way is a list of taps that leads to another place to unload from: the welcome, the
    // credits, a card with both toggles switched off, level 2, and the pause screen. The empty
    // list unloads straight from the welcome.
    const std::vector<std::string> ways[] = {
        {},
        {"BtnCredit"},
        {"BtnPlay", "soundBn.s1", "soundBnEffects.s3"},
        {"BtnPlay", "btnStart", "win", "btnStart"},
        {"BtnPlay", "btnStart", "btnPause"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        load();
        for (const std::string& button : way) tap(button);
        // Leaves a score and a looping sound behind on purpose, so that anything carried over into
        // the next load would show.
        game().statics.totalScore[1] = 500;
        game().sound.playSound(SOUND_HUM);
        host->backBtn_Press();
        EXPECT_THAT(sounding(), IsEmpty());

        const auto level = enterLevel();
        EXPECT_GT(level->ticks, 0);
        EXPECT_EQ(volume("level1"), 71);
        EXPECT_EQ(volume("hum"), 32);
        EXPECT_EQ(game().statics.gameScore(), 0);
        host->backBtn_Press();
    }
}

TEST_F(GameFlow, PauseHoldsTheLevelAndItsSoundUntilPlay) {
    const auto level = enterLevel();
    tap("btnPause");
    const int ticks = level->ticks, laps = level->laps;
    // Losing and regaining the focus must not end a pause; if it did, the volumes below would be
    // 51 and 52 instead of 0.
    stage.signal(Signal::Deactivate);
    stage.signal(Signal::Activate);
    // Asks the level for its button, because `instance` searches the topmost screen, which is now
    // the pause screen. The press falls on "lose" beneath it and must not end the level.
    stage.pointer().press(level->child("lose").bounds().centre());
    tick(10);
    EXPECT_EQ(state(), State::Pause);
    EXPECT_EQ(game().children().size(), 2u);
    EXPECT_EQ(level->ticks, ticks);
    EXPECT_GT(level->laps, laps);  // its clips run on
    EXPECT_EQ(volume("level1"), 0);
    EXPECT_EQ(volume("hum"), 0);

    tap("btnPlay");  // under the hand, which follows the pointer
    EXPECT_GT(level->ticks, ticks);
    EXPECT_EQ(volume("level1"), 61);
    EXPECT_EQ(volume("hum"), 62);
    tap("lose");
    EXPECT_EQ(state(), State::Lose);
}

TEST_F(GameFlow, PausedIsNeverSetWithoutThePauseScreen) {
    const auto level = enterLevel();
    // While this flag is set, the pause button silences the game but opens no pause screen, so
    // `Paused` has to stay false; the next activation brings the sound back. With the flag
    // cleared, a deactivation does pause.
    game().statics.isLevelUp = true;
    tap("btnPause");
    EXPECT_FALSE(game().statics.Paused);
    EXPECT_EQ(volume("level1"), 0);
    stage.signal(Signal::Activate);
    EXPECT_EQ(volume("level1"), 51);
    EXPECT_EQ(volume("hum"), 52);

    game().statics.isLevelUp = false;
    stage.signal(Signal::Deactivate);
    EXPECT_TRUE(game().statics.Paused);
    game().endLevel(1);  // as an animation may do, behind the pause screen
    EXPECT_EQ(state(), State::Tutorial);
    // If the flag outlived the pause screen, level 2 would begin as a paused game.
    EXPECT_FALSE(game().statics.Paused);
    EXPECT_GT(volume("level2"), 0);
}

TEST_F(GameFlow, WhatIsSwitchedOffStaysOff) {
    load();
    tap("soundBn.s1");
    EXPECT_EQ(volume("welcome"), 0);
    // Walks through a level start, a pause and a resume, and then an activation follows. Each of
    // these sets volumes, and none may bring the music back, while the hum moves on to 52.
    for (const char* button : {"BtnPlay", "btnStart", "btnPause", "btnPlay"}) tap(button);
    stage.signal(Signal::Activate);
    EXPECT_EQ(volume("level1"), 0);
    EXPECT_EQ(volume("hum"), 52);

    // The second pose of the toggle holds `s2`, so this tap works only because `s1` has flipped
    // it. Switching on gives 41 for music and 42 for effects.
    tap("soundBn.s2");
    tap("soundBnEffects.s3");
    EXPECT_EQ(volume("level1"), 41);
    EXPECT_EQ(volume("hum"), 0);
    tap("soundBnEffects.s4");
    EXPECT_EQ(volume("hum"), 42);
}

TEST_F(GameFlow, AToggleOnThePauseScreenIsHeardOnlyAfterThePause) {
    enterLevel();
    for (const char* button : {"soundBn.s1", "btnPause", "soundBn.s2"}) tap(button);
    EXPECT_EQ(volume("level1"), 0);
    tap("btnPlay");
    // It is 61, the volume of a resume, and not 41, so switching on during the pause set no volume
    // of its own.
    EXPECT_EQ(volume("level1"), 61);
}

TEST_F(GameFlow, TheBackKeyResumesThenLeavesTheLevelThenAsksToQuit) {
    enterLevel();
    for (const char* button : {"win", "btnStart", "btnPause"}) tap(button);
    // While the host is not in "play", the game leaves the back key alone and the pause stays.
    host->GameState = "menu";
    stage.signal(Signal::Back);
    EXPECT_EQ(state(), State::Pause);

    host->GameState = "play";
    // One press for each state: the pause gives way to the level, the level to the welcome, and
    // the welcome to the exit screen. The fourth press changes nothing.
    for (const State expected : {State::Level, State::Welcome, State::Exit, State::Exit}) {
        stage.signal(Signal::Back);
        EXPECT_EQ(state(), expected);
    }
    EXPECT_EQ(game().statics.currentLevel, 1);
    // The exit screen lies over the welcome, which stays and keeps its music.
    EXPECT_EQ(game().children().size(), 2u);
    EXPECT_THAT(sounding(), ElementsAre("welcome"));
}

TEST_F(GameFlow, AGameAtItsOwnRateGivesTheStageItsRateBackWhenUnloaded) {
    table.frameRate = 30;
    const int stageRate = stage.frameRate();
    // The second run would fail if the first had left the stage at 30.
    for (int run = 0; run < 2; ++run) {
        const auto level = enterLevel();
        EXPECT_EQ(stage.frameRate(), 30);
        bool landed = false;
        level->child("runner").glide({100, 0}, 1.0, Ease::Linear, [&] { landed = true; });
        // One second at 30 ticks a second is 30 ticks, so the glide is still under way after 29
        // and lands on the next.
        tick(29);
        EXPECT_FALSE(landed);
        tick();
        EXPECT_TRUE(landed) << "a second of the game's lasts its own count of ticks";

        host->backBtn_Press();
        EXPECT_EQ(stage.frameRate(), stageRate) << "run " << run;
    }
}

// Covers two ways to miss a child: a name listed in `needs`, and a lookup in the constructor.
// "btnPause" is in the scene and so gives no message.
TEST_F(GameFlow, CheckNamesWhatALevelsSceneLacks) {
    struct Needy : SmallLevel {
        explicit Needy(Game& game) : SmallLevel(game) { child("ghost"); }
        std::vector<std::string> needs() const override { return {"btnPause", "levelUp.nowhere"}; }
    };
    table.levels[1] = level<Needy>("Level", nullptr);
    load();
    EXPECT_THAT(module->check(),
                ElementsAre(HasSubstr("small's level 2: its scene \"Level\" has no \"levelUp.nowhere\""),
                            AllOf(HasSubstr("small's level 2: "), HasSubstr("ghost"))));
    // The check looks into level 2 but must leave the running game at level 1.
    EXPECT_EQ(game().statics.currentLevel, 1);
}

TEST_F(GameFlow, CheckNamesWhatTheSceneOfAStepPlayedLikeALevelLacks) {
    struct Needy : SmallLevel {
        using SmallLevel::SmallLevel;
        std::vector<std::string> needs() const override { return {"levelUp.nowhere"}; }
    };
    // Steps are counted from one in the message, apart from the levels.
    table.steps = {level<Needy>("Level", nullptr)};
    load();
    EXPECT_THAT(module->check(),
                ElementsAre(HasSubstr("small's step 1 beside the levels: its scene \"Level\" "
                                      "has no \"levelUp.nowhere\"")));
}

TEST_F(GameFlow, CheckNamesEachMissingScreenAndSound) {
    table.screens.youLose.symbol = "Nowhere";
    // The fixture made its sound files from the table before this row was added, so "unheard" has
    // none. Both changes must come before `load`, which hands the table to the module.
    table.sounds.sounds.push_back({9, "unheard"});
    load();
    EXPECT_THAT(module->check(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("unheard")));
}

}  // namespace
}  // namespace merrimix::small
