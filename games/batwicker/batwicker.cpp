#include "flow/entry.h"
#include "games/batwicker/level1/step1.h"
#include "games/batwicker/level2/step2.h"
#include "games/batwicker/level3/step3.h"
#include "games/batwicker/level4/step4.h"
#include "games/batwicker/screens.h"
#include "games/batwicker/sounds.h"

namespace merrimix::batwicker {

/// Crafts for the holiday of ghosts, at home and then in the classroom, each level after its card.
class Batwicker : public Game {
public:
    using Game::Game;

    static GameTable describe() {
        return {
            .folder = "batwicker",
            .levels = {level<BWStep1>("BWStep1", BWStep1::addScripts, MUSIC_INGAME1),
                       level<BWStep2>("BWStep2", BWStep2::addScripts, MUSIC_INGAME2),
                       level<BWStep3>("BWStep3", BWStep3::addScripts, MUSIC_INGAME3),
                       level<BWStep4>("BWStep4", BWStep4::addScripts, MUSIC_INGAME4)},
            .screens = screenTable(),
            .scripts = screenScripts,
            .levelUpBox = {"Levelup_562"},
            .sounds = soundTable(),
            .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
            .volumes = {.welcome = {80, 80},
                        .resumed = {80, 80},
                        .activated = {80, 80},
                        .switchedOn = {80, 80},
                        .toggleBuilt = {80, 80}},
            .toggles = {"BWSoundSymbol", "BWSoundSymbol1"},
        };
    }

    /// Level 1 starts a new run, so its card zeroes the scores again.
    void startGame() override {
        if (statics.currentLevel <= 1) statics.resetScore();
        startLevel();
    }
};

MERRIMIX_GAME(Batwicker)

}  // namespace merrimix::batwicker
