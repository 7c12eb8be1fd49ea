/*
 * Describes the game to the engine as a table and bends the usual level order around the farm,
 * which is numbered 5 but played second. The overrides test for kFarm and leave the rest to
 * GameWith. The farm takes its starting score, bar and time from the statics, filled either by the
 * bedroom or by openLevel.
 */
#include "games/acornby/acornby.h"

#include "flow/entry.h"
#include "games/acornby/bedroom/step1.h"
#include "games/acornby/dinner/step4.h"
#include "games/acornby/farm/step5.h"
#include "games/acornby/kitchen/step2.h"
#include "games/acornby/pet/step3.h"
#include "games/acornby/screens.h"
#include "games/acornby/sounds.h"

namespace merrimix::acornby {

GameTable Acornby::describe() {
    return {
        .folder = "acornby",
        .levels = {level<Step1_Acornby>("Step1_Acornby", Step1_Acornby::addScripts, MUSIC_INGAME1),
                   level<Step2_Acornby>("Step2_Acornby", Step2_Acornby::addScripts, MUSIC_INGAME2),
                   level<Step3_Acornby>("Step3_Acornby", Step3_Acornby::addScripts, MUSIC_INGAME3),
                   level<Step4_Acornby>("Step4_Acornby", Step4_Acornby::addScripts, MUSIC_INGAME4),
                   level<Step5_Acornby>("Step5_Acornby", Step5_Acornby::addScripts)},
        .screens = screenTable(),
        .frameRate = 30,
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_Acornby"},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {40, 100},
                    .levelStart = {.music = 40},
                    .resumed = {40, 100},
                    .activated = {40, 100},
                    .switchedOn = {40, 100},
                    .toggleBuilt = {40, 100}},
        .toggles = {"SoundSymbol_Acornby", "SoundSymbol1_Acornby"},
    };
}

void Acornby::startLevel() {
    GameWith::startLevel();
    // The farm has no card of its own: the morning's tune starts again with it.
    if (statics.currentLevel == kFarm) sound.playMusic(MUSIC_INGAME1);
}

void Acornby::endLevel(int n) {
    // Outside these two states the call neither ends anything nor tracks a screen.
    if (GameState() != State::Level && GameState() != State::Pause) return;
    // This must come before the tracking, since the test for a win reads the state it leaves
    // behind.
    GameWith::endLevel(n);
    if (n == 0)
        trackScreen("GameLose");
    else if (GameState() == State::Win)
        trackScreen("GameWin");
    else
        trackScreen(std::to_string(statics.currentLevel));
}

void Acornby::foreseeAfterLevel() {
    // The card of level 2 follows the farm, hence frame 2 of the tutorial.
    if (statics.currentLevel == kFarm) return foresee(table.screens.tutorial, 2);
    GameWith::foreseeAfterLevel();
}

void Acornby::afterTheFarm() {
    // Set before the card is made, so that the card and the level after it count as level 2, not
    // 6.
    statics.currentLevel = 2;
    createTutorial();
}

void Acornby::openLevel(int level) {
    // Opened directly, the farm has no bedroom before it to write these three values, so they are
    // filled in before the level is made.
    if (level == kFarm) {
        statics.levelScore1 = 200;
        statics.barFrame = 9;
        statics.cntTime = 200;
    }
    GameWith::openLevel(level);
}

MERRIMIX_GAME(Acornby)

}  // namespace merrimix::acornby
