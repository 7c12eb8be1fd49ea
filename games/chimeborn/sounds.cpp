/*
 * Ties the ids of sounds.h to recordings and returns them as one table. A row holds the id, the
 * recording's name, a number and, where the sound must go on until something ends it, kLoop. Music
 * and effects stand in two lists because both enums count from 0: MUSIC_WELCOME and SOUND_WATCH
 * are the same number.
 */
#include "games/chimeborn/sounds.h"

namespace merrimix::chimeborn {

SoundTable soundTable() {
    SoundTable table;
    // These rows all carry kLoop, so a tune lasts however long the player stays.
    table.musics = {
        {MUSIC_WELCOME, "welcome", 0.3, kLoop}, {MUSIC_INGAME1, "home", 0.8, kLoop},
        {MUSIC_INGAME2, "table", 0.3, kLoop},   {MUSIC_INGAME3, "party", 0.3, kLoop},
        {MUSIC_YOUWIN, "win", 0.3, kLoop},      {MUSIC_GAMEOVER, "lose", 0.3, kLoop},
    };
    // A row without kLoop ends by itself. SOUND_LAUGH and SOUND_WELLAUGH share one recording: it
    // loops for the first and plays once for the second. chimeborn_test.cpp lists the looping ids
    // by number, so a change of kLoop here needs the same change there.
    table.sounds = {
        {SOUND_WATCH, "quindle-watch", 1},
        {SOUND_TENSED, "quindle-tense", 1},
        {SOUND_CRY, "quindle-cry", 1, kLoop},
        {SOUND_LAUGH, "quindle-laugh", 0.8, kLoop},
        {SOUND_SOB, "quindle-sob", 1, kLoop},
        {SOUND_CLAP, "clap", 0.8, kLoop},
        {SOUND_NO, "quindle-no", 0.8},
        {SOUND_CLICK, "click", 2},
        {SOUND_DROP, "drop", 1},
        {SOUND_GIRLSOB, "girl-sob", 1},
        {SOUND_BOYSOB, "boy-sob", 1},
        {SOUND_GIRLTENSED, "girl-tense", 1},
        {SOUND_BOYTENSED, "boy-tense", 1},
        {SOUND_GIRLWATCH, "girl-watch", 1},
        {SOUND_BOYWATCH, "boy-watch", 1},
        {SOUND_TOY, "squeaky-toy-playing", 1, kLoop},
        {SOUND_CLOCK, "cuckoo-clock", 1, kLoop},
        {SOUND_OK, "quindle-ok", 3},
        {SOUND_LOLLY, "lick", 3, kLoop},
        {SOUND_DRINK, "drink", 4, kLoop},
        {SOUND_TALK, "quindle-talk", 1, kLoop},
        {SOUND_LIGHTER, "lighter", 3},
        {SOUND_DOOROPEN, "door-open", 3},
        {SOUND_DOORCLOSE, "door-close", 3},
        {SOUND_EAT, "eat", 1, kLoop},
        {SOUND_BELL, "doorbell-ringing", 1, kLoop},
        {SOUND_BOYLAUGH, "boy-laugh", 1, kLoop},
        {SOUND_GIRLLAUGH, "girl-laugh", 1},
        {SOUND_JUICE, "pouring", 1, kLoop},
        {SOUND_DRUM, "drum", 1, kLoop},
        {SOUND_YES, "quindle-yes", 1},
        {SOUND_COMB, "comb", 2, kLoop},
        {SOUND_CAT, "cat-meow", 1},
        {SOUND_JUMP, "jump", 0.8},
        {SOUND_CATDRINK, "cat-lap", 0.6, kLoop},
        {SOUND_HURRAY, "children-hurray", 1},
        {SOUND_CHEER, "cheer", 1, kLoop},
        {SOUND_COUNTDOWN, "countdown", 2},
        {SOUND_FIRE, "fireworks", 1, kLoop},
        {SOUND_GLOW, "glow", 1},
        {SOUND_BREAK, "cracker", 1},
        {SOUND_HUMM, "quindle-hum", 1},
        {SOUND_WISH1, "quindle-happy-new-year", 1},
        {SOUND_WISH2, "friends-happy-new-year", 1},
        {SOUND_WELLAUGH, "quindle-laugh", 0.8},
        {SOUND_ONE, "quindle-one", 3},
        {SOUND_TWO, "quindle-two", 3},
        {SOUND_THREE, "quindle-three", 3},
        {SOUND_FOUR, "quindle-four", 3},
        {SOUND_FIVE, "quindle-five", 3},
    };
    return table;
}

}  // namespace merrimix::chimeborn
