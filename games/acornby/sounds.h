#pragma once

#include "sound/sound_table.h"

namespace merrimix::acornby {

enum Music {
    MUSIC_WELCOME,
    MUSIC_INGAME1,
    MUSIC_INGAME2,
    MUSIC_INGAME3,
    MUSIC_INGAME4,
    MUSIC_YOUWIN,
    MUSIC_GAMEOVER,
};

/// The plain voices are Quindle's; the grandparents' have their own.
enum Sound {
    SOUND_WATCH,
    SOUND_TENSED,
    SOUND_CRY,
    SOUND_CLAP,
    SOUND_LAUGH,
    SOUND_SOB,
    SOUND_CLICK,
    SOUND_DROP,
    SOUND_EAT,
    SOUND_HURRAY,
    SOUND_JUICEDROP,
    SOUND_DRINK,
    SOUND_CUT,
    SOUND_TALK,
    SOUND_YES,  ///< "yes, farm time!"
    SOUND_DOLL,
    SOUND_WALK,
    SOUND_BATH,
    SOUND_CANGRY,
    SOUND_DOPEN,
    SOUND_DOPEN1,
    SOUND_DCLOSE,
    SOUND_AIR,
    SOUND_FLY,
    SOUND_TLAUGH,
    SOUND_TNO,
    SOUND_BIRD,   ///< the perched crow's caw, over and over
    SOUND_BIRD1,  ///< the crow's one call as it comes and goes
    SOUND_CART,
    SOUND_GRAIN,
    SOUND_DRAWER,
    SOUND_RING,
    SOUND_TAP,
    SOUND_GLAUGH,
    SOUND_GLAUGH1,
    SOUND_OVEN,
    SOUND_BAKE,
    SOUND_THANKS,
    SOUND_CHEER,
    SOUND_STICK,
    SOUND_SCREAM,
    SOUND_GTALK,
    SOUND_YUMMY,
    SOUND_PRAYER,
    SOUND_SORRY,
    SOUND_STUFF,
};

SoundTable soundTable();

}  // namespace merrimix::acornby
