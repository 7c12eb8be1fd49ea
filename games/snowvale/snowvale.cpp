#include "games/snowvale/snowvale.h"

#include "flow/entry.h"
#include "games/snowvale/cart/outside_screen.h"
#include "games/snowvale/family/step4.h"
#include "games/snowvale/home/step1.h"
#include "games/snowvale/level5/selection_screen.h"
#include "games/snowvale/level6/dorrin_room.h"
#include "games/snowvale/level7/tobrick_room.h"
#include "games/snowvale/level8/pirelle_room.h"
#include "games/snowvale/level9/fennet_room.h"
#include "games/snowvale/screens.h"
#include "games/snowvale/sounds.h"
#include "games/snowvale/workshop/step2.h"

namespace merrimix::snowvale {

GameTable Snowvale::describe() {
    return {
        .folder = "snowvale",
        .levels = {level<SVStep1>("SVStep1Evening", SVStep1::addScripts, MUSIC_INGAME1),
                   level<SVStep1>("SVStep1Night", SVStep1::addScripts, MUSIC_INGAME2),
                   level<SVStep2>("SVStep2", SVStep2::addScripts),
                   level<OutsideScreen>("OutsideScreen", OutsideScreen::addScripts),
                   level<SelectionScreen>("SelectionScreen", SelectionScreen::addScripts, MUSIC_INGAME3),
                   level<DorrinRoom>("DorrinRoom", DorrinRoom::addScripts),
                   level<TobrickRoom>("TobrickRoom", TobrickRoom::addScripts),
                   level<PirelleRoom>("PirelleRoom", PirelleRoom::addScripts),
                   level<FennetRoom>("FennetRoom", FennetRoom::addScripts),
                   level<SVStep4>("SVStep4", SVStep4::addScripts, MUSIC_INGAME4),
                   level<SVStep1>("SVStep1Morning", SVStep1::addScripts)},
        .screens = screenTable(),
        .pagesOverWelcome = true,
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_545", "star_appe4_01_547", kStars},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.resumed = {40, 100}, .activated = {80, 80}, .switchedOn = {40, 100}, .toggleBuilt = {}},
        .toggles = {"SVSoundSymbol", "SVSoundSymbol1"},
    };
}

// The welcome sets 80 and 80 only where nothing but itself and its pages is cleared away: at the start
// and back from the instructions. From a level, a card or a result screen the volumes stay as they were,
// so that Home on the pause screen keeps the 40 and 100 that the pause left.
void Snowvale::createWelcome() {
    const State from = GameState();
    Game::createWelcome();
    if (from == State::None || from == State::Instruction) setVolumes({80, 80});
}

void Snowvale::createCreditScreen() {
    Game::createCreditScreen();
    sound.playSound(SOUND_SNOWFALLSOUND);
}

void Snowvale::endLevel(int n) {
    const bool playing = GameState() == State::Level || GameState() == State::Pause;
    if (playing && n != 0) trackScreen(std::to_string(statics.currentLevel));
    Game::endLevel(n);
}

void Snowvale::createYouWin() {
    Game::createYouWin();
    trackScreen("Gamewin");
}

void Snowvale::createYouLose() {
    Game::createYouLose();
    trackScreen("Gamelose");
}

void Snowvale::openLevel(int level) {
    // The room is played in the evening, at night or in the morning, by what has gone before.
    statics.step1Finished = level >= 2;
    statics.step4Finished = level >= 11;
    Game::openLevel(level);
}

MERRIMIX_GAME(Snowvale)

}  // namespace merrimix::snowvale
