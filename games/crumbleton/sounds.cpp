/*
 * Ties the ids in sounds.h to the names of their recordings and says which of them loop.
 */
#include "games/crumbleton/sounds.h"

namespace merrimix::crumbleton {

SoundTable soundTable() {
    SoundTable table;
    table.firstVolume = 70;
    table.musics = {
        {MUSIC_WELCOME, "welcome", 1, kLoop}, {MUSIC_INGAME1, "map", 1, kLoop},
        {MUSIC_INGAME2, "task", 0.5, kLoop},  {MUSIC_YOUWIN, "win", 1, kLoop},
        {MUSIC_GAMEOVER, "lose", 1, kLoop},
    };
    // The two cries loop, so they go on until something stops them; for SOUND_CRY, each of
    // Quindle's other mood labels in task.cpp does so.
    table.sounds = {
        {SOUND_WATCH, "quindle-watch", 1},
        {SOUND_TENSED, "quindle-tense", 1},
        {SOUND_CRY, "quindle-cry", 1, kLoop},
        {SOUND_CLAP, "baby-clap", 1},
        {SOUND_LAUGH, "quindle-laugh", 1},
        {SOUND_WRONGDROP, "wrong", 1},
        {SOUND_CLICK, "click", 2},
        {SOUND_BRUSHING, "brush", 2},
        {SOUND_SPADE, "spade", 5},
        {SOUND_COMPLETE1, "complete", 3},
        {SOUND_BUBBLE, "bubbles", 3},
        {SOUND_ICEBREAK, "ice-break", 3},
        {SOUND_WATER, "splash", 3},
        {SOUND_SKATE, "skate", 3},
        {SOUND_CRUMBLETONCRY, "biscuit-sob", 1, kLoop},
        {SOUND_TRAIN, "train", 1},
        {SOUND_BELL, "hand-bell", 3},
    };
    return table;
}

}  // namespace merrimix::crumbleton
