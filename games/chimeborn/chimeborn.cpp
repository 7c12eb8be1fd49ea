#include "flow/entry.h"
#include "games/chimeborn/level1/step1.h"
#include "games/chimeborn/level2/step2.h"
#include "games/chimeborn/level3/step3.h"
#include "games/chimeborn/level4/step4.h"
#include "games/chimeborn/screens.h"
#include "games/chimeborn/sounds.h"
#include "games/chimeborn/statics.h"

namespace merrimix::chimeborn {

/// The turn of the year in four steps. Each step moves the game on by itself: the first goes straight
/// into the second, and only the third and the fourth have a tutorial card of their own.
class Chimeborn : public GameWith<ChimebornStatics> {
public:
    using GameWith::GameWith;

    static constexpr int kSteps = 4;

    static GameTable describe() {
        return {
            .folder = "chimeborn",
            .levels = {level<Step1_Chimeborn>("Step1_Chimeborn", Step1_Chimeborn::addScripts, MUSIC_INGAME1),
                       level<Step2_Chimeborn>("Step2_Chimeborn", Step2_Chimeborn::addScripts, MUSIC_INGAME1),
                       level<Step3_Chimeborn>("Step3_Chimeborn", Step3_Chimeborn::addScripts, MUSIC_INGAME2),
                       level<Step4_Chimeborn>("Step4_Chimeborn", Step4_Chimeborn::addScripts, MUSIC_INGAME3)},
            .screens = screenTable(),
            .scripts = screenScripts,
            .levelUpBox = {"Levelup_202"},
            .sounds = soundTable(),
            .portal = "APPS",
            .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
            .volumes = {.levelStart = {.music = 80},
                        .resumed = {80, 80},
                        .activated = {80, 100},
                        .switchedOn = {80, 70},
                        .toggleBuilt = {80, 70}},
            .toggles = {"SoundSymbol_Chimeborn", "SoundSymbol1_Chimeborn"},
            .names = {.hintHand = "hand", .cursor = "bighand", .boxRest = "middle"},
        };
    }

    void createWelcome() override {
        Game::createWelcome();
        sound.playSound(SOUND_WELLAUGH);
    }

    /// Step 1 starts a run afresh; a later step follows the one before at once, with no card between.
    void startGame() override {
        if (statics.currentLevel <= 1) {
            statics.resetScore();
            return startLevel();
        }
        if (statics.currentLevel > static_cast<int>(table.levels.size())) return createYouWin();
        startLevel();
        if (statics.currentLevel == 2) sound.playMusic(MUSIC_INGAME1);
    }

    /// Step 2 goes on with step 1's clock and bar, as if step 1 had just been played in good time.
    void openLevel(int level) override {
        if (level == 2) {
            statics.currentTime = 200;
            statics.currentBarFrame = 30;
        }
        Game::openLevel(level);
    }
};

MERRIMIX_GAME(Chimeborn)

}  // namespace merrimix::chimeborn
