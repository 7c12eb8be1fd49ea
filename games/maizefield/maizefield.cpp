/*
 * Ties the feast game to the shared framework: one table names its levels, screens, sounds and
 * volumes, and a few overrides add what the base game lacks. Building the game loads the stored
 * scores into the statics that the levels and screens share. The parade, level 4, has an opening
 * frame and volumes of its own.
 */
#include "games/maizefield/maizefield.h"

#include "flow/entry.h"
#include "games/maizefield/level1/step1.h"
#include "games/maizefield/level2/step2.h"
#include "games/maizefield/level3/step3.h"
#include "games/maizefield/level5/step4.h"
#include "games/maizefield/level6/step5.h"
#include "games/maizefield/screens.h"
#include "games/maizefield/sounds.h"

namespace merrimix::maizefield {
namespace {

constexpr int kParade = 4, kParadeVolume = 60;
/// The score of each level played without a fault, from level 1.
constexpr LevelScores kFaultless = {0, 2800, 3000, 1700, 2100, 3000, 2700};

}  // namespace

Maizefield::Maizefield(const GameContext& context)
    : GameWith(context), gamedata(context.app.services.storage) {
    gamedata.open(statics);
}

// Rows stand in level order. The third and fourth build the same class and differ here in their
// music alone.
GameTable Maizefield::describe() {
    return {
        .folder = "maizefield",
        .levels = {level<Step1_Maizefield>("Step1_Maizefield", Step1_Maizefield::addScripts, MUSIC_INGAME1),
                   level<Step2_Maizefield>("Step2_Maizefield", Step2_Maizefield::addScripts, MUSIC_INGAME2),
                   level<Step3_Maizefield>("Step3_Maizefield", Step3_Maizefield::addScripts, MUSIC_INGAME3),
                   level<Step3_Maizefield>("Step3_Maizefield", Step3_Maizefield::addScripts, MUSIC_INGAME4),
                   level<Step4_Maizefield>("Step4_Maizefield", Step4_Maizefield::addScripts, MUSIC_INGAME5),
                   level<Step5_Maizefield>("Step5_Maizefield", Step5_Maizefield::addScripts, MUSIC_INGAME6)},
        .screens = screenTable(),
        .pagesOverWelcome = true,
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_Maizefield"},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {80, 80},
                    .levelStart = {.music = 80},
                    .resumed = {40, 100},
                    .activated = {40, 100},
                    .switchedOn = {40, 100},
                    .toggleBuilt = {50, 100}},
        .toggles = {"SoundSymbol_Maizefield", "SoundSymbol1_Maizefield"},
        .names = {.hintHand = "hand", .boxRest = "endL"},
    };
}

void Maizefield::createWelcome() {
    statics.currentLevel = 1;
    Game::createWelcome();
}

Game::Opening Maizefield::playOpens() const {
    Opening opening = GameWith::playOpens();
    // Two constants share a name: kParade above is a level number, Step3_Maizefield::kParade a
    // frame.
    if (statics.currentLevel == 4) opening.frame = Step3_Maizefield::kParade;
    return opening;
}

void Maizefield::openLevel(int level) {
    // Opening level 3 on an empty record sets slot 1 to 2800 and slot 2 to 3000. Without them the
    // search for the first zero in ScoreRecord::update would stop at slot 1 and cut the strip
    // short.
    for (int k = 1; k < level && k < static_cast<int>(kFaultless.size()); ++k) {
        double& total = statics.levelInfo[static_cast<std::size_t>(k)];
        if (total == 0) total = kFaultless[static_cast<std::size_t>(k)];
    }
    GameWith::openLevel(level);
}

void Maizefield::startLevel() {
    Game::startLevel();
    // Replay from a level's box starts the level's music again, which a plain start leaves to the card.
    if (statics.isReplayCalled) decideSound();
    statics.isReplayCalled = false;
}

void Maizefield::decideSound() {
    Game::decideSound();
    if (statics.currentLevel != kParade) return;
    // Remembered even while the music is off or the game paused, so that setVolumes has values to
    // give back later.
    statics.paradeSound = statics.pandaSound = statics.rallySound = kParadeVolume;
    if (!statics.musicOff && !statics.Paused) sound.musics.at(MUSIC_INGAME4).setVolume(kParadeVolume);
}

void Maizefield::setVolumes(Volumes volumes) {
    Game::setVolumes(volumes);
    if (statics.currentLevel != kParade || statics.Paused) return;
    const Volumes& restored = table.volumes.resumed;
    // Equality with the resumed volumes, {40, 100}, marks a return of sound. A call with {50, 100}
    // would leave the parade's music alone but still restore its two effects.
    if (volumes.music && volumes.music == restored.music && !statics.musicOff)
        sound.musics.at(MUSIC_INGAME4).setVolume(statics.paradeSound);
    if (volumes.effects && volumes.effects == restored.effects && !statics.soundOff) {
        sound.sounds.at(SOUND_SONGP).setVolume(statics.pandaSound);
        sound.sounds.at(SOUND_DRUMRALLY).setVolume(statics.rallySound);
    }
}

MERRIMIX_GAME(Maizefield)

}  // namespace merrimix::maizefield
