#include "games/crumbleton/crumbleton.h"

#include <algorithm>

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
#include "stage/log.h"

namespace merrimix::crumbleton {
namespace {

/// The tasks in the order of the table's levels.
constexpr int kTaskOrder[] = {kHouse, kPool, kTree, kLady, kTrain, kSnowman};

}  // namespace

GameTable Crumbleton::describe() {
    return {
        .folder = "crumbleton",
        .levels = {level<CrumbletonHouse_Crumbleton>(CrumbletonHouse_Crumbleton::addScripts),
                   level<SwimmingPool_Crumbleton>(SwimmingPool_Crumbleton::addScripts),
                   level<ChristmasTree_Crumbleton>(ChristmasTree_Crumbleton::addScripts),
                   level<CrumbletonWife_Crumbleton>(CrumbletonWife_Crumbleton::addScripts),
                   level<CrumbletonTrain_Crumbleton>(CrumbletonTrain_Crumbleton::addScripts),
                   level<SnowMan_Crumbleton>(SnowMan_Crumbleton::addScripts)},
        .screens = screenTable(),
        .scripts = screenScripts,
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {80, 80},
                    .levelStart = {.music = 80},
                    .resumed = {80, 80},
                    .activated = {40, 100},
                    .switchedOn = {70, 70},
                    .toggleBuilt = {70, 70}},
        .toggles = {"SoundSymbol_Crumbleton", "SoundSymbol1_Crumbleton"},
    };
}

void Crumbleton::createDisturbscreen() {
    runLevel(level<DisturbScreen_Crumbleton>(nullptr));
    sound.playMusic(MUSIC_INGAME1);
}

void Crumbleton::startLevel() {
    const GameTable& self = table;
    const auto task = std::ranges::find(kTaskOrder, statics.currentLevel);
    const auto index = task - std::begin(kTaskOrder);
    if (task == std::end(kTaskOrder) || index >= std::ssize(self.levels))
        return logError("Crumbleton has no task " + std::to_string(statics.currentLevel));
    runLevel(self.levels[index]);
    sound.playMusic(MUSIC_INGAME2);
}

void Crumbleton::endLevel(int n) {
    if (n != 0) return createYouWin();
    createYouLose();
    trackScreen("GameLose");
}

void Crumbleton::openLevel(int level) {
    statics.resetScore();
    statics.currentLevel = level;
    startLevel();
}

MERRIMIX_GAME(Crumbleton)

}  // namespace merrimix::crumbleton
