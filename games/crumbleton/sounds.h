#pragma once

#include "sound/sound_table.h"

namespace merrimix::crumbleton {

enum Music {
    MUSIC_WELCOME,
    MUSIC_INGAME1,  ///< the tutorial card and the task map
    MUSIC_INGAME2,  ///< every task
    MUSIC_YOUWIN,
    MUSIC_GAMEOVER,
};

/// The first five are Quindle's moods; the biscuit man cries in his own voice.
enum Sound {
    SOUND_WATCH,
    SOUND_TENSED,
    SOUND_CRY,
    SOUND_CLAP,
    SOUND_LAUGH,
    SOUND_WRONGDROP,
    SOUND_CLICK,
    SOUND_BRUSHING,
    SOUND_SPADE,
    SOUND_COMPLETE1,
    SOUND_BUBBLE,
    SOUND_ICEBREAK,
    SOUND_WATER,
    SOUND_SKATE,
    SOUND_CRUMBLETONCRY,
    SOUND_TRAIN,
    SOUND_BELL,
};

SoundTable soundTable();

}  // namespace merrimix::crumbleton
