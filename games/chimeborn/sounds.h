/*
 * Numbers the game's music and effects, groups the voices of Quindle, the boy and the girl into
 * lists, and declares the table that gives the ids their recordings. Both enums are unscoped, so
 * their values turn into the plain ints that the lists hold.
 */
#pragma once

#include "sound/sound_table.h"

namespace merrimix::chimeborn {

enum Music {
    MUSIC_WELCOME,
    MUSIC_INGAME1,
    MUSIC_INGAME2,
    MUSIC_INGAME3,
    MUSIC_INGAME4,
    MUSIC_YOUWIN,
    MUSIC_GAMEOVER,
};

/// The plain voices are Quindle's.
enum Sound {
    SOUND_WATCH = 0,
    SOUND_TENSED = 1,
    SOUND_CRY = 2,
    // 3 is left out and counting goes on from here, so SOUND_SOB is 5. An id inserted in the list
    // shifts those after it, while chimeborn_test.cpp expects the looping ids as plain numbers.
    SOUND_LAUGH = 4,
    SOUND_SOB,
    SOUND_CLAP,
    SOUND_NO,
    SOUND_CLICK,
    SOUND_DROP,
    SOUND_GIRLSOB,
    SOUND_BOYSOB,
    SOUND_GIRLTENSED,
    SOUND_BOYTENSED,
    SOUND_GIRLWATCH,
    SOUND_BOYWATCH,
    SOUND_TOY,
    SOUND_CLOCK,
    SOUND_OK,
    SOUND_LOLLY,
    SOUND_DRINK,
    SOUND_TALK,
    SOUND_LIGHTER,
    SOUND_DOOROPEN,
    SOUND_DOORCLOSE,
    SOUND_EAT,
    SOUND_BELL,
    SOUND_BOYLAUGH,
    SOUND_GIRLLAUGH,
    SOUND_JUICE,
    SOUND_DRUM,
    SOUND_YES,
    SOUND_COMB,
    SOUND_CAT,
    SOUND_JUMP,
    SOUND_CATDRINK,
    SOUND_HURRAY,
    SOUND_CHEER,
    SOUND_COUNTDOWN,
    SOUND_FIRE,
    SOUND_GLOW,
    SOUND_BREAK,
    SOUND_HUMM,
    SOUND_WISH1,
    SOUND_WISH2,
    SOUND_WELLAUGH,
    SOUND_ONE,
    SOUND_TWO,
    SOUND_THREE,
    SOUND_FOUR,
    SOUND_FIVE,
};

/// The sounds of Quindle's moods, which each pose of hers but one of them ends.
inline constexpr int kQuindleVoice[] = {SOUND_WATCH, SOUND_TENSED, SOUND_SOB,
                                        SOUND_CRY,   SOUND_LAUGH,  SOUND_CLAP};

// SOUND_BOYLAUGH loops, so something has to end it; the girl's laugh plays once.
inline constexpr int kBoyVoice[] = {SOUND_BOYWATCH, SOUND_BOYSOB, SOUND_BOYTENSED, SOUND_BOYLAUGH};
inline constexpr int kGirlVoice[] = {SOUND_GIRLWATCH, SOUND_GIRLSOB, SOUND_GIRLTENSED, SOUND_GIRLLAUGH};

SoundTable soundTable();

}  // namespace merrimix::chimeborn
