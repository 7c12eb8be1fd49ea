/*
 * Decides where the party goes next. Level 1 leads to the tutorial card, the card to the party
 * room, and the party room to whichever level its wish has put in currentLevel; levels 2 and 3
 * lead back to that room and level 4 to the win screen. The choices rest on the shared statics, so
 * these must be set before a screen or level is opened.
 */
#include "games/spookfair/spookfair.h"

#include <algorithm>
#include <utility>

#include "flow/entry.h"
#include "games/spookfair/level1/step1.h"
#include "games/spookfair/level2/step2.h"
#include "games/spookfair/level3/step3.h"
#include "games/spookfair/level4/step4.h"
#include "games/spookfair/screens.h"
#include "games/spookfair/selection/selection.h"
#include "games/spookfair/sounds.h"
#include "stage/library/library.h"
#include "stage/stage.h"

namespace merrimix::spookfair {

// The order of the levels gives them their numbers, which the party room and endLevel use. The
// party room must stay the first of the steps, as chooseScreen and playOpens take the front one.
GameTable Spookfair::describe() {
    return {
        .folder = "spookfair",
        .levels = {level<Step1_Spookfair>("Step1_Spookfair", Step1_Spookfair::addScripts, MUSIC_INGAME1),
                   level<Step2_Spookfair>("Step2_Spookfair", Step2_Spookfair::addScripts, MUSIC_INGAME2),
                   level<Step3_Spookfair>("Step3_Spookfair", Step3_Spookfair::addScripts, MUSIC_INGAME3),
                   level<Step4_Spookfair>("Step4_Spookfair", Step4_Spookfair::addScripts, MUSIC_INGAME4)},
        .steps = {level<SelectionScreen_Spookfair>("SelectionScreen_Spookfair",
                                                   nullptr)},  // its scripts are among the screens'
        .screens = screenTable(),
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_Spookfair"},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.resumed = {50, 100},
                    .activated = {40, 100},
                    .switchedOn = {50, 100},
                    .toggleBuilt = {.effects = 100}},
        .toggles = {"SoundSymbol_Spookfair", "SoundSymbol1_Spookfair"},
    };
}

void Spookfair::Main() {
    statics.containerRemoved = false;
    // The wishes are refilled before the base starts the game, so a new run finds both rooms still
    // to come.
    statics.itemArray = {"fr_games", "fr_dinner"};
    Game::Main();
}

void Spookfair::resetAll() {
    statics.containerRemoved = true;
    Game::resetAll();
}

// The first welcome sets 80 and 80, as nothing is left to clear away. Back from the instructions or the
// credits sets 50 and 100; from a result screen, a card or a level the volumes stay as they were.
void Spookfair::createWelcome() {
    // The state has to be read first, since the base call moves on to the welcome screen.
    const State from = GameState();
    Game::createWelcome();
    if (from == State::None)
        setVolumes({80, 80});
    else if (from == State::Instruction || from == State::Credits)
        setVolumes({50, 100});
}

void Spookfair::startLevel() {
    Game::startLevel();
    decideSound();
}

void Spookfair::startGame() {
    if (statics.dressChosen)
        chooseScreen();
    else
        startLevel();
}

// An n of 0 is a loss, whichever level it was. Otherwise the level just played decides: 1 gives
// the card, 4 the win screen, and 2 or 3 the party room.
void Spookfair::endLevel(int n) {
    if (GameState() != State::Level && GameState() != State::Pause) return;  // it has ended already
    if (n == 0) return createYouLose();
    if (statics.currentLevel == 1) return createTutorial();
    if (statics.currentLevel == 4) return createYouWin();
    chooseScreen();
}

void Spookfair::foreseeAfterLevel() {
    if (statics.currentLevel == 1) {
        // The card picks its page by this flag. It is raised just long enough to foresee the
        // dressed page, then put back to what it was, so that looking ahead does not count as
        // winning level 1.
        const bool dressed = std::exchange(statics.dressChosen, true);
        foresee(table.screens.tutorial, 1);
        statics.dressChosen = dressed;
    } else if (statics.currentLevel < lastLevel()) {
        stage().foresee(library.symbol("SelectionScreen_Spookfair"));
    } else {
        Game::foreseeAfterLevel();
    }
}

void Spookfair::chooseScreen() {
    runLevel(table.steps.front());

    // The room's entry in the table names no track, unlike the four levels, so its music is
    // started here.
    sound.playMusic(MUSIC_SELECT);
}

// The rooms after the first are reached through the party room, so a rehearsal starts there dressed.
void Spookfair::openLevel(int level) {
    // The list is left as if the level's wish had been drawn: opening level 2 leaves "fr_dinner",
    // level 3 leaves "fr_games", and level 4 leaves nothing.
    if (level > 1) {
        statics.dressChosen = statics.partyStart = true;
        const char* wish = level == 2 ? "fr_games" : "fr_dinner";
        std::erase(statics.itemArray, wish);
        if (level == 4) statics.itemArray.clear();
    }
    Game::openLevel(level);
}

MERRIMIX_GAME(Spookfair)

}  // namespace merrimix::spookfair
