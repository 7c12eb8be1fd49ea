/*
 * Describes the game as one table and registers it. The class adds no state or behaviour to
 * `Game`: its levels, screens, sounds and volumes are data returned by `describe()`, and the play
 * itself is in the step classes that the table names.
 */
#include "flow/entry.h"
#include "games/tinselby/level1/step1.h"
#include "games/tinselby/level2/step2.h"
#include "games/tinselby/level3/step3.h"
#include "games/tinselby/level4/step4.h"
#include "games/tinselby/screens.h"
#include "games/tinselby/sounds.h"

namespace merrimix::tinselby {

/// A winter holiday in four levels, each after its tutorial card.
class Tinselby : public Game {
public:
    using Game::Game;

    // Levels stand in the order of their numbers, so the third entry is level 3. Its string,
    // `Step3_Tinselby`, is also the scene that the level's walkthrough names, so the two have to
    // change together. `levelStart` sets just the music volume.
    static GameTable describe() {
        return {
            .folder = "tinselby",
            .levels = {level<Step1_Tinselby>("Step1_Tinselby", Step1_Tinselby::addScripts, MUSIC_INGAME1),
                       level<Step2_Tinselby>("Step2_Tinselby", Step2_Tinselby::addScripts, MUSIC_INGAME2),
                       level<Step3_Tinselby>("Step3_Tinselby", Step3_Tinselby::addScripts, MUSIC_INGAME3),
                       level<Step4_Tinselby>("Step4_Tinselby", Step4_Tinselby::addScripts, MUSIC_INGAME4)},
            .screens = screenTable(),
            .scripts = screenScripts,
            .levelUpBox = {"Levelup_473"},
            .sounds = soundTable(),
            .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
            .volumes = {.welcome = {80, 80},
                        .levelStart = {.music = 80},
                        .resumed = {40, 100},
                        .activated = {40, 100},
                        .switchedOn = {40, 100},
                        .toggleBuilt = {40, 100}},
            .toggles = {"SoundSymbol_Tinselby", "SoundSymbol1_Tinselby"},
        };
    }
};

// Stands after the class because `describe()` has to be complete before it can be used.
MERRIMIX_GAME(Tinselby)

}  // namespace merrimix::tinselby
