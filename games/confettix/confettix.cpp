/*
 * Builds the game's table of levels, screens, sounds and volumes, and bends the usual flow in two
 * places. Play on the card of level 2 first runs the ship's arrival as level 5, which sets the
 * number back to 2 and calls startLevel again. In level 2 the music is held low: holdTheBandDown
 * records that in statics, and setVolumes reads it when a volume is set later.
 */
#include "games/confettix/confettix.h"

#include "flow/entry.h"
#include "games/confettix/interlude/step5.h"
#include "games/confettix/level1/step1.h"
#include "games/confettix/level2/step2.h"
#include "games/confettix/level3/step3.h"
#include "games/confettix/level4/step4.h"
#include "games/confettix/screens.h"
#include "games/confettix/sounds.h"
#include "stage/stage.h"

namespace merrimix::confettix {

GameTable Confettix::describe() {
    // The order counts: playOpens takes the arrival from index kInterlude - 1, so number 5 must
    // stay the fifth entry.
    return {
        .folder = "confettix",
        .levels = {level<Step1_Confettix>("Step1_Confettix", Step1_Confettix::addScripts, MUSIC_INGAME1),
                   level<Step2_Confettix>("Step2_Confettix", Step2_Confettix::addScripts, MUSIC_INGAME2),
                   level<Step3_Confettix>("Step3_Confettix", Step3_Confettix::addScripts, MUSIC_INGAME3),
                   level<Step4_Confettix>("Step4_Confettix", Step4_Confettix::addScripts, MUSIC_INGAME4),
                   level<Step5_Confettix>("Step5_Confettix", Step5_Confettix::addScripts)},
        .screens = screenTable(),
        .pagesOverWelcome = true,
        .scripts = screenScripts,
        .levelUpBox = {"Levelupnew_463",
                       "star_appe4_01_466",
                       {.sounds = {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3}}},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {80, 80},
                    .resumed = {70, 80},
                    .activated = {80, 80},
                    .switchedOn = {70, 80},
                    .toggleBuilt = {70, 80}},
        .toggles = {"SoundSymbol_Confettix", "SoundSymbol1_Confettix"},
    };
}

void Confettix::createTutorial() {
    Game::createTutorial();
    if (statics.currentLevel == 2) stage().foresee(library.symbol("Step5_Confettix"));
}

void Confettix::foreseeAfterLevel() {
    // While the ship comes in, currentLevel is 5, so the party that follows is named here by hand.
    if (statics.currentLevel == kInterlude) return stage().foresee(library.symbol("Step2_Confettix"));
    GameWith::foreseeAfterLevel();
}

void Confettix::startLevel() {
    // The ship may come in behind the pause screen; the party then starts behind it too.
    const bool paused = statics.Paused;
    Game::startLevel();
    // Pausing comes before holdTheBandDown, which leaves the volume alone while Paused is set.
    if (paused) pauseGame();
    if (statics.currentLevel == 2) {
        sound.playMusic(MUSIC_INGAME2);
        holdTheBandDown();
    }
    // The exchange clears the request as it reads it, so one Replay decides the sound once.
    if (std::exchange(statics.isReplayCalled, false)) decideSound();
}

void Confettix::decideSound() {
    Game::decideSound();
    if (statics.currentLevel == 2) holdTheBandDown();
}

// Not while paused: a level that starts behind the pause screen must stay silent until the child resumes.
void Confettix::holdTheBandDown() {
    if (statics.musicOff || statics.Paused) return;
    statics.musicFlag = true;
    statics.musicVol = Step_Confettix::kBandLow;
    sound.musics.at(MUSIC_INGAME2).setVolume(Step_Confettix::kBandLow);
}

void Confettix::setVolumes(Volumes volumes) {
    // Only a request for exactly kBandNormal gives way to the held volume; any other music volume
    // passes unchanged.
    if (statics.musicFlag && volumes.music == Step_Confettix::kBandNormal) volumes.music = statics.musicVol;
    Game::setVolumes(volumes);
}

void Confettix::endLevel(int n) {
    if (GameState() != State::Level && GameState() != State::Pause) return;  // it has ended already
    if (n == 0) {
        createYouLose();
        return trackScreen("GameLose");
    }
    // Winning level 1 makes the number 2, shows that level's card and reports "2"; winning level 4
    // falls through to the win screen.
    if (statics.currentLevel < lastLevel()) {
        ++statics.currentLevel;
        createTutorial();
        return trackScreen(std::to_string(statics.currentLevel));
    }
    createYouWin();
    trackScreen("GameWin");
}

MERRIMIX_GAME(Confettix)

}  // namespace merrimix::confettix
