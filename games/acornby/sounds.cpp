/*
 * Ties each Music and Sound id to its audio file, with an optional number and loop flag. Rows are
 * matched by the id they carry, so a new id in the header needs a row here too.
 */
#include "games/acornby/sounds.h"

namespace merrimix::acornby {

SoundTable soundTable() {
    SoundTable table;
    // Each tune loops, at the same 0.4.
    table.musics = {
        {MUSIC_WELCOME, "welcome", 0.4, kLoop}, {MUSIC_INGAME1, "harvest", 0.4, kLoop},
        {MUSIC_INGAME2, "kitchen", 0.4, kLoop}, {MUSIC_INGAME3, "pet", 0.4, kLoop},
        {MUSIC_INGAME4, "dinner", 0.4, kLoop},  {MUSIC_YOUWIN, "win", 0.4, kLoop},
        {MUSIC_GAMEOVER, "lose", 0.4, kLoop},
    };
    // A kLoop row sounds until something stops it, so whoever starts one must also stop it on
    // every way out; the others end by themselves. The flag comes fourth, which is why looping
    // rows spell out even a 1 before it. SOUND_BATH and SOUND_TAP share the water file but keep
    // separate ids, so each has its own number, 2 and 3.
    table.sounds = {
        {SOUND_WATCH, "quindle-watch"},
        {SOUND_TENSED, "quindle-tense"},
        {SOUND_CRY, "quindle-cry", 1, kLoop},
        {SOUND_CLAP, "clap", 1, kLoop},
        {SOUND_LAUGH, "quindle-laugh", 1, kLoop},
        {SOUND_SOB, "quindle-sob", 2, kLoop},
        {SOUND_CLICK, "click"},
        {SOUND_DROP, "drop", 0.7},
        {SOUND_EAT, "eat", 0.8, kLoop},
        {SOUND_HURRAY, "quindle-hurray", 2},
        {SOUND_JUICEDROP, "pour"},
        {SOUND_DRINK, "drink", 2, kLoop},
        {SOUND_CUT, "chop"},
        {SOUND_TALK, "quindle-talk", 2, kLoop},
        {SOUND_YES, "quindle-farm-time", 2},
        {SOUND_DOLL, "squeaky-toy-playing", 1, kLoop},
        {SOUND_WALK, "footsteps", 2, kLoop},
        {SOUND_BATH, "water", 2, kLoop},
        {SOUND_CANGRY, "cat-angry", 1.5},
        {SOUND_DOPEN, "window-swing"},
        {SOUND_DOPEN1, "door-creak", 2},
        {SOUND_DCLOSE, "door-close", 2},
        {SOUND_AIR, "gust", 0.2},
        {SOUND_FLY, "flutter"},
        {SOUND_TLAUGH, "turkey-gobble", 1, kLoop},
        {SOUND_TNO, "turkey-no", 1.5},
        {SOUND_BIRD, "crow-caw", 2, kLoop},
        {SOUND_BIRD1, "crow-call", 2},
        {SOUND_CART, "cart-rumble", 2},
        {SOUND_GRAIN, "wheat-snip", 1.5},
        {SOUND_DRAWER, "drawer"},
        {SOUND_RING, "phone-ring", 1, kLoop},
        {SOUND_TAP, "water", 3, kLoop},
        {SOUND_GLAUGH, "grandpa-laugh", 0.8},
        {SOUND_GLAUGH1, "granny-laugh", 0.8},
        {SOUND_OVEN, "latch"},
        {SOUND_BAKE, "sizzle", 1.5, kLoop},
        {SOUND_THANKS, "quindle-thanks"},
        {SOUND_CHEER, "quindle-yeah", 2},
        {SOUND_STICK, "whoosh", 2},
        {SOUND_SCREAM, "quindle-afraid", 2},
        {SOUND_GTALK, "granny-talk", 3},
        {SOUND_YUMMY, "quindle-yum", 3},
        {SOUND_PRAYER, "granny-grace"},
        {SOUND_SORRY, "quindle-sorry", 4},
        {SOUND_STUFF, "stir", 2},
    };
    return table;
}

}  // namespace merrimix::acornby
