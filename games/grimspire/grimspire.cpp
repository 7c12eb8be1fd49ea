/*
 * Sets up the game's table of levels and steers play between the hall and the rooms behind its
 * doors. statics.currentLevel is the state that the methods share: startLevel, foreseeAfterLevel
 * and decideSound branch on it, so it has to be set before they run. A room that is won leads
 * through endLevel back to the hall, and one that is lost leads to the lose screen.
 */
#include "games/grimspire/grimspire.h"

#include "flow/entry.h"
#include "games/grimspire/hall/step13.h"
#include "games/grimspire/room10/step10.h"
#include "games/grimspire/room11/step11.h"
#include "games/grimspire/room12/step12.h"
#include "games/grimspire/room7/step7.h"
#include "games/grimspire/room8/step8.h"
#include "games/grimspire/room9/step9.h"
#include "games/grimspire/screens.h"
#include "games/grimspire/sounds.h"
#include "stage/stage.h"

namespace merrimix::grimspire {
namespace {

// A room's level is its door's number plus 6, so door5 leads to 11, which is kPartyRoom.
constexpr std::pair<std::string_view, int> kDoors[] = {
    {"door1", 7}, {"door2", 8}, {"door3", 9}, {"door4", 10}, {"door5", 11}, {"door6", 12},
};

}  // namespace

// Level n stands at index n - 1, so the empty rows must stay: they keep room 7 at index 6 and the
// hall, 13, at index 12. The hall's row names no track because startLevel plays it.
GameTable Grimspire::describe() {
    return {
        .folder = "grimspire",
        // Rows 1 to 6 stand empty, and so do the rooms that are still to be built.
        .levels = {{},
                   {},
                   {},
                   {},
                   {},
                   {},
                   level<Step7_Grimspire>("Step7_Grimspire", Step7_Grimspire::addScripts, MUSIC_INGAME1),
                   level<Step8_Grimspire>("Step8_Grimspire", Step8_Grimspire::addScripts, MUSIC_INGAME2),
                   level<Step9_Grimspire>("Step9_Grimspire", Step9_Grimspire::addScripts, MUSIC_INGAME3),
                   level<Step10_Grimspire>("Step10_Grimspire", Step10_Grimspire::addScripts, MUSIC_INGAME4),
                   level<Step11_Grimspire>("Step11_Grimspire", Step11_Grimspire::addScripts, MUSIC_INGAME5),
                   level<Step12_Grimspire>("Step12_Grimspire", Step12_Grimspire::addScripts, MUSIC_INGAME6),
                   level<Step13_Grimspire>("Step13_Grimspire", Step13_Grimspire::addScripts)},
        .screens = screenTable(),
        .scripts = screenScripts,
        .levelUpBox = {"Levelup_538"},
        .sounds = soundTable(),
        .music = {.welcome = MUSIC_WELCOME, .youWin = MUSIC_YOUWIN, .youLose = MUSIC_GAMEOVER},
        .volumes = {.welcome = {80, 80}, .resumed = {80, 80}, .activated = {80, 80}, .switchedOn = {40, 100}},
        .toggles = {"SoundSymbol_Grimspire", "SoundSymbol1_Grimspire"},
    };
}

// The range test comes first, so the 0 that roomBehind gives for an unknown door never becomes
// index -1. An empty row has no make and counts as not built.
bool Grimspire::hasRoom(int level) const {
    return level >= 1 && level <= std::ssize(table.levels) && table.levels[level - 1].make;
}

int Grimspire::roomBehind(std::string_view door) {
    for (const auto& [name, level] : kDoors)
        if (name == door) return level;
    return 0;
}

void Grimspire::enterHall() {
    statics.currentLevel = kHall;
    showPopup();
    startLevel();
}

void Grimspire::startLevel() {
    Game::startLevel();
    if (statics.currentLevel != kHall) return;
    sound.playSound(SOUND_DOOR);
    sound.playMusic(MUSIC_INGAME7);
}

// After other rooms the next card is not known yet: the hall draws the door, and foresees its card
// when that door is opened.
void Grimspire::foreseeAfterLevel() {
    if (statics.currentLevel == kPartyRoom)
        foresee(table.screens.youWin, kPartyRoom + 1);
    else
        stage().foresee(nullptr);
}

void Grimspire::decideSound() {
    if (statics.currentLevel != kHall) Game::decideSound();
}

void Grimspire::endLevel(int n) {
    if (GameState() != State::Level && GameState() != State::Pause) return;  // it has ended already
    if (n == 0) return createYouLose();
    // Set before startLevel, which reads it; left at 8, the hall's door sound and track would be
    // skipped.
    statics.currentLevel = kHall;
    startLevel();
}

// The flag is raised before the base class handles the press, while GameState still tells a
// running level from a paused one. The hall clears it again in its init.
void Grimspire::onBackPressed() {
    // A press that only takes the pause screen off leaves the level running, so it must not silence it.
    if (GameState() == State::Level) statics._back1 = true;
    Game::onBackPressed();
}

MERRIMIX_GAME(Grimspire)

}  // namespace merrimix::grimspire
