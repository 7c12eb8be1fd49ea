/*
 * Hands the framework the table of tasks, screens, sounds and volumes, and moves play between the
 * map and the tasks. The map is run as a step of that table, while a task is started from the
 * number in `statics.currentLevel`, which the caller has to store first. Both routes set
 * `mapShown`, by which `canPause` tells the map from a task.
 */
#include "games/crumbleton/crumbleton.h"

#include "flow/entry.h"
#include "games/crumbleton/house.h"
#include "games/crumbleton/map.h"
#include "games/crumbleton/pool.h"
#include "games/crumbleton/screens.h"
#include "games/crumbleton/snowman.h"
#include "games/crumbleton/sounds.h"
#include "games/crumbleton/train.h"
#include "games/crumbleton/tree.h"
#include "games/crumbleton/wife.h"

namespace merrimix::crumbleton {

// Designated initialisers must follow the order in which `GameTable` declares its fields. The
// order of `levels` has to match `TaskNumber` too.
GameTable Crumbleton::describe() {
    return {
        .folder = "crumbleton",
        // By the number that the map gives each task.
        .levels = {level<CrumbletonHouse_Crumbleton>("CrumbletonHouse_Crumbleton",
                                                     CrumbletonHouse_Crumbleton::addScripts),
                   level<SwimmingPool_Crumbleton>("SwimmingPool_Crumbleton",
                                                  SwimmingPool_Crumbleton::addScripts),
                   level<ChristmasTree_Crumbleton>("ChristmasTree_Crumbleton",
                                                   ChristmasTree_Crumbleton::addScripts),
                   level<CrumbletonWife_Crumbleton>("CrumbletonWife_Crumbleton",
                                                    CrumbletonWife_Crumbleton::addScripts),
                   level<CrumbletonTrain_Crumbleton>("CrumbletonTrain_Crumbleton",
                                                     CrumbletonTrain_Crumbleton::addScripts),
                   level<SnowMan_Crumbleton>("SnowMan_Crumbleton", SnowMan_Crumbleton::addScripts)},
        .steps = {level<DisturbScreen_Crumbleton>("DisturbScreen_Crumbleton", nullptr)},  // the map
        .screens = screenTable(),
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_202", "star_apper_204"},  // its stars come silently
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        // The welcome sets no levels: its effects switch sets the effects' as it is built.
        .volumes = {.levelStart = {.music = 80},
                    .resumed = {80, 80},
                    .activated = {40, 100},
                    .switchedOn = {70, 70},
                    .toggleBuilt = {70, 70}},
        .toggles = {"SoundSymbol_Crumbleton", "SoundSymbol1_Crumbleton"},
        .names = {.next = "btnFinish"},  // the tasks' box goes back to the map
    };
}

void Crumbleton::createTutorial() {
    Game::createTutorial();
    sound.playMusic(MUSIC_INGAME1);
}

// The start of the game and the way back from a task both end here. `mapShown` lets the map pause
// although `isLevelup` may still be set from the last task's box.
void Crumbleton::createDisturbscreen() {
    runLevel(table.steps.front());
    mapShown = true;
    sound.playMusic(MUSIC_INGAME1);
}

// `mapShown` falls before the task is built, so from then on `canPause` goes by `isLevelup`.
void Crumbleton::startLevel() {
    mapShown = false;
    Game::startLevel();
    sound.playMusic(MUSIC_INGAME2);  // every task has the same tune
}

// 0 means that the time ran out. The total is stored before the losing screen is created.
void Crumbleton::endLevel(int n) {
    if (n != 0) return createYouWin();
    statics.gameTotal = statics.levelScore;  // no bonus for a clock that ran out
    createYouLose();
    trackScreen("GameLose");
}

// The reset clears the done flags and puts 480 seconds on the clock, so a task opened this way
// belongs to a fresh game. The number is stored after it.
void Crumbleton::openLevel(int level) {
    statics.resetScore();
    statics.currentLevel = level;
    startLevel();
}

MERRIMIX_GAME(Crumbleton)

}  // namespace merrimix::crumbleton
