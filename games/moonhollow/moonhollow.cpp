/*
 * Describes the whole game as one table and adjusts the general flow where scenes of a group
 * follow each other without a card. The statics carry the current level, clock, bar and volume
 * overrides from scene to scene, and the overrides here read or set them around the base class's
 * own work. A scene moves on through handOff(), which skips the replay step of startLevel(). Level
 * numbers are positions in the table, counted from 1, and several methods compare against them
 * directly.
 */
#include "games/moonhollow/moonhollow.h"

#include "flow/entry.h"
#include "games/moonhollow/catch/step3_trick.h"
#include "games/moonhollow/costumes/step2.h"
#include "games/moonhollow/dance/step4_dance.h"
#include "games/moonhollow/dinner/step4_dinner.h"
#include "games/moonhollow/door/step3_treat.h"
#include "games/moonhollow/living_room/step1.h"
#include "games/moonhollow/party/step4.h"
#include "games/moonhollow/screens.h"
#include "games/moonhollow/sounds.h"
#include "games/moonhollow/street/step3.h"

namespace merrimix::moonhollow {

// The empty second entry keeps the later scenes at their numbers: the street is 4, the party 7 and
// the dinner 8, as foreseeAfterLevel(), openLevel() and the scenes' own hand-offs expect.
GameTable Moonhollow::describe() {
    return {
        .folder = "moonhollow",
        .levels = {level<Step1_Moonhollow>("Step1_Moonhollow", Step1_Moonhollow::addScripts, MUSIC_INGAME1),
                   {},  // the night has no scene 2
                   level<Step2_Moonhollow>("Step2_Moonhollow", Step2_Moonhollow::addScripts, MUSIC_INGAME2),
                   level<Step3_Moonhollow>("Step3_Moonhollow", Step3_Moonhollow::addScripts, MUSIC_INGAME3),
                   level<Step3_Treat_Moonhollow>("Step3_Treat_Moonhollow", Step3_Treat_Moonhollow::addScripts,
                                                 MUSIC_INGAME3),
                   level<Step3_Trick_Moonhollow>("Step3_Trick_Moonhollow", Step3_Trick_Moonhollow::addScripts,
                                                 MUSIC_INGAME4),
                   level<Step4_Moonhollow>("Step4_Moonhollow", Step4_Moonhollow::addScripts, MUSIC_INGAME5),
                   level<Step4_Dinner_Moonhollow>("Step4_Dinner_Moonhollow",
                                                  Step4_Dinner_Moonhollow::addScripts, MUSIC_INGAME5),
                   level<Step4_Dance_Moonhollow>("Step4_Dance_Moonhollow", Step4_Dance_Moonhollow::addScripts,
                                                 MUSIC_INGAME6)},
        .screens = screenTable(),
        .pagesOverWelcome = true,
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_448",
                       "star_appe4_01_241",
                       {.sounds = {SOUND_STAR1, SOUND_STAR2, SOUND_STAR1}}},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {60, 100},
                    .resumed = {60, 100},
                    .activated = {60, 100},
                    .switchedOn = {80, 80},
                    .toggleBuilt = {}},
        .toggles = {"SoundSymbol_Moonhollow", "SoundSymbol1_Moonhollow"},
    };
}

void Moonhollow::startLevel() {
    Game::startLevel();
    if (!statics.replayFlag) return;
    // Cleared before decideSound(), so one replay request affects a single start.
    statics.replayFlag = false;
    decideSound();
}

// currentLevel has to be set first, since the start takes no level of its own. The base version is
// named outright, which leaves replayFlag untouched.
void Moonhollow::handOff(int level, int music) {
    statics.currentLevel = level;
    Game::startLevel();
    sound.playMusic(music);
}

// From level 3 the street's card is foreseen, from level 5 the party's, and from level 8 the win
// screen. A level equal to a bound belongs to the later group, so level 4 already looks ahead to
// 7.
void Moonhollow::foreseeAfterLevel() {
    constexpr int kStreet = 4, kParty = 7;
    if (statics.currentLevel < kStreet)
        foresee(table.screens.tutorial, kStreet);
    else if (statics.currentLevel < kParty)
        foresee(table.screens.tutorial, kParty);
    else
        foresee(table.screens.youWin, lastLevel() + 1);
}

void Moonhollow::endLevel(int n) {
    // Taken before the base call, which may change the state; without it, an end reported outside
    // a scene would be tracked too.
    const bool playing = GameState() == State::Level || GameState() == State::Pause;
    Game::endLevel(n);
    if (!playing) return;
    if (n == 0)
        trackScreen("GameLose");
    else if (GameState() == State::Tutorial)
        trackScreen(std::to_string(statics.currentLevel));
}

void Moonhollow::createYouWin() {
    // Reset before the base class builds the screen, so a value that screen needs must survive
    // reset1().
    statics.reset1();
    Game::createYouWin();
}

void Moonhollow::createYouLose() {
    statics.reset1();
    Game::createYouLose();
}

// A scene can hold its own level against a general volume change. With musicFlag set and musicVol
// 20, a request for 60 becomes 20, while 0 stays 0 so that muting still works. A volume left empty
// is passed on empty.
void Moonhollow::setVolumes(Volumes volumes) {
    const bool inScene = GameState() == State::Level || GameState() == State::Pause;
    if (inScene && statics.musicFlag && volumes.music && *volumes.music > 0) volumes.music = statics.musicVol;
    if (inScene && statics.soundFlag && volumes.effects && *volumes.effects > 0)
        volumes.effects = statics.soundVol;
    Game::setVolumes(volumes);
}

void Moonhollow::openLevel(int level) {
    // A group that is joined in the middle starts with a full clock and an empty bar.
    if (statics.lTime <= 0) statics.lTime = level >= 7 ? 300 : level >= 4 ? 360 : 480;
    if (statics.barFrame <= 0) statics.barFrame = 1;
    Game::openLevel(level);
}

MERRIMIX_GAME(Moonhollow)

}  // namespace merrimix::moonhollow
